#pragma once

#include "information_dialog.h"

namespace corvantis {

// "Character Created!": shown after the character files are written; tells the player how to bring
// the new operative into the single-player campaign and into multiplayer games.
class CharacterCreatedDialog : public InformationDialog {
    Q_OBJECT

public:
    explicit CharacterCreatedDialog(QWidget* parent = nullptr);
};

}  // namespace corvantis

#pragma once

#include "information_dialog.h"

namespace corvantis {

// "Character Created!": shown after the character files are written; tells the player how to bring
// the new operative into the single-player campaign and into multiplayer games.
class TForm2 : public InformationDialog {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);
};

}  // namespace corvantis

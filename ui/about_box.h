#pragma once

#include "information_dialog.h"

namespace corvantis {

// Help > About...: the program's name, version and credits, on a fixed-size dialog frame.
class TAboutBox : public InformationDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);
};

}  // namespace corvantis

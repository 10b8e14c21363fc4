#pragma once

#include "information_dialog.h"

namespace corvantis {

// Help > About...: the program's name, version and credits, on a fixed-size dialog frame.
class AboutBox : public InformationDialog {
    Q_OBJECT

public:
    explicit AboutBox(QWidget* parent = nullptr);
};

}  // namespace corvantis

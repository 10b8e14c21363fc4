#pragma once

#include <QScrollBar>

namespace corvantis {

// A skill's horizontal scroll bar: 10..100, starting at 50, steps of 1 and 10. It takes the
// keyboard focus by Tab or click, and its keys move it so: Left/Up and Page Up lower the value,
// Right/Down and Page Down raise it, Home and End go to the ends. (Qt's own bar reverses Left and Right.)
// It shows the focus with a frame in the highlight colour, and draws its thumb in colours taken
// between the window's and the text's, so that it stands out from the groove under any theme.
class SkillScrollBar : public QScrollBar {
    Q_OBJECT

public:
    explicit SkillScrollBar(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace corvantis

#pragma once

#include <QScrollBar>

namespace corvantis {

// A skill's horizontal scroll bar: 10..100, starting at 50, steps of 1 and 10. It takes the
// keyboard focus by Tab or click, and its keys move it the way players know from the game's
// platform: Left/Up and Page Up lower the value, Right/Down and Page Down raise it, Home and End
// go to the ends. (Qt's own bar reverses Left and Right.)
class SkillScrollBar : public QScrollBar {
    Q_OBJECT

public:
    explicit SkillScrollBar(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace corvantis

#pragma once

#include <QWidget>

#include "portrait_selection.h"

class QToolButton;

namespace corvantis {

// A horizontal up-down control: two arrow buttons side by side, the left one stepping the
// position towards the minimum, the right one towards the maximum, repeating while held. The
// position stops at the limits (no wrap-around), and Clicked is raised only when a step really
// moved it, telling in which direction. It is a tab stop: with the focus, Left and Down step as
// the left arrow does, Right and Up as the right arrow, and a frame shows the focus.
class HorizontalUpDown : public QWidget {
    Q_OBJECT

public:
    HorizontalUpDown(int minimum, int maximum, int position, QWidget* parent = nullptr);

    int Position() const { return m_position; }

signals:
    void Clicked(corvantis::UpDownButton button);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void StepBy(int step);
    void RepaintArrows();

    int m_minimum;
    int m_maximum;
    int m_position;
    QToolButton* m_previous;
    QToolButton* m_next;
};

}  // namespace corvantis

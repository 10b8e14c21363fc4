#pragma once

#include <QWidget>

#include "portrait_selection.h"

class QToolButton;

namespace corvantis {

// A horizontal up-down control: two arrow buttons side by side, the left one stepping the
// position towards the minimum, the right one towards the maximum, repeating while held. The
// position stops at the limits (no wrap-around), and Clicked is raised only when a step really
// moved it, telling in which direction. It takes no keyboard focus.
class HorizontalUpDown : public QWidget {
    Q_OBJECT

public:
    HorizontalUpDown(int minimum, int maximum, int position, QWidget* parent = nullptr);

    int Position() const { return m_position; }

signals:
    void Clicked(corvantis::UpDownButton button);

private:
    void StepBy(int step);

    int m_minimum;
    int m_maximum;
    int m_position;
    QToolButton* m_previous;
    QToolButton* m_next;
};

}  // namespace corvantis

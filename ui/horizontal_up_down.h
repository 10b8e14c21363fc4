#pragma once

#include <QWidget>

#include "portrait_selection.h"
#include "sheet_flow.h"

class QToolButton;

namespace corvantis {

// A horizontal up-down control: two arrow buttons side by side, the left one stepping the
// position towards the minimum, the right one towards the maximum, repeating while held. The
// position stops at the limits (no wrap-around), and Clicked is raised only when a step really
// moved it, telling in which direction. It is a tab stop with a frame that shows the focus; the
// keys it gets are raised as Key, for the sheet's flow to decide what they do.
class HorizontalUpDown : public QWidget {
    Q_OBJECT

public:
    HorizontalUpDown(int minimum, int maximum, int position, QWidget* parent = nullptr);

    int Position() const { return m_position; }
    // One step, as a click on the left (-1) or the right (+1) arrow.
    void StepBy(int step);

signals:
    void Clicked(corvantis::UpDownButton button);
    // Left, Right, Up, Down, Page Up, Page Down, Home or End without a modifier.
    void Key(corvantis::NavigationKey key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void RepaintArrows();

    int m_minimum;
    int m_maximum;
    int m_position;
    QToolButton* m_previous;
    QToolButton* m_next;
};

}  // namespace corvantis

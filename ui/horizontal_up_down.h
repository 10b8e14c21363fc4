#pragma once

#include <QString>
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

    // What a screen reader reads as the control's value: `text` ("3 of 31") for `number` out of
    // 1 to `count`. A change is told to the reader once the keys and clicks that caused it are
    // handled, so a run of steps (Home, End) is heard as its end.
    void SetSpokenValue(int number, int count, const QString& text);
    int SpokenNumber() const { return m_spokenNumber; }
    int SpokenCount() const { return m_spokenCount; }
    const QString& SpokenText() const { return m_spokenText; }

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
    void TellSpokenValue();

    int m_minimum;
    int m_maximum;
    int m_position;
    QToolButton* m_previous;
    QToolButton* m_next;
    int m_spokenNumber = 0;
    int m_spokenCount = 0;
    QString m_spokenText;
    bool m_tellPending = false;
};

}  // namespace corvantis

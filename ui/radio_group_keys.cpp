/*
 * Filters the key presses of a list of radio buttons, so that a plain arrow key moves focus and
 * check along the list. One filter object watches the whole list and keeps no position of its own:
 * each key press starts from the button that received it.
 */
#include "radio_group_keys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QRadioButton>

namespace corvantis {

namespace {

class RadioGroupKeys : public QObject {
public:
    RadioGroupKeys(const QList<QRadioButton*>& buttons, QObject* parent) : QObject(parent) {
        for (QRadioButton* button : buttons) {
            m_buttons.append(button);
            button->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Arrows on the keypad carry the keypad flag and still count; with Shift, Ctrl or Alt
        // held, the key is left to the button.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        int step = 0;
        switch (key->key()) {
            case Qt::Key_Down:
            case Qt::Key_Right:
                step = 1;
                break;
            case Qt::Key_Up:
            case Qt::Key_Left:
                step = -1;
                break;
            default:
                return false;
        }
        const int from = IndexOf(watched);
        if (from < 0) return false;
        const int count = static_cast<int>(m_buttons.size());
        for (int i = 1; i < count; ++i) {
            // A remainder can be negative in C++, hence the added count: with 3 buttons, from 0
            // and step -1, -1 % 3 is -1, and (-1 + 3) % 3 is 2, the last button.
            QRadioButton* next = m_buttons[((from + step * i) % count + count) % count];
            if (next == nullptr || !next->isEnabled() || !next->isVisible()) continue;
            next->setFocus(Qt::TabFocusReason);
            next->click();  // checks it and tells whoever listens, as a click would
            break;
        }
        // Taken even when no other button can be reached, so Qt's own arrow handling does not run.
        return true;
    }

private:
    int IndexOf(QObject* object) const {
        for (int i = 0; i < m_buttons.size(); ++i)
            if (m_buttons[i] == object) return i;
        return -1;
    }

    // A button deleted before the filter reads as null here and is skipped.
    QList<QPointer<QRadioButton>> m_buttons;
};

}  // namespace

void InstallRadioGroupKeys(const QList<QRadioButton*>& buttons) {
    if (buttons.isEmpty()) return;
    // Owned by the first button and deleted with it.
    new RadioGroupKeys(buttons, buttons.first());
}

}  // namespace corvantis

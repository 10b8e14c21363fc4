/*
 * Lets Enter click a focused push button, through one event filter shared by the push buttons
 * found under the window and owned by that window.
 */
#include "enter_key_presses_button.h"

#include <QKeyEvent>
#include <QPushButton>

namespace corvantis {

namespace {

class EnterPressesButton : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        // The keypad's Enter arrives with KeypadModifier set, so that bit is masked out;
        // Ctrl+Enter or Shift+Enter goes on to the button unfiltered.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        auto* button = qobject_cast<QPushButton*>(watched);
        if (button == nullptr || !button->isEnabled()) return false;
        button->click();
        return true;
    }
};

}  // namespace

void PressFocusedButtonOnEnter(QWidget* window) {
    auto* filter = new EnterPressesButton(window);
    for (QPushButton* button : window->findChildren<QPushButton*>())
        button->installEventFilter(filter);
}

}  // namespace corvantis

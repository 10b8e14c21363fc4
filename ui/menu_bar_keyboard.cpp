#include "menu_bar_keyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QProxyStyle>
#include <QShortcut>
#include <QStyleOptionMenuItem>

namespace corvantis {

namespace {

// Qt enters (and leaves) the menu bar's keyboard mode when Alt is pressed and released with no
// other key between; it offers no other way in. F10 replays exactly that.
void PressAndReleaseAlt() {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) return;
    // Offered to the focused widget and on up to its window, as a real key is.
    QKeyEvent offer(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
    offer.ignore();
    QApplication::sendEvent(target, &offer);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    press.ignore();
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

// The application's style, except that the menu bar always answers a lone Alt (whether it does is
// otherwise the style's choice, and some desktops' styles say no), and that the menu selected in
// keyboard mode is drawn highlighted, as an open one is (Fusion draws it like any other).
class AltKeyNavigationStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_MenuBar_AltKeyNavigation) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        // The menu bar holds the focus only in keyboard mode.
        if (element == CE_MenuBarItem && (option->state & State_Selected) && widget &&
            widget->hasFocus()) {
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
                QStyleOptionMenuItem selected = *item;
                selected.state |= State_Sunken;
                QProxyStyle::drawControl(element, &selected, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

}  // namespace

void EnableMenuBarKeyboard(QMenuBar* menuBar) {
    auto* style = new AltKeyNavigationStyle;
    style->setParent(menuBar);
    menuBar->setStyle(style);
    QWidget* window = menuBar->window();
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), window);
    f10->setContext(Qt::WindowShortcut);
    QObject::connect(f10, &QShortcut::activated, menuBar, [] { PressAndReleaseAlt(); });
}

}  // namespace corvantis

/*
 * Checks that F10 and a lone Alt move the keyboard into the menu bar and out again, that the arrow
 * keys then work the menus, and that both keys still do so under a style that turns Alt navigation
 * off. Keys are sent to whichever widget should hold the focus at that moment, and the active
 * action of the bar shows whether a menu is selected. Leaving has to give the focus back to the
 * field it came from.
 */
#include "menu_bar_keyboard.h"

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleFactory>

#include "sheet_window_fixture.h"

namespace corvantis {
namespace {

using MenuBarKeyboard = testing::SheetWindowTest;

// No other key comes between press and release, which is what makes this a lone Alt and not a
// shortcut.
void PressAndReleaseAlt(QWidget* focused) {
    QTest::keyPress(focused, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(focused, Qt::Key_Alt, Qt::NoModifier);
}

void PressF10(QWidget* focused) {
    QTest::keyClick(focused, Qt::Key_F10);
}

TEST_F(MenuBarKeyboard, F10AndALoneAltSelectTheFirstMenuWithoutOpeningItAndLeaveAgain) {
    QMenuBar* bar = m_window->menuBar();
    auto* file = Find<QMenu>("File1");
    auto* first = Find<QLineEdit>("fname");
    const struct {
        const char* name;
        void (*press)(QWidget*);
    } keys[] = {{"F10", PressF10}, {"Alt", PressAndReleaseAlt}};
    // Runs all four pairs, so a mode entered with one key can also be left with the other.
    for (const auto& enter : keys) {
        for (const auto& leave : keys) {
            SCOPED_TRACE(std::string(enter.name) + " then " + leave.name);
            // Each round starts from the same field, which is where leaving must return the focus.
            first->setFocus(Qt::TabFocusReason);
            enter.press(first);
            EXPECT_EQ(bar->activeAction(), file->menuAction());
            EXPECT_FALSE(file->isVisible());
            EXPECT_EQ(QApplication::focusWidget(), bar);
            // The selected menu shows: its title stands on the highlight colour.
            const QImage shown = bar->grab().toImage();
            const QRect title = bar->actionGeometry(file->menuAction());
            // Samples two pixels in from the title's left edge at half its height, where the
            // background is expected and not the lettering.
            EXPECT_EQ(QColor(shown.pixel(title.left() + 2, title.center().y())),
                      bar->palette().color(QPalette::Highlight));
            leave.press(QApplication::focusWidget());
            EXPECT_EQ(bar->activeAction(), nullptr);
            EXPECT_EQ(QApplication::focusWidget(), first);
        }
    }
}

TEST_F(MenuBarKeyboard, InKeyboardModeTheArrowsReachTheMenus) {
    QMenuBar* bar = m_window->menuBar();
    Find<QLineEdit>("fname")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    // One step right of File1, which F10 selected, has to land on Help1.
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(bar->activeAction(), Find<QMenu>("Help1")->menuAction());
    QTest::keyClick(bar, Qt::Key_Down);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Find<QMenu>("Help1")->isVisible(); }));
    // The first Escape closes the open menu, the second leaves the bar and so returns the focus.
    QTest::keyClick(Find<QMenu>("Help1"), Qt::Key_Escape);
    QTest::keyClick(bar, Qt::Key_Escape);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return QApplication::focusWidget() == Find<QWidget>("fname"); }));
}

// A desktop style that leaves the menu bar deaf to a lone Alt.
class NoAltNavigationStyle : public QProxyStyle {
public:
    // QProxyStyle takes ownership of the base style; naming Fusion keeps the test independent of
    // the desktop's own style.
    NoAltNavigationStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_MenuBar_AltKeyNavigation) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

TEST(MenuBarKeyboardUnderAnotherStyle, F10AndAltWorkWhereTheStyleSwitchesAltOff) {
    // Kept as a name because setStyle() deletes the style object it replaces.
    const QString previous = QApplication::style()->name();
    QApplication::setStyle(new NoAltNavigationStyle);
    {
        // The inner block destroys the window before the earlier style is put back.
        CharacterSheetWindow window;
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QWidget* first = window.findChild<QWidget*>("fname");
        first->setFocus(Qt::TabFocusReason);
        PressF10(first);
        EXPECT_EQ(window.menuBar()->activeAction(),
                  window.findChild<QMenu*>("File1")->menuAction());
        PressAndReleaseAlt(QApplication::focusWidget());
        EXPECT_EQ(window.menuBar()->activeAction(), nullptr);
        // The mode was just left, so here Alt has to enter it by itself, without F10 before it.
        PressAndReleaseAlt(first);
        EXPECT_EQ(window.menuBar()->activeAction(),
                  window.findChild<QMenu*>("File1")->menuAction());
    }
    QApplication::setStyle(previous);
}

}  // namespace
}  // namespace corvantis

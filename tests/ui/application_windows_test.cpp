/*
 * Checks how ApplicationWindows makes the sheet and its two dialogs and ties them together: when
 * each is made, who its parent is, and which of them keeps the program running. Showing a dialog
 * modally blocks the test, so a WhenShown driver is set up first and acts while the dialog is up.
 * What it saw is kept in a local and checked after the dialog has closed.
 */
#include "application_windows.h"

#include <QAction>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include "qt_test_printers.h"

#include "modal_test_support.h"

namespace corvantis {
namespace {

TEST(ApplicationWindows, MakesEachDialogWhenFirstAskedForHiddenAndOwnedByTheSheet) {
    ApplicationWindows windows;
    EXPECT_EQ(windows.sheet.objectName(), "Form1");
    EXPECT_EQ(windows.sheet.parentWidget(), nullptr);
    // Nothing of the dialogs is made at start-up.
    EXPECT_TRUE(windows.sheet.findChildren<QDialog*>().isEmpty());
    // The first call makes the dialog, so the check that the sheet has none must stay above this
    // line.
    EXPECT_EQ(windows.About().objectName(), "AboutBox");
    EXPECT_EQ(windows.CharacterCreated().objectName(), "Form2");
    // The same window each time.
    EXPECT_EQ(&windows.About(), &windows.About());
    EXPECT_EQ(&windows.CharacterCreated(), &windows.CharacterCreated());
    for (QWidget* window :
         {static_cast<QWidget*>(&windows.sheet), static_cast<QWidget*>(&windows.About()),
          static_cast<QWidget*>(&windows.CharacterCreated())}) {
        SCOPED_TRACE(window->objectName().toStdString());
        // A widget with a parent is normally drawn inside it; this shows that the dialogs are
        // still windows of their own.
        EXPECT_TRUE(window->isWindow());
        EXPECT_FALSE(window->isVisible());
    }
    EXPECT_EQ(windows.About().parentWidget(), &windows.sheet);
    EXPECT_EQ(windows.CharacterCreated().parentWidget(), &windows.sheet);
}

// The window system is told that each dialog belongs to the sheet (transient for it), so it
// minimises and raises the dialog with the sheet and never leaves a modal dialog hidden.
TEST(ApplicationWindows, EachDialogIsTransientForTheSheetWhileShown) {
    ApplicationWindows windows;
    windows.sheet.show();
    // windowHandle() is null until a widget has a native window, so the sheet must be up before
    // its handle can be compared.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&windows.sheet));
    for (QDialog* dialog : {static_cast<QDialog*>(&windows.About()),
                            static_cast<QDialog*>(&windows.CharacterCreated())}) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        QWindow* transientParent = nullptr;
        testing::WhenShown driver(*dialog, [&] {
            // Read while the dialog is up, when it has a native window too; done(1) then lets
            // exec() return.
            transientParent = dialog->windowHandle()->transientParent();
            dialog->done(1);
        });
        dialog->exec();
        EXPECT_TRUE(driver.Acted());
        EXPECT_EQ(transientParent, windows.sheet.windowHandle());
    }
}

TEST(ApplicationWindows, OnlyTheSheetEndsTheProgramWhenClosed) {
    ApplicationWindows windows;
    // Qt looks at this attribute when deciding whether the last window has closed, so a dialog
    // without it cannot end the program.
    EXPECT_TRUE(windows.sheet.testAttribute(Qt::WA_QuitOnClose));
    EXPECT_FALSE(windows.About().testAttribute(Qt::WA_QuitOnClose));
    EXPECT_FALSE(windows.CharacterCreated().testAttribute(Qt::WA_QuitOnClose));
}

TEST(ApplicationWindows, HelpAboutShowsTheSameAboutBoxEveryTime) {
    ApplicationWindows windows;
    windows.sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&windows.sheet));
    auto* about = windows.sheet.findChild<QAction*>("About1");
    ASSERT_NE(about, nullptr);
    // The second pass shows that closing the box only hides it and that it can be opened again.
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        QWidget* modalWhileShown = nullptr;
        testing::WhenShown driver(windows.About(), [&] {
            modalWhileShown = QApplication::activeModalWidget();
            QTest::mouseClick(windows.About().findChild<QPushButton*>("OKButton"), Qt::LeftButton);
        });
        about->trigger();
        EXPECT_TRUE(driver.Acted());
        // The sheet takes no input while the box is up, and is active again afterwards.
        EXPECT_EQ(modalWhileShown, &windows.About());
        EXPECT_FALSE(windows.About().isVisible());
        // The window system activates windows in its own time, so this waits instead of testing at
        // once, and the next pass starts from an active sheet.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&windows.sheet));
    }
}

}  // namespace
}  // namespace corvantis

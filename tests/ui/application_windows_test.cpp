#include "application_windows.h"

#include <QAction>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "qt_test_printers.h"

#include "modal_test_support.h"

namespace corvantis {
namespace {

TEST(ApplicationWindows, CreatesTheSheetAndBothDialogsHiddenAndOwnedByNoWindow) {
    ApplicationWindows windows;
    EXPECT_EQ(windows.sheet.objectName(), "Form1");
    EXPECT_EQ(windows.aboutBox.objectName(), "AboutBox");
    EXPECT_EQ(windows.characterCreated.objectName(), "Form2");
    for (QWidget* window :
         {static_cast<QWidget*>(&windows.sheet), static_cast<QWidget*>(&windows.aboutBox),
          static_cast<QWidget*>(&windows.characterCreated)}) {
        SCOPED_TRACE(window->objectName().toStdString());
        EXPECT_TRUE(window->isWindow());
        EXPECT_EQ(window->parentWidget(), nullptr);
        EXPECT_FALSE(window->isVisible());
    }
}

TEST(ApplicationWindows, OnlyTheSheetEndsTheProgramWhenClosed) {
    ApplicationWindows windows;
    EXPECT_TRUE(windows.sheet.testAttribute(Qt::WA_QuitOnClose));
    EXPECT_FALSE(windows.aboutBox.testAttribute(Qt::WA_QuitOnClose));
    EXPECT_FALSE(windows.characterCreated.testAttribute(Qt::WA_QuitOnClose));
}

TEST(ApplicationWindows, HelpAboutShowsTheSameAboutBoxEveryTime) {
    ApplicationWindows windows;
    windows.sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&windows.sheet));
    auto* about = windows.sheet.findChild<QAction*>("About1");
    ASSERT_NE(about, nullptr);
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        QWidget* modalWhileShown = nullptr;
        testing::WhenShown driver(windows.aboutBox, [&] {
            modalWhileShown = QApplication::activeModalWidget();
            QTest::mouseClick(windows.aboutBox.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
        });
        about->trigger();
        EXPECT_TRUE(driver.Acted());
        // The sheet takes no input while the box is up, and is active again afterwards.
        EXPECT_EQ(modalWhileShown, &windows.aboutBox);
        EXPECT_FALSE(windows.aboutBox.isVisible());
        EXPECT_TRUE(QTest::qWaitForWindowActive(&windows.sheet));
    }
}

}  // namespace
}  // namespace corvantis

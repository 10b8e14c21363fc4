/*
 * Runs the real event loop and checks how the program starts and ends: from the menu, by closing a
 * window, or by a failure during start-up. RunEventLoop and StartAndRun block, so whatever a test
 * does to the sheet is queued beforehand with WhenSheetShown and happens inside the loop. Results
 * go into locals captured by reference and are checked once the loop has returned. A LoopGuard
 * made before the blocking call turns a hang into a wrong exit code.
 */
#include "application.h"

#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <stdexcept>

#include <gtest/gtest.h>

#include "qt_test_printers.h"

#include "application_windows.h"
#include "create_character.h"
#include "modal_test_support.h"

namespace corvantis {
namespace {

using testing::MessageBoxCloser;

// Ends a run of the event loop that a test failed to end, with an exit code no test expects.
class LoopGuard {
public:
    LoopGuard() {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        // The 20 seconds count from construction. The timer is destroyed with the guard, so a test
        // that ends in time leaves no exit(99) pending for the next one.
        m_timer.start(20000);
    }

private:
    QTimer m_timer;
};

// Runs `act` once the event loop is running and the sheet is up.
void WhenSheetShown(ApplicationWindows& windows, std::function<void()> act) {
    // As a child of the sheet, the timer cannot outlive the windows that its lambda refers to.
    auto* poll = new QTimer(&windows.sheet);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, &windows, act = std::move(act)] {
        // Visible is not enough: until the sheet is also the active window, the next tick tries
        // again 5 ms later.
        if (!windows.sheet.isVisible() || QApplication::activeWindow() != &windows.sheet) return;
        // Stopped first so that `act` runs once. The loop may go on after `act` returns, as in the
        // About box test, where the exit comes from a later event.
        poll->stop();
        act();
    });
    poll->start();
}

TEST(Application, FileExitEndsTheEventLoopWithExitCodeZero) {
    ApplicationWindows windows;
    LoopGuard guard;
    WhenSheetShown(windows, [&] { windows.sheet.findChild<QAction*>("Exit1")->trigger(); });
    EXPECT_EQ(RunEventLoop(windows), 0);
}

TEST(Application, ClosingTheSheetEndsTheEventLoopWithExitCodeZero) {
    ApplicationWindows windows;
    LoopGuard guard;
    // As the close box and Alt+F4 do: the window system asks the window to close.
    WhenSheetShown(windows, [&] { windows.sheet.windowHandle()->close(); });
    EXPECT_EQ(RunEventLoop(windows), 0);
    EXPECT_FALSE(windows.sheet.isVisible());
}

TEST(Application, ClosingTheAboutBoxDoesNotEndTheProgram) {
    ApplicationWindows windows;
    LoopGuard guard;
    // Exit code 0 alone would not show which window ended the loop. This flag is set only by an
    // event handled after the box has closed.
    bool runningAfterwards = false;
    WhenSheetShown(windows, [&] {
        // The driver must be in place before trigger(), which does not return until the box has
        // closed.
        testing::WhenShown closeBox(windows.About(),
                                    [&] { windows.About().windowHandle()->close(); });
        windows.sheet.findChild<QAction*>("About1")->trigger();
        // Still running: the next event is handled, then the program ends from the menu.
        QTimer::singleShot(0, [&] {
            runningAfterwards = windows.sheet.isVisible();
            windows.sheet.findChild<QAction*>("Exit1")->trigger();
        });
    });
    EXPECT_EQ(RunEventLoop(windows), 0);
    EXPECT_TRUE(runningAfterwards);
}

TEST(Application, StartUpShowsOnlyTheSheetAsItsMainWindow) {
    // StartAndRun takes over the windows, so this plain pointer is followed only inside the loop;
    // afterwards it is merely compared with null.
    ApplicationWindows* started = nullptr;
    std::vector<std::string> visibleWhileRunning;
    bool mainWindowIsSheet = false;
    LoopGuard guard;
    const int exitCode = StartAndRun([&] {
        auto windows = std::make_unique<ApplicationWindows>();
        started = windows.get();
        WhenSheetShown(*windows, [&] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window->isVisible()) {
                    visibleWhileRunning.push_back(window->objectName().toStdString());
                }
            }
            mainWindowIsSheet = qobject_cast<QMainWindow*>(&started->sheet) != nullptr;
            started->sheet.findChild<QAction*>("Exit1")->trigger();
        });
        return windows;
    });
    EXPECT_EQ(exitCode, 0);
    ASSERT_NE(started, nullptr);
    EXPECT_EQ(visibleWhileRunning, std::vector<std::string>{"Form1"});
    EXPECT_TRUE(mainWindowIsSheet);
}

// An actor file given on the command line: the sheet shows with that operative in it.
TEST(Application, StartingWithAnOperativeShowsTheSheetFilledWithIt) {
    QTemporaryDir game;
    const std::filesystem::path root = game.path().toStdString();
    for (const char* folder : {"data/actor", "data/text/bios/english", "data/text/profile/english"})
        std::filesystem::create_directories(root / folder);
    // Writes the operative that the start-up then reads back. The last name gives the file name:
    // "Smith" becomes data/actor/Smith.act.
    SheetValues sheet;
    sheet.firstName = "Ann";
    sheet.lastName = "Smith";
    ASSERT_TRUE(CreateCharacterFiles(sheet, root).AllWritten());

    MessageBoxCloser closer;
    LoopGuard guard;
    QString firstName, lastName;
    const int exitCode = StartAndRun([&] {
        StartUpPlan plan;
        plan.gameFolder = root;
        plan.operativeFile = root / "data/actor/Smith.act";
        auto windows = CreateStartingWindows(plan);
        // The capture binds the object, not the local unique_ptr. That pointer is gone once this
        // lambda returns, while the callback runs later, in the loop.
        WhenSheetShown(*windows, [&windows = *windows, &firstName, &lastName] {
            firstName = windows.sheet.findChild<QLineEdit*>("fname")->text();
            lastName = windows.sheet.findChild<QLineEdit*>("lname")->text();
            QCoreApplication::exit(0);
        });
        return windows;
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(firstName, "Ann");
    EXPECT_EQ(lastName, "Smith");
    EXPECT_TRUE(closer.SeenBoxes().isEmpty());
}

TEST(Application, AnExceptionDuringStartUpIsShownAndEndsWithoutTheMainWindow) {
    struct Row {
        const char* name;
        std::function<void()> fail;
        const char* shownText;  // nullptr: any text
    };
    // The second row throws an int, which is no std::exception and carries no message, so only the
    // box itself can be checked.
    const Row rows[] = {
        {"std::exception", [] { throw std::runtime_error("Out of memory"); }, "Out of memory"},
        {"anything else", [] { throw 7; }, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MessageBoxCloser closer;
        LoopGuard guard;
        const int exitCode = StartAndRun([&]() -> std::unique_ptr<ApplicationWindows> {
            // The sheet is made, then a later window fails.
            auto windows = std::make_unique<ApplicationWindows>();
            // Throws before the return, so the windows are destroyed by unwinding and StartAndRun
            // never receives them.
            row.fail();
            return windows;
        });
        // A failed start also gives 0; the message box is what reports it.
        EXPECT_EQ(exitCode, 0);
        ASSERT_EQ(closer.SeenBoxes().size(), 1);
        const MessageBoxCloser::Seen& box = closer.SeenBoxes().front();
        EXPECT_EQ(box.title, "CV Character Creator");
        EXPECT_EQ(box.icon, QMessageBox::Critical);
        if (row.shownText != nullptr) {
            EXPECT_EQ(box.text, row.shownText);
        }
        EXPECT_TRUE(box.visibleWindows.isEmpty());
    }
}

}  // namespace
}  // namespace corvantis

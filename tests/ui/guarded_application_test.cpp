#include "guarded_application.h"

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "qt_test_printers.h"

#include "application.h"
#include "application_windows.h"
#include "exception_display.h"
#include "modal_test_support.h"

namespace corvantis {
namespace {

using testing::MessageBoxCloser;

// These tests run inside the program's own application object rather than a plain QApplication.
class GuardedApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        m_application = std::make_unique<GuardedApplication>(m_argc, m_argv);
    }
    void TearDown() override { m_application.reset(); }

private:
    int m_argc = 1;
    char m_name[32] = "guarded_application_test";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<GuardedApplication> m_application;
};

[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new GuardedApplicationEnvironment);

int UnguardedExceptions() {
    return qobject_cast<GuardedApplication*>(QCoreApplication::instance())->UnguardedExceptions();
}

// The handlers below are written as the program writes its own: the body runs guarded, so its
// exception stops where the handler runs and never unwinds Qt's event delivery.
TEST(GuardedApplication, AnExceptionInAHandlerIsShownAndTheProgramGoesOn) {
    QPushButton button("Fail");
    int clicksHandled = 0;
    int handlersFinished = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        RunGuarded([&] {
            ++clicksHandled;
            throw std::runtime_error("Cannot make a visible window modal");
            ++handlersFinished;
        });
    });
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&button));

    MessageBoxCloser closer;
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    // Clicked from code, with no event delivery around it: the call returns normally.
    EXPECT_NO_THROW(button.click());

    // Each click ran up to the exception, showed one box, and the next click was handled.
    EXPECT_EQ(clicksHandled, 3);
    EXPECT_EQ(handlersFinished, 0);
    EXPECT_EQ(UnguardedExceptions(), 0);
    ASSERT_EQ(closer.SeenBoxes().size(), 3);
    for (const MessageBoxCloser::Seen& box : closer.SeenBoxes()) {
        EXPECT_EQ(box.title, "CV Character Creator");
        EXPECT_EQ(box.text, "Cannot make a visible window modal");
        EXPECT_EQ(box.icon, QMessageBox::Critical);
    }
    EXPECT_TRUE(button.isVisible());
}

TEST(GuardedApplication, AnExceptionOfNoKnownKindIsShownToo) {
    QPushButton button("Fail");
    QObject::connect(&button, &QPushButton::clicked, [] { RunGuarded([] { throw 42; }); });
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&button));
    MessageBoxCloser closer;
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(UnguardedExceptions(), 0);
    ASSERT_EQ(closer.SeenBoxes().size(), 1);
    EXPECT_EQ(closer.SeenBoxes().front().title, "CV Character Creator");
    EXPECT_EQ(closer.SeenBoxes().front().icon, QMessageBox::Critical);
}

TEST(GuardedApplication, TheRunningProgramShowsAFailedHandlerAndStillEndsNormally) {
    MessageBoxCloser closer;
    QTimer loopGuard;
    loopGuard.setSingleShot(true);
    QObject::connect(&loopGuard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    loopGuard.start(20000);
    bool sheetVisibleAfterBox = false;

    const int exitCode = StartAndRun([&] {
        auto windows = std::make_unique<ApplicationWindows>();
        CharacterSheetWindow* sheet = &windows->sheet;
        // A handler that fails while the program runs, from Qt's timer event.
        QTimer::singleShot(0, sheet,
                           [] { RunGuarded([] { throw std::runtime_error("Out of memory"); }); });
        // Once the box has been closed, the program goes on and ends from its menu.
        auto* afterBox = new QTimer(sheet);
        afterBox->setInterval(5);
        QObject::connect(afterBox, &QTimer::timeout, [=, &closer, &sheetVisibleAfterBox] {
            if (closer.SeenBoxes().size() != 1 || QApplication::activeModalWidget() != nullptr) {
                return;
            }
            afterBox->stop();
            sheetVisibleAfterBox = sheet->isVisible();
            sheet->findChild<QAction*>("Exit1")->trigger();
        });
        afterBox->start();
        return windows;
    });

    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(UnguardedExceptions(), 0);
    ASSERT_EQ(closer.SeenBoxes().size(), 1);
    EXPECT_EQ(closer.SeenBoxes().front().text, "Out of memory");
    EXPECT_TRUE(sheetVisibleAfterBox);
}

}  // namespace
}  // namespace corvantis

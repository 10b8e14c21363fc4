/*
 * Checks the message box that reports an exception, and the guard that runs a handler and turns
 * what it throws into such a box. Each test creates a MessageBoxCloser before the call that opens
 * the box, then reads the recorded title, text, icon and buttons from it once the call has
 * returned.
 */
#include "exception_display.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "qt_test_printers.h"

#include "modal_test_support.h"

namespace corvantis {
namespace {

using testing::MessageBoxCloser;

TEST(ExceptionDisplay, ShowsTheMessageCaptionedWithTheApplicationTitleAndTheErrorIcon) {
    MessageBoxCloser closer;
    ShowException(std::runtime_error("Cannot make a visible window modal"));
    ASSERT_EQ(closer.SeenBoxes().size(), 1);
    const MessageBoxCloser::Seen& box = closer.SeenBoxes().front();
    EXPECT_EQ(box.title, "CV Character Creator");
    EXPECT_EQ(box.text, "Cannot make a visible window modal");
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttons, QMessageBox::Ok);
    // Every window of the program is disabled while it shows.
    EXPECT_EQ(box.modality, Qt::ApplicationModal);
}

// The program's messages are UTF-8 whatever the locale says (the tests run under C).
TEST(ExceptionDisplay, TheMessageIsReadAsUtf8) {
    MessageBoxCloser closer;
    // The escapes are the two UTF-8 bytes of ü. The second ends at the "l", which is not a hex
    // digit; a letter from a to f there would be read into the escape.
    ShowException(std::runtime_error("M\xc3\xbcller.act cannot be read"));
    ASSERT_EQ(closer.SeenBoxes().size(), 1);
    EXPECT_EQ(closer.SeenBoxes().front().text, QString::fromUtf8("Müller.act cannot be read"));
}

// Nothing is known about such an exception, so the text only has to be non-empty.
TEST(ExceptionDisplay, AnExceptionOfNoKnownKindIsShownAsWell) {
    MessageBoxCloser closer;
    ShowUnknownException();
    ASSERT_EQ(closer.SeenBoxes().size(), 1);
    EXPECT_EQ(closer.SeenBoxes().front().title, "CV Character Creator");
    EXPECT_EQ(closer.SeenBoxes().front().icon, QMessageBox::Critical);
    EXPECT_FALSE(closer.SeenBoxes().front().text.isEmpty());
}

TEST(ExceptionDisplay, AGuardedHandlerKeepsWhatItDidBeforeTheExceptionAndSkipsTheRest) {
    struct Row {
        const char* name;
        std::function<void()> fail;
    };
    const Row rows[] = {
        {"std::exception", [] { throw std::runtime_error("Out of memory"); }},
        {"anything else", [] { throw 42; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new closer for each row, so the count below covers that row's box alone.
        MessageBoxCloser closer;
        int stepsDone = 0;
        RunGuarded([&] {
            ++stepsDone;
            row.fail();
            ++stepsDone;
        });
        // 0 would mean the handler never ran, and 2 that it went on after the throw.
        EXPECT_EQ(stepsDone, 1);
        EXPECT_EQ(closer.SeenBoxes().size(), 1);
    }
}

}  // namespace
}  // namespace corvantis

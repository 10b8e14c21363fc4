/*
 * Checks the message box that ShowCommandLineProblem puts up, using a closer that is created
 * before the call and afterwards tells which boxes were seen.
 */
#include "command_line_problem_box.h"

#include <gtest/gtest.h>

#include "modal_test_support.h"
#include "qt_test_printers.h"

namespace corvantis {
namespace {

TEST(CommandLineProblemBox, IsAWarningCaptionedWithTheApplicationTitle) {
    testing::MessageBoxCloser closer;
    ShowCommandLineProblem(
        "corvantis-character-creator: \"notes.txt\" is neither a folder nor an actor file.\n");
    // Must hold before front() is called, which is undefined on an empty list.
    ASSERT_EQ(closer.SeenBoxes().size(), 1);
    const testing::MessageBoxCloser::Seen& box = closer.SeenBoxes().front();
    EXPECT_EQ(box.title, "CV Character Creator");
    EXPECT_EQ(box.icon, QMessageBox::Warning);
    // The final newline of the message passed in is expected to be gone.
    EXPECT_EQ(box.text,
              "corvantis-character-creator: \"notes.txt\" is neither a folder nor an actor file.");
}

}  // namespace
}  // namespace corvantis

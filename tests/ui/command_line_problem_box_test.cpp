#include "command_line_problem_box.h"

#include <gtest/gtest.h>

#include "modal_test_support.h"
#include "qt_test_printers.h"

namespace corvantis {
namespace {

TEST(CommandLineProblemBox, ShownOnlyWhenNobodyReadsTheStandardErrorAndAPlayerSeesTheDisplay) {
    const struct {
        bool inputTerminal;
        bool errorTerminal;
        bool displayFound;
        const char* platform;
        bool shown;
    } rows[] = {
        {false, false, true, "", true},  // started from the desktop
        {false, false, true, "xcb", true},
        {false, false, true, "wayland;xcb", true},
        {true, true, true, "", false},  // from a terminal
        {true, false, true, "", false},  // standard error piped, typed in a terminal
        {false, true, true, "", false},  // from a script whose errors show in the terminal
        {false, false, false, "", false},  // no display to show it on
        {false, false, true, "offscreen", false},  // nobody would see it to close it
        {false, false, true, "minimal:enable_fonts", false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(ShowsCommandLineProblemInBox(row.inputTerminal, row.errorTerminal,
                                               row.displayFound, row.platform),
                  row.shown)
            << row.inputTerminal << row.errorTerminal << row.displayFound << row.platform;
    }
}

TEST(CommandLineProblemBox, IsAWarningCaptionedWithTheApplicationTitle) {
    testing::MessageBoxCloser closer;
    ShowCommandLineProblem(
        "corvantis-character-creator: \"notes.txt\" is neither a folder nor an actor file.\n");
    ASSERT_EQ(closer.SeenBoxes().size(), 1);
    const testing::MessageBoxCloser::Seen& box = closer.SeenBoxes().front();
    EXPECT_EQ(box.title, "CV Character Creator");
    EXPECT_EQ(box.icon, QMessageBox::Warning);
    EXPECT_EQ(box.text,
              "corvantis-character-creator: \"notes.txt\" is neither a folder nor an actor file.");
}

}  // namespace
}  // namespace corvantis

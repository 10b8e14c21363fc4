#include "command_line_box.h"

#include <gtest/gtest.h>

namespace corvantis {
namespace {

TEST(CommandLineBox, ShownOnlyWhenNobodyReadsTheStreamsAndAPlayerSeesTheDisplay) {
    const struct {
        bool streamsRead;
        bool displayFound;
        const char* platform;
        bool shown;
    } rows[] = {
        {false, true, "", true},  // started from the desktop
        {false, true, "xcb", true},
        {false, true, "wayland;xcb", true},
        {true, true, "", false},    // from a terminal, a console, a pipe or a file
        {false, false, "", false},  // no display to show it on
        {false, true, "offscreen", false},  // nobody would see it to close it
        {false, true, "minimal:enable_fonts", false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(ShowsCommandLineTextInBox(row.streamsRead, row.displayFound, row.platform),
                  row.shown)
            << row.streamsRead << row.displayFound << row.platform;
    }
}

}  // namespace
}  // namespace corvantis

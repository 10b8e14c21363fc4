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

// What the program prints ends its lines as the system's text files do, also in a file or a pipe.
TEST(CommandLineBox, PrintedLinesEndAsTheSystemEndsThem) {
    const struct {
        const char* text;
        const char* lineEnd;
        const char* printed;
    } rows[] = {
        {"one\ntwo\n", "\r\n", "one\r\ntwo\r\n"},
        {"one\ntwo\n", "\n", "one\ntwo\n"},
        {"\n\nlast", "\r\n", "\r\n\r\nlast"},
        {"already\r\nso\n", "\r\n", "already\r\nso\r\n"},  // kept, not doubled
        {"a\\nb\ttab", "\r\n", "a\\nb\ttab"},              // a written \n is no line end
        {"", "\r\n", ""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(WithLineEnds(row.text, row.lineEnd), row.printed) << row.text;
}

}  // namespace
}  // namespace corvantis

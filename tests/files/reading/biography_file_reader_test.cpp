/*
 * Runs small biography texts through ReadBiographyFile and compares the first name, the history
 * and the warnings that come back. A full text is a heading of last name, comma, blank and first
 * name, then a separating empty line, then the history. The caller passes the last name to match
 * and the file name that the warnings quote.
 */
#include "biography_file_reader.h"

#include <gtest/gtest.h>

namespace corvantis {
namespace {

TEST(ReadBiographyFile, ReadsTheNameAndTheHistoryAsTheMemoHeldThem) {
    const struct {
        const char* bytes;
        const char* firstName;
        // Line ends are CR LF here even where the text had bare LF, and the end that closes the
        // last line is left off: "a" with two line ends comes back with one.
        const char* history;
    } cases[] = {
        {"Smith, John\r\n\r\nBorn in Ohio.\r\nJoined in 1990.\r\n", "John",
         "Born in Ohio.\r\nJoined in 1990."},
        {"Smith, John\r\n\r\n\r\n", "John", ""},
        {"Smith, John\r\n\r\n\r\n\r\n", "John", "\r\n"},  // Enter on the empty memo
        {"Smith, John\r\n\r\na\r\n\r\n", "John", "a\r\n"},
        {"Smith, John\r\n\r\n\r\n\r\nb\r\n", "John", "\r\n\r\nb"},
        {"Smith, \r\n\r\n\r\n", "", ""},
        {"Smith, , John\r\n\r\nx\ry\r\n", ", John", "x\ry"},  // a lone CR stays
        {"Smith, John\n\na\nb\n", "John", "a\r\nb"},          // saved with bare LF ends
        {"Smith, John\r\n\r\n\na\r\nb\n\nc\r\n", "John", "\r\na\r\nb\r\n\r\nc"},  // both
        {"Smith, John\r\n\r\nno end", "John", "no end"},
        {"Smith, John", "John", ""},
        {"SMITH, John\r\n\r\n\r\n", "John", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        const BiographyFields fields = ReadBiographyFile(c.bytes, "Smith", "Smith.bio");
        EXPECT_EQ(fields.firstName, c.firstName);
        EXPECT_EQ(fields.history, c.history);
        // A missing final line end, a missing history and a heading in capitals are all accepted
        // without a warning.
        EXPECT_EQ(fields.warnings, std::vector<std::string>{});
    }
}

TEST(ReadBiographyFile, ReadsAnEmptyLastName) {
    const BiographyFields fields = ReadBiographyFile(", John\r\n\r\n\r\n", "", "x");
    EXPECT_EQ(fields.firstName, "John");
}

TEST(ReadBiographyFile, SaysWhenTheNameHeadingIsMissing) {
    // "Jones" is not the last name asked for, so "Tom" is not taken as a first name, yet the
    // history below is still read.
    const BiographyFields fields = ReadBiographyFile("Jones, Tom\r\n\r\nx\r\n", "Smith", "S.bio");
    EXPECT_EQ(fields.firstName, std::nullopt);
    EXPECT_EQ(fields.history, "x");
    EXPECT_EQ(fields.warnings,
              std::vector<std::string>{"S.bio does not begin with the operative's name (\"Jones, "
                                       "Tom\")."});
    EXPECT_EQ(ReadBiographyFile("", "Smith", "S.bio").warnings.size(), 1u);
}

TEST(ReadBiographyFile, KeepsALineThatShouldHaveBeenEmpty) {
    // "Born." stands where the empty line belongs; it becomes the first line of the history
    // instead of being dropped.
    const BiographyFields fields = ReadBiographyFile("Smith, John\r\nBorn.\r\nx\r\n", "Smith", "S");
    EXPECT_EQ(fields.history, "Born.\r\nx");
    EXPECT_EQ(fields.warnings.size(), 1u);
}

}  // namespace
}  // namespace corvantis

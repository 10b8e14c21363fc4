#include "biography_file.h"

#include <gtest/gtest.h>

namespace corvantis {
namespace {

std::string Biography(std::string_view last, std::string_view first, std::string_view history) {
    TextLineWriter writer;
    WriteBiographyFile(writer, last, first, history);
    return writer.Bytes();
}

TEST(WriteBiographyFile, WritesTheWorkedExampleIn47Bytes) {
    const std::string file = Biography("Smith", "John", "Born in Ohio.\r\nJoined in 1990.");
    EXPECT_EQ(file, "Smith, John\r\n\r\nBorn in Ohio.\r\nJoined in 1990.\r\n");
    EXPECT_EQ(file.size(), 47u);
}

TEST(WriteBiographyFile, EndsEachHistoryLineWithCrLf) {
    struct Case {
        const char* history;
        const char* body;  // what follows "Smith, John\r\n\r\n"
    };
    const Case cases[] = {
        {"", "\r\n"},
        {"One.\r\n", "One.\r\n\r\n"},      // Enter after the last line: one more line
        {"A\r\n\r\nB", "A\r\n\r\nB\r\n"},  // an empty line inside stays
        {"A\nB", "A\r\nB\r\n"},            // a lone LF is a line break too
        {"A\rB", "A\rB\r\n"},              // a lone CR is written as it is
        {"A\r\r\nB", "A\r\r\nB\r\n"},
        {"\n", "\r\n\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Biography("Smith", "John", c.history),
                  std::string("Smith, John\r\n\r\n") + c.body)
            << c.history;
}

TEST(WriteBiographyFile, KeepsTheCommaAndSpaceForEmptyNames) {
    EXPECT_EQ(Biography("Smith", "", ""), "Smith, \r\n\r\n\r\n");
    EXPECT_EQ(Biography("", "John", ""), ", John\r\n\r\n\r\n");
}

}  // namespace
}  // namespace corvantis

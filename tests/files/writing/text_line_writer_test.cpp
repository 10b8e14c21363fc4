/*
 * Checks that the writer collects text, characters, integers and reals in call order, changes
 * nothing but LF, which becomes CR LF, and hands the result back through Bytes().
 */
#include "text_line_writer.h"

#include <gtest/gtest.h>

namespace corvantis {
namespace {

TEST(TextLineWriter, WritesTextByteForByteWithCrLfForEachLf) {
    const std::pair<const char*, std::string> cases[] = {
        {"", ""},
        {"say \"hi\"", "say \"hi\""},  // nothing escaped
        {"a\nb", "a\r\nb"},
        {"a\rb", "a\rb"},        // a lone CR stays
        {"a\r\nb", "a\r\r\nb"},  // the writer does not look for pairs
        {"\xe9\x80\xff", "\xe9\x80\xff"},
    };
    for (const auto& [text, bytes] : cases) {
        TextLineWriter writer;
        writer.PutText(text);
        EXPECT_EQ(writer.Bytes(), bytes) << text;
    }
}

TEST(TextLineWriter, PutsPiecesInOrder) {
    TextLineWriter writer;
    writer.PutCharacter('"');
    writer.PutText("");
    writer.PutCharacter('"');
    writer.EndLine();
    writer.PutInteger(1000);
    writer.PutCharacter(' ');
    writer.PutReal(179.95f);
    // A line feed put as a single character gets its CR too, so it ends the line just as EndLine
    // does.
    writer.PutCharacter('\n');
    writer.PutReal(-0.0f);
    EXPECT_EQ(writer.Bytes(), "\"\"\r\n1000 179.95\r\n0");
}

}  // namespace
}  // namespace corvantis

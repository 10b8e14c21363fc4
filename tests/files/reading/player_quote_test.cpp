/*
 * Checks that QuoteForPlayer puts a value in double quotes, turns its code page bytes into UTF-8
 * and ends a value that is too long with an ellipsis.
 */
#include "player_quote.h"

#include <gtest/gtest.h>

namespace corvantis {
namespace {

TEST(QuoteForPlayer, DecodesTheCodePageIntoUtf8) {
    EXPECT_EQ(QuoteForPlayer("Smith"), "\"Smith\"");
    EXPECT_EQ(QuoteForPlayer(""), "\"\"");
    EXPECT_EQ(QuoteForPlayer("M\xfcller \x80 \x9f"), "\"M\xc3\xbcller \xe2\x82\xac \xc5\xb8\"");
}

TEST(QuoteForPlayer, ShowsControlsAndUndefinedBytesAsTheReplacementCharacter) {
    // The length is given because the text holds a zero byte, where a plain literal would end.
    EXPECT_EQ(QuoteForPlayer(std::string("a\tb\0c\x81\x7f", 7)),
              "\"a\xef\xbf\xbd"
              "b\xef\xbf\xbd"
              "c\xef\xbf\xbd\xef\xbf\xbd\"");
}

TEST(QuoteForPlayer, CutsALongValue) {
    EXPECT_EQ(QuoteForPlayer(std::string(41, 'x')), "\"" + std::string(40, 'x') + "\xe2\x80\xa6\"");
    EXPECT_EQ(QuoteForPlayer(std::string(40, 'x')), "\"" + std::string(40, 'x') + "\"");
    // The limit counts the characters kept, without quotes or ellipsis.
    EXPECT_EQ(QuoteForPlayer("abcdef", 3), "\"abc\xe2\x80\xa6\"");
}

}  // namespace
}  // namespace corvantis

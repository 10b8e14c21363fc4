/*
 * Checks the conversion between UTF-8 and UTF-16 both ways, with characters of one to four UTF-8
 * bytes and with malformed input, which becomes U+FFFD instead of an error.
 */
#include "text_utf16.h"

#include <gtest/gtest.h>

namespace corvantis {
namespace {

TEST(TextUtf16, RoundTripsEveryPlane) {
    const std::string text = "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";  // A é € 😀
    const std::u16string wide = Utf8ToUtf16(text);
    // U+1F600 needs a surrogate pair: less 0x10000 it is 0xF600, whose upper ten bits 0x3D and
    // lower ten 0x200 are added to 0xD800 and 0xDC00.
    EXPECT_EQ(wide, (std::u16string{u'A', 0x00E9, 0x20AC, 0xD83D, 0xDE00}));
    EXPECT_EQ(Utf16ToUtf8(wide), text);
}

TEST(TextUtf16, MalformedInputBecomesTheReplacementCharacter) {
    // One U+FFFD stands for each refused byte, not for each sequence: ED A0 80 gives three.
    const struct {
        std::string utf8;
        std::u16string utf16;
    } cases[] = {
        {"\xC3", u"\xFFFD"},               // cut short
        {"\xC0\x80", u"\xFFFD\xFFFD"},     // overlong
        {"\xED\xA0\x80x", u"\xFFFD\xFFFD\xFFFDx"},  // a surrogate written as UTF-8
        {"\xFF", u"\xFFFD"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16) << c.utf8;
    EXPECT_EQ(Utf16ToUtf8(std::u16string{0xD800, u'x'}), "\xEF\xBF\xBDx");
}

}  // namespace
}  // namespace corvantis

/*
 * Checks the conversions between Windows-1252 bytes and UTF-16 or UTF-8, and the upper-casing of
 * single bytes. Decoding has an answer for each of the 256 bytes, so a round trip must give them
 * all back. Encoding can fail, and then gives nullopt for the whole text.
 */
#include "windows1252.h"

#include <gtest/gtest.h>

namespace corvantis {
namespace {

TEST(Windows1252, RoundTripsEveryByte) {
    std::string all;
    // b is an int, because an unsigned char would wrap from 255 to 0 and the loop would not end.
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const auto encoded = EncodeWindows1252(DecodeWindows1252(all));
    ASSERT_TRUE(encoded.has_value());
    EXPECT_EQ(*encoded, all);
}

TEST(Windows1252, MapsTheHighRangeToItsCharacters) {
    // 0x81 and 0x9D have no character in the code page and pass as the control characters U+0081
    // and U+009D; without that the round trip above could not hold.
    const std::pair<char16_t, unsigned char> cases[] = {
        {u'\u20AC', 0x80}, {u'\u201A', 0x82}, {u'\u0160', 0x8A}, {u'\u2019', 0x92},
        {u'\u2122', 0x99}, {u'\u0178', 0x9F}, {u'\u00E9', 0xE9}, {u'\u00A0', 0xA0},
        {u'\u0081', 0x81}, {u'\u009D', 0x9D}, {u'A', 0x41},
    };
    for (const auto& [character, byte] : cases) {
        const std::u16string text(1, character);
        EXPECT_EQ(EncodeWindows1252(text), std::string(1, static_cast<char>(byte))) << int(byte);
        EXPECT_EQ(DecodeWindows1252(std::string(1, static_cast<char>(byte))), text) << int(byte);
    }
}

TEST(Windows1252, RefusesCharactersOutsideTheCodePage) {
    const std::u16string outside[] = {u"\u0080", u"\u0100", u"\u4E2D", u"x\u2603", u"\U0001F600"};
    for (const std::u16string& text : outside) EXPECT_FALSE(EncodeWindows1252(text).has_value());
    EXPECT_EQ(EncodeWindows1252(u""), std::string());
    EXPECT_EQ(Utf8ToWindows1252("\xE2\x98\x83"), std::nullopt);
}

TEST(Windows1252, ConvertsToAndFromUtf8) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(all)), all);
    EXPECT_EQ(Windows1252ToUtf8("M\xfcller \x80\x99"), "M\xc3\xbcller \xe2\x82\xac\xe2\x84\xa2");
    // Malformed UTF-8: a lone continuation byte, a cut-off sequence, an overlong '/', a surrogate.
    for (const char* bad : {"\x80", "a\xc3", "\xc0\xaf", "\xed\xa0\x80", "\xf5\x80\x80\x80"})
        EXPECT_EQ(Utf8ToWindows1252(bad), std::nullopt) << bad;
}

TEST(Windows1252, UpperCasesTheCodePagesLetters) {
    // A small letter usually lies 0x20 above its capital, as 0xE0 and 0xC0, but 0x9A, 0x9C and
    // 0x9E lie 0x10 above theirs and 0xFF goes to 0x9F. 0xF7 is the division sign, and 0xDF and
    // 0xB5 have no capital in the code page, so they stay as they are.
    const std::pair<unsigned char, unsigned char> cases[] = {
        {'a', 'A'},   {'z', 'Z'},   {'A', 'A'},   {'1', '1'},   {0xE0, 0xC0},
        {0xFE, 0xDE}, {0xF7, 0xF7}, {0xDF, 0xDF}, {0x9A, 0x8A}, {0x9C, 0x8C},
        {0x9E, 0x8E}, {0xFF, 0x9F}, {0xB5, 0xB5}, {0xB9, 0xB9}, {0x80, 0x80},
    };
    for (const auto& [lower, upper] : cases)
        EXPECT_EQ(static_cast<unsigned char>(UpperCaseWindows1252(static_cast<char>(lower))), upper)
            << int(lower);
}

}  // namespace
}  // namespace corvantis

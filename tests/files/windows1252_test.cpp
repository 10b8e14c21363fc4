/*
 * Pins down the two Windows-1252 conversions against each other and against chosen characters.
 * DecodeWindows1252 turns bytes into the characters of a QString; EncodeWindows1252 goes back and
 * returns an optional, which has no value when a character of the text has no byte.
 */
#include "windows1252.h"

#include <gtest/gtest.h>

namespace corvantis {
namespace {

TEST(Windows1252, RoundTripsEveryByte) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const auto encoded = EncodeWindows1252(DecodeWindows1252(all));
    ASSERT_TRUE(encoded.has_value());
    EXPECT_EQ(*encoded, all);
}

TEST(Windows1252, MapsTheHighRangeToItsCharacters) {
    const std::pair<char16_t, unsigned char> cases[] = {
        {u'\u20AC', 0x80}, {u'\u201A', 0x82}, {u'\u0160', 0x8A}, {u'\u2019', 0x92},
        {u'\u2122', 0x99}, {u'\u0178', 0x9F}, {u'\u00E9', 0xE9}, {u'\u00A0', 0xA0},
        {u'\u0081', 0x81}, {u'\u009D', 0x9D}, {u'A', 0x41},
    };
    for (const auto& [character, byte] : cases) {
        const QString text(QChar{character});
        EXPECT_EQ(EncodeWindows1252(text), std::string(1, static_cast<char>(byte))) << int(byte);
        EXPECT_EQ(DecodeWindows1252(std::string(1, static_cast<char>(byte))), text) << int(byte);
    }
}

TEST(Windows1252, RefusesCharactersOutsideTheCodePage) {
    // U+0080 has no byte because 0x80 is the euro sign, while U+0081 does encode, as 0x81. One
    // snowman after a good x is enough to refuse the whole text.
    const QString outside[] = {QString::fromUtf16(u"\u0080"), QString::fromUtf16(u"\u0100"),
                               QString::fromUtf16(u"\u4E2D"), QString::fromUtf16(u"x\u2603"),
                               QString::fromUtf8("\xF0\x9F\x98\x80")};
    for (const QString& text : outside)
        EXPECT_FALSE(EncodeWindows1252(text).has_value()) << text.toStdString();
    EXPECT_EQ(EncodeWindows1252(QString()), std::string());
}

}  // namespace
}  // namespace corvantis

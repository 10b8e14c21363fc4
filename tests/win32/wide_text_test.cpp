/*
 * Converts each sample both ways, so Widen and Narrow must agree on empty text, ASCII, two- and
 * three-byte sequences, and a four-byte character that takes two UTF-16 units.
 */
#include "wide_text.h"

#include <gtest/gtest.h>

namespace corvantis {
namespace {

TEST(WideText, CrossesBetweenTheLayersUtf8AndTheSystemsUtf16) {
    const struct {
        const char* utf8;
        const wchar_t* utf16;
    } cases[] = {
        {"", L""},
        {"Corvantis Character Creator", L"Corvantis Character Creator"},
        {"M\xC3\xBCller \xE2\x82\xAC", L"M\u00FCller \u20AC"},
        {"\xF0\x9F\x98\x80", L"\U0001F600"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Widen(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(Narrow(c.utf16), c.utf8) << c.utf8;
    }
}

}  // namespace
}  // namespace corvantis

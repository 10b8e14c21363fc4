/*
 * Turns Windows-1252 text into a quoted piece of UTF-8 for messages. QuoteForPlayer shortens the
 * text first, then passes each byte through CodePoint, which puts a replacement character in the
 * place of controls and undefined bytes, and on to AppendUtf8.
 */
#include "player_quote.h"

#include <array>
#include <cstdint>

namespace corvantis {

namespace {

// Code points of the bytes 0x80 to 0x9F; 0 where Windows-1252 defines none.
constexpr std::array<std::uint16_t, 32> kHighControls{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

constexpr char32_t kReplacement = 0xFFFD;

char32_t CodePoint(unsigned char byte) {
    if (byte < 0x20 || byte == 0x7F) return kReplacement;
    if (byte >= 0x80 && byte < 0xA0) {
        const std::uint16_t mapped = kHighControls[byte - 0x80];
        return mapped == 0 ? kReplacement : mapped;
    }
    return byte;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // Three bytes are enough, as CodePoint returns nothing above 0xFFFD. Byte 0x80 becomes
        // 0x20AC and is written as E2 82 AC.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string QuoteForPlayer(std::string_view windows1252, std::size_t maxCharacters) {
    std::string out = "\"";
    // One byte is one character in Windows-1252, so the cut cannot split one. The ellipsis comes
    // on top of maxCharacters.
    const bool cut = windows1252.size() > maxCharacters;
    if (cut) windows1252 = windows1252.substr(0, maxCharacters);
    for (const char c : windows1252) AppendUtf8(out, CodePoint(static_cast<unsigned char>(c)));
    if (cut) AppendUtf8(out, 0x2026);
    out += '"';
    return out;
}

}  // namespace corvantis

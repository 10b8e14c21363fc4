/*
 * Converts between Windows-1252 bytes and UTF-16 or UTF-8, and raises letters to upper case byte
 * by byte. Both directions share one table for 0x80 to 0x9F, so each byte decoded encodes back to
 * itself. Encoding is all or nothing: the first character without a byte discards the whole
 * result, while decoding has no failing case.
 */
#include "windows1252.h"

#include <array>

#include "utf8_decoding.h"

namespace corvantis {

namespace {

// Bytes 0x80..0x9F; the rest of the code page equals the first 256 Unicode characters.
// Undefined bytes map to the control character of the same number.
constexpr std::array<char16_t, 32> kHighControlRange{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

std::optional<char> EncodeCharacter(char32_t c) {
    // U+0080 to U+009F are left to the table, since most of those numbers are other characters
    // there: U+0081 gives byte 0x81, but U+0080 gives nothing, as byte 0x80 is the euro sign,
    // U+20AC.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < kHighControlRange.size(); ++i)
        if (kHighControlRange[i] == c) return static_cast<char>(0x80 + i);
    return std::nullopt;
}

char16_t DecodeByte(char b) {
    // A plain char may be signed, which would make bytes from 0x80 up negative and spoil the
    // comparisons and the index.
    const auto byte = static_cast<unsigned char>(b);
    return byte >= 0x80 && byte < 0xA0 ? kHighControlRange[byte - 0x80]
                                       : static_cast<char16_t>(byte);
}

}  // namespace

std::optional<std::string> EncodeWindows1252(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (const char16_t c : text) {
        // A surrogate (half of a character beyond U+FFFF) never matches, as it should not.
        const auto byte = EncodeCharacter(c);
        if (!byte) return std::nullopt;
        bytes += *byte;
    }
    return bytes;
}

std::u16string DecodeWindows1252(std::string_view bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    for (const char b : bytes) text += DecodeByte(b);
    return text;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (const char b : bytes) {
        const char16_t c = DecodeByte(b);
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else if (c < 0x800) {
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            // Three bytes are the most needed, as the table's values all fit in 16 bits: byte 0x80
            // is U+20AC and becomes E2 82 AC.
            text += static_cast<char>(0xE0 | (c >> 12));
            text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return text;
}

std::optional<std::string> Utf8ToWindows1252(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = DecodeUtf8At(text, i);
        // `i` has not moved after a failed decode, so going on would repeat the same byte forever.
        if (!c) return std::nullopt;
        const auto byte = EncodeCharacter(*c);
        if (!byte) return std::nullopt;
        bytes += *byte;
    }
    return bytes;
}

char UpperCaseWindows1252(char byte) {
    const auto b = static_cast<unsigned char>(byte);
    if (b >= 'a' && b <= 'z') return static_cast<char>(b - 0x20);
    // These letters lie 0x20 above their capitals: 0xE9 (é) becomes 0xC9 (É). Without the
    // exception ÷ would turn into × (0xD7).
    if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return static_cast<char>(b - 0x20);  // not ÷
    switch (b) {
        case 0x9A:  // š
        case 0x9C:  // œ
        case 0x9E:  // ž
            return static_cast<char>(b - 0x10);
        // Taking 0x20 away here would give 0xDF, which is ß, so ÿ has its own case.
        case 0xFF:  // ÿ
            return static_cast<char>(0x9F);
        default:
            return byte;
    }
}

}  // namespace corvantis

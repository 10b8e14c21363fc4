#include "windows1252.h"

#include <array>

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

std::optional<char> EncodeCharacter(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < kHighControlRange.size(); ++i)
        if (kHighControlRange[i] == c) return static_cast<char>(0x80 + i);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> EncodeWindows1252(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) {
        // A surrogate (half of a character beyond U+FFFF) never matches, as it should not.
        const auto byte = EncodeCharacter(c.unicode());
        if (!byte) return std::nullopt;
        bytes += *byte;
    }
    return bytes;
}

QString DecodeWindows1252(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        text += QChar(byte >= 0x80 && byte < 0xA0 ? kHighControlRange[byte - 0x80]
                                                  : static_cast<char16_t>(byte));
    }
    return text;
}

}  // namespace corvantis

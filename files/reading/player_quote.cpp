#include "player_quote.h"

#include "windows1252.h"

namespace corvantis {

namespace {

// Control characters, and the bytes the code page leaves undefined (which decode to controls),
// would garble a message box.
bool ShowsAsReplacement(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F || byte == 0x81 || byte == 0x8D || byte == 0x8F ||
           byte == 0x90 || byte == 0x9D;
}

constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";  // U+FFFD
constexpr std::string_view kEllipsisUtf8 = "\xE2\x80\xA6";     // U+2026

}  // namespace

std::string QuoteForPlayer(std::string_view windows1252, std::size_t maxCharacters) {
    const bool cut = windows1252.size() > maxCharacters;
    if (cut) windows1252 = windows1252.substr(0, maxCharacters);
    std::string out = "\"";
    for (std::size_t i = 0; i < windows1252.size(); ++i) {
        if (ShowsAsReplacement(static_cast<unsigned char>(windows1252[i])))
            out += kReplacementUtf8;
        else
            out += Windows1252ToUtf8(windows1252.substr(i, 1));
    }
    if (cut) out += kEllipsisUtf8;
    out += '"';
    return out;
}

}  // namespace corvantis

/*
 * Converts text between UTF-8 and UTF-16 by way of whole code points. Each loop reads one
 * character, moves past what it used, and writes it in the other form. Bad input turns into the
 * replacement character and still moves the loop on, so both directions reach the end of any text.
 */
#include "text_utf16.h"

#include "utf8_decoding.h"

namespace corvantis {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// One character at `text[i]`, advancing `i` past it; a malformed sequence gives U+FFFD and
// advances by one byte.
char32_t NextCharacter(std::string_view text, std::size_t& i) {
    if (const std::optional<char32_t> c = DecodeUtf8At(text, i)) return *c;
    // One byte only, so that good text after a broken sequence survives: E2 82 41 gives two
    // replacements and then "A".
    ++i;
    return kReplacement;
}

// Expects neither a surrogate nor a value beyond U+10FFFF; the caller's pairing and replacement
// see to that.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = NextCharacter(text, i);
        if (c < 0x10000) {
            out += static_cast<char16_t>(c);
        } else {
            // U+1F600 less 0x10000 is 0xF600, whose upper ten bits give D83D and lower ten DE00.
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // A high surrogate at the very end has no partner to read, and falls through to the
        // replacement.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = kReplacement;
        }
        AppendUtf8(out, c);
    }
    return out;
}

}  // namespace corvantis

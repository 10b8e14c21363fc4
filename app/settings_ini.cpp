/*
 * Reads one text value out of INI bytes and writes one back as an escaped line. ReadIniText takes
 * logical lines from NextLine, follows the section headers, and hands the part after the first '='
 * to UnescapedValues, which undoes quotes and escapes and splits lists. IniTextLine is the
 * counterpart: what it escapes or quotes is what the reader would otherwise cut, split, trim or
 * take for a typed value, so a change on one side needs a matching one on the other.
 */
#include "settings_ini.h"

#include <cctype>
#include <cstddef>
#include <vector>

#include "text_utf16.h"

namespace corvantis {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsLineEnd(char c) {
    return c == '\n' || c == '\r';
}

// Gives -1 for anything but a hex digit, so callers can use the sign as the end of a number. The
// writer uses it too, to see which characters would join an escape.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

int OctalValue(char c) {
    return c >= '0' && c <= '7' ? c - '0' : -1;
}

// The casts matter: std::isspace is undefined for negative values, which UTF-8 bytes are where
// char is signed.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// One logical line from `pos`: a line end inside double quotes or after a backslash does not
// end it, and an unquoted ';' starts a comment. Sets `equals` to the first unquoted '=' in the
// line (npos when none). Empty lines and whole-line comments are skipped.
std::string_view NextLine(std::string_view data, std::size_t& pos, std::size_t& equals) {
    for (;;) {
        while (pos < data.size() && std::isspace(static_cast<unsigned char>(data[pos]))) ++pos;
        // The one case that returns an empty view. A line found below starts with a character that
        // is neither white space nor ';', so it holds at least one, and ReadIniText can take empty
        // as the end of the data.
        if (pos >= data.size()) return {};
        if (data[pos] != ';') break;
        while (pos < data.size() && !IsLineEnd(data[pos])) ++pos;
    }
    const std::size_t start = pos;
    bool inQuotes = false;
    equals = std::string_view::npos;
    // Holds for a last line without a line end; the breaks below set it otherwise.
    std::size_t end = data.size();
    while (pos < data.size()) {
        const char c = data[pos++];
        if (c == '=') {
            // Counted from the line's start, not the data's: in "  a=b" the line starts at 2 and
            // '=' stands at 3, which gives 1.
            if (!inQuotes && equals == std::string_view::npos) equals = pos - 1 - start;
        } else if (IsLineEnd(c)) {
            if (!inQuotes) {
                // The line end is left out of the line but already passed. Of a CR LF pair the LF
                // remains, and the next call skips it as white space.
                end = pos - 1;
                break;
            }
        } else if (c == '\\') {
            if (pos < data.size()) {
                // The character after a backslash is taken unseen, so an escaped quote does not
                // switch inQuotes. For an escaped CR LF the LF is taken as well, or it would end
                // the line.
                const char next = data[pos++];
                if (pos < data.size() && IsLineEnd(next) && IsLineEnd(data[pos]) &&
                    data[pos] != next)
                    ++pos;
            }
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == ';' && !inQuotes) {
            end = pos - 1;
            while (pos < data.size() && !IsLineEnd(data[pos])) ++pos;
            break;
        }
    }
    return data.substr(start, end - start);
}

// The values of one INI value text: one for a plain value, several for a list (unquoted commas).
std::vector<std::string> UnescapedValues(std::string_view text) {
    // Starts with one empty value, so "key=" yields one empty text rather than no values.
    std::vector<std::string> values(1);
    bool inQuotes = false;
    bool quoted = false;
    std::size_t chopLimit = 0;  // trailing blanks after this point may be chopped
    auto chopTrailingBlanks = [&] {
        std::string& value = values.back();
        while (value.size() > chopLimit && IsBlank(value.back())) value.pop_back();
    };
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && IsBlank(text[i])) ++i;
    };
    skipBlanks();
    chopLimit = 0;
    while (i < text.size()) {
        // Taken anew on each round, because the emplace_back for a comma may move the strings and
        // leave an earlier reference dangling.
        std::string& value = values.back();
        const char c = text[i];
        if (c == '\\') {
            ++i;
            if (i >= text.size()) break;
            const char code = text[i++];
            static const char kEscapes[][2] = {{'a', '\a'}, {'b', '\b'},  {'f', '\f'}, {'n', '\n'},
                                               {'r', '\r'}, {'t', '\t'},  {'v', '\v'}, {'"', '"'},
                                               {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
            bool simple = false;
            for (const auto& escape : kEscapes) {
                if (code == escape[0]) {
                    value += escape[1];
                    simple = true;
                    break;
                }
            }
            if (!simple) {
                if (code == 'x' || OctalValue(code) >= 0) {
                    // A character code, hexadecimal (\x41) or octal (\101), as long as digits
                    // follow; the code is a character, written here as UTF-8.
                    const bool hex = code == 'x';
                    // An octal code's first digit is `code` itself, while a hex code starts after
                    // the 'x'. So \101 runs 1, 8, 65 and gives 'A', and \x without digits adds
                    // nothing.
                    unsigned number = hex ? 0 : static_cast<unsigned>(OctalValue(code));
                    bool any = !hex;
                    while (i < text.size()) {
                        const int digit = hex ? HexValue(text[i]) : OctalValue(text[i]);
                        if (digit < 0) break;
                        // The mask keeps the low 16 bits after each digit, so a long code cannot
                        // overflow: \x12345 ends as 0x2345.
                        number = (number * (hex ? 16 : 8) + static_cast<unsigned>(digit)) & 0xFFFF;
                        any = true;
                        ++i;
                    }
                    // A 16-bit code, as QSettings reads it; half a surrogate pair is U+FFFD.
                    if (any) value += Utf16ToUtf8(std::u16string(1, static_cast<char16_t>(number)));
                } else if (IsLineEnd(code)) {
                    // A continued line.
                    if (i < text.size() && IsLineEnd(text[i]) && text[i] != code) ++i;
                }
                // Any other escaped character is dropped.
            }
            // Blanks that came from an escape lie before the limit and survive: a value ending in
            // \t and two spaces loses the spaces but keeps the tab.
            chopLimit = value.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) {
                skipBlanks();
                // Blanks between the closing quote and what follows are skipped, while those
                // inside the quotes stay: "a " keeps its space.
                chopLimit = values.back().size();
            }
        } else if (c == ',' && !inQuotes) {
            if (!quoted) chopTrailingBlanks();
            values.emplace_back();
            quoted = false;
            ++i;
            skipBlanks();
            chopLimit = 0;
        } else {
            value += c;
            ++i;
        }
    }
    if (!quoted) chopTrailingBlanks();
    return values;
}

// Ignores case in `name` only; kGeneral must stay in lower case for the comparison to work.
bool IsGeneralSection(std::string_view name) {
    static constexpr std::string_view kGeneral = "general";
    if (name.size() != kGeneral.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(name[i])) != kGeneral[i]) return false;
    return true;
}

}  // namespace

std::optional<std::string> ReadIniText(std::string_view bytes, std::string_view key) {
    // A UTF-8 byte order mark, as an editor may leave.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    // The last usable entry wins when a key is repeated, and a later list or typed value clears an
    // earlier text.
    std::optional<std::string> found;
    bool inGeneral = true;  // keys before any section belong to [General]
    std::size_t pos = 0;
    for (;;) {
        std::size_t equals = std::string_view::npos;
        const std::string_view line = NextLine(bytes, pos, equals);
        if (line.empty()) break;
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            // For "[General]" the bracket closes at 8, so 7 characters are taken from 1. Without a
            // ']' the rest of the line is the name.
            inGeneral = IsGeneralSection(
                Trimmed(line.substr(1, close == std::string_view::npos ? line.npos : close - 1)));
            continue;
        }
        if (!inGeneral || equals == std::string_view::npos) continue;
        if (Trimmed(line.substr(0, equals)) != key) continue;
        std::vector<std::string> values = UnescapedValues(line.substr(equals + 1));
        if (values.size() != 1) {
            found.reset();  // a list, not a text
            continue;
        }
        std::string& value = values.front();
        // A leading '@' marks a typed value ("@Invalid()", "@ByteArray(...)"); "@@" is a plain
        // '@'.
        if (!value.empty() && value.front() == '@') {
            // "@@home" becomes "@home". A single '@' counts as a typed value only when the text
            // also ends in ')'; otherwise it is kept as it stands.
            if (value.size() > 1 && value[1] == '@') {
                value.erase(0, 1);
            } else if (value.back() == ')') {
                found.reset();
                continue;
            }
        }
        found = std::move(value);
    }
    return found;
}

std::string IniTextLine(std::string_view key, std::string_view value) {
    std::string escaped;
    bool needsQuotes = false;
    bool escapeNextIfHexDigit = false;  // after a numeric escape, a digit would join it
    auto hex = [](unsigned value) {
        static const char kDigits[] = "0123456789abcdef";
        std::string digits;
        // Runs at least once, so zero gives "0". The lowest digit comes first and each later one
        // goes in front: 31 gives "f", then "1f".
        do {
            digits.insert(digits.begin(), kDigits[value % 16]);
            value /= 16;
        } while (value != 0);
        return digits;
    };
    // Doubled so that ReadIniText takes the value for plain text and drops the extra '@'.
    if (!value.empty() && value.front() == '@') escaped += '@';
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == ';' || c == ',' || c == '=') needsQuotes = true;
        // Byte 1 followed by 'a' is written \x1\x61, since \x1a would be read back as one code.
        // The flag stays set here because the new escape would swallow a following digit just the
        // same.
        if (escapeNextIfHexDigit && HexValue(c) >= 0) {
            escaped += "\\x" + hex(byte);
            continue;
        }
        escapeNextIfHexDigit = false;
        switch (c) {
            case '\0':
                escaped += "\\0";
                escapeNextIfHexDigit = true;
                break;
            case '\a':
                escaped += "\\a";
                break;
            case '\b':
                escaped += "\\b";
                break;
            case '\f':
                escaped += "\\f";
                break;
            case '\n':
                escaped += "\\n";
                break;
            case '\r':
                escaped += "\\r";
                break;
            case '\t':
                escaped += "\\t";
                break;
            case '\v':
                escaped += "\\v";
                break;
            case '"':
            case '\\':
                escaped += '\\';
                escaped += c;
                break;
            default:
                // Compared as unsigned, so the bytes of non-ASCII UTF-8 characters go to the other
                // branch and are written unchanged.
                if (byte <= 0x1F) {
                    escaped += "\\x" + hex(byte);
                    escapeNextIfHexDigit = true;
                } else {
                    escaped += c;
                }
        }
    }
    // Without quotes the reader would cut the value at ';', split it at ',' and trim spaces at its
    // ends. Quotes inside are already escaped, so they cannot close the outer pair. The folder
    // C:/a;b is written as gameFolder="C:/a;b".
    if (needsQuotes || (!escaped.empty() && (escaped.front() == ' ' || escaped.back() == ' ')))
        escaped = '"' + escaped + '"';
    return std::string(key) + "=" + escaped;
}

}  // namespace corvantis

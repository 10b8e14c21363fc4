#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvantis {

// The game reads its files as Windows-1252 bytes. Every character of that code page lies in
// Unicode's first plane, so UTF-16 holds each one in a single code unit.

// Returns nothing when `text` (UTF-16) holds a character that code page lacks.
std::optional<std::string> EncodeWindows1252(std::u16string_view text);
// Every byte decodes; the five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) become the control characters of the same number, and encode back to those bytes.
std::u16string DecodeWindows1252(std::string_view bytes);

// The same characters as UTF-8, for names on disk and for messages.
std::string Windows1252ToUtf8(std::string_view bytes);
// Returns nothing when `text` is not well-formed UTF-8 or holds a character the code page lacks.
std::optional<std::string> Utf8ToWindows1252(std::string_view text);

// The letter case Windows ignores in file names, for the code page's letters: a-z, the accented
// Latin-1 letters, and the pairs š/Š, œ/Œ, ž/Ž, ÿ/Ÿ. Other bytes are returned as they are.
char UpperCaseWindows1252(char byte);

}  // namespace corvantis

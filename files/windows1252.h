#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <QString>

namespace corvantis {

// The game reads its files as Windows-1252 bytes.
// Returns nothing when `text` holds a character that code page lacks.
std::optional<std::string> EncodeWindows1252(const QString& text);
// Every byte decodes; the five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) become the control characters of the same number, and encode back to those bytes.
QString DecodeWindows1252(std::string_view bytes);

}  // namespace corvantis

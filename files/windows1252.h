#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <QString>

namespace corvantis {

// The game reads its files as Windows-1252 bytes.
// Returns nothing when `text` holds a character that code page lacks.
std::optional<std::string> EncodeWindows1252(const QString& text);
QString DecodeWindows1252(std::string_view bytes);

}  // namespace corvantis

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvantis {

// The settings file is a small INI file in the format Qt's QSettings wrote for earlier versions
// of the program ("[General]" then "gameFolder=..."), so a player's file from then stays good.
// Values are UTF-8; in the file some characters are escaped with backslashes, and a value is put
// in double quotes when it holds ';', ',' or '=' or begins or ends with a blank.

// The text of `key` in the [General] section (or before any section) of the INI file `bytes`;
// nothing when the key is absent or its value is not a plain text (a list, a typed value).
std::optional<std::string> ReadIniText(std::string_view bytes, std::string_view key);

// One line "key=value" with the value escaped as QSettings escapes it, without the line end.
std::string IniTextLine(std::string_view key, std::string_view value);

}  // namespace corvantis

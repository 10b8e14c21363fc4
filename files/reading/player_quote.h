#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace corvantis {

// A value from a game file (Windows-1252 bytes) as a message shows it to the player: UTF-8,
// between double quotes, control characters as U+FFFD, and a value longer than `maxCharacters`
// cut there and ended with an ellipsis, so one odd line cannot flood a message box.
std::string QuoteForPlayer(std::string_view windows1252, std::size_t maxCharacters = 40);

}  // namespace corvantis

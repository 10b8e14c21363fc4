#pragma once

#include <string>
#include <string_view>

namespace corvantis {

// The last name becomes part of three file names; the longest of the game's paths, the
// profile's, leaves room for this many bytes in the game's 60-byte path buffer.
inline constexpr std::size_t kMaxLastNameBytes = 29;

// Checks that `lastName` (Windows-1252 bytes) can be used in the character's file names on
// every system the game runs on. Returns what is wrong, in words a player understands, or an
// empty text when the name is fine. An empty last name, or one of blanks only, is refused: the
// game cannot load an operative whose files are named ".act".
std::string CheckLastName(std::string_view lastName);

// The refusal of an empty last name.
inline constexpr std::string_view kEmptyLastNameRefusal =
    "Please enter a last name: the game loads an operative by its last name, which names the "
    "character's files.";

}  // namespace corvantis

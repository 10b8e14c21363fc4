#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace corvantis {

// The height and weight fields hold at most this many characters.
inline constexpr std::size_t kMeasureFieldLength = 3;

// The profile keeps only the converted height ("183" cm) and weight ("81" kg) as printed. These
// give back a text for the sheet's feet or pounds field that writes exactly that print again:
// the shortest one of at most three characters (the plainest among equally short ones), or
// nothing when no such text exists. "0" gives the empty text, as a field left empty writes 0.
std::optional<std::string> FeetTextFor(std::string_view printedCentimetres);
std::optional<std::string> PoundsTextFor(std::string_view printedKilograms);

// What the profile prints for a height or weight field holding `typed`.
std::string PrintedCentimetres(std::string_view typedFeet);
std::string PrintedKilograms(std::string_view typedPounds);

}  // namespace corvantis

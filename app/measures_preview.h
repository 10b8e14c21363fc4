#pragma once

#include <string>
#include <string_view>

namespace corvantis {

// The line beside the height and weight fields that shows what the profile will hold, updated as
// the player types: "179.95 cm, 81 kg". A text that is not a plain number shows how it is read:
// "152.5 cm (read as 5 ft)" for "5'9". Texts are UTF-8 as the fields hold them.
std::string MeasuresPreview(std::string_view heightText, std::string_view weightText);

// The label that shows it.
inline constexpr std::string_view kMeasuresPreviewLabel = "measuresPreview";

}  // namespace corvantis

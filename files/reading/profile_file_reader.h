#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvantis {

// A profile has this many lines, the last one without a line end.
inline constexpr std::size_t kProfileFileLines = 9;

// What a profile tells about the operative; a field it does not give stays empty.
struct ProfileFields {
    bool recognised = false;  // at least one line is a line the game's profiles have
    std::optional<std::string> idFirstPart;
    std::optional<std::string> idSecondPart;
    std::optional<std::string> nationality;
    std::optional<std::string> specialty;
    std::optional<std::string> birthDay;
    std::optional<std::string> birthMonth;
    std::optional<std::string> birthYear;
    std::optional<std::string> height;  // feet, as the sheet's field would hold them
    std::optional<std::string> weight;  // pounds, likewise
    std::optional<std::string> hair;
    std::optional<std::string> eyes;
    std::optional<bool> female;
    std::vector<std::string> warnings;  // UTF-8, each naming the file
};

// Reads the bytes of a profile. Messages name the file as `shownName` (UTF-8).
ProfileFields ReadProfileFile(std::string_view bytes, std::string_view shownName);

}  // namespace corvantis

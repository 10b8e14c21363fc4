#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "skill_list.h"

namespace corvantis {

// An actor file has this many lines, the last one without a line end.
inline constexpr std::size_t kActorFileLines = 29;

// What an actor file tells about the operative. Fields it does not give stay empty (or as on a
// new sheet), with a warning saying so.
struct ActorFileFields {
    // False when not one line is a line the game's actor files have: not an actor file at all.
    bool recognised = false;
    std::optional<std::string> name;       // the name line as given
    std::optional<std::string> firstName;  // when the name line is "<first name> <last name>"
    // The last name as the file spells it (its biography line), when it differs from the name
    // asked for only in letter case; the name asked for otherwise.
    std::string lastName;
    int picIndex = 0;
    std::optional<bool> female;              // from the sex line
    std::optional<std::string> nationality;  // from the flag bitmap's name
    std::array<std::string, kSkillCount> skills{"50", "50", "50", "50", "50",
                                                "50", "50", "50", "50", "50"};
    std::vector<std::string> warnings;  // UTF-8, each naming the file
};

// Reads the bytes of the actor file of the operative called `lastName` (Windows-1252). Messages
// name the file as `shownName` (UTF-8).
ActorFileFields ReadActorFile(std::string_view bytes, std::string_view lastName,
                              std::string_view shownName);

}  // namespace corvantis

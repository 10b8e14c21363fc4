#pragma once

#include <filesystem>
#include <string_view>

#include "game_search.h"

namespace corvantis::testing {

// GameSearch::Subfolder on its own, within the default limits.
inline std::filesystem::path SubfolderAnyCase(const std::filesystem::path& folder,
                                              std::string_view name) {
    GameSearch search;
    return search.Subfolder(folder, name);
}

// Whether `folder` is an installation of the game as the search tells one: it holds data/actor
// and data/mission, in any letter case (the game comes from Windows).
inline bool IsGameFolder(const std::filesystem::path& folder) {
    GameSearch search;
    const std::filesystem::path data = search.Subfolder(folder, "data");
    return !data.empty() && !search.Subfolder(data, "actor").empty() &&
           !search.Subfolder(data, "mission").empty();
}

}  // namespace corvantis::testing

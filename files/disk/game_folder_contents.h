#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "character_file_paths.h"

namespace corvantis {

// Whether `folder` holds a folder named "data" in any letter case: the mark of a game
// installation, which comes from Windows where "Data" and "DATA" are the same folder.
bool HoldsDataFolder(const std::filesystem::path& folder);

// The folders the three character files go into that do not exist under `gameFolder`, relative
// to it ("data/actor", "data/text/bios/english", "data/text/profile/english"; with backslashes on
// Windows, as messages show paths), spelt as on disk as far as they exist, UTF-8. Empty when all
// three are there.
std::vector<std::string> MissingDataFolders(const std::filesystem::path& gameFolder);

// Those of the three files of the operative `lastName` (Windows-1252 bytes) that already exist
// under `gameFolder`, in the letter case found on disk. A link counts, even one that leads
// nowhere: writing there would replace it. Another file that answers to the name by its short
// alias (Windows) does not: it is another operative's, and Create Character leaves it alone.
std::vector<GameFileLocation> ExistingOperativeFiles(const std::filesystem::path& gameFolder,
                                                     std::string_view lastName);

}  // namespace corvantis

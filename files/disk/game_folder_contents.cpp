#include "game_folder_contents.h"

#include <system_error>

#include "path_display.h"
#include "windows_long_paths.h"

namespace corvantis {

namespace fs = std::filesystem;

namespace {

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

bool HoldsDataFolder(const fs::path& folder) {
    std::error_code error;
    for (fs::directory_iterator it(SystemPath(folder), error), end; !error && it != end;
         it.increment(error)) {
        if (!EqualsIgnoringAsciiCase(it->path().filename().u8string(), "data")) continue;
        std::error_code ignored;
        if (fs::is_directory(it->path(), ignored)) return true;
    }
    return false;
}

std::vector<std::string> MissingDataFolders(const fs::path& gameFolder) {
    std::vector<std::string> missing;
    // The file name does not matter: only the folders on the way are looked at.
    for (const GameFileLocation& location : LocateCharacterFiles(gameFolder, "x")) {
        if (location.missingFolder.empty()) continue;
        missing.push_back(
            PathForPlayer(location.path.parent_path().lexically_relative(gameFolder)));
    }
    return missing;
}

std::vector<GameFileLocation> ExistingOperativeFiles(const fs::path& gameFolder,
                                                     std::string_view lastName) {
    std::vector<GameFileLocation> existing;
    for (const GameFileLocation& location : LocateCharacterFiles(gameFolder, lastName)) {
        // A name that leads to another file by its alias is no file of this operative's.
        if (!location.missingFolder.empty() || !location.otherFileAnswering.empty()) continue;
        std::error_code error;
        // symlink_status: a link is there even when what it leads to is not.
        if (fs::exists(fs::symlink_status(SystemPath(location.path), error)))
            existing.push_back(location);
    }
    return existing;
}

}  // namespace corvantis

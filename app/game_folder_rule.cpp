#include "game_folder_rule.h"

#include "character_file_paths.h"
#include "game_folder_contents.h"
#include "path_display.h"
#include "settings_file.h"

namespace corvantis {

namespace fs = std::filesystem;

std::string JoinFolderNames(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
        text += names[i];
    }
    return text;
}

std::optional<fs::path> RememberedGameFolder() {
    // The setting is left as it is: a folder on a drive that is not there now is used again once
    // the drive is back.
    const std::optional<fs::path> folder = ReadGameFolderSetting();
    if (!folder || !GameFolderProblem(*folder).empty()) return std::nullopt;
    return folder;
}

std::string GameFolderProblem(const fs::path& folder) {
    std::error_code error;
    const fs::file_status status = fs::status(folder, error);
    if (status.type() == fs::file_type::not_found)
        return "it is not there now: is its drive or network share connected?";
    if (error) return "it cannot be reached now: " + error.message();
    if (!fs::is_directory(status)) return "it is not a folder";
    if (!HoldsDataFolder(folder)) return "it holds no data folder now";
    return {};
}

bool RememberGameFolder(const fs::path& folder) {
    return WriteGameFolderSetting(folder);
}

bool HoldsActorFolder(const fs::path& folder) {
    // Where the actor file of any operative would go: only the folders on the way matter.
    return LocateCharacterFile(folder, GameFile::Actor, "x").missingFolder.empty();
}

fs::path StartingGameFolder(const std::optional<fs::path>& argument,
                            const fs::path& workingFolder) {
    if (argument) return *argument;
    // A desktop menu starts the program in the home folder, where a "Data" folder of the
    // player's own is no sign of the game: the game's actor folder is.
    if (HoldsActorFolder(workingFolder)) return workingFolder;
    if (std::optional<fs::path> remembered = RememberedGameFolder()) return *remembered;
    return workingFolder;
}

namespace {

// `introduction` (ending where the folder's path follows), then what the missing folders mean,
// and `remedy`, which ends the sentence "if this is not the game's folder, ...".
std::string MissingFoldersWarning(const std::string& introduction, const fs::path& folder,
                                  const std::vector<std::string>& missing, const char* remedy) {
    return introduction + "\n" + PathForPlayer(folder) + "\n\nIt has no " +
           JoinFolderNames(missing) +
           ", so a character cannot be written there completely. The program does not create "
           "game folders: if this is not the game's folder, " +
           remedy;
}

}  // namespace

std::string ChosenGameFolderWarning(const fs::path& folder, const std::vector<std::string>& missing,
                                    bool remembered) {
    std::string text;
    if (!missing.empty())
        text += MissingFoldersWarning("The game folder is now", folder, missing,
                                      "choose File > Game Folder... again.");
    if (!remembered) {
        if (!text.empty()) text += "\n\n";
        text +=
            "The game folder is used now, but it could not be remembered for the next "
            "start: the settings file " +
            PathForPlayer(SettingsFilePath()) + " could not be written.";
    }
    return text;
}

std::string GivenGameFolderWarning(const fs::path& folder,
                                   const std::vector<std::string>& missing) {
    if (missing.empty()) return {};
    return MissingFoldersWarning("The game folder given on the command line is", folder, missing,
                                 "choose File > Game Folder... and pick the game's.");
}

std::string GameFolderTip(const fs::path& folder) {
    return "The game folder: " + PathForPlayer(folder);
}

}  // namespace corvantis

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace corvantis {

// The game folder the files go to at start, the first that applies: the folder given on the
// command line; the working folder when it holds the game's actor folder (data/actor, in any
// letter case); the folder chosen last time (while it still holds a data folder); the working
// folder.
std::filesystem::path StartingGameFolder(const std::optional<std::filesystem::path>& argument,
                                         const std::filesystem::path& workingFolder);

// Whether `folder` holds data/actor, in any letter case.
bool HoldsActorFolder(const std::filesystem::path& folder);

// The folder last chosen with File > Game Folder..., if it holds a data folder now. The setting
// is written only when the player chooses a folder: one that cannot be reached now (a drive or
// share not connected) stays remembered and is used again once it is back.
std::optional<std::filesystem::path> RememberedGameFolder();

// Why `folder` cannot serve as the game folder now, as the end of a sentence ("it is not there
// now: ..."); empty when it holds a data folder.
std::string GameFolderProblem(const std::filesystem::path& folder);

// Keeps `folder` for the next start. False when the settings file could not be written.
bool RememberGameFolder(const std::filesystem::path& folder);

// Folder names (UTF-8) as a sentence lists them: "a", "a and b", "a, b and c".
std::string JoinFolderNames(const std::vector<std::string>& names);

// The warning shown when the chosen game folder lacks some of the data folders (`missing`, as
// MissingDataFolders gives them), or when it could not be remembered (UTF-8). Empty when neither.
std::string ChosenGameFolderWarning(const std::filesystem::path& folder,
                                    const std::vector<std::string>& missing, bool remembered);

// The same warning at start, for a game folder given on the command line that lacks some of the
// data folders (UTF-8); empty when it lacks none.
std::string GivenGameFolderWarning(const std::filesystem::path& folder,
                                   const std::vector<std::string>& missing);

// The caption of the folder chooser that File > Game Folder... opens.
inline constexpr const char* kGameFolderChooserCaption = "Game Folder";

// The game folder as the File > Game Folder... item's tip shows it.
std::string GameFolderTip(const std::filesystem::path& folder);

}  // namespace corvantis

#pragma once

#include <QString>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace corvantis {

// The game folder the files go to at start, the first that applies: the folder given on the
// command line; the working folder when it holds a data folder; the folder chosen last time
// (while it still holds a data folder); the working folder.
std::filesystem::path StartingGameFolder(const std::optional<std::filesystem::path>& argument,
                                         const std::filesystem::path& workingFolder);

// The folder last chosen with File > Game Folder..., if it still holds a data folder. A
// remembered folder that no longer does is forgotten.
std::optional<std::filesystem::path> RememberedGameFolder();

// Keeps `folder` for the next start. False when the settings file could not be written.
bool RememberGameFolder(const std::filesystem::path& folder);

// Where the setting is kept: a small INI file in the user's configuration folder.
QString SettingsFilePath();

// Asks the player for a folder, starting at `start`; nothing when the player cancels. The real
// one is the system's folder chooser; tests put their own answer in its place.
using ChooseFolderFunction = std::function<std::optional<std::filesystem::path>(
    QWidget* parent, const std::filesystem::path& start)>;
std::optional<std::filesystem::path> ChooseFolderWithDialog(QWidget* parent,
                                                            const std::filesystem::path& start);

// Folder names (UTF-8) as a sentence lists them: "a", "a and b", "a, b and c".
QString JoinFolderNames(const std::vector<std::string>& names);

// The warning shown when the chosen game folder lacks some of the data folders (`missing`, as
// MissingDataFolders gives them), or when it could not be remembered. Empty when neither.
QString ChosenGameFolderWarning(const std::filesystem::path& folder,
                                const std::vector<std::string>& missing, bool remembered);

}  // namespace corvantis

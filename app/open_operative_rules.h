#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvantis {

// File > Open Operative...: which file the player may open, and what the program says about it.

// The file chooser's title and its one filter.
inline constexpr std::string_view kOpenOperativeTitle = "Open Operative";
inline constexpr std::string_view kOperativeFilterName = "Operatives (*.act)";
inline constexpr std::string_view kOperativeFilterPattern = "*.act";

// Whether `name` ends in the actor files' extension, .act, in any letter case.
bool IsActorFileName(std::string_view name);

// A chosen actor file as the program takes it: absolute, with "." and ".." resolved by name.
// Links on the way are not followed: the file belongs to the folders its path names, so a
// data/actor folder that is a link belongs to the game that holds the link, not to wherever the
// link leads. File > Open Operative and the command line both take a file so.
std::filesystem::path OperativeFilePath(const std::filesystem::path& chosen);

// The game folder an actor file belongs to by its path: the one above its data/actor folder.
std::filesystem::path OperativeGameFolder(const std::filesystem::path& chosen);

// Where the chooser opens: the game's actor folder, or the game folder while that is missing.
std::filesystem::path OperativeChooserFolder(const std::filesystem::path& gameFolder);

struct OperativeChoice {
    std::string fileName;  // the chosen file's name, UTF-8, for the messages
    std::string lastName;  // the operative's last name, Windows-1252 bytes, as the sheet holds it
    std::string refusal;   // why it cannot be opened; empty when it can
    // Set when the file is an actor file in another game's data/actor folder: that game's folder,
    // to which the program offers to switch before opening it.
    std::optional<std::filesystem::path> otherGameFolder;
};

// The operative's files are named after its last name, and the game reads them from its own
// folders only: the chosen file must be an actor file (.act, in any letter case) in the game
// folder's actor folder, or in another game's (then `otherGameFolder` names that game), or it
// could not be written back where it was; and its name must be one the sheet can hold.
OperativeChoice CheckChosenOperative(const std::filesystem::path& gameFolder,
                                     const std::filesystem::path& chosen);

// When the operative's files could not be read: `error` is the reader's.
std::string OperativeNotOpenedMessage(std::string_view fileName, std::string_view error);

// Asked before an operative of another game folder is opened: whether to switch to that folder.
std::string SwitchGameFolderQuestion(std::string_view fileName,
                                     const std::filesystem::path& otherGameFolder);
// Its two answers; `&` marks the access key. Cancel is the default and the Escape answer.
inline constexpr const char* kSwitchAnswer = "&Switch";
inline constexpr const char* kSwitchCancelAnswer = "Cancel";

// When the operative was read but not everything was taken over as it was: `warnings` (the
// reader's) and `notes` (the filling's) in groups with a blank line between them, the skills the
// files give wrongly in one line, nothing twice. The operative is named by its first and last
// name as the sheet shows them (UTF-8), or by `fileName` while both are blank. Empty when there
// is nothing to say.
std::string OperativeOpenedWithNotesMessage(std::string_view operativeName,
                                            std::string_view fileName,
                                            const std::vector<std::string>& warnings,
                                            const std::vector<std::string>& notes);

}  // namespace corvantis

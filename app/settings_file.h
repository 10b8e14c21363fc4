#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace corvantis {

// The program's one setting, the game folder last chosen, is kept in a small INI file in the
// user's configuration folder:
//   Linux:   $XDG_CONFIG_HOME (or ~/.config)/corvantis-character-creator/settings.ini
//   Windows: %LOCALAPPDATA%\corvantis-character-creator\settings.ini
// Empty when the system names no configuration folder.
std::filesystem::path SettingsFilePath();

// The game folder kept in the settings file, as written there; nothing when there is none. A
// settings file that cannot be read (too large, not a file, refused) is ignored, with one line
// on the standard error.
std::optional<std::filesystem::path> ReadGameFolderSetting();

// The game folder the settings file's `bytes` hold; nothing when they hold none, or when the
// folder's value holds a control character (a NUL, a line end...): no folder a player chose is
// named so, and a NUL would cut the path short to another folder.
std::optional<std::filesystem::path> GameFolderFromSettings(std::string_view bytes);

// Keeps `folder` as the game folder for the next start, or forgets it (nothing). The file is
// replaced in one step, so a failed write leaves the earlier one. False when it could not be
// written.
bool WriteGameFolderSetting(const std::optional<std::filesystem::path>& folder);

}  // namespace corvantis

#pragma once

#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

#include "atomic_file_save.h"

namespace corvantis {

// Where the files of replaced operatives are kept, one folder per replace:
//   Linux:   $XDG_DATA_HOME (or ~/.local/share)/corvantis-character-creator/replaced
//   Windows: %LOCALAPPDATA%\corvantis-character-creator\replaced
// Empty when the system names no data folder.
std::filesystem::path ReplacedOperativesFolder();

// Keeps copies of the current files of the operative `lastName` (as typed, UTF-8, and as the
// Windows-1252 bytes that name the files) in `gameFolder`, in a new folder of
// ReplacedOperativesFolder named by `when` (local time) and the last name, keeping the newest
// kKeptBackups folders. Empty when they are kept (or there was nothing to keep); otherwise the
// message that stops the replace (UTF-8).
std::string KeepReplacedOperative(const std::filesystem::path& gameFolder,
                                  std::string_view lastName, std::string_view lastNameBytes,
                                  const std::tm& when, const SaveOptions& options = {});

// The local time now, for KeepReplacedOperative.
std::tm LocalTimeNow();

}  // namespace corvantis

#pragma once

#include <windows.h>

#include <filesystem>
#include <optional>

namespace corvantis {

// The system's own choosers, modal to `owner`. Nothing when the player cancels.

// File > Open Operative...: the open dialog in `startFolder`, showing actor files (*.act).
std::optional<std::filesystem::path> ChooseOperativeFile(HWND owner,
                                                         const std::filesystem::path& startFolder);

// File > Game Folder...: the folder chooser, opening at `current`.
std::optional<std::filesystem::path> ChooseGameFolder(HWND owner,
                                                      const std::filesystem::path& current);

}  // namespace corvantis

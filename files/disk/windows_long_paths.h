#pragma once

#include <filesystem>
#include <string>

namespace corvantis {

// The form of `path` to hand to the Windows file functions: as it is when it is short, else
// absolute with the "\\?\" prefix, which lifts the 260-character limit of a path (a game
// installed deep in a user's folders). The prefix also turns off the folding of device names,
// so it is used only where the limit would be reached; the last name check keeps device names
// out of the game's file names in any case.
std::wstring WindowsPath(const std::filesystem::path& path);

}  // namespace corvantis

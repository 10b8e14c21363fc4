#pragma once

#include <filesystem>
#include <string>

namespace corvantis {

// The one way every path the core hands to the system's file functions goes, std::filesystem's
// included: on Windows the form WindowsPath gives, so that a game installed deep in a user's
// folders is seen whole (its existing files, the letter case of its folders); on other systems
// the path as it is. Only what is handed to the system takes this form: paths kept, shown or
// compared stay as they were.
std::filesystem::path SystemPath(const std::filesystem::path& path);

#ifdef _WIN32
// The form of `path` to hand to the Windows file functions: as it is when it is short, else
// absolute with the "\\?\" prefix, which lifts the 260-character limit of a path (a game
// installed deep in a user's folders). The prefix also turns off the folding of device names,
// so it is used only where the limit would be reached; the last name check keeps device names
// out of the game's file names in any case.
std::wstring WindowsPath(const std::filesystem::path& path);
#endif

}  // namespace corvantis

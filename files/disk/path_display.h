#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace corvantis {

// A path as the player reads it in a message, UTF-8: on Linux the path's own bytes (a name that
// is not valid UTF-8 keeps its bytes; the window shows them as best it can), on Windows the path
// with backslashes between its parts.
std::string PathForPlayer(const std::filesystem::path& path);

// A path under the game folder as the game names it ("data/text/bios", UTF-8, a '/' between its
// parts) in the style of the system's own paths, as every message shows paths: with backslashes
// on Windows, as it is elsewhere.
std::string GamePathForPlayer(std::string_view gamePath);

// A path typed or chosen by the player (UTF-8), as the file system takes it.
std::filesystem::path PathFromPlayerText(std::string_view text);

}  // namespace corvantis

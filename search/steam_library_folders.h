#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvantis {

// The library folders that Steam's steamapps/libraryfolders.vdf names, UTF-8, in the file's order.
// The file is Valve's key-value text: quoted keys and values, `{ }` blocks, `//` comments and
// backslash escapes in quoted text. Two layouts are read:
//   "libraryfolders" { "0" { "path" "D:\\SteamLibrary" ... } ... }   (current)
//   "LibraryFolders" { "1" "D:\\SteamLibrary" ... }                    (older)
// The file comes from outside the program: a damaged one yields the folders named before the
// damage, and at most kMaxSteamLibraries of them.
std::vector<std::string> SteamLibraryPaths(std::string_view vdfText);

inline constexpr std::size_t kMaxSteamLibraries = 64;

}  // namespace corvantis

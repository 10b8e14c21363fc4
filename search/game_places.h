#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game_search.h"

namespace corvantis {

// Where the game may be installed on Linux, given the player's home folder and $WINEPREFIX
// (empty when unset). Searched in this order, each kind of place below with an even share of the
// search's folders and time, so that a crowded one (a ~/Games full of other games) cannot keep
// the search from the others:
//  - Wine prefixes: $WINEPREFIX, ~/.wine, ~/.local/share/wineprefixes/*;
//  - Lutris (~/Games/*, a game folder or a Wine prefix), Heroic (~/Games/Heroic/*, and its
//    prefixes in ~/Games/Heroic/Prefixes), Bottles (native and Flatpak), PlayOnLinux, CrossOver;
//  - Steam, native (~/.steam/steam, ~/.local/share/Steam) and Flatpak
//    (~/.var/app/com.valvesoftware.Steam/...): every library named in its
//    steamapps/libraryfolders.vdf, both steamapps/common/* and the Proton prefixes
//    steamapps/compatdata/*/pfx.
// Inside a Wine prefix's drive_c: Program Files, Program Files (x86), GOG Games, Games and the
// top level.
struct LinuxGamePlaces {
    std::filesystem::path home;
    std::filesystem::path winePrefix;
};
std::vector<FoundGame> FindGamesOnLinux(const LinuxGamePlaces& places,
                                        const SearchLimits& limits = {});

// Where the game may be installed on Windows: the Program Files folders, GOG Games and Games on
// the drives, every Steam library (Steam's folders as the registry names them, then their
// libraryfolders.vdf) and the folders of GOG's registry entries; each of the four with its
// share of the search, as on Linux.
struct WindowsGamePlaces {
    std::vector<std::filesystem::path> programFiles;  // %ProgramFiles%, %ProgramFiles(x86)%
    std::vector<std::filesystem::path> driveRoots;    // the system drive's top folder (C:\)
    std::vector<std::filesystem::path> steamFolders;
    std::vector<std::filesystem::path> gogFolders;
};
std::vector<FoundGame> FindGamesOnWindows(const WindowsGamePlaces& places,
                                          const SearchLimits& limits = {});

// The installations of the game on this machine, from the system's own places (one platform
// file per system: the environment and home folder on Linux, the registry on Windows).
std::vector<FoundGame> FindInstalledGames(const SearchLimits& limits = {});

// The forms of what `--find-game` prints, UTF-8:
//  - Lines: one line per found folder, the folder and its place separated by a tab. In each a
//    tab is written \t, a line feed \n, a carriage return \r and a backslash \\ (so Windows
//    paths show each backslash doubled): a folder named with a tab or a line end cannot make a
//    script read a line or a field that is not there.
//  - NulSeparated: the folder and its place each ended by a NUL byte, as they are.
enum class ListingForm { Lines, NulSeparated };
std::string FoundGamesListing(const std::vector<FoundGame>& found,
                              ListingForm form = ListingForm::Lines);

}  // namespace corvantis

/*
 * Turns lists of usual install places into calls on one GameSearch, and writes the results as
 * text. FindGamesOnLinux and FindGamesOnWindows each make one lambda per kind of place, and
 * SearchInParts runs them in order so that the search can share out its remaining folders and
 * time. The helpers choose folders and labels, while GameSearch walks them, applies the limits and
 * drops duplicates. BeginPlace has to come before a new place is read, because it resets that
 * place's count of folders.
 */
#include "game_places.h"

#include <functional>
#include <set>
#include <system_error>

#include "bounded_file_read.h"
#include "path_display.h"
#include "steam_library_folders.h"
#include "windows_long_paths.h"

namespace corvantis {

namespace fs = std::filesystem;

namespace {

// A libraryfolders.vdf is a few kilobytes; anything much larger is not one.
constexpr std::size_t kMaxVdfBytes = 1 << 20;

// A file the search reads: a regular file only, opened without waiting (a pipe or a device of
// that name would hold the search up for good), and never more than a small file's bytes.
std::string ReadSmallFile(const fs::path& file) {
    // Any status but Read gives an empty string, from which SteamLibraryPaths gets no libraries,
    // so a missing file needs no handling of its own.
    BoundedFileRead read = ReadBoundedFile(file, kMaxVdfBytes);
    return read.status == FileReadStatus::Read ? std::move(read.bytes) : std::string();
}

// The parts of a search, each started with its share of what the search has left.
void SearchInParts(GameSearch& search, const std::vector<std::function<void()>>& parts) {
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // The part about to run counts among those left: seven parts pass 7, 6 and so on down to
        // 1, so the last may use all that remains.
        search.BeginPart(parts.size() - i);
        parts[i]();
    }
}

// Resolves links so that one folder reached by two paths compares equal in the callers' sets.
// Where that fails, as for a folder that does not exist, the tidied path is used instead.
fs::path RealFolder(const fs::path& path) {
    std::error_code error;
    fs::path real = fs::canonical(SystemPath(path), error);
    if (error) real = path.lexically_normal();
    return real;
}

// A folder under the home folder as players write it: "~/.wine".
std::string HomeRelative(const fs::path& folder, const fs::path& home) {
    // Compares the text of the paths only. With home /home/u, /home/u/.wine gives ".wine" and is
    // shown as ~/.wine, while /mnt/w gives "../../mnt/w" and is shown in full.
    const fs::path relative = folder.lexically_relative(home);
    if (!home.empty() && !relative.empty() && *relative.begin() != "..")
        return "~/" + relative.generic_u8string();
    return PathForPlayer(folder);
}

// The usual install folders inside a Windows prefix's drive_c.
void LookInPrefix(GameSearch& search, const fs::path& prefix, const std::string& place) {
    search.BeginPlace();
    const fs::path drive = search.Subfolder(prefix, "drive_c");
    if (drive.empty()) return;
    // Depth 2 reaches a game kept under a publisher's folder, such as Program
    // Files/Publisher/Game. A folder that is not there comes back empty, and Look ignores it.
    for (const char* folder : {"Program Files", "Program Files (x86)", "GOG Games", "Games"})
        search.Look(search.Subfolder(drive, folder), 2, place);
    // This pass meets the folders above again with no depth left. They are already recorded as
    // searched at depth 2, so they are not read a second time.
    search.Look(drive, 1, place);
}

// Each folder inside `folder` taken as a Wine prefix.
void LookInPrefixesIn(GameSearch& search, const fs::path& folder, const std::string& place) {
    search.BeginPlace();
    // LookInPrefix begins a place for each prefix, so a large one does not use up the folder
    // allowance of its neighbours.
    for (const fs::path& prefix : search.Subfolders(folder)) LookInPrefix(search, prefix, place);
}

// The libraries of one Steam installation: its own, then those its libraryfolders.vdf names.
std::vector<fs::path> SteamLibraries(GameSearch& search, const fs::path& steam) {
    // The installation itself comes first, so it is searched even when no libraryfolders.vdf can
    // be read. The files in steamapps and config may name the same library twice; LookInSteam
    // drops the repeats.
    std::vector<fs::path> libraries{steam};
    const fs::path steamapps = search.Subfolder(steam, "steamapps");
    const fs::path config = search.Subfolder(steam, "config");
    for (const fs::path& folder : {steamapps, config}) {
        if (folder.empty()) continue;
        for (const std::string& path :
             SteamLibraryPaths(ReadSmallFile(folder / "libraryfolders.vdf"))) {
            const fs::path library = fs::u8path(path);
            // A relative path would be taken from the program's working folder, which has nothing
            // to do with Steam.
            if (library.is_absolute()) libraries.push_back(library);
        }
    }
    return libraries;
}

void LookInSteam(GameSearch& search, const std::vector<fs::path>& steamFolders,
                 bool withProton) {
    // Shared by all the installations, since several of the given folders may be links to one
    // installation and two installations may list the same library.
    std::set<fs::path> seen;
    for (const fs::path& steam : steamFolders) {
        search.BeginPlace();
        std::error_code error;
        if (steam.empty() || !fs::is_directory(SystemPath(steam), error)) continue;
        for (const fs::path& library : SteamLibraries(search, steam)) {
            if (!seen.insert(RealFolder(library)).second) continue;
            search.BeginPlace();
            const fs::path steamapps = search.Subfolder(library, "steamapps");
            search.Look(search.Subfolder(steamapps, "common"), 2, "Steam library");
            if (!withProton) continue;
            const fs::path compatdata = search.Subfolder(steamapps, "compatdata");
            // A game folder without pfx gives an empty path, for which LookInPrefix finds no
            // drive_c and returns.
            for (const fs::path& game : search.Subfolders(compatdata))
                LookInPrefix(search, search.Subfolder(game, "pfx"),
                             "Proton prefix " + game.filename().u8string());
        }
    }
}

}  // namespace

std::vector<FoundGame> FindGamesOnLinux(const LinuxGamePlaces& places, const SearchLimits& limits) {
    GameSearch search(limits);
    const fs::path& home = places.home;
    const auto winePrefixes = [&] {
        // If this is ~/.wine itself, the fixed entry below meets folders already searched and adds
        // no second result.
        if (!places.winePrefix.empty())
            LookInPrefix(search, places.winePrefix,
                         "Wine prefix " + HomeRelative(places.winePrefix, home));
        if (home.empty()) return;
        LookInPrefix(search, home / ".wine", "Wine prefix ~/.wine");
        search.BeginPlace();
        for (const fs::path& prefix : search.Subfolders(home / ".local/share/wineprefixes"))
            LookInPrefix(search, prefix, "Wine prefix " + HomeRelative(prefix, home));
    };
    // Without a home folder the other places would become relative paths such as "Games". Only
    // $WINEPREFIX is left to search, and as BeginPart is not called it may use the limits of the
    // whole search.
    if (home.empty()) {
        winePrefixes();
        return search.Found();
    }
    const fs::path games = home / "Games";
    const fs::path heroic = games / "Heroic";
    // Lutris installs each game into a folder of ~/Games, often a Wine prefix of its own.
    const auto lutris = [&] {
        search.BeginPlace();
        for (const fs::path& folder : search.Subfolders(games)) {
            // Left to heroicGames, which runs later: a folder found twice keeps its first label,
            // so searching it here would list its games as Lutris.
            if (folder.filename() == "Heroic") continue;
            if (!search.Subfolder(folder, "drive_c").empty()) {
                LookInPrefix(search, folder, "Lutris");
            } else {
                search.BeginPlace();
                search.Look(folder, 2, "Lutris");
            }
        }
    };
    // Heroic keeps its games and prefixes in ~/Games/Heroic.
    const auto heroicGames = [&] {
        search.BeginPlace();
        for (const fs::path& folder : search.Subfolders(heroic)) {
            if (folder.filename() == "Prefixes") continue;
            search.BeginPlace();
            search.Look(folder, 1, "Heroic");
        }
        search.BeginPlace();
        for (const fs::path& prefix : search.Subfolders(heroic / "Prefixes")) {
            // A folder with drive_c is a prefix itself; one without is taken as a group, and the
            // folders inside it are tried as prefixes.
            if (!search.Subfolder(prefix, "drive_c").empty())
                LookInPrefix(search, prefix, "Heroic");
            else
                LookInPrefixesIn(search, prefix, "Heroic");  // Prefixes/default/<game>
        }
    };
    const auto bottles = [&] {
        LookInPrefixesIn(search, home / ".local/share/bottles/bottles", "Bottles");
        LookInPrefixesIn(search, home / ".var/app/com.usebottles.bottles/data/bottles/bottles",
                         "Bottles");
    };
    const auto playOnLinux = [&] {
        LookInPrefixesIn(search, home / ".PlayOnLinux/wineprefix", "PlayOnLinux");
    };
    const auto crossOver = [&] { LookInPrefixesIn(search, home / ".cxoffice", "CrossOver"); };
    const auto steam = [&] {
        const fs::path flatpakSteam = home / ".var/app/com.valvesoftware.Steam";
        LookInSteam(search,
                    {home / ".steam/steam", home / ".local/share/Steam", home / ".steam/root",
                     flatpakSteam / ".local/share/Steam", flatpakSteam / ".steam/steam",
                     flatpakSteam / "data/Steam"},
                    true);
    };
    // The order matters twice: what a part leaves unused goes to those after it, and a game
    // reachable from two places keeps the label of the earlier one.
    SearchInParts(search, {winePrefixes, lutris, heroicGames, bottles, playOnLinux, crossOver, steam});
    return search.Found();
}

std::vector<FoundGame> FindGamesOnWindows(const WindowsGamePlaces& places,
                                          const SearchLimits& limits) {
    GameSearch search(limits);
    const auto programFiles = [&] {
        std::set<fs::path> seen;
        for (const fs::path& folder : places.programFiles) {
            // Two of the given folders can be the same one: in a 64-bit program ProgramFiles and
            // ProgramW6432 name one folder.
            if (folder.empty() || !seen.insert(RealFolder(folder)).second) continue;
            search.BeginPlace();
            search.Look(folder, 2, folder.filename().u8string());
        }
    };
    const auto drives = [&] {
        for (const fs::path& root : places.driveRoots) {
            for (const char* name : {"GOG Games", "Games"}) {
                search.BeginPlace();
                search.Look(search.Subfolder(root, name), 1, name);
            }
        }
    };
    // Proton prefixes belong to Steam on Linux, so compatdata is not looked at here.
    const auto steam = [&] { LookInSteam(search, places.steamFolders, false); };
    const auto gog = [&] {
        for (const fs::path& folder : places.gogFolders) {
            search.BeginPlace();
            search.Look(folder, 1, "GOG");
        }
    };
    SearchInParts(search, {programFiles, drives, steam, gog});
    return search.Found();
}

namespace {

// The backslash is escaped along with the separators so that a reader can undo it without doubt: a
// real tab becomes \t, while a backslash followed by the letter t becomes \\t.
std::string EscapedField(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '\t': escaped += "\\t"; break;
            case '\n': escaped += "\\n"; break;
            case '\r': escaped += "\\r"; break;
            case '\\': escaped += "\\\\"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

}  // namespace

std::string FoundGamesListing(const std::vector<FoundGame>& found, ListingForm form) {
    std::string text;
    for (const FoundGame& game : found) {
        const std::string folder = PathForPlayer(game.folder);
        // A path cannot contain a NUL, so these fields need no escaping. The NUL is added as a
        // single character because a string literal would end at it.
        if (form == ListingForm::NulSeparated)
            text += folder + '\0' + game.place + '\0';
        else
            text += EscapedField(folder) + "\t" + EscapedField(game.place) + "\n";
    }
    return text;
}

}  // namespace corvantis

#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace corvantis {

// Where one of the game's files goes under the game folder.
struct GamePath {
    std::filesystem::path path;
    // The first folder on the way that does not exist, relative to the game folder and spelt
    // as found on disk up to it ("Data/actor"; "Data\\actor" on Windows, as messages show
    // paths), UTF-8; empty when every folder exists. Folders are never created: the game
    // installs them.
    std::string missingFolder;
};

// Maps the game's relative path (folders, then the file name; each Windows-1252 bytes) into
// `gameFolder`. The game comes from Windows, where letter case does not matter, so where the file
// system keeps names of different case apart, each folder and the file name take the spelling of
// an existing entry that differs only in case ("Data/Actor", "smith.act"): the file lands where
// the game looks, and replacing it leaves no second copy. The exact spelling is tried first, then
// the others in name order; a folder spelling is passed over when the rest of the way does not
// exist below it. When no spelling leads to the file's folder, the one that leads furthest names
// the missing folder.
GamePath ResolveGamePath(const std::filesystem::path& gameFolder,
                         const std::vector<std::string>& components);

}  // namespace corvantis

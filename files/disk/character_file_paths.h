#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace corvantis {

enum class GameFile { Actor, Biography, Profile };

// Where one of an operative's three files is, or would be, under the game folder.
struct GameFileLocation {
    GameFile file = GameFile::Actor;
    std::filesystem::path path;
    // The first folder on the way that does not exist, relative to the game folder and spelt
    // as found on disk up to it ("Data/actor"; "Data\\actor" on Windows), UTF-8; empty when
    // every folder exists.
    std::string missingFolder;
    // Non-empty when the name answers to another file, which Windows allows through a file's
    // short alias: that file's own name, UTF-8. Such a file is another operative's.
    std::string otherFileAnswering;
};

// The actor file, the biography and the profile (in that order) of the operative named
// `lastName` (Windows-1252 bytes) under `gameFolder`. The game comes from Windows, where letter
// case does not matter, so where the file system keeps such names apart each folder and the file
// name take the spelling of an entry that differs only in case where one exists, trying the
// spellings in turn until one leads to the file's folder. Nothing is created or changed.
std::array<GameFileLocation, 3> LocateCharacterFiles(const std::filesystem::path& gameFolder,
                                                     std::string_view lastName);

// One of the three, found as LocateCharacterFiles finds it, for a caller that needs no other (the
// folders on the way to each are looked up anew).
GameFileLocation LocateCharacterFile(const std::filesystem::path& gameFolder, GameFile file,
                                     std::string_view lastName);

}  // namespace corvantis

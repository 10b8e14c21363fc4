#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "atomic_file_save.h"
#include "character_file_paths.h"
#include "sheet_values.h"

namespace corvantis {

// What happened to one of the three game files.
struct FileOutcome {
    GameFile file = GameFile::Actor;
    std::filesystem::path path;  // where it was (or would have been) written
    bool written = false;
    std::string reason;  // why not, in words a player understands; empty when written
    // Not written because a folder on its way is missing: the game folder may be the wrong one.
    bool folderMissing = false;
};

// "actor file", "biography", "profile": how a player calls each file.
std::string_view GameFileDescription(GameFile file);

struct CreateCharacterResult {
    // Non-empty when the last name cannot be used as a file name; then nothing was written and
    // `files` is empty. Says what is wrong, in words a player understands.
    std::string refusal;
    // Actor, biography, profile, in the order they were written.
    std::vector<FileOutcome> files;

    bool AllWritten() const;
};

// The bytes of the actor file, the biography and the profile for `sheet`: what Create Character
// writes, built in memory.
struct CharacterFileBytes {
    std::string actor;
    std::string biography;
    std::string profile;
    bool operator==(const CharacterFileBytes& other) const {
        return actor == other.actor && biography == other.biography && profile == other.profile;
    }
};
CharacterFileBytes BuildCharacterFiles(const SheetValues& sheet);

// Whether Create Character could write the three files of the operative `lastName` (Windows-1252
// bytes) under `gameFolder` now, changing nothing: the refusal of the last name; else no files
// when every file whose folder exists could be written (see ReplaceRefusal); else all three,
// none written, each with its reason. An operative's files are replaced together or not at all:
// an old file left beside new ones would make a different operative of them. A missing folder is
// no such case (no old file is there) and shows only when the files are written.
CreateCharacterResult CheckCharacterFiles(std::string_view lastName,
                                          const std::filesystem::path& gameFolder,
                                          const SaveOptions& options = {});

// Writes the actor file, the biography and the profile for `sheet` under `gameFolder` (the game's
// installation folder), in that order, each complete before the next is begun. Nothing is
// written when CheckCharacterFiles finds a file that could not be.
CreateCharacterResult CreateCharacterFiles(const SheetValues& sheet,
                                           const std::filesystem::path& gameFolder);
// The same, with the disk's behaviour adjustable for tests (see SaveOptions).
CreateCharacterResult CreateCharacterFiles(const SheetValues& sheet,
                                           const std::filesystem::path& gameFolder,
                                           const SaveOptions& options);

}  // namespace corvantis

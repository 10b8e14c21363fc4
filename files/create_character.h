#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "sheet_values.h"

namespace corvantis {

enum class GameFile { Actor, Biography, Profile };

// What happened to one of the three game files.
struct FileOutcome {
    GameFile file = GameFile::Actor;
    std::filesystem::path path;  // where it was (or would have been) written
    bool written = false;
    std::string reason;          // why not, in words a player understands; empty when written
};

struct CreateCharacterResult {
    // Non-empty when the last name cannot be used as a file name; then nothing was written and
    // `files` is empty. Says what is wrong, in words a player understands.
    std::string refusal;
    // Actor, biography, profile, in the order they were written.
    std::vector<FileOutcome> files;

    bool AllWritten() const;
};

// Writes the actor file, the biography and the profile for `sheet` under `gameFolder` (the game's
// installation folder), in that order, each complete before the next is begun.
CreateCharacterResult CreateCharacterFiles(const SheetValues& sheet,
                                           const std::filesystem::path& gameFolder);

}  // namespace corvantis

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "sheet_values.h"

namespace corvantis {

struct ReadCharacterResult {
    std::optional<SheetValues> sheet;   // empty when nothing usable could be read
    std::vector<std::string> warnings;  // what could not be taken over exactly, in player words
    std::string error;                  // why nothing was read; empty when sheet holds a value
};

// Reads the operative whose files are named after lastName (Windows-1252 bytes, as in
// SheetValues) under gameFolder, with the same folder and letter-case rules as
// CreateCharacterFiles. The files are only read, never changed; each is read only when it is no
// larger than a character file can be. The actor file is needed: without a usable one there is
// an error and no sheet. A missing or damaged biography or profile gives warnings, and the sheet
// holds what the other files give. A last name that Create Character would refuse is an error.
// Messages are UTF-8 and name the files relative to gameFolder.
ReadCharacterResult ReadCharacterFiles(const std::filesystem::path& gameFolder,
                                       const std::string& lastName);

}  // namespace corvantis

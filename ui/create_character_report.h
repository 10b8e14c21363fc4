#pragma once

#include <QString>

#include <filesystem>

#include "create_character.h"

namespace corvantis {

// The message shown when Create Character could not write every file. It says whether any file
// was written, names the game folder in full, gives one line per reason with the files it kept
// from being written, then lists the files that were written. File paths are shown relative to
// the game folder.
QString UnwrittenFilesMessage(const CreateCharacterResult& result,
                              const std::filesystem::path& gameFolder);

}  // namespace corvantis

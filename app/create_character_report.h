#pragma once

#include <filesystem>
#include <string>

#include "create_character.h"

namespace corvantis {

// The message shown when Create Character could not write every file (UTF-8). It says whether
// any file was written, names the game folder in full, gives one line per reason with the files
// it kept from being written, then lists the files that were written. File paths are shown
// relative to the game folder. When the game folder is the folder the program was started in
// (`fromWorkingFolder`: none was given or chosen), a missing folder asks whether that is the
// game's folder.
std::string UnwrittenFilesMessage(const CreateCharacterResult& result,
                                  const std::filesystem::path& gameFolder,
                                  bool fromWorkingFolder = false);

// The message shown when another program was writing the operative `lastName` (UTF-8) all the
// time Create Character waited for it; `failure`, when not empty, says instead why the program
// could not make sure of that (UTF-8). Nothing was written either way.
std::string OperativeLockMessage(const std::string& lastName, const std::string& failure);

}  // namespace corvantis

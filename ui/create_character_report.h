#pragma once

#include <QString>

#include <filesystem>

#include "create_character.h"

namespace corvantis {

// The message shown when Create Character could not write every file: each file not written and
// why, then the ones that were written. Paths are shown relative to the game folder.
QString UnwrittenFilesMessage(const CreateCharacterResult& result,
                              const std::filesystem::path& gameFolder);

}  // namespace corvantis

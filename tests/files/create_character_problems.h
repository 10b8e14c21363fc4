#pragma once

#include <filesystem>
#include <string>

#include "create_character.h"
#include "path_display.h"

namespace corvantis::testing {

// What went wrong, one sentence per file that was not written (or the refusal of the last name);
// empty when all three files were written. Paths are given relative to `gameFolder`, UTF-8. The
// tests and the fuzz target check a result through it and show it when a check fails.
inline std::string DescribeProblems(const CreateCharacterResult& result,
                                    const std::filesystem::path& gameFolder) {
    if (!result.refusal.empty()) return result.refusal;
    std::string text;
    for (const FileOutcome& f : result.files) {
        if (f.written) continue;
        if (!text.empty()) text += '\n';
        const std::filesystem::path relative =
            gameFolder.empty() ? f.path : f.path.lexically_relative(gameFolder);
        text += "The ";
        text += GameFileDescription(f.file);
        text += " " + PathForPlayer(relative) + " was not written: " + f.reason + ".";
    }
    return text;
}

}  // namespace corvantis::testing

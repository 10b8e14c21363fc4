#pragma once

#include <algorithm>
#include <filesystem>
#include <string>

#include "create_character.h"
#include "path_display.h"

namespace corvantis::testing {

// A file's place inside the game folder as the game writes its own paths, with '/' between the
// folders on every system, like the missing folder in the same sentence.
inline std::string InsideGameFolder(const std::filesystem::path& relative) {
    std::string text = PathForPlayer(relative);
#ifdef _WIN32
    std::replace(text.begin(), text.end(), '\\', '/');  // no Windows name holds a backslash
#endif
    return text;
}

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
        text += " " + InsideGameFolder(relative) + " was not written: " + f.reason + ".";
    }
    return text;
}

}  // namespace corvantis::testing

/*
 * Decides whether creating an operative would replace files and, if so, words the question. The
 * last name passes two gates, the name check and the search for existing files, before the text is
 * put together.
 */
#include "replace_question_text.h"

#include <vector>

#include "game_folder_contents.h"
#include "last_name_check.h"
#include "operative_backup.h"
#include "path_display.h"
#include "replaced_operatives.h"

namespace corvantis {

std::optional<std::string> ReplaceOperativeQuestion(std::string_view lastName,
                                                    std::string_view lastNameBytes,
                                                    const std::filesystem::path& gameFolder) {
    // An empty result means a usable name. This comes first so that a refused name is not used to
    // look for files.
    if (!CheckLastName(lastNameBytes).empty()) return std::nullopt;
    const std::vector<GameFileLocation> existing =
        ExistingOperativeFiles(gameFolder, lastNameBytes);
    if (existing.empty()) return std::nullopt;

    std::string files;
    for (const GameFileLocation& location : existing) {
        if (!files.empty()) files += '\n';
        // Relative, as the message names the game folder above the list.
        files += PathForPlayer(location.path.lexically_relative(gameFolder));
    }
    return "An operative with the last name \"" + std::string(lastName) +
           "\" already exists in the game folder\n" + PathForPlayer(gameFolder) + "\n\n" + files +
           "\n\nIts current files are kept first in the folder\n" +
           PathForPlayer(ReplacedOperativesFolder()) + "\n(the newest " +
           std::to_string(kKeptBackups) +
           " replaced operatives are kept).\n\nReplace the operative's files with this sheet?";
}

}  // namespace corvantis

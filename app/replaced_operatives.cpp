/*
 * Copies an operative's present files into a backup folder before they are replaced, and tells by
 * its text whether the replace may go on. The time is passed in, so the backup's name depends on
 * the arguments alone.
 */
#include "replaced_operatives.h"

#include <vector>

#include "game_folder_contents.h"
#include "operative_backup.h"
#include "path_display.h"
#include "platform_paths.h"
#include "program_identity.h"

namespace corvantis {

namespace fs = std::filesystem;

fs::path ReplacedOperativesFolder() {
    const fs::path folder = DataFolder();
    if (folder.empty()) return {};
    return folder / kProgramName / "replaced";
}

std::string KeepReplacedOperative(const fs::path& gameFolder, std::string_view lastName,
                                  std::string_view lastNameBytes, const std::tm& when,
                                  const SaveOptions& options) {
    std::vector<fs::path> files;
    for (const GameFileLocation& location : ExistingOperativeFiles(gameFolder, lastNameBytes))
        files.push_back(location.path);
    if (files.empty()) return {};
    const fs::path backups = ReplacedOperativesFolder();
    // std::tm counts years from 1900 and months from 0: tm_year 124 with tm_mon 0 is passed as
    // 2024 and 1.
    const std::string name =
        BackupFolderName(when.tm_year + 1900, when.tm_mon + 1, when.tm_mday, when.tm_hour,
                         when.tm_min, when.tm_sec, std::string(lastName));
    const BackupOutcome outcome =
        BackUpFiles(files, backups, PathFromPlayerText(name), kKeptBackups, options);
    if (outcome.kept) return {};
    return "The operative's current files could not be kept in the folder\n" +
           PathForPlayer(backups) + "\n\n" + outcome.reason +
           ".\n\nNothing was replaced: the operative's files are as they were.";
}

std::tm LocalTimeNow() {
    const std::time_t now = std::time(nullptr);
    // The one UI thread asks; the shared result is copied at once.
    const std::tm* local = std::localtime(&now);
    // std::localtime gives null for a time it cannot convert; the zeroed tm then names a backup
    // with year 1900, month 1 and day 0.
    return local ? *local : std::tm{};
}

}  // namespace corvantis

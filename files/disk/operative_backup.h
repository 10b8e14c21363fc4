#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "atomic_file_save.h"

namespace corvantis {

// Before Create Character replaces an operative's files, copies of them are kept, one folder per
// replace, so that a slip of the last name loses nothing for good.

// How many of those folders are kept; the oldest go first.
inline constexpr std::size_t kKeptBackups = 100;

struct BackupOutcome {
    bool kept = false;
    std::filesystem::path folder;  // the new folder holding the copies
    std::string reason;            // why not, in words a player understands; empty when kept
};

// Copies `files` byte for byte, under their own names, into a new folder `name` inside
// `backupsFolder`, which is made when missing; when that name is taken, " (2)", " (3)"... is
// added. A link in the place of `backupsFolder` is refused (nothing is written through it), and
// so is anything there that is not a folder. A file that is gone by now (a link that leads
// nowhere) holds nothing to lose and is skipped. Each copy is on disk before this returns. On any
// failure nothing of the new folder remains. Afterwards the oldest backup folders beyond `keep`
// are removed: folders whose names begin with a date and time as BackupFolderName writes them.
BackupOutcome BackUpFiles(const std::vector<std::filesystem::path>& files,
                          const std::filesystem::path& backupsFolder,
                          const std::filesystem::path& name, std::size_t keep = kKeptBackups,
                          const SaveOptions& options = {});

// "2026-12-15 14-05-09 " followed by `lastName`: when and whose files were replaced, in an order
// that sorts by time. Colons have no place in Windows names.
std::string BackupFolderName(int year, int month, int day, int hour, int minute, int second,
                             const std::string& lastName);

}  // namespace corvantis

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

// Every folder of copies holds this file once its copies are complete. Only folders holding it
// are counted and ever removed: a player's own folder in the same place is never touched, however
// it is named.
inline constexpr const char* kCompleteCopiesMarker = ".corvantis-copies-complete";
// Written first into a new folder of copies, with the number of the process making it; a folder
// holding this but not the mark of completion was left half-made (the program was killed).
inline constexpr const char* kCopiesInProgressMarker = ".corvantis-copies-in-progress";

// Copies `files` byte for byte, under their own names, into a new folder `name` inside
// `backupsFolder`, which is made when missing; when that name is taken, " (2)", " (3)"... is
// added. A link in the place of `backupsFolder` is refused (nothing is written through it), and
// so is anything there that is not a folder. A file that is gone by now (a link that leads
// nowhere) holds nothing to lose and is skipped. Each copy is on disk before this returns, and
// then kCompleteCopiesMarker. On any failure nothing of the new folder remains. Afterwards:
// half-made folders whose process is gone (or that are over a minute old) are removed and never
// counted; of the complete folders, the oldest beyond `keep` are removed, by the date and time
// their names begin with, then by the number added to the name (" (2)" before " (10)"). The new
// folder always stays, whatever its name says (the clock may have been set back).
BackupOutcome BackUpFiles(const std::vector<std::filesystem::path>& files,
                          const std::filesystem::path& backupsFolder,
                          const std::filesystem::path& name, std::size_t keep = kKeptBackups,
                          const SaveOptions& options = {});

// "2026-12-15 14-05-09 " followed by `lastName`: when and whose files were replaced, in an order
// that sorts by time. Colons have no place in Windows names. Windows drops blanks and dots at the
// end of a folder's name, so each of them there is written "%20" or "%2E" ("Smith. " becomes
// "Smith%2E%20"), on every system alike: the folder is then found under the name it was made
// with.
std::string BackupFolderName(int year, int month, int day, int hour, int minute, int second,
                             const std::string& lastName);

}  // namespace corvantis

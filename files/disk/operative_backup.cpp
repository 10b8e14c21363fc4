#include "operative_backup.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "bounded_file_read.h"
#include "windows_long_paths.h"

namespace corvantis {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTimePattern = "dddd-dd-dd dd-dd-dd ";

bool IsBackupFolderName(const std::string& name) {
    if (name.size() <= kTimePattern.size()) return false;
    for (std::size_t i = 0; i < kTimePattern.size(); ++i) {
        const char c = name[i];
        if (kTimePattern[i] == 'd' ? (c < '0' || c > '9') : c != kTimePattern[i]) return false;
    }
    return true;
}

// The backups folder, made when missing; a reason when it cannot serve.
std::string PrepareBackupsFolder(const fs::path& folder) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(SystemPath(folder), error);
    if (fs::is_symlink(status)) return "it is a link, not a folder";
    if (fs::exists(status)) return fs::is_directory(status) ? "" : "it is not a folder";
    fs::create_directories(SystemPath(folder), error);
    if (error) return "it could not be made (" + error.message() + ")";
    return {};
}

// A new folder of `name`, or of that name with a number added when it is taken.
std::string MakeNewFolder(const fs::path& backupsFolder, const fs::path& name, fs::path& made) {
    for (int number = 1; number <= 1000; ++number) {
        fs::path candidate = backupsFolder / name;
        if (number > 1) candidate += " (" + std::to_string(number) + ")";
        std::error_code error;
        if (fs::create_directory(SystemPath(candidate), error)) {
            made = candidate;
            return {};
        }
        if (error) return "a folder could not be made in it (" + error.message() + ")";
    }
    return "it holds too many folders of that name";
}

std::string CopyInto(const fs::path& file, const fs::path& folder, const SaveOptions& options) {
    const BoundedFileRead read = ReadBoundedFile(file);
    if (read.status == FileReadStatus::Missing) return {};  // gone: nothing to keep
    if (read.status != FileReadStatus::Read)
        return "the file " + file.filename().u8string() + " could not be read";
    const SaveOutcome saved = SaveFileAtomically(folder / file.filename(), read.bytes, options);
    if (!saved.written) return "the copy of " + file.filename().u8string() + ": " + saved.reason;
    return {};
}

// The newest stays whatever its name says (the clock may have been set back).
void RemoveOldest(const fs::path& backupsFolder, std::size_t keep, const fs::path& newest) {
    std::vector<fs::path> backups;
    std::error_code error;
    for (fs::directory_iterator it(SystemPath(backupsFolder), error), end; !error && it != end;
         it.increment(error)) {
        std::error_code ignored;
        // Links and files are not the program's: they stay.
        if (!it->is_directory(ignored) || it->is_symlink(ignored)) continue;
        const fs::path backup = backupsFolder / it->path().filename();
        if (backup == newest) continue;
        if (IsBackupFolderName(backup.filename().u8string())) backups.push_back(backup);
    }
    const std::size_t others = keep > 0 ? keep - 1 : 0;
    if (backups.size() <= others) return;
    std::sort(backups.begin(), backups.end());
    for (std::size_t i = 0; i + others < backups.size(); ++i) {
        std::error_code ignored;
        fs::remove_all(SystemPath(backups[i]), ignored);
    }
}

}  // namespace

BackupOutcome BackUpFiles(const std::vector<fs::path>& files, const fs::path& backupsFolder,
                          const fs::path& name, std::size_t keep, const SaveOptions& options) {
    BackupOutcome outcome;
    if (backupsFolder.empty()) {
        outcome.reason = "the system names no folder for the program's data";
        return outcome;
    }
    outcome.reason = PrepareBackupsFolder(backupsFolder);
    if (!outcome.reason.empty()) return outcome;
    outcome.reason = MakeNewFolder(backupsFolder, name, outcome.folder);
    if (!outcome.reason.empty()) return outcome;
    for (const fs::path& file : files) {
        outcome.reason = CopyInto(file, outcome.folder, options);
        if (!outcome.reason.empty()) {
            std::error_code ignored;
            fs::remove_all(SystemPath(outcome.folder), ignored);
            return outcome;
        }
    }
    outcome.kept = true;
    RemoveOldest(backupsFolder, keep, outcome.folder);
    return outcome;
}

std::string BackupFolderName(int year, int month, int day, int hour, int minute, int second,
                             const std::string& lastName) {
    char when[32];
    std::snprintf(when, sizeof when, "%04d-%02d-%02d %02d-%02d-%02d ", year, month, day, hour,
                  minute, second);
    return when + lastName;
}

}  // namespace corvantis

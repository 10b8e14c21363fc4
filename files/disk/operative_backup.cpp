#include "operative_backup.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <system_error>

#include "bounded_file_read.h"
#include "temporary_files.h"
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

std::string WriteMarker(const fs::path& folder, const char* marker, const std::string& text) {
    const SaveOutcome saved = SaveFileAtomically(folder / marker, text);
    return saved.written ? std::string() : std::string("the folder could not be marked: ") +
                                               saved.reason;
}

bool IsRegularFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(fs::symlink_status(path, ignored));
}

bool OlderThanAMinute(const fs::path& path, fs::file_time_type now) {
    std::error_code error;
    const auto written = fs::last_write_time(path, error);
    return !error && now - written > kStaleTemporaryFileAge;
}

// Whether a process that may have made `path` is gone, or `path` is too old to be a running one's.
bool Abandoned(const fs::path& path, std::optional<std::uint64_t> process,
               fs::file_time_type now) {
    return !process || !ProcessMayBeRunning(*process) || OlderThanAMinute(path, now);
}

std::optional<std::uint64_t> RecordedProcess(const fs::path& marker) {
    const BoundedFileRead read = ReadBoundedFile(marker, 64);
    if (read.status != FileReadStatus::Read) return std::nullopt;
    std::uint64_t number = 0;
    bool any = false;
    for (const char c : read.bytes) {
        if (c < '0' || c > '9') break;
        number = number * 10 + static_cast<std::uint64_t>(c - '0');
        any = true;
    }
    return any ? std::optional<std::uint64_t>(number) : std::nullopt;
}

// A folder of copies left half-made by a program killed while making it, and no longer being
// made: marked as in progress by a process that is gone, or (made before folders were marked)
// holding a save's temporary file that its process left behind.
bool AbandonedHalfMade(const fs::path& folder, fs::file_time_type now) {
    const fs::path marker = folder / kCopiesInProgressMarker;
    if (IsRegularFile(marker)) return Abandoned(marker, RecordedProcess(marker), now);
    std::error_code error;
    for (fs::directory_iterator it(SystemPath(folder), error), end; !error && it != end;
         it.increment(error)) {
        const auto process = AnyTemporaryFileProcess(it->path().filename());
        if (process && IsRegularFile(it->path())) return Abandoned(it->path(), process, now);
    }
    return false;
}

// A complete folder of copies, in the order of age: the date and time, the last name, then the
// number added when the name was taken (none counts as 1).
struct KeptCopies {
    fs::path folder;
    std::string time;
    std::string base;
    unsigned long number = 1;

    bool operator<(const KeptCopies& other) const {
        if (time != other.time) return time < other.time;
        if (base != other.base) return base < other.base;
        return number < other.number;
    }
};

KeptCopies Ordered(const fs::path& folder) {
    const std::string name = folder.filename().u8string();
    KeptCopies kept{folder, name.substr(0, kTimePattern.size()), name.substr(kTimePattern.size())};
    std::string& rest = kept.base;
    const std::size_t open = rest.rfind(" (");
    if (rest.empty() || rest.back() != ')' || open == std::string::npos) return kept;
    const std::string digits = rest.substr(open + 2, rest.size() - open - 3);
    if (digits.empty() || digits.size() > 9 ||
        digits.find_first_not_of("0123456789") != std::string::npos)
        return kept;
    kept.number = std::stoul(digits);
    rest.erase(open);
    return kept;
}

// Removes the half-made folders nobody is making any more and the oldest complete ones beyond
// `keep`. The newest stays whatever its name says (the clock may have been set back).
void PruneCopies(const fs::path& backupsFolder, std::size_t keep, const fs::path& newest) {
    std::vector<KeptCopies> complete;
    std::vector<fs::path> abandoned;
    const auto now = fs::file_time_type::clock::now();
    std::error_code error;
    for (fs::directory_iterator it(SystemPath(backupsFolder), error), end; !error && it != end;
         it.increment(error)) {
        std::error_code ignored;
        // Links and files are not the program's: they stay.
        if (!it->is_directory(ignored) || it->is_symlink(ignored)) continue;
        // By its own short name: the long form names no folder the caller knows.
        const fs::path folder = backupsFolder / it->path().filename();
        if (folder == newest || !IsBackupFolderName(folder.filename().u8string())) continue;
        if (IsRegularFile(folder / kCompleteCopiesMarker))
            complete.push_back(Ordered(folder));
        else if (AbandonedHalfMade(folder, now))
            abandoned.push_back(folder);
    }
    for (const fs::path& folder : abandoned) {
        std::error_code ignored;
        fs::remove_all(SystemPath(folder), ignored);
    }
    const std::size_t others = keep > 0 ? keep - 1 : 0;
    if (complete.size() <= others) return;
    std::sort(complete.begin(), complete.end());
    for (std::size_t i = 0; i + others < complete.size(); ++i) {
        std::error_code ignored;
        fs::remove_all(SystemPath(complete[i].folder), ignored);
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
    // Marked as in progress first, so that a kill leaves a folder known to be half-made.
    outcome.reason = WriteMarker(outcome.folder, kCopiesInProgressMarker,
                                 std::to_string(CurrentProcessId()) + "\r\n");
    for (const fs::path& file : files) {
        if (!outcome.reason.empty()) break;
        outcome.reason = CopyInto(file, outcome.folder, options);
    }
    if (outcome.reason.empty())
        outcome.reason = WriteMarker(outcome.folder, kCompleteCopiesMarker,
                                     "The files an operative had before Corvantis Character "
                                     "Creator replaced them.\r\n");
    if (!outcome.reason.empty()) {
        std::error_code ignored;
        fs::remove_all(SystemPath(outcome.folder), ignored);
        return outcome;
    }
    std::error_code ignored;
    fs::remove(SystemPath(outcome.folder / kCopiesInProgressMarker), ignored);
    outcome.kept = true;
    PruneCopies(backupsFolder, keep, outcome.folder);
    return outcome;
}

std::string BackupFolderName(int year, int month, int day, int hour, int minute, int second,
                             const std::string& lastName) {
    char when[32];
    std::snprintf(when, sizeof when, "%04d-%02d-%02d %02d-%02d-%02d ", year, month, day, hour,
                  minute, second);
    // Windows would drop these from the end of a folder's name.
    std::size_t kept = lastName.size();
    while (kept > 0 && (lastName[kept - 1] == ' ' || lastName[kept - 1] == '.')) --kept;
    std::string name = when + lastName.substr(0, kept);
    for (std::size_t i = kept; i < lastName.size(); ++i) name += lastName[i] == ' ' ? "%20" : "%2E";
    return name;
}

}  // namespace corvantis

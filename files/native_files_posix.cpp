// The POSIX side of the file system: names are UTF-8 bytes, and a file is replaced by a
// temporary file beside it, flushed, renamed over the target, and the folder flushed.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

#include "atomic_file_save.h"
#include "native_names.h"
#include "save_reasons.h"
#include "windows1252.h"

namespace corvantis {

namespace fs = std::filesystem;

fs::path NativeName(std::string_view windows1252) {
    return fs::path(Windows1252ToUtf8(windows1252));
}

std::optional<std::string> NameAsWindows1252(const fs::path& name) {
    return Utf8ToWindows1252(name.native());
}

std::string DisplayPath(const fs::path& path) {
    return path.generic_string();
}

namespace {

std::string WithError(const char* reason, int error) {
    return std::string(reason) + " (" + std::strerror(error) + ")";
}

bool IsReadOnly(const fs::path& target, const struct stat& existing) {
    // The permission bits count even for an administrator, who could write anyway.
    constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;
    return (existing.st_mode & kAnyWrite) == 0 || ::access(target.c_str(), W_OK) != 0;
}

// A name beside `target` that no other save uses: hidden, and unique to this process and call
// (O_EXCL and a retry cover a process that shares the number after a fork).
fs::path TemporaryName(const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    static const std::string process = std::to_string(::getpid());
    return target.parent_path() / ("." + target.filename().native() + "." + process + "-" +
                                   std::to_string(++counter) + ".tmp");
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t wrote = ::write(fd, bytes.data(), bytes.size());
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(wrote));
    }
    return true;
}

// Makes the folder's new entry durable. Some file systems cannot flush a folder; the file is in
// place all the same, so a failure here changes nothing the player could act on.
void FlushFolder(const fs::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

SaveOutcome SaveFileAtomically(const fs::path& target, std::string_view bytes,
                               const SaveOptions& options) {
    namespace reasons = save_reasons;
    struct stat existing {};
    // lstat: a link at the target's place is looked at, not followed.
    const bool exists = ::lstat(target.c_str(), &existing) == 0;
    if (!exists && errno != ENOENT) return {false, WithError(reasons::kNotCreated, errno)};
    if (exists && S_ISLNK(existing.st_mode)) return {false, reasons::kLink};
    if (exists && S_ISDIR(existing.st_mode)) return {false, reasons::kFolderInTheWay};
    if (exists && IsReadOnly(target, existing)) return {false, reasons::kReadOnly};

    // O_EXCL never opens an existing entry, a link included. The kernel applies the umask to a new
    // file; a replaced file's permissions are copied below.
    fs::path temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = TemporaryName(target);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return {false, WithError(reasons::kNotCreated, errno)};

    const std::size_t accepted =
        std::min(bytes.size(), options.diskRefusesAfterBytes.value_or(bytes.size()));
    bool stored = !exists || ::fchmod(fd, existing.st_mode & 0777) == 0;
    stored = stored && WriteAll(fd, bytes.substr(0, accepted)) && accepted == bytes.size();
    stored = stored && ::fdatasync(fd) == 0;
    stored = ::close(fd) == 0 && stored;
    if (!stored) {
        ::unlink(temporary.c_str());
        return {false, reasons::kRefusedWrite};
    }
    if (options.beforeTakingTheName) options.beforeTakingTheName();
    // rename replaces whatever entry has the target's name by then, a link included, and never
    // writes through one.
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return {false, WithError(reasons::kNotPutInPlace, error) + reasons::kEarlierUnchanged};
    }
    FlushFolder(target.parent_path());
    return {true, {}};
}

}  // namespace corvantis

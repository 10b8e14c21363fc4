// Saving a file on POSIX systems: a temporary file beside it, flushed, renamed over the target,
// and the folder flushed.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "atomic_file_save.h"
#include "save_reasons.h"
#include "temporary_files.h"

namespace corvantis {

namespace fs = std::filesystem;

namespace {

std::string WithError(const char* reason, int error) {
    return std::string(reason) + " (" + std::strerror(error) + ")";
}

// A name beside `target` that no other save uses, unique to this process and call (O_EXCL and a
// retry cover a process that shares the number after a fork).
fs::path TemporaryName(const fs::path& target) {
    static std::atomic<std::uint64_t> counter{0};
    return target.parent_path() /
           TemporaryFileName(target.filename(), static_cast<std::uint64_t>(::getpid()), ++counter);
}

// What stands at the target's place. Empty when it may be replaced (or nothing is there),
// else why not.
struct TargetState {
    bool exists = false;
    struct stat status {};
    std::string refusal;
};

TargetState LookAtTarget(const fs::path& target) {
    namespace reasons = save_reasons;
    TargetState state;
    // lstat: a link at the target's place is looked at, not followed.
    state.exists = ::lstat(target.c_str(), &state.status) == 0;
    if (!state.exists) {
        if (errno != ENOENT) state.refusal = WithError(reasons::kNotCreated, errno);
        return state;
    }
    const mode_t mode = state.status.st_mode;
    // The permission bits count even for an administrator, who could write anyway.
    constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;
    if (S_ISLNK(mode))
        state.refusal = reasons::kLink;
    else if (S_ISDIR(mode))
        state.refusal = reasons::kFolderInTheWay;
    else if ((mode & kAnyWrite) == 0)
        state.refusal = reasons::kReadOnly;
    else if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        // Writable by someone, but not by this user (another user's file): that is a matter of
        // permission, not of the file being read-only. A file marked unchangeable (immutable)
        // refuses everyone, an administrator too.
        const int error = errno;
        state.refusal = error == EROFS   ? std::string(reasons::kReadOnly)
                        : error == EPERM ? WithError(reasons::kUnchangeable, error)
                                         : std::string(reasons::kNotPermitted);
    }
    return state;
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

std::string SaveRefusal(const fs::path& target, bool& existingFile) {
    const TargetState state = LookAtTarget(target);
    existingFile = state.exists && S_ISREG(state.status.st_mode);
    return state.refusal;
}

std::string OpenForWritingRefusal(const fs::path& target) {
    const int fd =
        ::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return WithError(save_reasons::kUnchangeable, errno);
    ::close(fd);
    return {};
}

// Under a temporary name that a later save of `target` would clean up, were it left.
std::string NewFileRefusal(const fs::path& target) {
    const fs::path probe = TemporaryName(target);
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return WithError(save_reasons::kFolderTakesNoFiles, errno);
    ::close(fd);
    ::unlink(probe.c_str());
    return {};
}

std::string WithRefusedChange(const char* reason) { return WithError(reason, EPERM); }

SaveOutcome SaveFileAtomically(const fs::path& target, std::string_view bytes,
                               const SaveOptions& options) {
    namespace reasons = save_reasons;
    const TargetState before = LookAtTarget(target);
    if (!before.refusal.empty()) return {false, before.refusal};
    RemoveStaleTemporaryFiles(target);

    // O_EXCL never opens an existing entry, a link included. The kernel applies the umask to a new
    // file; a replaced file's owner and permissions are copied below.
    fs::path temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = TemporaryName(target);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return {false, WithError(reasons::kNotCreated, errno)};

    bool stored = true;
    // Only a regular file's owner and permissions are kept: a socket's or a device's say nothing
    // about how a file should be shared.
    if (before.exists && S_ISREG(before.status.st_mode)) {
        // The owner and group stay where the system allows it (an administrator's save leaves a
        // player's file the player's); where it does not, the file is the saver's like any new
        // one, which changes nothing the player could act on.
        if (::fchown(fd, before.status.st_uid, before.status.st_gid) != 0) {
            // left the saver's
        }
        stored = ::fchmod(fd, before.status.st_mode & 0777) == 0;
    }
    const std::size_t accepted =
        std::min(bytes.size(), options.diskRefusesAfterBytes.value_or(bytes.size()));
    stored = stored && WriteAll(fd, bytes.substr(0, accepted)) && accepted == bytes.size();
    stored = stored && ::fdatasync(fd) == 0;
    stored = ::close(fd) == 0 && stored;
    if (!stored) {
        ::unlink(temporary.c_str());
        return {false, reasons::kRefusedWrite};
    }
    if (options.beforeTakingTheName) options.beforeTakingTheName();
    // Another program may have changed the target's place while the bytes were written: a
    // read-only file or a link that appeared is left alone. What remains is the moment between
    // this look and the rename, a few microseconds in which only someone who may change the
    // folder anyway (and so could delete or rename the file himself) can put something there; and
    // even then rename only replaces the entry: it never writes through a link.
    const TargetState now = LookAtTarget(target);
    if (!now.refusal.empty()) {
        ::unlink(temporary.c_str());
        return {false, now.refusal};
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return {false, WithError(reasons::kNotPutInPlace, error) + reasons::kEarlierUnchanged};
    }
    FlushFolder(target.parent_path());
    return {true, {}};
}

}  // namespace corvantis

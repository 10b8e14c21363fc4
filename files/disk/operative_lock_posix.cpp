// The lock file of an operative on POSIX systems: flock, which the system lets go of when the
// holder ends.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "operative_lock.h"
#include "path_display.h"

namespace corvantis {

namespace {

std::string Failure(const std::filesystem::path& file, int error) {
    return "the lock file " + PathForPlayer(file) + " could not be opened (" +
           std::strerror(error) + ")";
}

}  // namespace

LockAttempt TryLockFile(const std::filesystem::path& file, std::intptr_t& handle,
                        std::string& failure) {
    // Opened for reading only, and made readable for all: in a shared temporary folder another
    // user's program locks the same file. An existing file is opened without O_CREAT, which
    // such folders may refuse for another user's file.
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 10; ++attempt) {
        fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd >= 0 || errno != ENOENT) break;
        fd = ::open(file.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd >= 0) ::fchmod(fd, 0644);
        else if (errno != EEXIST) break;
    }
    if (fd < 0) {
        failure = Failure(file, errno);
        return LockAttempt::Failed;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EINTR) continue;
        ::close(fd);
        if (error == EWOULDBLOCK) return LockAttempt::Busy;
        failure = Failure(file, error);
        return LockAttempt::Failed;
    }
    handle = fd;
    return LockAttempt::Taken;
}

void UnlockFile(std::intptr_t handle) {
    // Closing the only descriptor lets go of the lock.
    ::close(static_cast<int>(handle));
}

}  // namespace corvantis

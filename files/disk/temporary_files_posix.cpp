// Whether the process that left a temporary file behind may still be writing it, on POSIX systems.
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

#include "temporary_files.h"

namespace corvantis {

bool ProcessMayBeRunning(std::uint64_t id) {
    if (id == 0 || id > static_cast<std::uint64_t>(std::numeric_limits<pid_t>::max())) return false;
    // EPERM: it runs, under another user.
    return ::kill(static_cast<pid_t>(id), 0) == 0 || errno == EPERM;
}

std::uint64_t CurrentProcessId() {
    return static_cast<std::uint64_t>(::getpid());
}

}  // namespace corvantis

// The lock file of an operative on Windows: LockFileEx, which the system lets go of when the
// holder ends.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include "operative_lock.h"
#include "path_display.h"
#include "windows_long_paths.h"

namespace corvantis {

LockAttempt TryLockFile(const std::filesystem::path& file, std::intptr_t& handle,
                        std::string& failure) {
    // Sharing is granted for reading, writing and deleting, so a second program's open succeeds
    // and a held lock shows up below as Busy, not here as a failure to open. OPEN_ALWAYS takes a
    // lock file left behind as readily as it makes a new one.
    const HANDLE opened = ::CreateFileW(WindowsPath(file).c_str(), GENERIC_READ | GENERIC_WRITE,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (opened == INVALID_HANDLE_VALUE) {
        failure = "the lock file " + PathForPlayer(file) + " could not be opened (Windows error " +
                  std::to_string(::GetLastError()) + ")";
        return LockAttempt::Failed;
    }
    // A zeroed OVERLAPPED starts the locked range at offset 0, and its length is one byte. Windows
    // lets a range past the end of a file be locked, so an empty file serves.
    OVERLAPPED at{};
    if (!::LockFileEx(opened, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
        // Read before CloseHandle, which may change the last error.
        const DWORD error = ::GetLastError();
        ::CloseHandle(opened);
        if (error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING) return LockAttempt::Busy;
        failure = "the lock file " + PathForPlayer(file) + " could not be locked (Windows error " +
                  std::to_string(error) + ")";
        return LockAttempt::Failed;
    }
    handle = reinterpret_cast<std::intptr_t>(opened);
    return LockAttempt::Taken;
}

void UnlockFile(std::intptr_t handle) {
    // Closing the handle lets go of its lock.
    ::CloseHandle(reinterpret_cast<HANDLE>(handle));
}

}  // namespace corvantis

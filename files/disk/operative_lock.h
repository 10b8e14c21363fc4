#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace corvantis {

// One program at a time checks, keeps and writes an operative's files: two writing at once could
// leave one's actor file beside the other's profile. The lock is a lock file held open and
// locked by the system, which lets go of it when the program ends however it ends; the file may
// stay behind, and blocks nobody then.

// How long a second program waits for the first before it gives up.
inline constexpr std::chrono::milliseconds kOperativeLockWait{2000};

// Where lock files go: $XDG_RUNTIME_DIR when set, else the system's temporary folder (%TEMP% on
// Windows).
std::filesystem::path OperativeLocksFolder();

// The lock file's name for the operative `lastName` (Windows-1252 bytes) in `gameFolder`. Names
// that differ only in letter case share it, as they share the files on Windows; so do paths of the
// game folder that lead to the same folder. (Folding case everywhere only makes a lock cover more.)
std::filesystem::path OperativeLockName(const std::filesystem::path& gameFolder,
                                        std::string_view lastName);

class OperativeLock {
public:
    // Takes the lock of the operative `lastName` in `gameFolder`, waiting up to `wait` while
    // another program holds it.
    OperativeLock(const std::filesystem::path& gameFolder, std::string_view lastName,
                  std::chrono::milliseconds wait = kOperativeLockWait,
                  const std::filesystem::path& locksFolder = OperativeLocksFolder());
    ~OperativeLock();
    OperativeLock(const OperativeLock&) = delete;
    OperativeLock& operator=(const OperativeLock&) = delete;

    bool Held() const { return m_handle != kNoHandle; }
    // When not held: whether another program held it all the time waited.
    bool Busy() const { return m_busy; }
    // When not held and not busy: why the lock could not be taken, in words a player understands.
    const std::string& Failure() const { return m_failure; }

private:
    static constexpr std::intptr_t kNoHandle = -1;
    std::intptr_t m_handle = kNoHandle;
    bool m_busy = false;
    std::string m_failure;
};

// The per-system part: one attempt at the lock file `file`, never waiting. Taken: `handle` holds
// it until UnlockFile. Busy: another holder has it. Failed: `failure` says why.
enum class LockAttempt { Taken, Busy, Failed };
LockAttempt TryLockFile(const std::filesystem::path& file, std::intptr_t& handle,
                        std::string& failure);
void UnlockFile(std::intptr_t handle);

}  // namespace corvantis

/*
 * Gives each pair of game folder and last name its own lock file and holds it for the lifetime of
 * an object. The pair is folded to one spelling and hashed into a file name, so callers that write
 * the same operative differently meet at the same file. The constructor then polls TryLockFile
 * until it succeeds, fails or runs out of time, and the destructor releases what was taken.
 */
#include "operative_lock.h"

#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <thread>

namespace corvantis {

namespace fs = std::filesystem;

namespace {

char FoldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Windows folds the code page's accented capitals too: "M\xDCLLER" is "M\xFCller" there.
char FoldWindows1252(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // 0xD7 is the multiplication sign, which has no lower case; its neighbours move by 0x20, as
    // 0xDC to 0xFC.
    if (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7) return static_cast<char>(byte + 0x20);
    if (byte == 0x8A || byte == 0x8C || byte == 0x8E) return static_cast<char>(byte + 0x10);
    if (byte == 0x9F) return static_cast<char>(0xFF);
    return FoldAscii(c);
}

// FNV-1a: short, stable between runs and systems; two keys that meet only share a lock.
std::uint64_t Hash(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        // Through unsigned char, because a signed char above 0x7F would spread its sign over the
        // upper bits and change the hash between platforms.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

}  // namespace

fs::path OperativeLocksFolder() {
#ifndef _WIN32
    // A relative value is passed over: it would mean a different folder for each working
    // directory.
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/')
        return runtime;
#endif
    std::error_code error;
    fs::path folder = fs::temp_directory_path(error);
    return error ? fs::path() : folder;
}

fs::path OperativeLockName(const fs::path& gameFolder, std::string_view lastName) {
    std::error_code error;
    // The weak form accepts a path whose last parts do not exist, and resolves links so that two
    // routes to a folder give one key.
    fs::path folder = fs::weakly_canonical(fs::absolute(gameFolder, error), error);
    if (error) folder = fs::absolute(gameFolder, error).lexically_normal();
    std::string key;
    for (const char c : folder.u8string()) key += FoldAscii(c);
    // Keeps the two parts apart: "ab" with "c" must not give the key of "a" with "bc".
    key += '\n';
    for (const char c : lastName) key += FoldWindows1252(c);
    char name[64];
    std::snprintf(name, sizeof name, "corvantis-character-creator-%016llx.lock",
                  static_cast<unsigned long long>(Hash(key)));
    return name;
}

OperativeLock::OperativeLock(const fs::path& gameFolder, std::string_view lastName,
                             std::chrono::milliseconds wait, const fs::path& locksFolder) {
    if (locksFolder.empty()) {
        m_failure = "the system names no folder for temporary files";
        return;
    }
    const fs::path file = locksFolder / OperativeLockName(gameFolder, lastName);
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        switch (TryLockFile(file, m_handle, m_failure)) {
            case LockAttempt::Taken:
                m_busy = false;
                return;
            case LockAttempt::Failed:
                m_handle = kNoHandle;
                m_busy = false;
                return;
            case LockAttempt::Busy:
                m_handle = kNoHandle;
                m_busy = true;
                break;
        }
        // Checked after an attempt, so a wait of zero still tries once.
        if (std::chrono::steady_clock::now() >= deadline) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

OperativeLock::~OperativeLock() {
    if (Held()) UnlockFile(m_handle);
}

}  // namespace corvantis

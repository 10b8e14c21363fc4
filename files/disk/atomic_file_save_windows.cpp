// Saving a file on Windows: a temporary file beside it, flushed, and put in the target's place
// (ReplaceFileW over an existing file, a move written through for a new one).
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <system_error>

#include "atomic_file_save.h"
#include "native_names.h"
#include "save_reasons.h"
#include "temporary_files.h"
#include "windows_long_paths.h"

namespace corvantis {

namespace fs = std::filesystem;

namespace {

std::string Utf8(const std::wstring& text) {
    if (text.empty()) return {};
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(std::max(size, 0)), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                          size, nullptr, nullptr);
    return bytes;
}

std::string WithError(const char* reason, DWORD error) {
    wchar_t* message = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
    std::wstring text = length > 0 && message ? std::wstring(message, length) : std::wstring();
    if (message) ::LocalFree(message);
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L'.'))
        text.pop_back();
    if (text.empty()) text = L"Windows error " + std::to_wstring(error);
    return std::string(reason) + " (" + Utf8(text) + ")";
}

// A name beside `target` that no other save uses, unique to this process and call.
fs::path TemporaryName(const fs::path& target) {
    static std::atomic<std::uint64_t> counter{0};
    return target.parent_path() /
           TemporaryFileName(target.filename(), ::GetCurrentProcessId(), ++counter);
}

bool WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD wrote = 0;
        if (!::WriteFile(file, bytes.data(), chunk, &wrote, nullptr) || wrote == 0) return false;
        bytes.remove_prefix(wrote);
    }
    return true;
}

// What stands at the target's place, and why it may not be replaced (empty when it may).
struct TargetState {
    bool exists = false;
    DWORD attributes = 0;
    std::string refusal;
};

TargetState LookAtTarget(const fs::path& target) {
    namespace reasons = save_reasons;
    TargetState state;
    state.attributes = ::GetFileAttributesW(WindowsPath(target).c_str());
    state.exists = state.attributes != INVALID_FILE_ATTRIBUTES;
    if (!state.exists) return state;
    if (const std::optional<fs::path> other = OtherNameAnswering(target))
        state.refusal = reasons::AnotherFileAnswers(Utf8(other->native()));
    // A symbolic link or a junction at the target's place is a reparse point.
    else if (state.attributes & FILE_ATTRIBUTE_REPARSE_POINT)
        state.refusal = reasons::kLink;
    else if (state.attributes & FILE_ATTRIBUTE_DIRECTORY)
        state.refusal = reasons::kFolderInTheWay;
    else if (state.attributes & FILE_ATTRIBUTE_READONLY)
        state.refusal = reasons::kReadOnly;
    return state;
}

// The attributes a replaced file had that its new content keeps.
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
    FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// Puts the temporary file in the target's place. An existing target is replaced by ReplaceFileW,
// which keeps its security (its access list), its creation time and its short alias.
bool TakeTheName(const fs::path& temporary, const fs::path& target, bool targetExists,
                 DWORD* error) {
    const std::wstring from = WindowsPath(temporary);
    const std::wstring to = WindowsPath(target);
    if (targetExists) {
        if (::ReplaceFileW(to.c_str(), from.c_str(), nullptr,
                           REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS,
                           nullptr, nullptr))
            return true;
        *error = ::GetLastError();
        // The target went away meanwhile: then there is nothing to keep.
        if (*error != ERROR_FILE_NOT_FOUND) return false;
    }
    // Fails on a read-only target that appeared meanwhile; replaces a link itself, never its
    // target; returns only once the new name is on disk.
    if (::MoveFileExW(from.c_str(), to.c_str(),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    *error = ::GetLastError();
    return false;
}

}  // namespace

std::string SaveRefusal(const fs::path& target, bool& existingFile) {
    const TargetState state = LookAtTarget(target);
    existingFile = state.exists && !(state.attributes & FILE_ATTRIBUTE_DIRECTORY);
    return state.refusal;
}

// Opened for writing and for being replaced, as ReplaceFileW needs it.
std::string OpenForWritingRefusal(const fs::path& target) {
    const HANDLE file = ::CreateFileW(WindowsPath(target).c_str(), GENERIC_WRITE | DELETE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT,
                                      nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return WithError(save_reasons::kUnchangeable, ::GetLastError());
    ::CloseHandle(file);
    return {};
}

// Removed by the system when closed.
std::string NewFileRefusal(const fs::path& target) {
    const HANDLE file = ::CreateFileW(
        WindowsPath(TemporaryName(target)).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
        FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return WithError(save_reasons::kFolderTakesNoFiles, ::GetLastError());
    ::CloseHandle(file);
    return {};
}

std::string WithRefusedChange(const char* reason) { return WithError(reason, ERROR_ACCESS_DENIED); }

SaveOutcome SaveFileAtomically(const fs::path& target, std::string_view bytes,
                               const SaveOptions& options) {
    namespace reasons = save_reasons;
    const TargetState before = LookAtTarget(target);
    if (!before.refusal.empty()) return {false, before.refusal};
    RemoveStaleTemporaryFiles(target);

    // Hidden, so that the game's folders do not show it, and temporary, so that the system may
    // keep it in memory until it is flushed.
    fs::path temporary;
    HANDLE file = INVALID_HANDLE_VALUE;
    DWORD error = ERROR_SUCCESS;
    for (int attempt = 0; file == INVALID_HANDLE_VALUE && attempt < 100; ++attempt) {
        temporary = TemporaryName(target);
        file = ::CreateFileW(WindowsPath(temporary).c_str(), GENERIC_WRITE, 0, nullptr,
                             CREATE_NEW, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY,
                             nullptr);
        error = ::GetLastError();
        if (file == INVALID_HANDLE_VALUE && error != ERROR_FILE_EXISTS &&
            error != ERROR_ALREADY_EXISTS)
            break;
    }
    if (file == INVALID_HANDLE_VALUE) return {false, WithError(reasons::kNotCreated, error)};
    const auto removeTemporary = [&] { ::DeleteFileW(WindowsPath(temporary).c_str()); };

    const std::size_t accepted =
        std::min(bytes.size(), options.diskRefusesAfterBytes.value_or(bytes.size()));
    bool stored = WriteAll(file, bytes.substr(0, accepted)) && accepted == bytes.size();
    stored = stored && ::FlushFileBuffers(file);
    stored = ::CloseHandle(file) && stored;
    if (!stored) {
        removeTemporary();
        return {false, reasons::kRefusedWrite};
    }
    if (options.beforeTakingTheName) options.beforeTakingTheName();
    // Another program may have changed the target's place while the bytes were written: a
    // read-only file, a link or another file's alias that appeared is left alone. What remains is
    // the moment between this look and the move, in which only someone who may change the folder
    // anyway can put something there; a read-only file planted then makes the move fail, and a
    // link is replaced itself, never written through.
    const TargetState now = LookAtTarget(target);
    if (!now.refusal.empty()) {
        removeTemporary();
        return {false, now.refusal};
    }
    // The new content shows as the file it replaces did (hidden stays hidden), and a new file as
    // an ordinary one.
    const DWORD kept = now.exists ? (now.attributes & kKeptAttributes) : 0;
    ::SetFileAttributesW(WindowsPath(temporary).c_str(), kept ? kept : FILE_ATTRIBUTE_NORMAL);
    if (!TakeTheName(temporary, target, now.exists, &error)) {
        removeTemporary();
        if (error == ERROR_ACCESS_DENIED)
            return {false, std::string(reasons::kNotPermitted)};
        return {false, WithError(reasons::kNotPutInPlace, error) + reasons::kEarlierUnchanged};
    }
    return {true, {}};
}

}  // namespace corvantis

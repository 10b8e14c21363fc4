// The Windows side of the file system: names are UTF-16, and a file is replaced by a temporary
// file beside it, flushed, and moved over the target with the move itself written through.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <atomic>

#include "atomic_file_save.h"
#include "native_names.h"
#include "save_reasons.h"
#include "windows1252.h"

namespace corvantis {

namespace fs = std::filesystem;

fs::path NativeName(std::string_view windows1252) {
    const std::u16string text = DecodeWindows1252(windows1252);
    return fs::path(std::wstring(text.begin(), text.end()));
}

std::optional<std::string> NameAsWindows1252(const fs::path& name) {
    const std::wstring& text = name.native();
    // The UTF-16 units are copied one by one, as wchar_t is 16 bits wide on Windows.
    return EncodeWindows1252(std::u16string(text.begin(), text.end()));
}

namespace {

std::string Utf8(const std::wstring& text) {
    if (text.empty()) return {};
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    // The first call only measured. It returns 0 on failure, and the result is then an empty text.
    std::string bytes(static_cast<std::size_t>(std::max(size, 0)), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                          size, nullptr, nullptr);
    return bytes;
}

std::string WithError(const char* reason, DWORD error) {
    wchar_t* message = nullptr;
    // ALLOCATE_BUFFER makes the system allocate the text and store its address in `message`, hence
    // the cast of a pointer to a pointer and the LocalFree below, which must wait until the text
    // is copied.
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
    std::wstring text = length > 0 && message ? std::wstring(message, length) : std::wstring();
    if (message) ::LocalFree(message);
    // System messages end with a full stop and a line break, which would look wrong inside the
    // parentheses: "Access is denied.\r\n" becomes "Access is denied".
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L'.'))
        text.pop_back();
    if (text.empty()) text = L"Windows error " + std::to_wstring(error);
    return std::string(reason) + " (" + Utf8(text) + ")";
}

// A name beside `target` that no other save uses, unique to this process and call.
fs::path TemporaryName(const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    return target.parent_path() /
           (L"." + target.filename().native() + L"." + std::to_wstring(::GetCurrentProcessId()) +
            L"-" + std::to_wstring(++counter) + L".tmp");
}

bool WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        // WriteFile takes a 32-bit count, so larger data goes out in pieces of at most 1 GiB: 2.5
        // GiB takes three rounds when each is written in full.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD wrote = 0;
        // Zero bytes written counts as failure, since the loop would otherwise make no progress.
        if (!::WriteFile(file, bytes.data(), chunk, &wrote, nullptr) || wrote == 0) return false;
        bytes.remove_prefix(wrote);
    }
    return true;
}

}  // namespace

std::string DisplayPath(const fs::path& path) {
    return Utf8(path.generic_wstring());
}

SaveOutcome SaveFileAtomically(const fs::path& target, std::string_view bytes,
                               const SaveOptions& options) {
    namespace reasons = save_reasons;
    // A failed query counts as no entry; a cause such as a missing folder then surfaces when the
    // temporary file cannot be created.
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    // A symbolic link or a junction at the target's place is a reparse point.
    if (exists && (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return {false, reasons::kLink};
    if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return {false, reasons::kFolderInTheWay};
    if (exists && (attributes & FILE_ATTRIBUTE_READONLY)) return {false, reasons::kReadOnly};

    fs::path temporary;
    HANDLE file = INVALID_HANDLE_VALUE;
    DWORD error = ERROR_SUCCESS;
    // Only a name already taken is worth another try, because TemporaryName gives a new number
    // each time; other errors end the loop at once.
    for (int attempt = 0; file == INVALID_HANDLE_VALUE && attempt < 100; ++attempt) {
        temporary = TemporaryName(target);
        file = ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
        error = ::GetLastError();
        if (file == INVALID_HANDLE_VALUE && error != ERROR_FILE_EXISTS &&
            error != ERROR_ALREADY_EXISTS)
            break;
    }
    if (file == INVALID_HANDLE_VALUE) return {false, WithError(reasons::kNotCreated, error)};

    const std::size_t accepted =
        std::min(bytes.size(), options.diskRefusesAfterBytes.value_or(bytes.size()));
    // A limit in diskRefusesAfterBytes makes the save fail as on a full disk: with 25 bytes and a
    // limit of 10, 10 are written and `stored` becomes false.
    bool stored = WriteAll(file, bytes.substr(0, accepted)) && accepted == bytes.size();
    // The content must reach the disk before the file takes the target's name, or a power cut
    // could leave that name on incomplete data.
    stored = stored && ::FlushFileBuffers(file);
    // CloseHandle stands first so that it runs even after a failure; with the handle still open,
    // the deletion below would be refused.
    stored = ::CloseHandle(file) && stored;
    if (!stored) {
        ::DeleteFileW(temporary.c_str());
        return {false, reasons::kRefusedWrite};
    }
    if (options.beforeTakingTheName) options.beforeTakingTheName();
    // Fails on a read-only target that appeared meanwhile; replaces a link itself, never its
    // target; returns only once the new name is on disk.
    if (!::MoveFileExW(temporary.c_str(), target.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        // Saved first because DeleteFileW may change the last error.
        error = ::GetLastError();
        ::DeleteFileW(temporary.c_str());
        return {false, WithError(reasons::kNotPutInPlace, error) + reasons::kEarlierUnchanged};
    }
    return {true, {}};
}

}  // namespace corvantis

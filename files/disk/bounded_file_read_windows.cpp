// Reading a small file on Windows: one open, then the open handle is checked (a file on a disk,
// not a folder, not above the limit) and read, so the name is resolved only once.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>

#include "bounded_file_read.h"
#include "windows_long_paths.h"

namespace corvantis {

namespace {

class Handle {
public:
    explicit Handle(HANDLE handle) : m_handle(handle) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() {
        if (m_handle != INVALID_HANDLE_VALUE) ::CloseHandle(m_handle);
    }
    HANDLE get() const { return m_handle; }

private:
    HANDLE m_handle;
};

}  // namespace

BoundedFileRead ReadBoundedFile(const std::filesystem::path& path, std::size_t maxBytes,
                                const FileReadSeams& seams) {
    if (seams.beforeOpening) seams.beforeOpening();
    // Others may go on reading, writing or renaming the file meanwhile, as the game does.
    // FILE_FLAG_BACKUP_SEMANTICS opens a folder too, so that it is told apart from a refusal.
    const Handle file(::CreateFileW(WindowsPath(path).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            return {FileReadStatus::Missing, {}};
        return {FileReadStatus::Unreadable, {}};
    }
    if (seams.afterOpening) seams.afterOpening();

    // A device (NUL, CON, a serial port) or a pipe is not a file on a disk.
    if (::GetFileType(file.get()) != FILE_TYPE_DISK) return {FileReadStatus::NotAFile, {}};
    BY_HANDLE_FILE_INFORMATION opened{};
    if (!::GetFileInformationByHandle(file.get(), &opened)) return {FileReadStatus::Unreadable, {}};
    if (opened.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return {FileReadStatus::NotAFile, {}};
    const unsigned long long size =
        (static_cast<unsigned long long>(opened.nFileSizeHigh) << 32) | opened.nFileSizeLow;
    if (size > maxBytes) return {FileReadStatus::TooLarge, {}};

    // Read in pieces up to one byte past the limit rather than trust the size, which a file that
    // is being written may outgrow.
    BoundedFileRead result{FileReadStatus::Read, {}};
    result.bytes.reserve(static_cast<std::size_t>(size));
    char buffer[65536];
    while (result.bytes.size() <= maxBytes) {
        const DWORD wanted =
            static_cast<DWORD>(std::min(sizeof buffer, maxBytes + 1 - result.bytes.size()));
        DWORD got = 0;
        if (!::ReadFile(file.get(), buffer, wanted, &got, nullptr))
            return {FileReadStatus::Unreadable, {}};
        if (got == 0) break;
        result.bytes.append(buffer, got);
    }
    if (result.bytes.size() > maxBytes) return {FileReadStatus::TooLarge, {}};
    return result;
}

}  // namespace corvantis

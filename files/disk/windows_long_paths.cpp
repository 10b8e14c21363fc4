// Paths past MAX_PATH, for the Windows calls that take them only with the \\?\ prefix.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include "windows_long_paths.h"

namespace corvantis {

namespace fs = std::filesystem;

fs::path SystemPath(const fs::path& path) {
    return fs::path(WindowsPath(path));
}

std::wstring WindowsPath(const fs::path& path) {
    // CreateFileW takes at most MAX_PATH - 1 characters; a folder MAX_PATH - 12.
    constexpr std::size_t kShortEnough = MAX_PATH - 12;
    const std::wstring& text = path.native();
    // Already in that form, or a device's (\\.\).
    if (text.empty() || text.rfind(L"\\\\?\\", 0) == 0 || text.rfind(L"\\\\.\\", 0) == 0)
        return text;
    // GetFullPathNameW rather than fs::absolute, which takes \\server\share for a folder of the
    // current drive; it also resolves "." and "..", which the prefix would pass on as names.
    const DWORD size = ::GetFullPathNameW(text.c_str(), 0, nullptr, nullptr);
    if (size == 0) return text;
    std::wstring full(size, L'\0');
    const DWORD length = ::GetFullPathNameW(text.c_str(), size, full.data(), nullptr);
    if (length == 0 || length >= size) return text;
    full.resize(length);
    if (full.size() < kShortEnough) return text;
    if (full.rfind(L"\\\\", 0) == 0) return L"\\\\?\\UNC\\" + full.substr(2);  // \\server\share
    return L"\\\\?\\" + full;
}

}  // namespace corvantis

// Names on Windows: UTF-16, and a file answers to its short alias as well as to its name.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include "native_names.h"
#include "windows_long_paths.h"
#include "windows1252.h"

namespace corvantis {

namespace fs = std::filesystem;

fs::path NativeName(std::string_view windows1252) {
    const std::u16string text = DecodeWindows1252(windows1252);
    // Every Windows-1252 character fits in one UTF-16 unit, so copying unit by unit loses nothing:
    // byte 0xDC becomes the single unit 0x00DC.
    return fs::path(std::wstring(text.begin(), text.end()));
}

std::optional<std::string> NameAsWindows1252(const fs::path& name) {
    const std::wstring& text = name.native();
    return EncodeWindows1252(std::u16string(text.begin(), text.end()));
}

std::optional<fs::path> OtherNameAnswering(const fs::path& path) {
    WIN32_FIND_DATAW found{};
    // The search matches short aliases too but reports the entry's long name, which is what
    // exposes an alias. The handle is closed at once, since the first match is enough.
    const HANDLE search = ::FindFirstFileW(WindowsPath(path).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return std::nullopt;
    ::FindClose(search);
    const std::wstring asked = path.filename().native();
    const std::wstring onDisk = found.cFileName;
    // TRUE ignores case: "smith.act" finding "Smith.act" is the same name, while "JOHNSO~1.ACT"
    // finding "Johnsonville.act" is returned as another.
    if (::CompareStringOrdinal(asked.c_str(), static_cast<int>(asked.size()), onDisk.c_str(),
                               static_cast<int>(onDisk.size()), TRUE) == CSTR_EQUAL)
        return std::nullopt;
    return fs::path(onDisk);
}

}  // namespace corvantis

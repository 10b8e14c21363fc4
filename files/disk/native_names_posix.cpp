// Names on POSIX systems: UTF-8 bytes, with no aliases.
#include "native_names.h"

#include "windows1252.h"

namespace corvantis {

namespace fs = std::filesystem;

fs::path NativeName(std::string_view windows1252) {
    return fs::path(Windows1252ToUtf8(windows1252));
}

std::optional<std::string> NameAsWindows1252(const fs::path& name) {
    return Utf8ToWindows1252(name.native());
}

std::optional<fs::path> OtherNameAnswering(const fs::path&) {
    return std::nullopt;
}

}  // namespace corvantis

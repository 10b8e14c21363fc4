// Other systems take a path of any length as it is.
#include "windows_long_paths.h"

namespace corvantis {

std::filesystem::path SystemPath(const std::filesystem::path& path) {
    return path;
}

}  // namespace corvantis

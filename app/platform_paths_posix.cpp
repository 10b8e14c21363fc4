#include "platform_paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace corvantis {

const char* const kSettingsLineEnd = "\n";

namespace {

// The desktop's folder named by `variable`, else `fallback` under the home folder. A relative
// value is invalid and ignored, as the desktop's rules ask.
std::filesystem::path XdgFolder(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    if (value && *value == '/') return value;
    std::string home;
    if (const char* homeVariable = std::getenv("HOME"); homeVariable && *homeVariable) {
        home = homeVariable;
    } else if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) {
        home = entry->pw_dir;
    }
    if (home.empty()) return {};
    return std::filesystem::path(home) / fallback;
}

}  // namespace

std::filesystem::path ConfigurationFolder() {
    return XdgFolder("XDG_CONFIG_HOME", ".config");
}

std::filesystem::path DataFolder() {
    return XdgFolder("XDG_DATA_HOME", ".local/share");
}

}  // namespace corvantis

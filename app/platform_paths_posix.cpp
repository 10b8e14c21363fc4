#include "platform_paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace corvantis {

const char* const kSettingsLineEnd = "\n";

std::filesystem::path ConfigurationFolder() {
    // A relative XDG_CONFIG_HOME is invalid and ignored, as the desktop's rules ask.
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    if (configHome && *configHome == '/') return configHome;
    std::string home;
    if (const char* variable = std::getenv("HOME"); variable && *variable) {
        home = variable;
    } else if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) {
        home = entry->pw_dir;
    }
    if (home.empty()) return {};
    return std::filesystem::path(home) / ".config";
}

}  // namespace corvantis

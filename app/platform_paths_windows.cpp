#include "platform_paths.h"

#include <cstdlib>

namespace corvantis {

const char* const kSettingsLineEnd = "\r\n";

std::filesystem::path ConfigurationFolder() {
    if (const wchar_t* localAppData = _wgetenv(L"LOCALAPPDATA"); localAppData && *localAppData)
        return localAppData;
    // Older systems name only the profile folder.
    if (const wchar_t* profile = _wgetenv(L"USERPROFILE"); profile && *profile)
        return std::filesystem::path(profile) / L"AppData" / L"Local";
    return {};
}

// Data and settings share the local application data folder, as Windows programs keep them.
std::filesystem::path DataFolder() {
    return ConfigurationFolder();
}

}  // namespace corvantis

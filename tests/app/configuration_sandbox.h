#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "../files/temp_game_folder.h"

namespace corvantis::testing {

// Points the program's configuration folder (and so its settings file) at a new empty folder of
// this object's own while it lives, never at the player's own settings: XDG_CONFIG_HOME on Linux,
// LOCALAPPDATA on Windows.
class ConfigurationSandbox {
public:
#ifdef _WIN32
    static constexpr const wchar_t* kVariable = L"LOCALAPPDATA";
    ConfigurationSandbox() {
        if (const wchar_t* old = _wgetenv(kVariable)) m_old = old;
        _wputenv_s(kVariable, m_folder.path().c_str());
    }
    ~ConfigurationSandbox() {
        _wputenv_s(kVariable, m_old ? m_old->c_str() : L"");
    }
#else
    static constexpr const char* kVariable = "XDG_CONFIG_HOME";
    ConfigurationSandbox() {
        if (const char* old = std::getenv(kVariable)) m_old = old;
        setenv(kVariable, m_folder.path().c_str(), 1);
    }
    ~ConfigurationSandbox() {
        if (m_old)
            setenv(kVariable, m_old->c_str(), 1);
        else
            unsetenv(kVariable);
    }
#endif
    ConfigurationSandbox(const ConfigurationSandbox&) = delete;
    ConfigurationSandbox& operator=(const ConfigurationSandbox&) = delete;

    const std::filesystem::path& Folder() const {
        return m_folder.path();
    }

private:
    TempFolder m_folder;
    std::optional<std::filesystem::path::string_type> m_old;
};

}  // namespace corvantis::testing

#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "../files/temp_game_folder.h"

namespace corvantis::testing {

// Points one of the program's own folders at a new empty folder of this object's own while it
// lives, never at the player's own: the variable names it on Linux; on Windows both are
// LOCALAPPDATA.
class FolderVariableSandbox {
public:
#ifdef _WIN32
    explicit FolderVariableSandbox(const char*) {
        if (const wchar_t* old = _wgetenv(kVariable)) m_old = old;
        _wputenv_s(kVariable, m_folder.path().c_str());
    }
    ~FolderVariableSandbox() {
        _wputenv_s(kVariable, m_old ? m_old->c_str() : L"");
    }
    static constexpr const wchar_t* kVariable = L"LOCALAPPDATA";
#else
    explicit FolderVariableSandbox(const char* variable) : m_variable(variable) {
        if (const char* old = std::getenv(m_variable)) m_old = old;
        setenv(m_variable, m_folder.path().c_str(), 1);
    }
    ~FolderVariableSandbox() {
        if (m_old)
            setenv(m_variable, m_old->c_str(), 1);
        else
            unsetenv(m_variable);
    }
#endif
    FolderVariableSandbox(const FolderVariableSandbox&) = delete;
    FolderVariableSandbox& operator=(const FolderVariableSandbox&) = delete;

    const std::filesystem::path& Folder() const {
        return m_folder.path();
    }

private:
#ifndef _WIN32
    const char* m_variable;
#endif
    TempFolder m_folder;
    std::optional<std::filesystem::path::string_type> m_old;
};

// The configuration folder, and so the settings file: XDG_CONFIG_HOME on Linux.
class ConfigurationSandbox : public FolderVariableSandbox {
public:
#ifndef _WIN32
    static constexpr const char* kVariable = "XDG_CONFIG_HOME";
#endif
    ConfigurationSandbox() : FolderVariableSandbox("XDG_CONFIG_HOME") {}
};

// The data folder, where replaced operatives are kept: XDG_DATA_HOME on Linux.
class DataSandbox : public FolderVariableSandbox {
public:
    DataSandbox() : FolderVariableSandbox("XDG_DATA_HOME") {}
};

}  // namespace corvantis::testing

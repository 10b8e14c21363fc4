#include "game_places.h"

#include <windows.h>

#include <cstdlib>
#include <string>

namespace corvantis {

namespace fs = std::filesystem;

namespace {

fs::path EnvironmentFolder(const wchar_t* name) {
    const wchar_t* value = _wgetenv(name);
    if (!value || !*value) return {};
    return value;
}

// A text value of the registry; empty when it is not there.
std::wstring RegistryText(HKEY root, const wchar_t* key, const wchar_t* value) {
    DWORD size = 0;
    if (RegGetValueW(root, key, value, RRF_RT_REG_SZ, nullptr, nullptr, &size) != ERROR_SUCCESS ||
        size < sizeof(wchar_t))
        return {};
    std::wstring text(size / sizeof(wchar_t), L'\0');
    if (RegGetValueW(root, key, value, RRF_RT_REG_SZ, nullptr, text.data(), &size) !=
        ERROR_SUCCESS)
        return {};
    text.resize(wcsnlen(text.c_str(), text.size()));
    return text;
}

// The folders of the games GOG's installer registered: one key per game, its folder in "path".
void AddGogFolders(const wchar_t* key, std::vector<fs::path>& folders) {
    HKEY games = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, key, 0, KEY_READ, &games) != ERROR_SUCCESS) return;
    // A few hundred games at most: anything beyond is not read.
    for (DWORD index = 0; index < 1000; ++index) {
        wchar_t name[256];
        DWORD length = 256;
        if (RegEnumKeyExW(games, index, name, &length, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS)
            break;
        const std::wstring path = RegistryText(games, name, L"path");
        if (!path.empty()) folders.emplace_back(path);
    }
    RegCloseKey(games);
}

}  // namespace

std::vector<FoundGame> FindInstalledGames(const SearchLimits& limits) {
    WindowsGamePlaces places;
    for (const wchar_t* name : {L"ProgramFiles", L"ProgramFiles(x86)", L"ProgramW6432"}) {
        const fs::path folder = EnvironmentFolder(name);
        if (!folder.empty()) places.programFiles.push_back(folder);
    }
    // "C:" alone names the working folder on that drive; its top folder is "C:\".
    std::wstring systemDrive = EnvironmentFolder(L"SystemDrive").native();
    if (systemDrive.empty()) systemDrive = L"C:";
    if (systemDrive.back() != L'\\') systemDrive += L'\\';
    places.driveRoots.emplace_back(systemDrive);
    for (const std::wstring& steam :
         {RegistryText(HKEY_CURRENT_USER, L"Software\\Valve\\Steam", L"SteamPath"),
          RegistryText(HKEY_LOCAL_MACHINE, L"SOFTWARE\\WOW6432Node\\Valve\\Steam", L"InstallPath"),
          RegistryText(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Valve\\Steam", L"InstallPath")})
        if (!steam.empty()) places.steamFolders.push_back(fs::path(steam).make_preferred());
    AddGogFolders(L"SOFTWARE\\WOW6432Node\\GOG.com\\Games", places.gogFolders);
    AddGogFolders(L"SOFTWARE\\GOG.com\\Games", places.gogFolders);
    return FindGamesOnWindows(places, limits);
}

}  // namespace corvantis

#pragma once

#include <filesystem>

namespace corvantis {

// The folder where programs keep their users' settings, one file per system: on Linux
// $XDG_CONFIG_HOME, else ~/.config; on Windows %LOCALAPPDATA%. Empty when the system names none.
// Tests point it elsewhere by setting that variable.
std::filesystem::path ConfigurationFolder();

// The folder where programs keep their users' data files, one file per system: on Linux
// $XDG_DATA_HOME, else ~/.local/share; on Windows %LOCALAPPDATA%. Empty when the system names
// none. Tests point it elsewhere by setting that variable.
std::filesystem::path DataFolder();

// The line end of text files the program writes for the player (settings): the system's own.
extern const char* const kSettingsLineEnd;

}  // namespace corvantis

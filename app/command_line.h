#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace corvantis {

// What the command line `corvantis-character-creator [options] [GAME_FOLDER]` asks for. Texts
// are UTF-8.
struct CommandLine {
    // Set when the program ends at once (--help, --version, a usage error, a folder that is not
    // there), with this exit status, after printing `standardOutput` and `standardError`.
    std::optional<int> exitStatus;
    std::string standardOutput;
    std::string standardError;
    // The game folder given, made absolute; it exists and is a folder.
    std::optional<std::filesystem::path> gameFolder;
    // Printed to the standard error when the program goes on: the game folder given lacks some of
    // the data folders.
    std::string warning;
};

// Exit status for a command line the program cannot use.
inline constexpr int kUsageExitStatus = 2;

// Reads `arguments` (UTF-8, the program's own name first, as the system passes it). Needs no
// window system. A relative folder is taken from the working folder.
//  - `-h`/`--help` prints the help, `-v`/`--version` the version; both end with status 0.
//  - Short options may be run together (`-hv`); `--` ends the options; a lone `-` is a folder.
//  - An unknown option, a value given to an option (`--help=1`) or more than one folder is a
//    usage error: a line that names the problem, the usage line and where to find help.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The text --help prints.
std::string HelpText();

// The text --version prints: the program's name and version, one line.
std::string VersionText();

}  // namespace corvantis

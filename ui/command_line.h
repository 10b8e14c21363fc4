#pragma once

#include <QString>
#include <QStringList>

#include <filesystem>
#include <optional>

namespace corvantis {

// What the command line `corvantis-character-creator [GAME_FOLDER]` asks for.
struct CommandLine {
    // Set when the program ends at once (--help, --version, a usage error, a folder that is not
    // there), with this exit status, after printing `standardOutput` and `standardError`.
    std::optional<int> exitStatus;
    QString standardOutput;
    QString standardError;
    // The game folder given, made absolute; it exists and is a folder.
    std::optional<std::filesystem::path> gameFolder;
    // Printed to the standard error when the program goes on: the game folder given lacks some of
    // the data folders.
    QString warning;
};

// Exit status for a command line the program cannot use.
inline constexpr int kUsageExitStatus = 2;

// Reads `arguments` (the program's own name first, as the system passes it). Needs no display
// and no application object. A relative folder is taken from the working folder.
CommandLine ParseCommandLine(const QStringList& arguments);

}  // namespace corvantis

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game_places.h"
#include "timed_game_search.h"

namespace corvantis {

// An option of the window toolkit (Qt's -style, -platform...), which the toolkit reads itself:
// the command line accepts it and leaves it to the toolkit. Named without its dash; given with
// one or two.
struct ToolkitOption {
    std::string name;
    bool valueFollows = false;      // takes the next argument as its value: -style Fusion
    bool valueAfterEquals = false;  // takes a value joined by '=': -style=Fusion
};

// The toolkit's options and its name, for the help ("Qt"); none where the window reads none.
struct ToolkitOptions {
    std::string toolkitName;
    std::vector<ToolkitOption> options;
};

// One toolkit option as given: its name without dashes and its value (empty for none).
struct ToolkitArgument {
    std::string name;
    std::string value;
};

// What the command line `corvantis-character-creator [options] [GAME_FOLDER | ACTOR_FILE]` asks
// for. Texts are UTF-8.
struct CommandLine {
    // Set when the program ends at once (--help, --version, a usage error, a folder that is not
    // there), with this exit status, after printing `standardOutput` and `standardError`.
    std::optional<int> exitStatus;
    std::string standardOutput;
    std::string standardError;
    // The same as a message box shows it instead, where that differs from the two texts (the
    // help, in paragraphs the box wraps); empty otherwise.
    std::string boxText;
    // The game folder given, made absolute; it exists and is a folder. For an actor file given,
    // the game folder whose data/actor folder holds it.
    std::optional<std::filesystem::path> gameFolder;
    // The actor file given, made absolute: an operative to open at start, as File > Open
    // Operative... opens it. It is in `gameFolder`'s actor folder and its name is an actor
    // file's.
    std::optional<std::filesystem::path> operativeFile;
    // The toolkit's options given, in order, also when the program ends at once; the toolkit
    // reads them from the arguments itself.
    std::vector<ToolkitArgument> toolkitArguments;
    // --find-game: search this computer for the game's installations, print them and end (with
    // FindGameReport's status), without a window.
    bool findGame = false;
    // --null with --find-game: the listing's fields end with NUL bytes (ListingForm).
    bool nulSeparated = false;
    // Printed to the standard error when the program goes on: the game folder given lacks some of
    // the data folders.
    std::string warning;
};

// Exit status for a command line the program cannot use.
inline constexpr int kUsageExitStatus = 2;

// Reads `arguments` (UTF-8, the program's own name first, as the system passes it). Needs no
// window system. A relative folder or file is taken from the working folder.
//  - `-h`/`--help` (and `/?` on Windows) prints the help, `-v`/`--version` the version; both
//    end with status 0.
//  - `--find-game` sets `findGame`; it takes no folder or file. `--null` goes with it only.
//  - Short options may be run together (`-hv`); `--` ends the options; a lone `-` is a folder.
//  - `toolkit`'s options are set aside in `toolkitArguments`, with their values; one whose
//    value is missing, or given in a form the toolkit does not read, is a usage error.
//  - An unknown option, a value given to an option (`--help=1`) or more than one folder or file
//    is a usage error: a line that names the problem, the usage line and where to find help.
//  - The one argument may be a game folder or an operative's actor file (.act) in a game's
//    data/actor folder (in any letter case); any other file is refused.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments,
                             const ToolkitOptions& toolkit = {});

// What --find-game prints for the installations found, and its exit status: each folder and its
// place in `form` (FoundGamesListing), status 0; status 1 when none was found. When the search
// did not end in its time (not `complete`), the standard error says so.
struct FindGameReport {
    std::string standardOutput;
    std::string standardError;
    int exitStatus = 0;
};
FindGameReport ReportFoundGames(const std::vector<FoundGame>& found,
                                ListingForm form = ListingForm::Lines, bool complete = true);

// --find-game from start to end, for both windows' start-up: runs `search` with `limits` on a
// thread of its own and waits for it no longer than its time and a second (FindGamesWithin), so
// the program prints and ends in that time even when a system call of the search never returns;
// then reports what was found by then, in the form `commandLine` asks for. The caller prints the
// report and ends the program (the search, if still stuck, is left behind).
FindGameReport RunFindGame(const CommandLine& commandLine, const SearchLimits& limits = {},
                           const SearchFunction& search = FindInstalledGames);

// The text --help prints, for a terminal: the names in a column, what each does beside them, in
// 79 columns. It names this system's places in its path style, and mentions the toolkit's
// options when there are any.
std::string HelpText(const ToolkitOptions& toolkit = {});

// The same words for a message box, which wraps lines to its own width: one paragraph a line, a
// blank line between, each option's names on a line above what it does.
std::string HelpBoxText(const ToolkitOptions& toolkit = {});

// The text --version prints: the program's name and version, one line.
std::string VersionText();

}  // namespace corvantis

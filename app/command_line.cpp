/*
 * Turns the program's arguments into a CommandLine that says whether to end at once, search for
 * the game or go on with a folder or operative. ParseCommandLine works in two steps:
 * ParseArguments sorts the arguments without touching the disk, then JudgeArguments decides what
 * they mean and checks the path given. Problems come back as an exit status with a text; nothing
 * is printed here. The help is written once, in HelpContents, and laid out separately for a
 * terminal and a message box. RunFindGame is the later step for a result whose `findGame` is set.
 */
#include "command_line.h"

#include <algorithm>
#include <system_error>

#include "command_line_system.h"
#include "game_folder_contents.h"
#include "game_folder_rule.h"
#include "game_places.h"
#include "open_operative_rules.h"
#include "path_display.h"
#include "program_identity.h"
#include "timed_game_search.h"
#include "windows_long_paths.h"

namespace corvantis {

namespace fs = std::filesystem;

namespace {

std::string UsageLine() {
    return std::string("Usage: ") + kProgramName + " [options] [GAME_FOLDER | ACTOR_FILE]";
}

// For arguments that are wrong in form: the problem is followed by the usage line and a pointer to
// the help. Setting `exitStatus` is what makes the result end the program.
CommandLine UsageError(const std::string& problem) {
    CommandLine result;
    result.exitStatus = kUsageExitStatus;
    result.standardError = std::string(kProgramName) + ": " + problem + "\n" + UsageLine() +
                           "\nTry '" + kProgramName + " --help' for more.\n";
    return result;
}

// For an argument that was understood but names something that cannot be used. The status is the
// same as for a usage error, but the usage line is left out.
CommandLine FolderError(const std::string& problem) {
    CommandLine result;
    result.exitStatus = kUsageExitStatus;
    result.standardError = std::string(kProgramName) + ": " + problem + "\n";
    return result;
}

// The options by every name they answer to.
enum class Option { Help, Version, FindGame, Null };

// Names match exactly, in lower case only. Long and short options share this lookup, so `--h`
// works like `-h`; a run of short options looks up one character at a time and so can match only
// "h" and "v".
std::optional<Option> FindOption(const std::string& name) {
    if (name == "h" || name == "help") return Option::Help;
    if (name == "v" || name == "version") return Option::Version;
    if (name == "find-game") return Option::FindGame;
    if (name == "null") return Option::Null;
    return std::nullopt;
}

// The length of the UTF-8 character that starts with `lead`; a stray byte counts as one.
std::size_t CharacterLength(unsigned char lead) {
    // The ranges are the lead bytes valid in UTF-8. For example, 0xC3 gives 2, while 0x80 to 0xC1
    // and 0xF5 upwards cannot start a character and fall through to 1.
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    return 1;
}

// Whether `name` is `lowerCase` in any letter case: the game comes from Windows.
bool SameNameInAnyCase(const std::string& name, std::string_view lowerCase) {
    if (name.size() != lowerCase.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        // Only A to Z are folded, and only in `name`; `lowerCase` must already be in lower case.
        // "ACTOR" matches "actor", and bytes outside ASCII have to be identical.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lowerCase[i]) return false;
    }
    return true;
}

// What the arguments say, before any folder is looked at.
struct ParsedArguments {
    // In the order given, repeats included; JudgeArguments only asks whether an option is present.
    std::vector<Option> options;
    std::vector<std::string> unknownOptions;
    // Also holds the message for a toolkit option that lacks its value. When not empty, it
    // outranks everything else in JudgeArguments.
    std::string valueError;  // an option that takes no value was given one
    // Every argument that is not an option, so actor files as well as folders; nothing here has
    // been checked yet.
    std::vector<std::string> folders;
    std::vector<ToolkitArgument> toolkitArguments;
};

// The toolkit option `argument` names (-name, --name, -name=value), if any.
const ToolkitOption* FindToolkitOption(const std::string& argument,
                                       const ToolkitOptions& toolkit) {
    // The caller has made sure that the argument starts with '-' and has at least two characters.
    // For "--style=Fusion", `dashes` is 2 and `equals` is 7, so the name is the 5 characters
    // "style"; "-style=Fusion" gives the same name from 1 and 6.
    const std::size_t dashes = argument.compare(0, 2, "--") == 0 ? 2 : 1;
    const std::size_t equals = argument.find('=');
    const std::string name =
        argument.substr(dashes, equals == argument.npos ? argument.npos : equals - dashes);
    for (const ToolkitOption& option : toolkit.options)
        if (option.name == name) return &option;
    return nullptr;
}

ParsedArguments ParseArguments(const std::vector<std::string>& arguments,
                               const ToolkitOptions& toolkit) {
    ParsedArguments parsed;
    bool onlyFolders = false;
    // Starts at 1 to skip the program's own name; an empty list simply yields nothing.
    for (std::size_t index = 1; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        // Has to be tested before the next branch, which would take "/?" for a folder because it
        // does not start with '-'. After "--" it is one.
        if (!onlyFolders && argument == "/?" && kSlashQuestionMarkAsksForHelp) {
            parsed.options.push_back(Option::Help);
        } else if (onlyFolders || argument.size() < 2 || argument[0] != '-') {
            // Besides ordinary paths, this takes an empty argument and a lone "-", both shorter
            // than two characters, and whatever follows "--", even if it starts with a dash.
            parsed.folders.push_back(argument);
        } else if (argument == "--") {
            // The first "--" is dropped; a second one is taken as a folder, because `onlyFolders`
            // is tested earlier.
            onlyFolders = true;
        } else if (const ToolkitOption* option = FindToolkitOption(argument, toolkit)) {
            // Left in the arguments for the toolkit, which reads it itself.
            const std::size_t equals = argument.find('=');
            // Keeps the dashes as typed, so that messages quote the option the way the player
            // wrote it.
            const std::string given = argument.substr(0, equals);
            ToolkitArgument toolkitArgument{option->name, {}};
            if (equals != argument.npos) {
                if (!option->valueAfterEquals && parsed.valueError.empty())
                    parsed.valueError = "Unexpected value after '" + given + "'.";
                toolkitArgument.value = argument.substr(equals + 1);
            } else if (option->valueFollows) {
                if (index + 1 >= arguments.size()) {
                    if (parsed.valueError.empty())
                        parsed.valueError = "Option '" + given + "' needs a value.";
                } else {
                    // Moving `index` on consumes the value, so it is not read again as an option
                    // or folder. With an option whose value follows, "-style -h" gives the style
                    // "-h" and does not ask for help.
                    toolkitArgument.value = arguments[++index];
                }
            } else if (option->valueAfterEquals) {
                if (parsed.valueError.empty())
                    parsed.valueError = "Option '" + given + "' needs a value after '='.";
            }
            parsed.toolkitArguments.push_back(toolkitArgument);
        } else if (argument[1] == '-') {
            // --name or --name=value
            const std::size_t equals = argument.find('=');
            // For "--help=1", `equals` is 6 and the name is the 4 characters after the dashes,
            // "help".
            const std::string name =
                argument.substr(2, equals == argument.npos ? argument.npos : equals - 2);
            // Reached only when the toolkit has no option of this name, so a toolkit option would
            // win over one of the program's own with the same name.
            if (const std::optional<Option> option = FindOption(name)) {
                parsed.options.push_back(*option);
                if (equals != argument.npos)
                    parsed.valueError =
                        "Unexpected value after '" + argument.substr(0, equals) + "'.";
            } else {
                parsed.unknownOptions.push_back(name);
            }
        } else {
            // One or more one-letter options run together: -h, -hv. An '=' after a known one
            // ends the run and is a value given to an option that takes none.
            std::size_t pos = 1;
            std::optional<Option> last;
            while (pos < argument.size()) {
                // Steps by whole characters, so that an unknown one is quoted complete in the
                // message and not as broken bytes. The minimum keeps a character cut short at the
                // end from moving `pos` past the argument.
                const std::size_t length =
                    std::min(CharacterLength(static_cast<unsigned char>(argument[pos])),
                             argument.size() - pos);
                const std::string name = argument.substr(pos, length);
                pos += length;
                last = FindOption(name);
                // An unknown letter does not stop the run: "-hx" records Help and also the unknown
                // "x", and JudgeArguments then reports the error, not the help. "-help" is
                // likewise h followed by the unknown e, l and p.
                if (!last) {
                    parsed.unknownOptions.push_back(name);
                    continue;
                }
                parsed.options.push_back(*last);
                if (pos < argument.size() && argument[pos] == '=') break;
            }
            // For "-hv=1" the loop stops at '=' with both options recorded and `last` set to
            // Version, and the message quotes "-hv".
            if (last && argument.find('=') != argument.npos)
                parsed.valueError =
                    "Unexpected value after '" + argument.substr(0, argument.find('=')) + "'.";
        }
    }
    return parsed;
}

}  // namespace

namespace {

// One option or argument as the help explains it.
struct HelpEntry {
    std::string names;
    std::string description;
};

// The help's words, laid out by HelpText for a terminal and by HelpBoxText for a message box.
struct Help {
    std::string purpose;
    std::vector<HelpEntry> options;
    std::vector<HelpEntry> arguments;
    std::string toolkitNote;  // empty without toolkit options
};

Help HelpContents(const ToolkitOptions& toolkit) {
    const std::string actorFolder = GamePathForPlayer("data/actor");
    Help help;
    help.purpose =
        "Creates a new operative for Corvantis: fill in the character sheet and press Create "
        "Character, and the operative's three files are written into the game folder.";
    help.options = {
        {kSlashQuestionMarkAsksForHelp ? "-h, --help, /?" : "-h, --help",
         "Shows this help and ends."},
        {"-v, --version", "Shows the program's version and ends."},
        {"--find-game",
         std::string("Looks for the game's installations on this computer (") + kSearchedPlaces +
             "), prints each folder found and where, one per line with a tab between, and ends. "
             "A tab, line end or backslash in them is written \\t, \\n, \\r or \\\\ (" +
             kListedBackslashNote + ")."},
        {"--null",
         "With --find-game: each folder and each place ends with a NUL byte instead, and is "
         "written as it is."},
    };
    help.arguments = {
        {"GAME_FOLDER",
         "The game's installation folder, the one that holds its data folder; the characters' "
         "files go into " +
             actorFolder + ", " + GamePathForPlayer("data/text/bios/english") + " and " +
             GamePathForPlayer("data/text/profile/english") +
             " under it. Without it: the working folder when it holds a data folder, else the "
             "folder last chosen with File > Game Folder..., else the working folder."},
        {"ACTOR_FILE",
         "An operative's actor file (.act) in a game's " + actorFolder +
             " folder: the sheet opens filled with that operative, as File > Open Operative... "
             "fills it, and that game is the game folder."},
    };
    if (!toolkit.options.empty())
        help.toolkitNote = toolkit.toolkitName +
                           "'s standard options (such as -style and -platform) are also accepted.";
    return help;
}

// The words of `text`, split at blanks; a menu item ("File > Game Folder...", up to the word with
// the dots) stays one, so that no line break falls inside it.
std::vector<std::string> UnbrokenWords(const std::string& text) {
    std::vector<std::string> words;
    bool inMenuItem = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Without a further blank, `end` is the text's size, and `pos` then goes one past it,
        // which ends the loop. Blanks in a row give empty words, which are skipped.
        const std::size_t end = std::min(text.find(' ', pos), text.size());
        const std::string word = text.substr(pos, end - pos);
        pos = end + 1;
        if (word.empty()) continue;
        // "File > Game Folder..., else" becomes "File > Game Folder...," and "else": the ">" joins
        // the word before it, and joining goes on until a word contains the dots. A text with a
        // lone ">" and no dots after it would therefore turn into one unbreakable word up to its
        // end.
        if (inMenuItem || (word == ">" && !words.empty())) {
            words.back() += ' ' + word;
            inMenuItem = word.find("...") == std::string::npos;
        } else {
            words.push_back(word);
        }
    }
    return words;
}

// `text` in lines of at most `width` columns where its words allow, broken at blanks; the first
// line starts with `first`, the others with `rest`.
std::string Wrapped(const std::string& text, const std::string& first, const std::string& rest,
                    std::size_t width) {
    std::string lines;
    std::string line = first;
    bool lineHasWord = false;
    for (const std::string& word : UnbrokenWords(text)) {
        // The 1 is the blank before the word. At a width of 79, a line of 70 still takes a word of
        // 8 but not one of 9. A line without a word takes the next one whatever its length, so a
        // long path may stick out but no line is left without text.
        if (lineHasWord && line.size() + 1 + word.size() > width) {
            lines += line + '\n';
            line = rest;
            lineHasWord = false;
        }
        line += (lineHasWord ? " " : "") + word;
        lineHasWord = true;
    }
    return lines + line + '\n';
}

// The terminal's columns the help fits in.
constexpr std::size_t kHelpWidth = 79;

}  // namespace

std::string HelpText(const ToolkitOptions& toolkit) {
    // The names in a column, the descriptions beside them, wrapped to the terminal's width.
    const Help help = HelpContents(toolkit);
    // Measured over both lists, so that options and arguments share one column. Where "/?" is
    // offered the longest entry is "-h, --help, /?" with 14 characters, which puts the
    // descriptions at column 18, counted from 0; elsewhere "-v, --version" with 13 gives 17.
    std::size_t namesWidth = 0;
    for (const auto* entries : {&help.options, &help.arguments})
        for (const HelpEntry& entry : *entries)
            namesWidth = std::max(namesWidth, entry.names.size());
    const std::string indent(2 + namesWidth + 2, ' ');
    auto entries = [&](const std::vector<HelpEntry>& list) {
        std::string text;
        for (const HelpEntry& entry : list) {
            const std::string names = "  " + entry.names;
            // The padding cannot go below two blanks, because `indent` is computed from the
            // longest name; the subtraction of unsigned sizes relies on that.
            text +=
                Wrapped(entry.description, names + std::string(indent.size() - names.size(), ' '),
                        indent, kHelpWidth);
        }
        return text;
    };
    // Wrapped ends its text with a line end, so the one in front of each heading makes a blank
    // line.
    std::string text = UsageLine() + '\n' + Wrapped(help.purpose, {}, {}, kHelpWidth) +
                       "\nOptions:\n" + entries(help.options) + "\nArguments:\n" +
                       entries(help.arguments);
    if (!help.toolkitNote.empty()) text += '\n' + Wrapped(help.toolkitNote, {}, {}, kHelpWidth);
    return text;
}

std::string HelpBoxText(const ToolkitOptions& toolkit) {
    // A paragraph a line, which the box wraps to its own width; each name above what it does.
    const Help help = HelpContents(toolkit);
    std::string text = UsageLine() + "\n\n" + help.purpose + "\n\nOptions:";
    for (const HelpEntry& entry : help.options)
        text += "\n\n" + entry.names + '\n' + entry.description;
    text += "\n\nArguments:";
    for (const HelpEntry& entry : help.arguments)
        text += "\n\n" + entry.names + '\n' + entry.description;
    if (!help.toolkitNote.empty()) text += "\n\n" + help.toolkitNote;
    return text + '\n';
}

std::string VersionText() {
    return std::string(kProgramName) + " " + kProgramVersion + "\n";
}

namespace {

// What the arguments ask for, or why the program ends at once.
CommandLine JudgeArguments(const ParsedArguments& parsed, const ToolkitOptions& toolkit) {
    // Errors in the options come before any option is acted on, so "--help --nonsense" is a usage
    // error and does not show the help.
    if (!parsed.valueError.empty()) return UsageError(parsed.valueError);
    if (parsed.unknownOptions.size() == 1)
        return UsageError("Unknown option '" + parsed.unknownOptions.front() + "'.");
    if (parsed.unknownOptions.size() > 1) {
        std::string names;
        for (const std::string& name : parsed.unknownOptions)
            names += (names.empty() ? "" : ", ") + name;
        return UsageError("Unknown options: " + names + ".");
    }
    auto isSet = [&](Option option) {
        return std::find(parsed.options.begin(), parsed.options.end(), option) !=
               parsed.options.end();
    };
    // The order of these tests decides between options given together: "-hv" shows the help only.
    // Help and version also return before a path is looked at, so a folder that does not exist
    // does not matter to them.
    if (isSet(Option::Help)) {
        CommandLine result;
        result.exitStatus = 0;
        result.standardOutput = HelpText(toolkit);
        result.boxText = HelpBoxText(toolkit);
        return result;
    }
    if (isSet(Option::Version)) {
        CommandLine result;
        result.exitStatus = 0;
        result.standardOutput = VersionText();
        return result;
    }
    if (isSet(Option::FindGame)) {
        if (!parsed.folders.empty())
            return UsageError("--find-game takes no game folder or actor file.");
        CommandLine result;
        result.findGame = true;
        result.nulSeparated = isSet(Option::Null);
        return result;
    }
    // Tested after the options above, so --null beside --help or --version is passed over without
    // an error.
    if (isSet(Option::Null)) return UsageError("--null goes with --find-game only.");
    if (parsed.folders.size() > 1)
        return UsageError("only one game folder or actor file can be given, not " +
                          std::to_string(parsed.folders.size()) + ".");

    // From here on, a result without `exitStatus` means that the program goes on. With no path
    // given it is returned untouched, and `gameFolder` stays unset for the caller to settle.
    CommandLine result;
    if (parsed.folders.empty()) return result;
    const std::string& given = parsed.folders.front();
    std::error_code error;
    const fs::path folder = given.empty() ? fs::path() : PathFromPlayerText(given);
    // The overload with `error` reports a failure without throwing. A status that could not be
    // determined does not count as existing, so such a path gets the "does not exist" message too.
    const fs::file_status status = fs::status(SystemPath(folder), error);
    // With nothing on the disk to examine, the name alone decides whether the message speaks of an
    // actor file or a folder.
    if (!given.empty() && !fs::exists(status) && IsActorFileName(given))
        return FolderError("the actor file \"" + given + "\" does not exist.");
    if (given.empty() || !fs::exists(status))
        return FolderError("the game folder \"" + given + "\" does not exist.");
    fs::path absolute;
    if (fs::is_directory(status)) {
        // Resolves links and dots to the real folder. If that fails, the path is only completed
        // from the working folder.
        absolute = fs::canonical(folder, error);
        if (error) absolute = fs::absolute(folder, error);
    } else {
        // Taken as File > Open Operative takes a chosen file: by the folders its path names.
        absolute = OperativeFilePath(folder);
        if (!IsActorFileName(absolute.filename().u8string()))
            return FolderError("\"" + given +
                               "\" is neither a folder nor an actor file (.act); give the game's "
                               "folder or an operative's actor file.");
        // The two folders above the file are checked by name: for "games/x/DATA/ACTOR/A.ACT" they
        // are "ACTOR" and "DATA", which pass in any letter case.
        const fs::path actorFolder = absolute.parent_path();
        const fs::path dataFolder = actorFolder.parent_path();
        if (!SameNameInAnyCase(actorFolder.filename().u8string(), "actor") ||
            !SameNameInAnyCase(dataFolder.filename().u8string(), "data"))
            return FolderError("the actor file \"" + given + "\" is not in a game's " +
                               GamePathForPlayer("data/actor") +
                               " folder; operatives are opened from there only.");
        const OperativeChoice choice =
            CheckChosenOperative(OperativeGameFolder(absolute), absolute);
        // An empty `refusal` means the operative was accepted; otherwise it is the reason, quoted
        // to the player.
        if (!choice.refusal.empty())
            return FolderError("the operative \"" + given + "\" cannot be opened: " +
                               choice.refusal);
        // The file must be stored before the next line replaces `absolute` with its game folder,
        // which the code after the branches expects to find there.
        result.operativeFile = absolute;
        absolute = OperativeGameFolder(absolute);
    }
    result.gameFolder = absolute;

    // Still accepted, as the game folder chosen from the menu is; the player hears of it now
    // rather than at the first Create Character.
    const std::vector<std::string> missing = MissingDataFolders(absolute);
    // Only `warning` is filled in, and `exitStatus` stays unset, so the start-up continues.
    if (!missing.empty()) {
        result.warning = std::string(kProgramName) + ": warning: the game folder " +
                         PathForPlayer(absolute) + " has no " + JoinFolderNames(missing) +
                         "; characters cannot be written there completely.\n";
    }
    return result;
}

}  // namespace

FindGameReport ReportFoundGames(const std::vector<FoundGame>& found, ListingForm form,
                                bool complete) {
    FindGameReport report;
    report.standardOutput = FoundGamesListing(found, form);
    if (!complete) {
        report.standardError = std::string(kProgramName) +
                               ": the search did not end in its time; the folders listed are "
                               "those found until then.\n";
    }
    // An empty result gives status 1 whether or not the search was complete; one cut short that
    // found something keeps status 0. The text is appended because the message about the time may
    // already be there, and then both lines are printed.
    if (found.empty()) {
        report.exitStatus = 1;
        report.standardError += std::string(kProgramName) +
                               ": no installation of the game was found; choose its folder with "
                               "File > Game Folder... or give it on the command line.\n";
    }
    return report;
}

FindGameReport RunFindGame(const CommandLine& commandLine, const SearchLimits& limits,
                           const SearchFunction& search) {
    // A search cut short still returns the games found so far, and `complete` carries that fact
    // into the report.
    const GamesFound found = FindGamesWithin(limits, SearchDeadline(limits), search);
    return ReportFoundGames(found.games,
                            commandLine.nulSeparated ? ListingForm::NulSeparated
                                                     : ListingForm::Lines,
                            found.complete);
}

CommandLine ParseCommandLine(const std::vector<std::string>& arguments,
                             const ToolkitOptions& toolkit) {
    const ParsedArguments parsed = ParseArguments(arguments, toolkit);
    CommandLine result = JudgeArguments(parsed, toolkit);
    // JudgeArguments starts a new CommandLine on each of its return paths and leaves this list
    // empty. Filling it here once covers errors, help and normal starts alike.
    result.toolkitArguments = parsed.toolkitArguments;
    return result;
}

}  // namespace corvantis

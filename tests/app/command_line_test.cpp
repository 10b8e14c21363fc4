/*
 * Tests the command line from its raw arguments to the text and exit status that come out. The
 * fixture makes a scratch tree the working folder, so relative arguments have known targets, and
 * the tests compare the fields of the CommandLine that parsing returns. An unset exit status means
 * the program goes on; help, version and usage errors set one. The later tests turn lists of found
 * games into reports and, outside Windows, run the search itself with a pipe in the home folder.
 * The working folder and HOME belong to the whole process, so these tests must not run in parallel
 * threads.
 */
#include "command_line.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../files/temp_game_folder.h"
#include "open_operative_rules.h"
#include "path_display.h"
#include "program_identity.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace corvantis {
namespace {

namespace fs = std::filesystem;

// An empty part is found in any text, so the tables below check their empty columns with EXPECT_EQ
// instead.
bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A scratch folder holding a game folder with its data folders, one without, and a plain file;
// the working folder is the scratch folder while it lives.
class CommandLineFolders : public ::testing::Test {
protected:
    // The game folder has the three data folders whose absence causes a warning, empty has none of
    // them, and -dash has a name that reads as options unless -- stands before it. The old working
    // folder is stored before the change, so that TearDown can go back to it.
    void SetUp() override {
        for (const char* folder : {"game/data/actor", "game/data/text/bios/english",
                                   "game/data/text/profile/english", "empty", "-dash"})
            fs::create_directories(Root() / folder);
        testing::WriteBytes(Root() / "file.txt", "");
        m_previous = fs::current_path();
        fs::current_path(Root());
    }
    // GoogleTest runs TearDown before it destroys the fixture, so the process has already left the
    // scratch folder when m_scratch is destroyed.
    void TearDown() override { fs::current_path(m_previous); }

    // canonical resolves links on the way to the temporary folder. Without it, an expected path
    // could lead to the same folder as the program's absolute path and still differ from it as
    // text.
    fs::path Root() const { return fs::canonical(m_scratch.path()); }
    std::string Path(const char* name) const { return PathForPlayer(Root() / name); }

    // Puts a full program path in front, since ParseCommandLine takes the arguments as main gets
    // them, with the program first. The list is taken by value, so the insertion leaves a caller's
    // row unchanged. No toolkit options are passed, which makes -platform an unknown option here.
    static CommandLine Parse(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "/usr/local/bin/corvantis-character-creator");
        return ParseCommandLine(arguments);
    }

    testing::TempFolder m_scratch;
    fs::path m_previous;
};

// A folder that does not exist is a usage error, but one that lacks the data folders is accepted,
// with a warning and no exit status. A request for help wins over a folder named beside it: the
// row for game and --help expects no folder. The text columns hold fragments; the tests that
// follow compare whole messages.
TEST_F(CommandLineFolders, ArgumentsGiveTheFolderOrAnExitStatusAndWhatToPrint) {
    const std::string version =
        std::string("corvantis-character-creator ") + kProgramVersion + "\n";
    const struct Row {
        std::vector<std::string> arguments;  // after the program's name
        const char* folder;                  // under the scratch folder; nullptr: none
        // nullopt: the command line does not end the program. The literal 2 in the rows is the
        // number behind kUsageExitStatus, which the next test expects for the same --bogus.
        std::optional<int> exitStatus;
        std::string inOutput;  // contained in the standard output (empty: the output is empty)
        std::string inError;   // contained in the standard error (empty: nothing printed there)
        std::string inWarning;
    } rows[] = {
        {{}, nullptr, std::nullopt, "", "", ""},
        {{Path("game")}, "game", std::nullopt, "", "", ""},
        {{"game"}, "game", std::nullopt, "", "", ""},  // relative to the working folder
        {{"./game/../game/"}, "game", std::nullopt, "", "", ""},
        {{"--", "-dash"},
         "-dash",
         std::nullopt,
         "",
         "",
         "has no " + GamePathForPlayer("data/actor")},
        {{"empty"},
         "empty",
         std::nullopt,
         "",
         "",
         GamePathForPlayer(
             "has no data/actor, data/text/bios/english and data/text/profile/english")},
        {{"--help"},
         nullptr,
         0,
         "Usage: corvantis-character-creator [options] [GAME_FOLDER | ACTOR_FILE]",
         "",
         ""},
        {{"-h"}, nullptr, 0, "GAME_FOLDER", "", ""},
        {{"game", "--help"}, nullptr, 0, "--version", "", ""},
        {{"--version"}, nullptr, 0, version, "", ""},
        {{"-v"}, nullptr, 0, version, "", ""},
        {{"--bogus"}, nullptr, 2, "", "Unknown option 'bogus'", ""},
        {{"-platform", "xcb"}, nullptr, 2, "", "Unknown option", ""},
        {{"game", "empty"}, nullptr, 2, "", "only one game folder or actor file", ""},
        {{"no-such-folder"}, nullptr, 2, "", "\"no-such-folder\" does not exist", ""},
        {{""}, nullptr, 2, "", "does not exist", ""},
        {{"file.txt"}, nullptr, 2, "", "\"file.txt\" is neither a folder nor an actor file", ""},
    };
    for (const Row& row : rows) {
        // The brackets keep an empty argument visible: a row with one empty argument traces as [],
        // a row without arguments as nothing.
        std::string trace;
        for (const std::string& argument : row.arguments) trace += "[" + argument + "]";
        SCOPED_TRACE(trace);
        const CommandLine result = Parse(row.arguments);
        EXPECT_EQ(result.exitStatus, row.exitStatus);
        if (row.folder) {
            // ASSERT leaves the test on failure, so the dereferences below are reached only when
            // there is a folder.
            ASSERT_TRUE(result.gameFolder.has_value());
            // Paths compare part by part, and game/ with its trailing slash differs from game. The
            // row with ./game/../game/ thus also checks that the folder comes back without dots
            // and without the slash.
            EXPECT_EQ(*result.gameFolder, Root() / row.folder);
            EXPECT_TRUE(result.gameFolder->is_absolute());
        } else {
            EXPECT_FALSE(result.gameFolder.has_value());
        }
        if (row.inOutput.empty())
            EXPECT_EQ(result.standardOutput, "");
        else
            EXPECT_TRUE(Contains(result.standardOutput, row.inOutput)) << result.standardOutput;
        if (row.inError.empty()) {
            EXPECT_EQ(result.standardError, "");
        } else {
            EXPECT_TRUE(Contains(result.standardError, row.inError)) << result.standardError;
            // Every error names the program, and ends its line.
            EXPECT_EQ(result.standardError.rfind("corvantis-character-creator: ", 0), 0u);
            EXPECT_EQ(result.standardError.back(), '\n');
        }
        if (row.inWarning.empty())
            EXPECT_EQ(result.warning, "");
        else
            EXPECT_TRUE(Contains(result.warning, row.inWarning)) << result.warning;
    }
}

// The words of earlier versions, to the byte: scripts and players' notes may rely on them.
TEST_F(CommandLineFolders, UsageErrorsReadWordForWordAsBefore) {
    // Follows the errors about the form of the command line, such as unknown options or too many
    // folders. A name that leads to no usable folder or actor file gets its own line only. The
    // leading newline ends the line of the error itself.
    const std::string usage =
        "\nUsage: corvantis-character-creator [options] [GAME_FOLDER | ACTOR_FILE]\n"
        "Try 'corvantis-character-creator --help' for more.\n";
    // After a single dash each character is an option of its own, so -help complains of e, l and p
    // but not of the known h. An unknown long option is named without its value: --bogus=1 gives
    // 'bogus'. In -hx=1 the unknown x stands before the equals sign, so x, = and 1 are all listed;
    // in -xh=1 the known h stands there, and the unexpected value is reported instead. The two
    // bytes C3 A9 are one UTF-8 character and must be reported as one.
    const struct {
        std::vector<std::string> arguments;
        std::string standardError;
    } rows[] = {
        {{"--bogus"}, "corvantis-character-creator: Unknown option 'bogus'." + usage},
        {{"--bogus=1"}, "corvantis-character-creator: Unknown option 'bogus'." + usage},
        {{"-x"}, "corvantis-character-creator: Unknown option 'x'." + usage},
        {{"-platform", "xcb"},
         "corvantis-character-creator: Unknown options: p, l, a, t, f, o, r, m." + usage},
        {{"-help"}, "corvantis-character-creator: Unknown options: e, l, p." + usage},
        {{"--bogus", "-x"}, "corvantis-character-creator: Unknown options: bogus, x." + usage},
        {{"--help", "--bogus"}, "corvantis-character-creator: Unknown option 'bogus'." + usage},
        {{"-hx"}, "corvantis-character-creator: Unknown option 'x'." + usage},
        {{"-hx=1"}, "corvantis-character-creator: Unknown options: x, =, 1." + usage},
        {{"--=a"}, "corvantis-character-creator: Unknown option ''." + usage},
        {{"-\xC3\xA9"}, "corvantis-character-creator: Unknown option '\xC3\xA9'." + usage},
        {{"--help=3"}, "corvantis-character-creator: Unexpected value after '--help'." + usage},
        {{"--version=3"},
         "corvantis-character-creator: Unexpected value after '--version'." + usage},
        {{"-h="}, "corvantis-character-creator: Unexpected value after '-h'." + usage},
        {{"-xh=1"}, "corvantis-character-creator: Unexpected value after '-xh'." + usage},
        {{"a", "b"},
         "corvantis-character-creator: only one game folder or actor file can be given, not 2." + usage},
        {{"a", "b", "c"},
         "corvantis-character-creator: only one game folder or actor file can be given, not 3." + usage},
        {{"no-such"}, "corvantis-character-creator: the game folder \"no-such\" does not exist.\n"},
        {{"-"}, "corvantis-character-creator: the game folder \"-\" does not exist.\n"},
        {{"--", "-h"}, "corvantis-character-creator: the game folder \"-h\" does not exist.\n"},
        {{"file.txt"},
         "corvantis-character-creator: \"file.txt\" is neither a folder nor an actor file (.act); "
         "give the game's folder or an operative's actor file.\n"},
    };
    // Whole strings are compared, so the quotes, the full stop and the final newline count as much
    // as the words.
    for (const auto& row : rows) {
        const CommandLine result = Parse(row.arguments);
        EXPECT_EQ(result.exitStatus, kUsageExitStatus) << row.standardError;
        EXPECT_EQ(result.standardOutput, "");
        EXPECT_EQ(result.standardError, row.standardError);
    }
}

// The help's words as before; only where the lines break changed, so that no line is wider than
// 79 columns and no menu item is broken. On Windows it names Windows' places in Windows' style.
TEST_F(CommandLineFolders, HelpAndVersionReadWordForWordAsBefore) {
#ifdef _WIN32
    // The option column has to hold "-h, --help, /?", which is wider than the widest option in the
    // other text. The lines therefore break at different words, and each system's help is written
    // out in full.
    const std::string help =
        "Usage: corvantis-character-creator [options] [GAME_FOLDER | ACTOR_FILE]\n"
        "Creates a new operative for Corvantis: fill in the character sheet and press\n"
        "Create Character, and the operative's three files are written into the game\n"
        "folder.\n"
        "\n"
        "Options:\n"
        "  -h, --help, /?  Shows this help and ends.\n"
        "  -v, --version   Shows the program's version and ends.\n"
        "  --find-game     Looks for the game's installations on this computer (Program\n"
        "                  Files, C:\\GOG Games, C:\\Games, Steam's libraries, the games\n"
        "                  GOG's installer registered), prints each folder found and\n"
        "                  where, one per line with a tab between, and ends. A tab, line\n"
        "                  end or backslash in them is written \\t, \\n, \\r or \\\\ (so each\n"
        "                  \\ of a path is written twice).\n"
        "  --null          With --find-game: each folder and each place ends with a NUL\n"
        "                  byte instead, and is written as it is.\n"
        "\n"
        "Arguments:\n"
        "  GAME_FOLDER     The game's installation folder, the one that holds its data\n"
        "                  folder; the characters' files go into data\\actor,\n"
        "                  data\\text\\bios\\english and data\\text\\profile\\english under\n"
        "                  it. Without it: the working folder when it holds a data\n"
        "                  folder, else the folder last chosen with\n"
        "                  File > Game Folder..., else the working folder.\n"
        "  ACTOR_FILE      An operative's actor file (.act) in a game's data\\actor\n"
        "                  folder: the sheet opens filled with that operative, as\n"
        "                  File > Open Operative... fills it, and that game is the game\n"
        "                  folder.\n";
#else
    const std::string help =
        "Usage: corvantis-character-creator [options] [GAME_FOLDER | ACTOR_FILE]\n"
        "Creates a new operative for Corvantis: fill in the character sheet and press\n"
        "Create Character, and the operative's three files are written into the game\n"
        "folder.\n"
        "\n"
        "Options:\n"
        "  -h, --help     Shows this help and ends.\n"
        "  -v, --version  Shows the program's version and ends.\n"
        "  --find-game    Looks for the game's installations on this computer (Wine and\n"
        "                 Proton prefixes, Steam libraries, Lutris, Heroic, Bottles...),\n"
        "                 prints each folder found and where, one per line with a tab\n"
        "                 between, and ends. A tab, line end or backslash in them is\n"
        "                 written \\t, \\n, \\r or \\\\ (each \\ of a Windows path too).\n"
        "  --null         With --find-game: each folder and each place ends with a NUL\n"
        "                 byte instead, and is written as it is.\n"
        "\n"
        "Arguments:\n"
        "  GAME_FOLDER    The game's installation folder, the one that holds its data\n"
        "                 folder; the characters' files go into data/actor,\n"
        "                 data/text/bios/english and data/text/profile/english under it.\n"
        "                 Without it: the working folder when it holds a data folder,\n"
        "                 else the folder last chosen with File > Game Folder..., else\n"
        "                 the working folder.\n"
        "  ACTOR_FILE     An operative's actor file (.act) in a game's data/actor\n"
        "                 folder: the sheet opens filled with that operative, as\n"
        "                 File > Open Operative... fills it, and that game is the game\n"
        "                 folder.\n";
#endif
    const std::string version =
        std::string("corvantis-character-creator ") + kProgramVersion + "\n";
    // Help wins over version in either order, joined in one argument (-hv, -vh) or given
    // separately. The single letters are also taken after two dashes, as --h and --v. A folder
    // beside -h changes nothing in the output.
    const struct {
        std::vector<std::string> arguments;
        std::string standardOutput;
    } rows[] = {
        {{"--help"}, help},     {{"-h"}, help},           {{"--h"}, help},
        {{"-hv"}, help},        {{"-vh"}, help},          {{"--version", "--help"}, help},
        {{"game", "-h"}, help}, {{"--version"}, version}, {{"-v"}, version},
        {{"--v"}, version},
    };
    for (const auto& row : rows) {
        const CommandLine result = Parse(row.arguments);
        EXPECT_EQ(result.exitStatus, 0) << row.arguments.front();
        EXPECT_EQ(result.standardOutput, row.standardOutput) << row.arguments.front();
        EXPECT_EQ(result.standardError, "");
    }
}

// Every Windows command takes "/?" for its help; elsewhere "/?" is a path like any other.
TEST_F(CommandLineFolders, SlashQuestionMarkAsksForTheHelpOnWindowsOnly) {
    const CommandLine slash = Parse({"/?"});
#ifdef _WIN32
    EXPECT_EQ(slash.exitStatus, 0);
    EXPECT_EQ(slash.standardOutput, HelpText());
    // A folder given first does not turn the later /? into a second path.
    EXPECT_EQ(Parse({"game", "/?"}).standardOutput, HelpText());
    EXPECT_EQ(Parse({"--", "/?"}).exitStatus, kUsageExitStatus);  // after --, a folder's name
#else
    // Here the argument is looked up as the entry ? of the root folder, so the test relies on the
    // machine having none.
    EXPECT_EQ(slash.exitStatus, kUsageExitStatus);
    EXPECT_EQ(slash.standardError,
              "corvantis-character-creator: the game folder \"/?\" does not exist.\n");
#endif
}

// The help names this system's places in this system's path style, and nothing of the other's.
TEST_F(CommandLineFolders, HelpNamesThePlacesOfTheSystemItRunsOn) {
    // Its words, whichever line they stand on.
    std::string help;
    std::istringstream words(HelpText());
    // Reading word by word drops the line breaks and the padding of the columns. A name broken
    // over two lines, such as "Program" and "Files" in the Windows text, becomes "Program Files"
    // again and can be searched for.
    for (std::string word; words >> word;) help += word + ' ';
#ifdef _WIN32
    for (const char* part :
         {"data\\actor", "data\\text\\bios\\english", "C:\\Games", "Program Files"})
        EXPECT_TRUE(Contains(help, part)) << part;
    for (const char* part : {"data/", "Wine", "Proton", "Lutris"})
        EXPECT_FALSE(Contains(help, part)) << part;
#else
    for (const char* part : {"data/actor", "data/text/bios/english", "Wine", "Proton"})
        EXPECT_TRUE(Contains(help, part)) << part;
    // The option /? is among the forbidden parts because it is offered on Windows only.
    for (const char* part : {"data\\", "C:\\", "Program Files", "/?"})
        EXPECT_FALSE(Contains(help, part)) << part;
#endif
}

// The words a player reads in a terminal and in a box are the same; in the box each paragraph is
// one line, which the box wraps to its own width, with no column of blanks.
TEST_F(CommandLineFolders, TheHelpInABoxIsTheSameWordsInParagraphs) {
    // One toolkit option is enough to bring the sentence about the toolkit's standard options into
    // the help, so the loop checks the box with that sentence and without it.
    const ToolkitOptions toolkit{"Qt", {{"style", true, true}}};
    for (const ToolkitOptions& options : {ToolkitOptions{}, toolkit}) {
        const std::string box = HelpBoxText(options);
        const auto words = [](const std::string& text) {
            std::vector<std::string> list;
            std::istringstream stream(text);
            for (std::string word; stream >> word;) list.push_back(word);
            return list;
        };
        // Equal lists in equal order mean that the box and the terminal text can differ in white
        // space only.
        EXPECT_EQ(words(box), words(HelpText(options)));
        // Two blanks in a row would be left over from the indentation or the option column of the
        // terminal text.
        EXPECT_EQ(box.find("  "), std::string::npos) << box;
        EXPECT_TRUE(Contains(box, "\n\n-v, --version\nShows the program's version and ends.\n\n"))
            << box;
        // The longest paragraph, whole on one line.
        EXPECT_TRUE(Contains(box,
                             "\nThe game's installation folder, the one that holds its data "
                             "folder; the characters' files go into "))
            << box;
    }
    // Parse passes no toolkit options, so the box text has to match HelpBoxText with its default
    // argument.
    EXPECT_EQ(Parse({"--help"}).boxText, HelpBoxText());
    EXPECT_EQ(Parse({"--version"}).boxText, "");  // a line, shown as printed
}

TEST_F(CommandLineFolders, HelpNamesTheProgramByItsOwnName) {
    // However the program was started, the help names it by its own name.
    const CommandLine result = ParseCommandLine({"./build/some-other-name", "--help"});
    // rfind with position 0 can match only at the start of the text, so a result of 0 means
    // "starts with". A Usage line further down would give npos.
    EXPECT_EQ(result.standardOutput.rfind(
                  "Usage: corvantis-character-creator [options] [GAME_FOLDER | ACTOR_FILE]\n", 0),
              0u);
    EXPECT_FALSE(Contains(result.standardOutput, "some-other-name"));
}

// A toolkit's options as Qt's are: some with a value as the next argument, some also with
// '=', one with '=' only, some with none.
const ToolkitOptions kToolkit{"Qt",
                              {{"style", true, true},
                               {"platform", true, false},
                               {"qmljsdebugger", false, true},
                               {"reverse", false, false}}};

// A toolkit option may have one dash or two, and its value is recorded under the bare name in
// either form. Which forms of value are allowed depends on the option: -platform=offscreen is
// refused because kToolkit gives platform its value as the next argument only, while
// -qmljsdebugger needs the equals sign. Names must match in full, so -stylish is not style but a
// row of single letters, and its h is missing from the error because -h is a known option.
TEST_F(CommandLineFolders, ToolkitOptionsAreSetAsideWithTheirValues) {
    using Arguments = std::vector<ToolkitArgument>;
    const struct Row {
        std::vector<std::string> arguments;
        // The order is that of the command line. An option without a value has an empty one, and
        // an option with a refused or missing value is still listed beside the error.
        Arguments toolkitArguments;  // also when the program ends at once
        const char* folder;  // nullptr: none
        std::optional<int> exitStatus;
        // Without the program's name in front, which the comparison below adds; empty when no
        // error is expected.
        std::string standardError;  // for a usage error: its first line
    } rows[] = {
        {{"-style", "Fusion"}, {{"style", "Fusion"}}, nullptr, std::nullopt, ""},
        {{"-style=Fusion"}, {{"style", "Fusion"}}, nullptr, std::nullopt, ""},
        {{"--style", "Fusion"}, {{"style", "Fusion"}}, nullptr, std::nullopt, ""},
        {{"--style=Fusion", "game"}, {{"style", "Fusion"}}, "game", std::nullopt, ""},
        {{"-platform", "offscreen", "game"}, {{"platform", "offscreen"}}, "game", std::nullopt, ""},
        {{"game", "-platform", "offscreen"}, {{"platform", "offscreen"}}, "game", std::nullopt, ""},
        // The value is the toolkit's even when it looks like an option or a folder.
        {{"-platform", "-h"}, {{"platform", "-h"}}, nullptr, std::nullopt, ""},
        {{"-style", "game"}, {{"style", "game"}}, nullptr, std::nullopt, ""},
        {{"-reverse", "-qmljsdebugger=port:1234", "game"},
         {{"reverse", ""}, {"qmljsdebugger", "port:1234"}},
         "game",
         std::nullopt,
         ""},
        {{"-reverse", "-style", "Fusion", "-platform", "offscreen"},
         {{"reverse", ""}, {"style", "Fusion"}, {"platform", "offscreen"}},
         nullptr,
         std::nullopt,
         ""},
        {{"-style"}, {{"style", ""}}, nullptr, 2, "Option '-style' needs a value."},
        {{"game", "--platform"}, {{"platform", ""}}, nullptr, 2, "Option '--platform' needs a value."},
        {{"-platform=offscreen"}, {{"platform", "offscreen"}}, nullptr, 2, "Unexpected value after '-platform'."},
        {{"-reverse=1"}, {{"reverse", "1"}}, nullptr, 2, "Unexpected value after '-reverse'."},
        {{"-qmljsdebugger"}, {{"qmljsdebugger", ""}}, nullptr, 2, "Option '-qmljsdebugger' needs a value after '='."},
        {{"-stylish"}, {}, nullptr, 2, "Unknown options: s, t, y, l, i, s."},
        {{"-style", "Fusion", "game", "empty"},
         {{"style", "Fusion"}},
         nullptr,
         2,
         "only one game folder or actor file can be given, not 2."},
        // After `--` everything is a folder or a file.
        {{"--", "-style"}, {}, nullptr, 2, "the game folder \"-style\" does not exist."},
    };
    for (const Row& row : rows) {
        std::string trace;
        for (const std::string& argument : row.arguments) trace += "[" + argument + "]";
        SCOPED_TRACE(trace);
        // The row is const, so the program's name goes into a copy. The fixture's Parse is not
        // used here because it cannot pass kToolkit on.
        std::vector<std::string> arguments = row.arguments;
        arguments.insert(arguments.begin(), "corvantis-character-creator");
        const CommandLine result = ParseCommandLine(arguments, kToolkit);
        EXPECT_EQ(result.exitStatus, row.exitStatus);
        // Cuts the usage text off after the first line. When there is no error, find returns npos,
        // substr takes the whole empty string, and the comparison is with "".
        EXPECT_EQ(result.standardError.substr(0, result.standardError.find('\n')),
                  row.standardError.empty() ? "" : "corvantis-character-creator: " + row.standardError);
        // The loop below indexes both lists by the expected size, so a shorter result must stop
        // the test before it is read past its end.
        ASSERT_EQ(result.toolkitArguments.size(), row.toolkitArguments.size());
        for (std::size_t i = 0; i < row.toolkitArguments.size(); ++i) {
            EXPECT_EQ(result.toolkitArguments[i].name, row.toolkitArguments[i].name);
            EXPECT_EQ(result.toolkitArguments[i].value, row.toolkitArguments[i].value);
        }
        // Comparing the optionals covers both cases at once: an expected nullopt equals only an
        // unset folder, and an expected path equals only a set one with the same parts.
        EXPECT_EQ(result.gameFolder, row.folder ? std::optional<fs::path>(Root() / row.folder)
                                                : std::nullopt);
    }
}

TEST_F(CommandLineFolders, HelpMentionsTheToolkitsOptionsWhenThereAreAny) {
    const CommandLine result = ParseCommandLine({"corvantis-character-creator", "-h"}, kToolkit);
    EXPECT_TRUE(Contains(result.standardOutput,
                         "\nQt's standard options (such as -style and -platform) are also "
                         "accepted.\n"))
        << result.standardOutput;
    // Without toolkit options the sentence must stay out, since those options would then be
    // refused as unknown.
    EXPECT_FALSE(Contains(HelpText(), "standard options"));
}

TEST_F(CommandLineFolders, AnActorFileInAGamesActorFolderOpensThatOperativeInThatGame) {
    fs::create_directories(Root() / "other/Data/Actor");
    fs::create_directories(Root() / "loose");
    // The files are empty because only their names, places and existence matter to the rows.
    // Nobody.act is left out, for the row about a missing file.
    for (const char* file : {"game/data/actor/Smith.act", "game/data/actor/Jones.ACT",
                             "game/data/actor/notes.txt", "other/Data/Actor/Brown.act",
                             "loose/Smith.act", "game/data/Smith.act"})
        testing::WriteBytes(Root() / file, "");
    // standardError is compared whole, and an empty one also stands for "no exit status". The
    // warning is not compared here, which matters for other: it has no folders for the texts.
    const struct Row {
        std::string argument;
        const char* folder;  // the game folder; nullptr: none
        const char* file;    // the operative to open; nullptr: none
        std::string standardError;
    } rows[] = {
        {"game/data/actor/Smith.act", "game", "game/data/actor/Smith.act", ""},
        {Path("game/data/actor/Smith.act"), "game", "game/data/actor/Smith.act", ""},
        {"game/data/actor/Jones.ACT", "game", "game/data/actor/Jones.ACT", ""},
        {"other/Data/Actor/Brown.act", "other", "other/Data/Actor/Brown.act", ""},
        {"game", "game", nullptr, ""},  // a folder as before
        {"loose/Smith.act", nullptr, nullptr,
         "corvantis-character-creator: the actor file \"loose/Smith.act\" is not in a game's " +
             GamePathForPlayer("data/actor") + " folder; operatives are opened from there only.\n"},
        {"game/data/Smith.act", nullptr, nullptr,
         "corvantis-character-creator: the actor file \"game/data/Smith.act\" is not in a game's " +
             GamePathForPlayer("data/actor") + " folder; operatives are opened from there only.\n"},
        {"game/data/actor/notes.txt", nullptr, nullptr,
         "corvantis-character-creator: \"game/data/actor/notes.txt\" is neither a folder nor an "
         "actor file (.act); give the game's folder or an operative's actor file.\n"},
        {"game/data/actor/Nobody.act", nullptr, nullptr,
         "corvantis-character-creator: the actor file \"game/data/actor/Nobody.act\" does not "
         "exist.\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.argument);
        const CommandLine result = Parse({row.argument});
        EXPECT_EQ(result.standardError, row.standardError);
        EXPECT_EQ(result.exitStatus,
                  row.standardError.empty() ? std::nullopt : std::optional<int>(kUsageExitStatus));
        EXPECT_EQ(result.gameFolder, row.folder ? std::optional<fs::path>(Root() / row.folder)
                                                : std::nullopt);
        // The file is expected as an absolute path that keeps the spelling of the argument, such
        // as Jones.ACT, and is unset when a folder was given.
        EXPECT_EQ(result.operativeFile,
                  row.file ? std::optional<fs::path>(Root() / row.file) : std::nullopt);
    }
}

// An actor file is taken by the folders its path names, as File > Open Operative takes it: a
// link on the way is not followed, so a linked data/actor never makes a folder that is no game
// the game folder.
TEST_F(CommandLineFolders, AnActorFileIsTakenByItsPathAndNotThroughLinks) {
    // The parent of this folder is called stuff, not data. Code that followed the link below would
    // therefore find no data/actor in the path and refuse the file, which makes the first row
    // fail.
    fs::create_directories(Root() / "elsewhere/stuff/actor");
    // Only linked/data is made here; the name actor under it must stay free for the link.
    fs::create_directories(Root() / "linked/data");
    fs::create_directories(Root() / "real/data/actor");
    testing::WriteBytes(Root() / "elsewhere/stuff/actor/Smith.act", "");
    testing::WriteBytes(Root() / "real/data/actor/Brown.act", "");
    // With an error_code the call reports a failure instead of throwing, so a system or an account
    // that may not create links skips the test rather than failing it.
    std::error_code error;
    fs::create_directory_symlink(Root() / "elsewhere/stuff/actor", Root() / "linked/data/actor",
                                 error);
    if (error) GTEST_SKIP() << "this system makes no links: " << error.message();
    // Uses the throwing form, because the link above has just shown that links can be made. The
    // target lies in the game real, while the link itself lies in game.
    fs::create_symlink(Root() / "real/data/actor/Brown.act", Root() / "game/data/actor/Link.act");
    const struct {
        const char* argument;
        const char* folder;
        const char* file;
    } rows[] = {
        // data/actor is a link to a folder of no game: the game is the one holding the link.
        {"linked/data/actor/Smith.act", "linked", "linked/data/actor/Smith.act"},
        // The actor file is a link to another game's: it is this game's operative.
        {"game/data/actor/Link.act", "game", "game/data/actor/Link.act"},
        // ".." is resolved by name.
        {"game/data/../data/actor/Link.act", "game", "game/data/actor/Link.act"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.argument);
        const CommandLine result = Parse({row.argument});
        // Checked first, because a refused file would leave both fields below unset and the
        // message tells why.
        EXPECT_EQ(result.standardError, "");
        EXPECT_EQ(result.gameFolder, std::optional<fs::path>(Root() / row.folder));
        EXPECT_EQ(result.operativeFile, std::optional<fs::path>(Root() / row.file));
        // File > Open Operative, from another game, takes the same file to the same game.
        const OperativeChoice choice = CheckChosenOperative(Root() / "real", Root() / row.argument);
        // The menu's check starts from the game real, so each of these files has to be reported as
        // belonging to another game. ASSERT guards the dereference that follows.
        ASSERT_TRUE(choice.otherGameFolder.has_value());
        EXPECT_EQ(*choice.otherGameFolder, Root() / row.folder);
    }
}

// A folder without the data folders is no reason to stop: the exit status stays unset and the
// message goes into warning, not into standardError. The missing folders are all named in one
// sentence, in the path style of the system.
TEST_F(CommandLineFolders, AGameFolderWithoutDataFoldersIsTakenWithAWarning) {
    const CommandLine result = Parse({"empty"});
    EXPECT_FALSE(result.exitStatus.has_value());
    EXPECT_EQ(result.warning,
              "corvantis-character-creator: warning: the game folder " +
                  PathForPlayer(Root() / "empty") +
                  GamePathForPlayer(" has no data/actor, data/text/bios/english and "
                                    "data/text/profile/english") +
                  "; characters cannot be written there completely.\n");
}

// --find-game ends the program after the search, with no window; it names no folder itself.
TEST_F(CommandLineFolders, FindGameAsksForTheSearchAndTakesNoFolder) {
    const CommandLine findGame = Parse({"--find-game"});
    EXPECT_TRUE(findGame.findGame);
    EXPECT_FALSE(findGame.exitStatus.has_value());
    EXPECT_FALSE(findGame.gameFolder.has_value());
    // Help beats the search: the help is printed, and findGame stays false so that no search is
    // started as well.
    EXPECT_TRUE(Parse({"--help", "--find-game"}).standardOutput.find("--find-game") !=
                std::string::npos);
    EXPECT_FALSE(Parse({"--help", "--find-game"}).findGame);
    // The first list spells out its type, from which the type of the loop's elements is deduced;
    // the second is then converted to it. The rows are a folder beside the search and a value
    // given to an option that takes none.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--find-game", "game"}, {"--find-game=yes"}}) {
        const CommandLine result = Parse(arguments);
        EXPECT_EQ(result.exitStatus, kUsageExitStatus) << arguments.back();
        EXPECT_FALSE(result.findGame);
    }
    EXPECT_FALSE(Parse({"game"}).findGame);
}

// With --find-game a script can tell from the exit status alone whether a game was found: 0 with
// at least one, 1 with none. The listing goes to the standard output in the order of the search,
// and the message about finding nothing goes to the standard error, so a script that reads the
// listing gets no stray text.
TEST(FindGameReport, EachFoundFolderOnALineWithItsPlaceAndStatusOneWhenNone) {
    const fs::path steam = fs::u8path("/home/ada/.local/share/Steam/steamapps/common/Corvantis");
    const fs::path wine = fs::u8path("/home/ada/.wine/drive_c/GOG Games/Corvantis");
    const FindGameReport found =
        ReportFoundGames({{steam, "Steam library"}, {wine, "Wine prefix ~/.wine"}});
    EXPECT_EQ(found.exitStatus, 0);
    // A backslash in a name is escaped, doubled; Windows writes one between every two parts.
    const auto listed = [](const fs::path& folder) {
        std::string text;
        // Builds the expected text character by character: std::string(2, c) writes a backslash
        // twice and std::string(1, c) copies anything else once. Where paths are shown with
        // forward slashes, the text comes out unchanged.
        for (const char c : PathForPlayer(folder)) text += c == '\\' ? std::string(2, c) : std::string(1, c);
        return text;
    };
    EXPECT_EQ(found.standardOutput,
              listed(steam) + "\tSteam library\n" + listed(wine) + "\tWine prefix ~/.wine\n");
    EXPECT_EQ(found.standardError, "");

    const FindGameReport none = ReportFoundGames({});
    EXPECT_EQ(none.exitStatus, 1);
    EXPECT_EQ(none.standardOutput, "");
    EXPECT_TRUE(Contains(none.standardError, "no installation of the game was found"))
        << none.standardError;
}

// A folder named with a tab or a line end cannot make a script read another folder or place:
// each field is escaped, or, with --null, ended by a NUL byte.
TEST(FindGameReport, AFolderNameCannotForgeALine) {
    // One folder whose name holds a line end and a tab. Printed as it is, it would read as two
    // lines, the second one naming the folder /evil with the place "Steam library".
    const fs::path forged = fs::u8path("/g/x\n/evil\tSteam library");
    const std::vector<FoundGame> found{{forged, "Lutris"}};
#ifdef _WIN32
    // Windows names the folders with backslashes, and each is escaped like any other.
    const char* const line = "\\\\g\\\\x\\n\\\\evil\\tSteam library\tLutris\n";
#else
    // The line end and the tab inside the name become a backslash with a letter. One real tab,
    // between the folder and its place, and one real newline, at the end, are left for a script to
    // split at.
    const char* const line = "/g/x\\n/evil\\tSteam library\tLutris\n";
#endif
    EXPECT_EQ(ReportFoundGames(found).standardOutput, line);
    // In this form the name is written unescaped, since a path cannot hold a NUL byte. '\0' is
    // added as a character on purpose: the string literal "\0" would count as empty and add
    // nothing.
    EXPECT_EQ(ReportFoundGames(found, ListingForm::NulSeparated).standardOutput,
              PathForPlayer(forged) + '\0' + "Lutris" + '\0');

    // --null is valid only together with --find-game, in either order. Alone or with a folder it
    // is a usage error, and in such an error both flags stay false, even when --find-game was
    // given, as the last row shows.
    const struct {
        std::vector<std::string> arguments;
        bool findGame;
        bool nulSeparated;
        std::optional<int> exitStatus;
    } rows[] = {
        {{"--find-game"}, true, false, std::nullopt},
        {{"--find-game", "--null"}, true, true, std::nullopt},
        {{"--null", "--find-game"}, true, true, std::nullopt},
        {{"--null"}, false, false, kUsageExitStatus},
        {{"--null", "game"}, false, false, kUsageExitStatus},
        {{"--find-game", "--null=1"}, false, false, kUsageExitStatus},
    };
    for (const auto& row : rows) {
        std::vector<std::string> arguments{"corvantis-character-creator"};
        arguments.insert(arguments.end(), row.arguments.begin(), row.arguments.end());
        const CommandLine result = ParseCommandLine(arguments);
        EXPECT_EQ(result.findGame, row.findGame) << row.arguments.back();
        EXPECT_EQ(result.nulSeparated, row.nulSeparated) << row.arguments.back();
        EXPECT_EQ(result.exitStatus, row.exitStatus) << row.arguments.back();
    }
}

// The last argument tells the report that the search did not finish. The exit status still depends
// only on whether a game was found, so a partial listing returns 0, and the note about the time
// goes to the standard error, out of the listing.
TEST(FindGameReport, ASearchCutShortSaysSoAndListsWhatItFound) {
    const FindGameReport some = ReportFoundGames({{"a", "Lutris"}}, ListingForm::Lines, false);
    EXPECT_EQ(some.exitStatus, 0);
    EXPECT_EQ(some.standardOutput, "a\tLutris\n");
    EXPECT_TRUE(Contains(some.standardError, "did not end in its time")) << some.standardError;
    // With nothing found there are two things to say, and both messages must appear: that the time
    // ran out and that no installation was found.
    const FindGameReport none = ReportFoundGames({}, ListingForm::Lines, false);
    EXPECT_EQ(none.exitStatus, 1);
    EXPECT_TRUE(Contains(none.standardError, "did not end in its time")) << none.standardError;
    EXPECT_TRUE(Contains(none.standardError, "no installation")) << none.standardError;
}

#ifndef _WIN32
// --find-game ends in its time whatever the home folder holds: a pipe as Steam's
// libraryfolders.vdf is not waited for, and a search stuck in a system call is left behind.
TEST(RunFindGame, EndsInItsTimeWithAPipeInTheHomeFolder) {
    testing::TempFolder scratch;
    const fs::path home = fs::canonical(scratch.path());
    const fs::path steamapps = home / ".steam/steam/steamapps";
    fs::create_directories(steamapps / "common/Corvantis/data/actor");
    fs::create_directories(steamapps / "common/Corvantis/data/mission");
    // Opening a pipe for reading waits until some process opens it for writing, and none does
    // here. A search that opened it like a plain file would hang.
    ASSERT_EQ(::mkfifo((steamapps / "libraryfolders.vdf").c_str(), 0600), 0);
    const char* oldHome = std::getenv("HOME");
    // Copied into a string at once, because setenv may change or free the text that getenv pointed
    // to.
    const std::string savedHome = oldHome ? oldHome : "";
    setenv("HOME", home.c_str(), 1);
    // steady_clock never jumps when the system's time is set, so the measured span is the time
    // that really passed.
    const auto start = std::chrono::steady_clock::now();
    const FindGameReport report = RunFindGame(ParseCommandLine({"c", "--find-game"}));
    const auto took = std::chrono::steady_clock::now() - start;
    setenv("HOME", savedHome.c_str(), 1);
    // The time is the search's own default limit plus one second for starting and reporting.
    EXPECT_LT(took, SearchLimits{}.time + std::chrono::seconds(1));
    EXPECT_EQ(report.exitStatus, 0) << report.standardError;
    // The game lies in the same steamapps folder as the pipe, so it has to be found although the
    // pipe gives no list of further libraries.
    EXPECT_EQ(report.standardOutput,
              PathForPlayer(steamapps / "common/Corvantis") + "\tSteam library\n");

    // A search that never returns: the report comes at the deadline, with nothing found.
    SearchLimits limits;
    // Shorter than the default, to keep the test quick: the search below uses up its whole time.
    limits.time = std::chrono::milliseconds(100);
    const fs::path pipe = steamapps / "libraryfolders.vdf";
    const auto stuckStart = std::chrono::steady_clock::now();
    // The third argument replaces the real search with one that blocks in open, so the call can
    // return only by giving up on it. The path is captured by value because that search may still
    // be running after the call has returned.
    const FindGameReport stuck = RunFindGame(
        ParseCommandLine({"c", "--find-game"}), limits, [pipe](const SearchLimits&) {
            const int fd = ::open(pipe.c_str(), O_RDONLY);  // waits for a writer
            if (fd >= 0) ::close(fd);
            return std::vector<FoundGame>{};
        });
    const auto stuckTook = std::chrono::steady_clock::now() - stuckStart;
    // Far more than the 100 milliseconds allowed, so that a busy machine does not fail the test,
    // but still an end that waiting for the search would miss.
    EXPECT_LT(stuckTook, std::chrono::seconds(3));
    EXPECT_EQ(stuck.exitStatus, 1);
    EXPECT_TRUE(Contains(stuck.standardError, "did not end in its time")) << stuck.standardError;
    for (int tries = 0; tries < 200; ++tries) {  // let the stuck search go
        // Opening a pipe for writing with O_NONBLOCK fails as long as nobody has it open for
        // reading or waits to do so. The loop therefore retries every 10 milliseconds, 200 times
        // or about 2 seconds at most.
        const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) {
            ::close(writer);
            // A successful open has already released the waiting reader, whose own open then
            // returns, so one success is enough.
            break;
        }
        ::usleep(10000);
    }
}
#endif

}  // namespace
}  // namespace corvantis

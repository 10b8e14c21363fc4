#include "command_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "../files/temp_game_folder.h"
#include "path_display.h"
#include "program_identity.h"

namespace corvantis {
namespace {

namespace fs = std::filesystem;

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A scratch folder holding a game folder with its data folders, one without, and a plain file;
// the working folder is the scratch folder while it lives.
class CommandLineFolders : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* folder : {"game/data/actor", "game/data/text/bios/english",
                                   "game/data/text/profile/english", "empty", "-dash"})
            fs::create_directories(Root() / folder);
        testing::WriteBytes(Root() / "file.txt", "");
        m_previous = fs::current_path();
        fs::current_path(Root());
    }
    void TearDown() override { fs::current_path(m_previous); }

    fs::path Root() const { return fs::canonical(m_scratch.path()); }
    std::string Path(const char* name) const { return PathForPlayer(Root() / name); }

    static CommandLine Parse(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "/usr/local/bin/corvantis-character-creator");
        return ParseCommandLine(arguments);
    }

    testing::TempFolder m_scratch;
    fs::path m_previous;
};

TEST_F(CommandLineFolders, ArgumentsGiveTheFolderOrAnExitStatusAndWhatToPrint) {
    const std::string version =
        std::string("corvantis-character-creator ") + kProgramVersion + "\n";
    const struct Row {
        std::vector<std::string> arguments;  // after the program's name
        const char* folder;                  // under the scratch folder; nullptr: none
        std::optional<int> exitStatus;
        std::string inOutput;  // contained in the standard output (empty: the output is empty)
        std::string inError;   // contained in the standard error (empty: nothing printed there)
        std::string inWarning;
    } rows[] = {
        {{}, nullptr, std::nullopt, "", "", ""},
        {{Path("game")}, "game", std::nullopt, "", "", ""},
        {{"game"}, "game", std::nullopt, "", "", ""},  // relative to the working folder
        {{"./game/../game/"}, "game", std::nullopt, "", "", ""},
        {{"--", "-dash"}, "-dash", std::nullopt, "", "", "has no data/actor"},
        {{"empty"},
         "empty",
         std::nullopt,
         "",
         "",
         "has no data/actor, data/text/bios/english and data/text/profile/english"},
        {{"--help"},
         nullptr,
         0,
         "Usage: corvantis-character-creator [options] [GAME_FOLDER]",
         "",
         ""},
        {{"-h"}, nullptr, 0, "GAME_FOLDER", "", ""},
        {{"game", "--help"}, nullptr, 0, "--version", "", ""},
        {{"--version"}, nullptr, 0, version, "", ""},
        {{"-v"}, nullptr, 0, version, "", ""},
        {{"--bogus"}, nullptr, 2, "", "Unknown option 'bogus'", ""},
        {{"-platform", "xcb"}, nullptr, 2, "", "Unknown option", ""},
        {{"game", "empty"}, nullptr, 2, "", "only one game folder", ""},
        {{"no-such-folder"}, nullptr, 2, "", "\"no-such-folder\" does not exist", ""},
        {{""}, nullptr, 2, "", "does not exist", ""},
        {{"file.txt"}, nullptr, 2, "", "\"file.txt\" is not a folder", ""},
    };
    for (const Row& row : rows) {
        std::string trace;
        for (const std::string& argument : row.arguments) trace += "[" + argument + "]";
        SCOPED_TRACE(trace);
        const CommandLine result = Parse(row.arguments);
        EXPECT_EQ(result.exitStatus, row.exitStatus);
        if (row.folder) {
            ASSERT_TRUE(result.gameFolder.has_value());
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
    const std::string usage =
        "\nUsage: corvantis-character-creator [options] [GAME_FOLDER]\n"
        "Try 'corvantis-character-creator --help' for more.\n";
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
         "corvantis-character-creator: only one game folder can be given, not 2." + usage},
        {{"a", "b", "c"},
         "corvantis-character-creator: only one game folder can be given, not 3." + usage},
        {{"no-such"}, "corvantis-character-creator: the game folder \"no-such\" does not exist.\n"},
        {{"-"}, "corvantis-character-creator: the game folder \"-\" does not exist.\n"},
        {{"--", "-h"}, "corvantis-character-creator: the game folder \"-h\" does not exist.\n"},
        {{"file.txt"},
         "corvantis-character-creator: \"file.txt\" is not a folder; give the game's folder.\n"},
    };
    for (const auto& row : rows) {
        const CommandLine result = Parse(row.arguments);
        EXPECT_EQ(result.exitStatus, kUsageExitStatus) << row.standardError;
        EXPECT_EQ(result.standardOutput, "");
        EXPECT_EQ(result.standardError, row.standardError);
    }
}

TEST_F(CommandLineFolders, HelpAndVersionReadWordForWordAsBefore) {
    const std::string help =
        "Usage: corvantis-character-creator [options] [GAME_FOLDER]\n"
        "Creates a new operative for Corvantis: fill in the character sheet and press Create\n"
        "Character, and the operative's three files are written into the game folder.\n"
        "\n"
        "Options:\n"
        "  -h, --help     Shows this help and ends.\n"
        "  -v, --version  Shows the program's version and ends.\n"
        "\n"
        "Arguments:\n"
        "  GAME_FOLDER    The game's installation folder, the one that holds its data\n"
        "                 folder; the characters' files go into data/actor,\n"
        "                 data/text/bios/english and data/text/profile/english under it.\n"
        "                 Without it: the working folder when it holds a data folder,\n"
        "                 else the folder last chosen with File > Game Folder..., else\n"
        "                 the working folder.\n";
    const std::string version =
        std::string("corvantis-character-creator ") + kProgramVersion + "\n";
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

TEST_F(CommandLineFolders, HelpNamesTheProgramByItsOwnName) {
    // However the program was started, the help names it by its own name.
    const CommandLine result = ParseCommandLine({"./build/some-other-name", "--help"});
    EXPECT_EQ(result.standardOutput.rfind(
                  "Usage: corvantis-character-creator [options] [GAME_FOLDER]\n", 0),
              0u);
    EXPECT_FALSE(Contains(result.standardOutput, "some-other-name"));
}

TEST_F(CommandLineFolders, AGameFolderWithoutDataFoldersIsTakenWithAWarning) {
    const CommandLine result = Parse({"empty"});
    EXPECT_FALSE(result.exitStatus.has_value());
    EXPECT_EQ(result.warning, "corvantis-character-creator: warning: the game folder " +
                                  PathForPlayer(Root() / "empty") +
                                  " has no data/actor, data/text/bios/english and "
                                  "data/text/profile/english; characters cannot be written "
                                  "there completely.\n");
}

}  // namespace
}  // namespace corvantis

/*
 * Checks what ParseCommandLine makes of a list of arguments, against real folders on disk. The
 * fixture builds a scratch tree and makes it the working folder, so that relative arguments
 * resolve inside it, and goes back afterwards. A table of argument lists drives one loop that
 * compares folder, exit status, output, error and warning; two further tests look closer at the
 * wording of usage errors and of the help.
 */
#include "command_line.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "program_identity.h"
#include "qt_test_printers.h"

namespace corvantis {
namespace {

namespace fs = std::filesystem;

// A scratch folder holding a game folder with its data folders, one without, and a plain file;
// the working folder is the scratch folder while it lives.
class CommandLineFolders : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_scratch.isValid());
        QDir scratch(m_scratch.path());
        for (const char* folder : {"game/data/actor", "game/data/text/bios/english",
                                   "game/data/text/profile/english", "empty", "-dash"})
            ASSERT_TRUE(scratch.mkpath(folder));
        // Opening for writing is enough to create the file; it stays empty and is closed when
        // `file` goes out of scope.
        QFile file(scratch.filePath("file.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        m_previous = fs::current_path();
        fs::current_path(Root());
    }
    // Runs before m_scratch is destroyed and deletes its folder, which some systems refuse to do
    // while it is the working folder.
    void TearDown() override { fs::current_path(m_previous); }

    // Paths compare by their text, so links in the temporary folder's own path are resolved here;
    // otherwise one folder reached by two spellings would count as two.
    fs::path Root() const { return fs::canonical(m_scratch.path().toStdString()); }
    // An absolute path as Qt spells it, with links left unresolved, unlike Root().
    QString Path(const char* name) const { return m_scratch.filePath(name); }

    QTemporaryDir m_scratch;
    fs::path m_previous;
};

TEST_F(CommandLineFolders, ArgumentsGiveTheFolderOrAnExitStatusAndWhatToPrint) {
    const QString version = QStringLiteral("corvantis-character-creator %1\n").arg(kProgramVersion);
    const struct Row {
        QStringList arguments;  // after the program's name
        const char* folder;     // under the scratch folder; nullptr: none
        // Empty when the program should go on to start, 0 after help or version, 2 when the
        // arguments are refused.
        std::optional<int> exitStatus;
        QString inOutput;  // contained in the standard output (empty: the output is empty)
        QString inError;   // contained in the standard error (empty: nothing printed there)
        // Contained in the warning (empty: no warning). A folder without the data folders is still
        // accepted, with no exit status, so it shows up here and not in inError.
        QString inWarning;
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
    // Some rows differ by little: no argument at all gives neither folder nor error, while an
    // empty argument counts as a folder that does not exist. "--" ends the options, so "-dash"
    // after it is taken as a folder. "./game/../game/" has to come out as plain "game", since a
    // trailing slash would make the paths unequal.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.arguments.join(' ').toStdString());
        // The first element stands for the program, as in argv. Its full path must not show up in
        // errors, which are expected to begin with the bare name.
        const CommandLine result = ParseCommandLine(
            QStringList{"/usr/local/bin/corvantis-character-creator"} + row.arguments);
        EXPECT_EQ(result.exitStatus, row.exitStatus);
        if (row.folder) {
            // Fatal, because the next lines dereference the optional; a failure here ends the test
            // and leaves the later rows unchecked.
            ASSERT_TRUE(result.gameFolder.has_value());
            EXPECT_EQ(*result.gameFolder, Root() / row.folder);
            EXPECT_TRUE(result.gameFolder->is_absolute());
        } else {
            EXPECT_FALSE(result.gameFolder.has_value());
        }
        // An empty expectation is compared exactly, since contains("") is true of any string and
        // would check nothing.
        if (row.inOutput.isEmpty())
            EXPECT_EQ(result.standardOutput, "");
        else
            EXPECT_TRUE(result.standardOutput.contains(row.inOutput))
                << result.standardOutput.toStdString();
        if (row.inError.isEmpty()) {
            EXPECT_EQ(result.standardError, "");
        } else {
            EXPECT_TRUE(result.standardError.contains(row.inError))
                << result.standardError.toStdString();
            // Every error names the program, and ends its line.
            EXPECT_TRUE(result.standardError.startsWith("corvantis-character-creator: "));
            EXPECT_TRUE(result.standardError.endsWith('\n'));
        }
        if (row.inWarning.isEmpty())
            EXPECT_EQ(result.warning, "");
        else
            EXPECT_TRUE(result.warning.contains(row.inWarning)) << result.warning.toStdString();
    }
}

TEST_F(CommandLineFolders, UsageErrorsShowTheUsageLineButNotTheWholeHelp) {
    const CommandLine result = ParseCommandLine({"corvantis-character-creator", "a", "b"});
    // The newlines at both ends pin the usage text to a line of its own, after the error message.
    EXPECT_TRUE(result.standardError.contains(
        "\nUsage: corvantis-character-creator [options] [GAME_FOLDER]\n"))
        << result.standardError.toStdString();
    EXPECT_TRUE(result.standardError.contains("--help")) << result.standardError.toStdString();
    // "Arguments:" heads a section of the full help text that QCommandLineParser builds, so its
    // absence shows that the help was not printed whole.
    EXPECT_FALSE(result.standardError.contains("Arguments:")) << result.standardError.toStdString();
}

TEST_F(CommandLineFolders, HelpNamesTheProgramAndExplainsTheGameFolder) {
    // However the program was started, the help names it by its own name.
    const CommandLine result = ParseCommandLine({"./build/some-other-name", "--help"});
    EXPECT_TRUE(result.standardOutput.startsWith(
        "Usage: corvantis-character-creator [options] [GAME_FOLDER]\n"))
        << result.standardOutput.toStdString();
    EXPECT_FALSE(result.standardOutput.contains("some-other-name"));
    // simplified() turns each run of white space, line breaks included, into one space, so
    // "working folder" is found even where the help wraps between the two words.
    for (const char* text : {"data/actor", "File > Game Folder...", "working folder"})
        EXPECT_TRUE(result.standardOutput.simplified().contains(text)) << text;
}

}  // namespace
}  // namespace corvantis

/*
 * Checks three questions asked of a game folder: whether it holds a data folder, which of the
 * folders for an operative's files are missing, and which files of a given operative are already
 * there. The answers come from what is on disk, so each test builds its own temporary folder and
 * changes it step by step; later checks in a test rely on the earlier changes. Away from Windows
 * the results carry the spelling on disk, while on Windows they keep the game's, which is why some
 * expectations come in two versions.
 */
#include "game_folder_contents.h"

#include <gtest/gtest.h>

#include "path_display.h"
#include "temp_game_folder.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace corvantis {
namespace {

namespace fs = std::filesystem;
using testing::TempGameFolder;
using testing::WriteBytes;

// Cuts the root off each path and writes the rest with forward slashes, so that expected lists
// read alike on every system. lexically_relative works on the text alone, so a broken link is not
// followed.
std::vector<std::string> RelativePaths(const std::vector<GameFileLocation>& locations,
                                       const fs::path& root) {
    std::vector<std::string> paths;
    for (const GameFileLocation& l : locations)
        paths.push_back(l.path.lexically_relative(root).generic_string());
    return paths;
}

TEST(HoldsDataFolder, FindsTheDataFolderInAnyLetterCaseButNotAFile) {
    const struct {
        const char* folder;  // made inside an empty folder; empty for none
        bool asFile;
        bool expected;
    } cases[] = {
        {"", false, false},    {"data", false, true},   {"Data", false, true},
        {"DATA", false, true}, {"data", true, false},   {"database", false, false},
        {"dat", false, false}, {"other", false, false},
    };
    for (const auto& c : cases) {
        TempGameFolder scratch;
        // The scratch folder already holds data, so each case gets an empty folder inside it.
        const fs::path root = scratch.root() / "game";
        fs::create_directory(root);
        if (*c.folder != '\0') {
            if (c.asFile)
                WriteBytes(root / c.folder, "x");
            else
                fs::create_directory(root / c.folder);
        }
        EXPECT_EQ(HoldsDataFolder(root), c.expected) << c.folder << (c.asFile ? " (file)" : "");
    }
    // A root that does not exist gives false, not an exception.
    EXPECT_FALSE(HoldsDataFolder("/no/such/folder/anywhere"));
}

#ifndef _WIN32  // links to folders need special rights on Windows
TEST(HoldsDataFolder, ALinkToAFolderCounts) {
    TempGameFolder game;
    const fs::path elsewhere = game.root() / "elsewhere";
    fs::create_directories(elsewhere);
    fs::create_directory_symlink(game.root() / "data", elsewhere / "Data");
    EXPECT_TRUE(HoldsDataFolder(elsewhere));
}
#endif

// The game's folders as messages name them.
std::vector<std::string> InSystemStyle(const std::vector<std::string>& gamePaths) {
    std::vector<std::string> shown;
    for (const std::string& path : gamePaths) shown.push_back(GamePathForPlayer(path));
    return shown;
}

TEST(MissingDataFolders, NamesEachFolderThatIsNotThere) {
    TempGameFolder game;
    EXPECT_TRUE(MissingDataFolders(game.root()).empty());

    fs::remove_all(game.root() / "data/text/bios");
    // The whole path is named, although bios is missing too; LocateCharacterFiles would give
    // data/text/bios for the same gap.
    EXPECT_EQ(MissingDataFolders(game.root()), InSystemStyle({"data/text/bios/english"}));

    // Spelt as on disk where the folders exist (Windows ignores letter case, so there the names
    // stay as the game spells them).
    fs::rename(game.root() / "data", game.root() / "DATA");
    fs::remove_all(game.root() / "DATA/actor");
#ifdef _WIN32
    const std::vector<std::string> expected =
        InSystemStyle({"data/actor", "data/text/bios/english"});
#else
    // DATA and text are found on disk and keep that spelling; the parts that are gone take the
    // game's. bios was removed earlier, so two folders are missing by now.
    const std::vector<std::string> expected =
        InSystemStyle({"DATA/actor", "DATA/text/bios/english"});
#endif
    EXPECT_EQ(MissingDataFolders(game.root()), expected);

    const fs::path empty = game.root() / "empty";
    fs::create_directory(empty);
    EXPECT_EQ(MissingDataFolders(empty),
              InSystemStyle({"data/actor", "data/text/bios/english", "data/text/profile/english"}));
    EXPECT_TRUE(fs::is_empty(empty));  // nothing is created
}

TEST(ExistingOperativeFiles, FindsFilesInTheCaseOnDiskAndLinksEvenBrokenOnes) {
    TempGameFolder game;
    EXPECT_TRUE(ExistingOperativeFiles(game.root(), "Smith").empty());

    WriteBytes(game.root() / "data/text/profile/english/SMITH.prf", "x");
#ifdef _WIN32
    // Windows finds the file whatever the case; the path keeps the game's spelling.
    EXPECT_EQ(RelativePaths(ExistingOperativeFiles(game.root(), "Smith"), game.root()),
              (std::vector<std::string>{"data/text/profile/english/Smith.prf"}));
#else
    EXPECT_EQ(RelativePaths(ExistingOperativeFiles(game.root(), "Smith"), game.root()),
              (std::vector<std::string>{"data/text/profile/english/SMITH.prf"}));

    // A check that followed this link would find nothing, yet the name is taken all the same.
    fs::create_symlink(game.root() / "nowhere", game.root() / "data/actor/Smith.act");
    fs::create_symlink(game.root() / "data/text/profile/english/SMITH.prf",
                       game.root() / "data/text/bios/english/smith.bio");
    // The paths come in the order actor, biography, profile, not in the order they were made, and
    // the biography is given by the link's own name rather than its target's.
    EXPECT_EQ(RelativePaths(ExistingOperativeFiles(game.root(), "Smith"), game.root()),
              (std::vector<std::string>{"data/actor/Smith.act", "data/text/bios/english/smith.bio",
                                        "data/text/profile/english/SMITH.prf"}));
#endif

    // Another operative's files are not this one's.
    EXPECT_TRUE(ExistingOperativeFiles(game.root(), "Smit").empty());
    EXPECT_TRUE(ExistingOperativeFiles(game.root(), "Smithers").empty());
}

TEST(ExistingOperativeFiles, NothingWhereTheFoldersAreMissing) {
    TempGameFolder game;
    fs::remove_all(game.root() / "data");
    EXPECT_TRUE(ExistingOperativeFiles(game.root(), "Smith").empty());
    EXPECT_TRUE(ExistingOperativeFiles(game.root() / "no-such-folder", "Smith").empty());
}

#ifdef _WIN32

// Johnsonville's actor file answers to its short alias too; an operative of that name is not
// Johnsonville, so the question before replacing does not name Johnsonville's file, and reading
// that name is refused.
TEST(ExistingOperativeFiles, LeavesOutAnotherFileThatAnswersByItsShortAlias) {
    TempGameFolder game;
    const fs::path johnsonville = game.root() / "data/actor/Johnsonville.act";
    WriteBytes(johnsonville, "Johnsonville's");
    wchar_t alias[MAX_PATH];
    // On success the length leaves out the closing NUL. On failure it is 0, so aliasName below
    // comes out empty and the buffer's unset contents are not read.
    const DWORD length = ::GetShortPathNameW(johnsonville.c_str(), alias, MAX_PATH);
    const std::wstring aliasName = fs::path(std::wstring(alias, length)).stem().native();
    // Where the file has no alias, Windows hands back the long name itself, so an unchanged name
    // means there is nothing to test.
    if (length == 0 || _wcsicmp(aliasName.c_str(), L"Johnsonville") == 0)
        GTEST_SKIP() << "this file system gives no short aliases";
    std::string lastName(aliasName.begin(), aliasName.end());  // an alias is plain ASCII
    const auto where = LocateCharacterFiles(game.root(), lastName);
    // The alias with .act added reaches Johnsonville.act, so the location names the file that
    // really answers. No biography was written, so nothing answers there.
    EXPECT_EQ(where[0].otherFileAnswering, "Johnsonville.act");
    EXPECT_EQ(where[1].otherFileAnswering, "");
    EXPECT_TRUE(ExistingOperativeFiles(game.root(), lastName).empty());
}

#endif

}  // namespace
}  // namespace corvantis

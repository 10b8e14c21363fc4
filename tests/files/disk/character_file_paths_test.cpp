/*
 * Checks how LocateCharacterFiles turns a game folder and a last name into three locations: actor,
 * biography and profile, in a fixed order that the tests index by number. A location has a full
 * path even when the file does not exist, and its missingFolder is empty when the folders leading
 * there do. Away from Windows the spelling found on disk wins over the game's own; on Windows the
 * game folder may be given with either kind of slash.
 */
#include "character_file_paths.h"

#include <gtest/gtest.h>

#include "path_display.h"
#include "temp_game_folder.h"

namespace corvantis {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::TempGameFolder;
using testing::WriteBytes;

TEST(LocateCharacterFiles, GivesTheThreePathsInOrder) {
    TempGameFolder game;
    const auto files = LocateCharacterFiles(game.root(), "Smith");
    EXPECT_EQ(files[0].file, GameFile::Actor);
    EXPECT_EQ(files[0].path, game.root() / "data/actor/Smith.act");
    EXPECT_EQ(files[1].file, GameFile::Biography);
    EXPECT_EQ(files[1].path, game.root() / "data/text/bios/english/Smith.bio");
    EXPECT_EQ(files[2].file, GameFile::Profile);
    EXPECT_EQ(files[2].path, game.root() / "data/text/profile/english/Smith.prf");
    // No file has been written here: missingFolder speaks of the folders, not of the file itself.
    for (const GameFileLocation& f : files) EXPECT_EQ(f.missingFolder, "");
}

TEST(LocateCharacterFiles, NamesMissingFolders) {
    TempGameFolder game;
    fs::remove_all(game.root() / "data/text/bios");
    const auto files = LocateCharacterFiles(game.root(), "Smith");
    EXPECT_EQ(files[0].missingFolder, "");
    // english went with bios, but the first folder missing on the way is the one named.
    EXPECT_EQ(files[1].missingFolder, GamePathForPlayer("data/text/bios"));
    EXPECT_EQ(files[2].missingFolder, "");
}

#ifndef _WIN32

TEST(LocateCharacterFiles, FollowsTheSpellingOnDisk) {
    TempGameFolder game;
    WriteBytes(game.root() / "data/actor/SMITH.act", "x");
    const auto files = LocateCharacterFiles(game.root(), "Smith");
    EXPECT_EQ(files[0].path, game.root() / "data/actor/SMITH.act");
    EXPECT_EQ(files[1].path, game.root() / "data/text/bios/english/Smith.bio");
}

// Two spellings of the data folder, only one of which holds each file's folders.
TEST(LocateCharacterFiles, FindsEachFileUnderWhicheverSpellingHoldsItsFolder) {
    TempFolder dir;
    const fs::path root = dir.path();
    fs::create_directories(root / "DATA/text/bios/english");
    fs::create_directories(root / "Data/Actor");
    fs::create_directories(root / "Data/Text/Profile/English");
    const auto files = LocateCharacterFiles(root, "Smith");
    // DATA holds no actor folder, so the search goes on to Data/Actor. No Smith.act exists in any
    // spelling, so the file name stays as asked for.
    EXPECT_EQ(files[0].path, root / "Data/Actor/Smith.act");
    EXPECT_EQ(files[1].path, root / "DATA/text/bios/english/Smith.bio");
    EXPECT_EQ(files[2].path, root / "Data/Text/Profile/English/Smith.prf");
    for (const GameFileLocation& f : files) EXPECT_EQ(f.missingFolder, "");
}

#else

TEST(LocateCharacterFiles, TakesAGameFolderWithBackslashesOrSlashes) {
    TempGameFolder game;
    const std::wstring native = game.root().wstring();
    std::wstring slashed = native;
    for (wchar_t& c : slashed)
        if (c == L'\\') c = L'/';
    for (const std::wstring& folder : {native, slashed, native + L"\\"}) {
        const auto files = LocateCharacterFiles(fs::path(folder), "Smith");
        // Paths are compared part by part, so the kind of slash in the expected path makes no
        // difference.
        EXPECT_EQ(files[0].path, game.root() / "data\\actor\\Smith.act");
        EXPECT_EQ(files[2].path, game.root() / "data/text/profile/english/Smith.prf");
        for (const GameFileLocation& f : files) EXPECT_EQ(f.missingFolder, "");
    }
}

#endif

}  // namespace
}  // namespace corvantis

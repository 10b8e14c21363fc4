/*
 * Checks where LocateCharacterFiles places a character's actor, biography and profile files, which
 * callers take by index in that order. The paths must follow what is already on disk, and a folder
 * that does not exist must be named.
 */
#include "character_file_paths.h"

#include <gtest/gtest.h>

#include "temp_game_folder.h"

namespace corvantis {
namespace {

namespace fs = std::filesystem;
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
    for (const GameFileLocation& f : files) EXPECT_EQ(f.missingFolder, "");
}

TEST(LocateCharacterFiles, FollowsTheSpellingOnDiskAndNamesMissingFolders) {
    TempGameFolder game;
    fs::remove_all(game.root() / "data/text/bios");
    // Differs from the requested name only in case; the existing spelling must win.
    WriteBytes(game.root() / "data/actor/SMITH.act", "x");
    const auto files = LocateCharacterFiles(game.root(), "Smith");
    EXPECT_EQ(files[0].path, game.root() / "data/actor/SMITH.act");
    // The topmost missing folder is named, relative to the game folder, although its subfolder
    // english is gone as well.
    EXPECT_EQ(files[1].missingFolder, "data/text/bios");
    EXPECT_EQ(files[2].missingFolder, "");
}

}  // namespace
}  // namespace corvantis

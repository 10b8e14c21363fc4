/*
 * Checks how ResolveGamePath turns the game's spelling of a path into the one on disk. It goes
 * down from the game folder name by name and takes one in another letter case where the exact one
 * is not there. missingFolder names the first folder that could not be found.
 */
#include "game_paths.h"

#include <gtest/gtest.h>

#include "temp_game_folder.h"

namespace corvantis {
namespace {

namespace fs = std::filesystem;
using testing::TempGameFolder;

const QStringList kActor{"data", "actor", "Smith.act"};

TEST(ResolveGamePath, UsesTheGameSpellingWhenItExists) {
    TempGameFolder game;
    const GamePath where = ResolveGamePath(game.root(), kActor);
    EXPECT_EQ(where.path, game.root() / "data" / "actor" / "Smith.act");
    EXPECT_TRUE(where.missingFolder.isEmpty());
}

TEST(ResolveGamePath, MatchesFoldersAndFilesThatDifferOnlyInCase) {
    QTemporaryDir dir;
    const fs::path root = dir.path().toStdString();
    fs::create_directories(root / "Data" / "ACTOR");
    testing::WriteBytes(root / "Data" / "ACTOR" / "smith.act", "old");
    fs::create_directories(root / "Data" / "smith.act");  // a folder never stands in for a file
    EXPECT_EQ(ResolveGamePath(root, kActor).path, root / "Data" / "ACTOR" / "smith.act");
    // Jones.act does not exist, so its folders take the spelling on disk and its own name stays as
    // asked for.
    EXPECT_EQ(ResolveGamePath(root, {"data", "actor", "Jones.act"}).path,
              root / "Data" / "ACTOR" / "Jones.act");
}

TEST(ResolveGamePath, PrefersTheExactSpellingAndThenNameOrder) {
    QTemporaryDir dir;
    const fs::path root = dir.path().toStdString();
    // The three can stand side by side only where the file system tells letter case apart.
    for (const char* folder : {"DATA/actor", "Data/actor", "data/actor"})
        fs::create_directories(root / folder);
    EXPECT_EQ(ResolveGamePath(root, kActor).path, root / "data" / "actor" / "Smith.act");
    fs::remove_all(root / "data");
    // With "data" gone, "DATA" comes before "Data" because 'A' (0x41) is below 'a' (0x61). The
    // choice thus does not hang on the order in which the system lists a folder.
    EXPECT_EQ(ResolveGamePath(root, kActor).path, root / "DATA" / "actor" / "Smith.act");
}

TEST(ResolveGamePath, NamesTheFirstMissingFolder) {
    QTemporaryDir dir;
    const fs::path root = dir.path().toStdString();
    fs::create_directories(root / "data" / "text");
    const GamePath where = ResolveGamePath(root, {"data", "text", "bios", "english", "Smith.bio"});
    EXPECT_EQ(where.missingFolder, "data/text/bios");
    // The path is still given whole, with the game's spelling from the missing folder on.
    EXPECT_EQ(where.path, root / "data/text/bios/english/Smith.bio");
    // A plain file in a folder's place counts as a missing folder.
    testing::WriteBytes(root / "data" / "actor", "a file, not a folder");
    EXPECT_EQ(ResolveGamePath(root, kActor).missingFolder, "data/actor");
}

TEST(ResolveGamePath, KeepsNonAsciiNamesInTheirUnicodeForm) {
    TempGameFolder game;
    const GamePath where =
        ResolveGamePath(game.root(), {"data", "actor", QString::fromUtf16(u"M\u00FCller.act")});
    // The letter must stay the one character U+00FC, neither split into u and a combining mark nor
    // turned into the game's byte.
    EXPECT_EQ(ToQString(where.path.filename()), QString::fromUtf16(u"M\u00FCller.act"));
}

}  // namespace
}  // namespace corvantis

/*
 * Checks how ResolveGamePath walks from a root through a list of name parts, given in the game's
 * Windows-1252 bytes, to a native path. Away from Windows it looks for each part on disk
 * regardless of letter case, takes the exact spelling first and then the others in name order, and
 * tries another spelling when the way below is missing. If no way is complete, missingFolder names
 * the first folder lacking on the way that leads furthest. On Windows matching letter case is left
 * to the file system.
 */
#include "game_paths.h"

#include <gtest/gtest.h>

#include "native_names.h"
#include "path_display.h"
#include "temp_game_folder.h"

namespace corvantis {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::TempGameFolder;

// The last part names the file and the parts before it name folders; a missing file is not
// reported in missingFolder, a missing folder is.
const std::vector<std::string> kActor{"data", "actor", "Smith.act"};

TEST(ResolveGamePath, UsesTheGameSpellingWhenItExists) {
    TempGameFolder game;
    const GamePath where = ResolveGamePath(game.root(), kActor);
    EXPECT_EQ(where.path, game.root() / "data" / "actor" / "Smith.act");
    EXPECT_EQ(where.missingFolder, "");
}

TEST(ResolveGamePath, NamesTheFirstMissingFolder) {
    TempFolder dir;
    const fs::path root = dir.path();
    fs::create_directories(root / "data" / "text");
    const GamePath where = ResolveGamePath(root, {"data", "text", "bios", "english", "Smith.bio"});
    EXPECT_EQ(where.missingFolder, GamePathForPlayer("data/text/bios"));
    // The path is complete even with folders missing, in the spelling asked for.
    EXPECT_EQ(where.path, root / "data/text/bios/english/Smith.bio");
    testing::WriteBytes(root / "data" / "actor", "a file, not a folder");
    EXPECT_EQ(ResolveGamePath(root, kActor).missingFolder, GamePathForPlayer("data/actor"));
}

TEST(ResolveGamePath, TurnsTheGamesBytesIntoTheNativeName) {
    TempGameFolder game;
    const GamePath where = ResolveGamePath(game.root(), {"data", "actor", "M\xfcller \x80.act"});
    EXPECT_EQ(where.path.filename(), NativeName("M\xfcller \x80.act"));
    // In Windows-1252 0xfc is ü and 0x80 is the euro sign; for the player they become the UTF-8
    // bytes c3 bc and e2 82 ac. The last check turns the native name back into the same game
    // bytes.
    EXPECT_EQ(PathForPlayer(where.path.filename()), "M\xc3\xbcller \xe2\x82\xac.act");
    EXPECT_EQ(NameAsWindows1252(where.path.filename()), "M\xfcller \x80.act");
}

TEST(ResolveGamePath, ShowsAMissingFolderInUtf8) {
    TempFolder dir;
    const GamePath where = ResolveGamePath(dir.path(), {"d\xe9j\xe0", "actor", "x.act"});
    EXPECT_EQ(where.missingFolder, "d\xc3\xa9j\xc3\xa0");
}

#ifndef _WIN32

TEST(ResolveGamePath, MatchesFoldersAndFilesThatDifferOnlyInCase) {
    TempFolder dir;
    const fs::path root = dir.path();
    fs::create_directories(root / "Data" / "ACTOR");
    testing::WriteBytes(root / "Data" / "ACTOR" / "smith.act", "old");
    fs::create_directories(root / "Data" / "smith.act");  // a folder never stands in for a file
    EXPECT_EQ(ResolveGamePath(root, kActor).path, root / "Data" / "ACTOR" / "smith.act");
    EXPECT_EQ(ResolveGamePath(root, {"data", "actor", "Jones.act"}).path,
              root / "Data" / "ACTOR" / "Jones.act");
    EXPECT_EQ(ResolveGamePath(root, {"data", "actor", "Jones.act"}).missingFolder, "");
}

TEST(ResolveGamePath, MatchesTheCodePagesAccentedLetters) {
    TempFolder dir;
    const fs::path root = dir.path();
    fs::create_directories(root / "data" / "actor");
    // "ÉÇŠŸ.act" on disk; the name asked for is "éçšÿ.act".
    testing::WriteBytes(root / "data/actor" / NativeName("\xc9\xc7\x8a\x9f.act"), "old");
    // Capital and small letters are not one fixed step apart: É 0xc9 and é 0xe9 differ by 0x20, Š
    // 0x8a and š 0x9a by 0x10, Ÿ 0x9f and ÿ 0xff by 0x60.
    EXPECT_EQ(ResolveGamePath(root, {"data", "actor", "\xe9\xe7\x9a\xff.act"}).path.filename(),
              NativeName("\xc9\xc7\x8a\x9f.act"));
    // ÷ and × sit where a small and a capital letter would, but are no letters.
    testing::WriteBytes(root / "data/actor" / NativeName("\xd7.act"), "old");
    // 0xd7 and 0xf7 are 0x20 apart, just like É and é, so a rule by distance alone would pick the
    // wrong file here.
    EXPECT_EQ(ResolveGamePath(root, {"data", "actor", "\xf7.act"}).path.filename(),
              NativeName("\xf7.act"));
}

TEST(ResolveGamePath, PrefersTheExactSpellingAndThenNameOrder) {
    TempFolder dir;
    const fs::path root = dir.path();
    for (const char* folder : {"DATA/actor", "Data/actor", "data/actor"})
        fs::create_directories(root / folder);
    EXPECT_EQ(ResolveGamePath(root, kActor).path, root / "data" / "actor" / "Smith.act");
    fs::remove_all(root / "data");
    // Capitals sort before small letters, so DATA, with A as 0x41, comes before Data, with a as
    // 0x61.
    EXPECT_EQ(ResolveGamePath(root, kActor).path, root / "DATA" / "actor" / "Smith.act");
}

// Both DATA/ and Data/Actor: the first spelling leads nowhere, the next one does.
TEST(ResolveGamePath, TriesTheNextSpellingWhenTheWayBelowIsMissing) {
    TempFolder dir;
    const fs::path root = dir.path();
    fs::create_directories(root / "DATA");
    fs::create_directories(root / "Data" / "Actor");
    fs::create_directories(root / "data" / "text");
    fs::create_directories(root / "Data" / "Text" / "Bios" / "English");
    fs::create_directories(root / "DATA" / "TEXT" / "PROFILE");
    // data matches exactly but holds no actor folder, and neither does DATA; Data is the one that
    // leads all the way.
    const GamePath actor = ResolveGamePath(root, kActor);
    EXPECT_EQ(actor.path, root / "Data" / "Actor" / "Smith.act");
    EXPECT_EQ(actor.missingFolder, "");
    const GamePath bio = ResolveGamePath(root, {"data", "text", "bios", "english", "Smith.bio"});
    EXPECT_EQ(bio.path, root / "Data" / "Text" / "Bios" / "English" / "Smith.bio");
    EXPECT_EQ(bio.missingFolder, "");
    // No spelling has profile/english: the one that leads furthest is named.
    const GamePath profile =
        ResolveGamePath(root, {"data", "text", "profile", "english", "Smith.prf"});
    // DATA/TEXT/PROFILE goes three folders deep, data/text and Data/Text only two. The missing
    // part takes the spelling asked for.
    EXPECT_EQ(profile.missingFolder, "DATA/TEXT/PROFILE/english");
    EXPECT_EQ(profile.path, root / "DATA/TEXT/PROFILE/english/Smith.prf");
}

TEST(ResolveGamePath, FollowsALinkedFolderAndKeepsALinkInTheFilesPlace) {
    TempFolder dir, elsewhere;
    const fs::path root = dir.path();
    fs::create_directories(elsewhere.path() / "actor");
    fs::create_directory_symlink(elsewhere.path(), root / "Data");
    fs::create_symlink(root / "nowhere", elsewhere.path() / "actor" / "SMITH.act");
    const GamePath where = ResolveGamePath(root, kActor);
    // A linked folder counts as being there, and the path keeps the link's name, Data, instead of
    // its target.
    EXPECT_EQ(where.missingFolder, "");
    // The link is the file the game would read; the save reports it rather than add a second.
    EXPECT_EQ(where.path, root / "Data" / "actor" / "SMITH.act");
}

#else

TEST(ResolveGamePath, LeavesLetterCaseToTheFileSystem) {
    TempFolder dir;
    const fs::path root = dir.path();
    fs::create_directories(root / "DATA" / "Actor");
    const GamePath where = ResolveGamePath(root, kActor);
    EXPECT_EQ(where.missingFolder, "");
    // The spelling asked for stays although the folders were made as DATA/Actor, since Windows
    // finds them either way.
    EXPECT_EQ(where.path, root / "data" / "actor" / "Smith.act");
}

#endif

}  // namespace
}  // namespace corvantis

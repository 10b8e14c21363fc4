#include "game_search.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "../files/temp_game_folder.h"
#include "game_folder_check.h"

namespace corvantis {
namespace {

namespace fs = std::filesystem;
using testing::IsGameFolder;
using testing::SubfolderAnyCase;

void MakeFolders(const fs::path& root, std::initializer_list<const char*> folders) {
    for (const char* folder : folders) fs::create_directories(root / fs::u8path(folder));
}

std::vector<fs::path> FoundFolders(const GameSearch& search) {
    std::vector<fs::path> folders;
    for (const FoundGame& game : search.Found()) folders.push_back(game.folder);
    return folders;
}

class GameSearchFolders : public ::testing::Test {
protected:
    fs::path Root() const { return fs::canonical(m_scratch.path()); }
    testing::TempFolder m_scratch;
};

TEST_F(GameSearchFolders, AGameHoldsDataActorAndDataMissionInAnyLetterCase) {
    MakeFolders(Root(), {"plain/data/actor", "plain/data/mission", "upper/DATA/ACTOR",
                         "upper/DATA/MISSION", "mixed/Data/Actor", "mixed/Data/mission",
                         "actorOnly/data/actor", "actorOnly/data/text", "missionOnly/data/mission",
                         "noData/actor", "noData/mission", "empty"});
    testing::WriteBytes(Root() / "fileData/data", "");
    fs::create_directories(Root() / "fileActor/data/mission");
    testing::WriteBytes(Root() / "fileActor/data/actor", "");
    const struct {
        const char* folder;
        bool isGame;
    } rows[] = {{"plain", true},       {"upper", true},         {"mixed", true},
                {"actorOnly", false},  {"missionOnly", false},  {"noData", false},
                {"empty", false},      {"fileActor", false},    {"missing", false}};
    for (const auto& row : rows) {
        EXPECT_EQ(IsGameFolder(Root() / row.folder), row.isGame) << row.folder;
        GameSearch search;
        search.Look(Root() / row.folder, 0, "here");
        EXPECT_EQ(search.Found().size(), row.isGame ? 1u : 0u) << row.folder;
    }
}

TEST_F(GameSearchFolders, LooksAsDeepAsAskedAndNotInsideAGame) {
    MakeFolders(Root(), {"one/Game/data/actor", "one/Game/data/mission",
                         "one/two/three/Game/data/actor", "one/two/three/Game/data/mission",
                         "one/Game/mods/Copy/data/actor", "one/Game/mods/Copy/data/mission"});
    for (int depth = 0; depth <= 4; ++depth) {
        GameSearch search;
        search.Look(Root(), depth, "here");
        std::vector<fs::path> expected;
        if (depth >= 2) expected.push_back(Root() / "one/Game");
        if (depth >= 4) expected.push_back(Root() / "one/two/three/Game");
        // A game's own folders are not searched: "mods/Copy" is part of the game.
        EXPECT_EQ(FoundFolders(search), expected) << depth;
    }
}

TEST_F(GameSearchFolders, LinkLoopsEndAndAGameReachedTwiceIsListedOnce) {
    MakeFolders(Root(), {"a/Game/data/actor", "a/Game/data/mission", "a/b"});
    std::error_code error;
    fs::create_directory_symlink(Root() / "a", Root() / "a/b/up", error);
    if (error) GTEST_SKIP() << "this system makes no links: " << error.message();
    fs::create_directory_symlink(Root() / "a/b", Root() / "a/b/self", error);
    fs::create_directory_symlink(Root() / "a/Game", Root() / "a/b/again", error);
    GameSearch search;
    search.Look(Root(), 20, "here");
    EXPECT_EQ(FoundFolders(search), std::vector<fs::path>{Root() / "a/Game"});
    EXPECT_LT(search.FoldersRead(), 20u);
}

// A link leads to a folder elsewhere (a library on another disk); a link found in there is not
// followed any further.
TEST_F(GameSearchFolders, OneLinkOnTheWayDownIsFollowed) {
    MakeFolders(Root(), {"place", "elsewhere/Game/data/actor", "elsewhere/Game/data/mission",
                         "elsewhere/inner", "farther/Other/data/actor",
                         "farther/Other/data/mission"});
    std::error_code error;
    fs::create_directory_symlink(Root() / "elsewhere", Root() / "place/link", error);
    if (error) GTEST_SKIP() << "this system makes no links: " << error.message();
    fs::create_directory_symlink(Root() / "farther", Root() / "elsewhere/inner/second", error);
    GameSearch search;
    search.Look(Root() / "place", 4, "here");
    EXPECT_EQ(FoundFolders(search), std::vector<fs::path>{Root() / "place/link/Game"});
}

TEST_F(GameSearchFolders, AnUnreadableFolderIsPassedOverSilently) {
    MakeFolders(Root(), {"a-locked/inside", "b/Game/data/actor", "b/Game/data/mission"});
    fs::permissions(Root() / "a-locked", fs::perms::none);
    GameSearch search;
    search.Look(Root(), 3, "here");
    fs::permissions(Root() / "a-locked", fs::perms::owner_all);
    EXPECT_EQ(FoundFolders(search), std::vector<fs::path>{Root() / "b/Game"});
}

TEST_F(GameSearchFolders, ThousandsOfFoldersStopAtTheCapsAndTheNextPlaceStillCounts) {
    fs::create_directories(Root() / "crowded");
    for (int i = 0; i < 2000; ++i)
        fs::create_directory(Root() / "crowded" / ("Folder " + std::to_string(i)));
    MakeFolders(Root(), {"crowded/zzz/Game/data/actor", "crowded/zzz/Game/data/mission",
                         "next/Game/data/actor", "next/Game/data/mission"});
    SearchLimits limits;
    limits.time = std::chrono::minutes(10);  // however slow the disk: here the caps count
    limits.foldersPerPlace = 500;
    GameSearch search(limits);
    search.BeginPlace();
    search.Look(Root() / "crowded", 3, "crowded");
    EXPECT_LE(search.FoldersRead(), 500u);
    EXPECT_TRUE(search.Found().empty());  // the game sorts after the cap
    search.BeginPlace();
    search.Look(Root() / "next", 1, "next");
    EXPECT_EQ(FoundFolders(search), std::vector<fs::path>{Root() / "next/Game"});

    // The cap on the whole search ends it, as does the time and a cancel from outside.
    limits.foldersInAll = 50;
    GameSearch capped(limits);
    capped.Look(Root() / "crowded", 3, "crowded");
    capped.Look(Root() / "next", 1, "next");
    EXPECT_LE(capped.FoldersRead(), 50u);
    EXPECT_TRUE(capped.Stopped());
    EXPECT_TRUE(capped.Found().empty());

    SearchLimits noTime;
    noTime.time = std::chrono::milliseconds(0);
    GameSearch timedOut(noTime);
    timedOut.Look(Root() / "next", 1, "next");
    EXPECT_EQ(timedOut.FoldersRead(), 0u);

    std::atomic<bool> cancel{true};
    SearchLimits cancelled;
    cancelled.cancel = &cancel;
    GameSearch stopped(cancelled);
    stopped.Look(Root() / "next", 1, "next");
    EXPECT_EQ(stopped.FoldersRead(), 0u);
}

// Each part gets an even share of what the search has left: a part that uses up its share
// leaves the rest to the parts after it, and what a part leaves unused goes to them too.
TEST_F(GameSearchFolders, EachPartGetsItsShareOfWhatIsLeft) {
    fs::create_directories(Root() / "crowded");
    for (int i = 0; i < 300; ++i)
        fs::create_directory(Root() / "crowded" / ("Folder " + std::to_string(i)));
    MakeFolders(Root(), {"small/Game/data/actor", "small/Game/data/mission",
                         "last/Game/data/actor", "last/Game/data/mission"});
    SearchLimits limits;
    limits.time = std::chrono::minutes(10);
    limits.foldersInAll = 120;
    const struct {
        std::vector<const char*> parts;
        std::size_t mostReadByTheFirst;  // the first part's share
        std::vector<const char*> found;
    } rows[] = {
        // Three parts: the crowded one reads a third, the small ones still find their games.
        {{"crowded", "small", "last"}, 40, {"small/Game", "last/Game"}},
        // The small part uses little of its half; the crowded part after it gets the rest.
        {{"small", "crowded"}, 60, {"small/Game"}},
        // Alone, the crowded part may read the whole search's folders.
        {{"crowded"}, 120, {}},
    };
    for (const auto& row : rows) {
        GameSearch search(limits);
        std::vector<std::size_t> readAfterPart;
        for (std::size_t i = 0; i < row.parts.size(); ++i) {
            search.BeginPart(row.parts.size() - i);
            search.Look(Root() / row.parts[i], 2, row.parts[i]);
            readAfterPart.push_back(search.FoldersRead());
        }
        EXPECT_LE(readAfterPart.front(), row.mostReadByTheFirst) << row.parts.front();
        EXPECT_LE(search.FoldersRead(), limits.foldersInAll) << row.parts.front();
        std::vector<fs::path> expected;
        for (const char* folder : row.found) expected.push_back(Root() / folder);
        EXPECT_EQ(FoundFolders(search), expected) << row.parts.front();
    }
    // The crowded part after the small one reads what the small one left: more than half.
    GameSearch search(limits);
    search.BeginPart(2);
    search.Look(Root() / "small", 2, "small");
    const std::size_t small = search.FoldersRead();
    search.BeginPart(1);
    search.Look(Root() / "crowded", 2, "crowded");
    EXPECT_EQ(search.FoldersRead(), limits.foldersInAll) << small;
}

// Whoever waits for the search hears of each game as it is found.
TEST_F(GameSearchFolders, EachGameFoundIsToldAtOnce) {
    MakeFolders(Root(), {"a/Game/data/actor", "a/Game/data/mission", "b/Game/data/actor",
                         "b/Game/data/mission"});
    std::vector<fs::path> told;
    SearchLimits limits;
    limits.found = [&](const FoundGame& game) {
        told.push_back(game.folder);
        EXPECT_EQ(game.place, "here");
    };
    GameSearch search(limits);
    search.Look(Root(), 2, "here");
    EXPECT_EQ(told, (std::vector<fs::path>{Root() / "a/Game", Root() / "b/Game"}));
    EXPECT_EQ(FoundFolders(search), told);
}

TEST_F(GameSearchFolders, SubfolderAnyCaseFindsTheExactSpellingFirst) {
    MakeFolders(Root(), {"Steamapps", "STEAMAPPS", "Common"});
    testing::WriteBytes(Root() / "common", "a file, not a folder");
#ifdef _WIN32
    // Names differing only in letter case are one on Windows.
    EXPECT_FALSE(SubfolderAnyCase(Root(), "steamapps").empty());
#else
    EXPECT_EQ(SubfolderAnyCase(Root(), "STEAMAPPS"), Root() / "STEAMAPPS");
    const fs::path found = SubfolderAnyCase(Root(), "steamapps");
    EXPECT_TRUE(found == Root() / "Steamapps" || found == Root() / "STEAMAPPS") << found;
    EXPECT_EQ(SubfolderAnyCase(Root(), "common"), Root() / "Common");
#endif
    EXPECT_TRUE(SubfolderAnyCase(Root(), "none").empty());
    EXPECT_TRUE(SubfolderAnyCase(fs::path(), "none").empty());
}

}  // namespace
}  // namespace corvantis

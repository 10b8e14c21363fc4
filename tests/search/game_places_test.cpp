/*
 * Builds small fake folder trees on disk, runs the game search over them and compares what comes
 * back, folder by folder and in order. A test lays out its places with MakeGame and, for Steam, a
 * libraryfolders.vdf made by LibraryFolders. The search's result then goes through Listed, which
 * keeps the folder and the place, so the expected lists also fix the order in which places are
 * searched. FakeHome serves the Linux layouts and FakeDrives the Windows ones. Tests that run
 * FindInstalledGames change environment variables of the whole process and put them back before
 * they check the result.
 */
#include "game_places.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <future>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "../files/temp_game_folder.h"
#include "path_display.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace corvantis {
namespace {

namespace fs = std::filesystem;

// A game installation at `folder`: data/actor and data/mission, spelt as given.
void MakeGame(const fs::path& folder, const char* data = "data", const char* actor = "actor",
              const char* mission = "mission") {
    // create_directories makes the missing parents too, so the second call finds the data folder
    // there and adds only the mission folder.
    fs::create_directories(folder / data / actor);
    fs::create_directories(folder / data / mission);
}

// A path as a libraryfolders.vdf holds it: backslashes and quotes escaped.
std::string VdfText(const fs::path& path) {
    std::string text;
    for (const char c : PathForPlayer(path)) {
        // The escape goes in front of the character it protects: D:\Lib becomes D:\\Lib. Without
        // it a reader of the file would take the backslash as the start of an escape.
        if (c == '\\' || c == '"') text += '\\';
        text += c;
    }
    return text;
}

// Writes the current layout, in which each library is a numbered block with its own "path" key.
// Numbers follow the order of the vector, from "0". An empty vector gives an outer block with
// nothing in it.
std::string LibraryFolders(const std::vector<fs::path>& libraries) {
    std::string text = "\"libraryfolders\"\n{\n";
    for (std::size_t i = 0; i < libraries.size(); ++i)
        text += "\t\"" + std::to_string(i) + "\"\n\t{\n\t\t\"path\"\t\t\"" + VdfText(libraries[i]) +
                "\"\n\t\t\"label\"\t\t\"\"\n\t}\n";
    return text + "}\n";
}

// What the tests compare of a found game. Its equality needs the same place, and either the same
// spelling of the folder or two names for one folder on disk.
struct Found {
    fs::path folder;
    std::string place;
    bool operator==(const Found& other) const {
        // On Windows a name found in another letter case is the same folder.
        std::error_code error;
        // Equal spelling is tried first and needs no disk access. equivalent follows links, so a
        // folder reached through a link equals its target here on any system. With an error code
        // it returns false instead of throwing, for instance when the folders do not exist.
        return (folder == other.folder || fs::equivalent(folder, other.folder, error)) &&
               place == other.place;
    }
};
// GoogleTest finds this by argument-dependent lookup and uses it in failure messages, so it must
// stay in the same namespace as Found.
void PrintTo(const Found& found, std::ostream* out) {
    *out << PathForPlayer(found.folder) << " (" << found.place << ")";
}

// Keeps the order and any duplicates of the search's result, so a game listed twice or out of turn
// fails the comparison.
std::vector<Found> Listed(const std::vector<FoundGame>& games) {
    std::vector<Found> found;
    for (const FoundGame& game : games) found.push_back({game.folder, game.place});
    return found;
}

// GoogleTest makes a new fixture object for each test, so each test starts with its own scratch
// folder and an empty home folder in it. Tests put things outside the home folder, such as a
// second disk, directly under Scratch().
class FakeHome : public ::testing::Test {
protected:
    fs::path Home() const { return Scratch() / "home/ada"; }
    // The system's temporary folder may itself be reached through a link. Resolving it here gives
    // the search and the expected lists the same spelling. canonical throws if the folder does not
    // exist.
    fs::path Scratch() const { return fs::canonical(m_scratch.path()); }
    // With no argument the Wine prefix is an empty path, which stands for none being set.
    std::vector<Found> Search(const fs::path& winePrefix = {}) const {
        return Listed(FindGamesOnLinux({Home(), winePrefix}));
    }
    void SetUp() override { fs::create_directories(Home()); }

    testing::TempFolder m_scratch;
};

// One home folder per layout: the game is found there, and named by its place.
TEST_F(FakeHome, EachLayoutIsFoundWithItsPlace) {
    // The Proton rows expect the number in the place to come from the folder under compatdata:
    // compatdata/2211 gives "Proton prefix 2211".
    const struct {
        const char* game;
        const char* place;
    } rows[] = {
        {".wine/drive_c/Program Files/Corvantis", "Wine prefix ~/.wine"},
        {".wine/drive_c/Program Files (x86)/Publisher/Corvantis", "Wine prefix ~/.wine"},
        {".wine/drive_c/GOG Games/Corvantis", "Wine prefix ~/.wine"},
        {".wine/drive_c/Games/Corvantis", "Wine prefix ~/.wine"},
        {".wine/drive_c/Corvantis", "Wine prefix ~/.wine"},
        {".local/share/wineprefixes/corv/drive_c/Program Files/Corvantis",
         "Wine prefix ~/.local/share/wineprefixes/corv"},
        {"Games/corvantis/drive_c/Program Files/Corvantis", "Lutris"},
        {"Games/corvantis/Corvantis", "Lutris"},
        {"Games/Heroic/Corvantis", "Heroic"},
        {"Games/Heroic/Prefixes/Corvantis/drive_c/GOG Games/Corvantis", "Heroic"},
        {"Games/Heroic/Prefixes/default/Corvantis/drive_c/Program Files/Corvantis", "Heroic"},
        {".local/share/bottles/bottles/Games/drive_c/Program Files/Corvantis", "Bottles"},
        {".var/app/com.usebottles.bottles/data/bottles/bottles/Games/drive_c/Program Files/"
         "Corvantis",
         "Bottles"},
        {".PlayOnLinux/wineprefix/Corvantis/drive_c/Program Files/Corvantis", "PlayOnLinux"},
        {".cxoffice/Corvantis/drive_c/Program Files/Corvantis", "CrossOver"},
        {".steam/steam/steamapps/common/Corvantis", "Steam library"},
        {".local/share/Steam/steamapps/common/Corvantis", "Steam library"},
        {".var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps/common/Corvantis",
         "Steam library"},
        {".local/share/Steam/steamapps/compatdata/2211/pfx/drive_c/Program Files (x86)/Corvantis",
         "Proton prefix 2211"},
        {".var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps/compatdata/2211/pfx/"
         "drive_c/GOG Games/Corvantis",
         "Proton prefix 2211"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.game);
        // Clears the game of the row before. Each row expects a list of exactly one game, so a
        // leftover would fail it, as would a layout that two places both report.
        fs::remove_all(Home());
        fs::create_directories(Home());
        MakeGame(Home() / row.game);
        EXPECT_EQ(Search(), (std::vector<Found>{{Home() / row.game, row.place}}));
    }
}

// Folders are asked for in one letter case and found in another. The expected paths carry the
// spelling on disk, for example SteamApps/Common, and not the usual lower case.
TEST_F(FakeHome, MixedLetterCaseIsFoundAsWindowsWouldFindIt) {
    MakeGame(Home() / ".wine/drive_c/PROGRAM FILES/Corvantis", "DATA", "Actor", "MISSION");
    MakeGame(Home() / ".local/share/Steam/SteamApps/Common/Corvantis", "Data", "ACTOR", "mission");
    MakeGame(Home() / ".local/share/Steam/SteamApps/CompatData/77/Pfx/Drive_C/Games/Corvantis");
    EXPECT_EQ(Search(),
              (std::vector<Found>{
                  {Home() / ".wine/drive_c/PROGRAM FILES/Corvantis", "Wine prefix ~/.wine"},
                  {Home() / ".local/share/Steam/SteamApps/Common/Corvantis", "Steam library"},
                  {Home() / ".local/share/Steam/SteamApps/CompatData/77/Pfx/Drive_C/Games/Corvantis",
                   "Proton prefix 77"}}));
}

TEST_F(FakeHome, WinePrefixFromTheEnvironmentComesFirstAndOnce) {
    // This prefix lies outside the home folder, so its place shows the full path, where one under
    // the home folder is shortened to start with ~.
    const fs::path prefix = Scratch() / "prefixes/corvantis";
    MakeGame(prefix / "drive_c/Program Files/Corvantis");
    MakeGame(Home() / ".wine/drive_c/Games/Corvantis");
    EXPECT_EQ(Search(prefix),
              (std::vector<Found>{
                  {prefix / "drive_c/Program Files/Corvantis",
                   "Wine prefix " + PathForPlayer(prefix)},
                  {Home() / ".wine/drive_c/Games/Corvantis", "Wine prefix ~/.wine"}}));
    // $WINEPREFIX naming ~/.wine lists that prefix once, by its name under the home folder.
    EXPECT_EQ(Search(Home() / ".wine"),
              (std::vector<Found>{
                  {Home() / ".wine/drive_c/Games/Corvantis", "Wine prefix ~/.wine"}}));
}

TEST_F(FakeHome, EverySteamLibraryTheLibraryFoldersFileNamesIsSearched) {
    const fs::path steam = Home() / ".local/share/Steam";
    const fs::path library = Scratch() / "mnt/disk2/SteamLibrary";
    fs::create_directories(steam / "steamapps");
    // Three libraries are named: Steam's own folder, which holds no game here, one on another disk
    // with two games, and one that does not exist. The missing one must be passed over without an
    // error.
    testing::WriteBytes(steam / "steamapps/libraryfolders.vdf",
                        LibraryFolders({steam, library, Scratch() / "gone"}));
    MakeGame(library / "steamapps/common/Corvantis");
    MakeGame(library / "steamapps/compatdata/2211/pfx/drive_c/Program Files/Corvantis");
    // ~/.steam/steam is usually a link to the same Steam: its libraries are listed once.
    std::error_code error;
    fs::create_directories(Home() / ".steam");
    // A failure to make the link is ignored, since the expected list is the same without it: the
    // libraries are then reached through .local/share/Steam alone.
    fs::create_directory_symlink(steam, Home() / ".steam/steam", error);
    EXPECT_EQ(Search(),
              (std::vector<Found>{
                  {library / "steamapps/common/Corvantis", "Steam library"},
                  {library / "steamapps/compatdata/2211/pfx/drive_c/Program Files/Corvantis",
                   "Proton prefix 2211"}}));
}

TEST_F(FakeHome, ADamagedLibraryFoldersFileStillLeavesSteamsOwnLibrary) {
    const fs::path steam = Home() / ".local/share/Steam";
    const fs::path library = Scratch() / "SteamLibrary";
    MakeGame(steam / "steamapps/common/Corvantis");
    // This library holds a complete game and is the one the file names. If the search took a path
    // from the damaged text and it led here, a second entry would show up and fail the test.
    MakeGame(library / "steamapps/common/Corvantis");
    const std::string whole = LibraryFolders({library});
    // The first half of the text ends before the closing quote of the path, so the path is never
    // complete. The other two are eight stray bytes and an empty file. In each case the game in
    // Steam's own folder is found although the file does not name it.
    for (const std::string& damaged :
         {whole.substr(0, whole.size() / 2), std::string("\xFF\xFE{{}}}\"", 8), std::string()}) {
        testing::WriteBytes(steam / "steamapps/libraryfolders.vdf", damaged);
        EXPECT_EQ(Search(), (std::vector<Found>{
                                {steam / "steamapps/common/Corvantis", "Steam library"}}));
    }
}

TEST_F(FakeHome, ActorWithoutMissionIsNoGameAndNothingFoundIsAnEmptyList) {
    EXPECT_TRUE(Search().empty());
    // Both a Wine prefix and a Steam library get a data folder with actor alone, so neither way of
    // searching may accept half a game.
    fs::create_directories(Home() / ".wine/drive_c/Program Files/Corvantis/data/actor");
    fs::create_directories(Home() / ".local/share/Steam/steamapps/common/Corvantis/data/actor");
    EXPECT_TRUE(Search().empty());
    EXPECT_TRUE(FindGamesOnLinux({}).empty());  // no home folder at all
}

// A prefix with thousands of folders uses up its own share of the search; the places after it
// are still searched.
TEST_F(FakeHome, ACrowdedPrefixDoesNotHideTheGameElsewhere) {
    const fs::path programFiles = Home() / ".wine/drive_c/Program Files";
    fs::create_directories(programFiles);
    for (int i = 0; i < 2000; ++i) fs::create_directory(programFiles / ("App " + std::to_string(i)));
    // "zzz" sorts after the 2000 "App" folders, so with a cap of 500 the search gives up on this
    // prefix before it gets here.
    MakeGame(programFiles / "zzz/Corvantis");
    MakeGame(Home() / ".local/share/Steam/steamapps/common/Corvantis");
    // Time enough, however slow the disk: here the cap on folders counts.
    SearchLimits limits;
    limits.time = std::chrono::minutes(10);
    // Far fewer than the 2000 folders in the prefix, so the cap is sure to be met there.
    limits.foldersPerPlace = 500;
    EXPECT_EQ(Listed(FindGamesOnLinux({Home(), {}}, limits)),
              (std::vector<Found>{{Home() / ".local/share/Steam/steamapps/common/Corvantis",
                                   "Steam library"}}));
    // With the default share of folders the whole prefix is read.
    limits.foldersPerPlace = SearchLimits{}.foldersPerPlace;
    // Two games now: the one under zzz and the one in Steam. This fails if the default share is
    // ever lowered so far that a prefix of this size no longer fits.
    EXPECT_EQ(FindGamesOnLinux({Home(), {}}, limits).size(), 2u);
}

// A ~/Games full of other games (an emulator's thousands of folders) uses up only its own share
// of the search: Steam's libraries, searched last, are still searched.
TEST_F(FakeHome, ACrowdedGamesFolderLeavesSteamItsShare) {
    const fs::path games = Home() / "Games";
    fs::create_directories(games);
    for (int i = 0; i < 1500; ++i) fs::create_directory(games / ("Rom " + std::to_string(i)));
    MakeGame(Home() / ".local/share/Steam/steamapps/common/Corvantis");
    SearchLimits limits;
    limits.time = std::chrono::minutes(10);  // however slow the disk: here the folders count
    limits.foldersInAll = 2000;              // fewer than ~/Games alone would take
    // Checks the test's own premise. This search goes through ~/Games without dividing its folders
    // into parts, and must run out. If it did not, the real search below would find Steam's game
    // even without keeping a share for it.
    GameSearch whole(limits);
    for (const fs::path& folder : whole.Subfolders(games)) {
        // Starting a new place for each folder keeps the cap per place from ending the walk, so
        // that what stops it is the cap on the whole search.
        whole.BeginPlace();
        whole.Subfolder(folder, "drive_c");
        whole.Look(folder, 2, "Lutris");
    }
    // With 1500 folders and a limit of 2000, a folder has to cost more than one read on average
    // for this to hold. Keep that in mind when changing either number.
    ASSERT_TRUE(whole.Stopped()) << "~/Games must take more than the whole search";

    EXPECT_EQ(Listed(FindGamesOnLinux({Home(), {}}, limits)),
              (std::vector<Found>{{Home() / ".local/share/Steam/steamapps/common/Corvantis",
                                   "Steam library"}}));
}

#ifndef _WIN32
// A pipe (or anything whose opening waits) in place of Steam's libraryfolders.vdf is not read:
// the search ends, and finds what else there is.
TEST_F(FakeHome, APipeForTheLibraryFoldersFileDoesNotHoldTheSearchUp) {
    const fs::path steamapps = Home() / ".steam/steam/steamapps";
    fs::create_directories(steamapps);
    const fs::path pipe = steamapps / "libraryfolders.vdf";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    MakeGame(steamapps / "common/Corvantis");
    MakeGame(Home() / ".wine/drive_c/Games/Corvantis");
    const fs::path home = Home();
    // The search runs on its own thread so that the test can stop waiting for it. The home path is
    // copied into the lambda, which therefore does not touch the fixture from that thread.
    auto search = std::async(std::launch::async, [home] { return FindGamesOnLinux({home, {}}); });
    const bool ended = search.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    // The future of std::async waits for its thread when destroyed, so a stuck search would hang
    // the test even after a failed assertion. Opening the pipe for writing wakes a reader blocked
    // in open, and closing it gives that reader the end of the file. With O_NONBLOCK the open
    // fails at once if nobody is reading.
    if (!ended) {
        // Let a search stuck in the pipe go, so that the test fails instead of hanging.
        const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) ::close(writer);
    }
    ASSERT_TRUE(ended) << "the search waited for the pipe";
    EXPECT_EQ(Listed(search.get()),
              (std::vector<Found>{{Home() / ".wine/drive_c/Games/Corvantis", "Wine prefix ~/.wine"},
                                  {steamapps / "common/Corvantis", "Steam library"}}));
}
#endif

#ifndef _WIN32
TEST_F(FakeHome, TheSystemSearchTakesTheHomeFolderAndWinePrefixFromTheEnvironment) {
    const fs::path prefix = Scratch() / "prefix";
    MakeGame(prefix / "drive_c/GOG Games/Corvantis");
    MakeGame(Home() / ".local/share/Steam/steamapps/common/Corvantis");
    // The values are copied into strings because setenv may invalidate the pointers that getenv
    // returned.
    const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    const char* oldPrefix = std::getenv("WINEPREFIX");
    // An optional tells a variable that was not set from one set to an empty text, so that the
    // first is unset again afterwards.
    const std::optional<std::string> savedPrefix =
        oldPrefix ? std::optional<std::string>(oldPrefix) : std::nullopt;
    setenv("HOME", Home().c_str(), 1);
    setenv("WINEPREFIX", prefix.c_str(), 1);
    // Only the search runs while the variables are changed. The check comes after they are
    // restored, so a failed expectation cannot leave them changed for later tests.
    const std::vector<Found> found = Listed(FindInstalledGames());
    setenv("HOME", oldHome.c_str(), 1);
    if (savedPrefix)
        setenv("WINEPREFIX", savedPrefix->c_str(), 1);
    else
        unsetenv("WINEPREFIX");
    EXPECT_EQ(found, (std::vector<Found>{
                         {prefix / "drive_c/GOG Games/Corvantis", "Wine prefix " + PathForPlayer(prefix)},
                         {Home() / ".local/share/Steam/steamapps/common/Corvantis", "Steam library"}}));
}
#endif

// A tab, a line end or a backslash in a folder's name or place is written as an escape, so that
// each found folder is one line of two fields; the NUL-separated form gives them as they are.
TEST(FoundGamesListing, EscapesWhatWouldMakeExtraLinesOrFields) {
    // In the third row the folder holds a line end and a tab of its own. Both come out as a
    // backslash and a letter, leaving one real tab between the fields and one real line end.
    const struct {
        const char* folder;
        const char* place;
        const char* line;
    } rows[] = {
        {"/g/Corvantis", "Steam library", "/g/Corvantis\tSteam library\n"},
        {"/g/a\tb", "Lutris", "/g/a\\tb\tLutris\n"},
        {"/g/x\n/fake\tSteam library", "Lutris", "/g/x\\n/fake\\tSteam library\tLutris\n"},
        {"/g/cr\r", "Wine prefix ~/a\tb", "/g/cr\\r\tWine prefix ~/a\\tb\n"},
        {"/g/back\\slash", "Heroic", "/g/back\\\\slash\tHeroic\n"},
    };
    for (const auto& row : rows) {
        const std::vector<FoundGame> found{{fs::u8path(row.folder), row.place}};
        // A copy, because the expected text is changed below where paths are shown with
        // backslashes.
        std::string line = row.line;
#ifdef _WIN32
        // Windows names the folders with backslashes, and each is escaped like any other.
        for (std::size_t at = 0; at < line.size() && line[at] != '\t'; ++at)
            if (line[at] == '/') line.replace(at++, 1, "\\\\");
#endif
        EXPECT_EQ(FoundGamesListing(found), line) << row.folder;
        // The NULs are added as single characters. The string literal "\0" would count as empty
        // and add nothing.
        EXPECT_EQ(FoundGamesListing(found, ListingForm::NulSeparated),
                  PathForPlayer(fs::u8path(row.folder)) + '\0' + row.place + '\0')
            << row.folder;
    }
    EXPECT_EQ(FoundGamesListing({}), "");
}

// Windows places, on fake drives: Program Files, GOG Games and Games on the drive, Steam's
// libraries and GOG's registered folders.
class FakeDrives : public ::testing::Test {
protected:
    // Only the scratch folder is resolved, since the drive below it need not exist yet and
    // canonical would throw.
    fs::path Drive(const char* name) const { return fs::canonical(m_scratch.path()) / name; }
    testing::TempFolder m_scratch;
};

TEST_F(FakeDrives, EachWindowsPlaceIsFoundWithItsName) {
    const fs::path c = Drive("C");
    const fs::path d = Drive("D");
    WindowsGamePlaces places;
    // Program Files is given twice on purpose: its game must still be listed once.
    places.programFiles = {c / "Program Files", c / "Program Files (x86)", c / "Program Files"};
    places.driveRoots = {c};
    places.steamFolders = {c / "Program Files (x86)/Steam"};
    // A registered folder is the game's folder itself, not one that holds it. The second does not
    // exist and must add nothing.
    places.gogFolders = {d / "GOG/Corvantis Gold", d / "missing"};
    MakeGame(c / "Program Files/Corvantis");
    MakeGame(c / "Program Files (x86)/Publisher/Corvantis");
    MakeGame(c / "GOG Games/Corvantis");
    MakeGame(c / "Games/Corvantis", "DATA", "ACTOR", "MISSION");
    fs::create_directories(c / "Program Files (x86)/Steam/steamapps");
    // The library on D is known only through this file, as D is not among the drive roots.
    testing::WriteBytes(c / "Program Files (x86)/Steam/steamapps/libraryfolders.vdf",
                        LibraryFolders({c / "Program Files (x86)/Steam", d / "SteamLibrary"}));
    MakeGame(d / "SteamLibrary/steamapps/common/Corvantis");
    MakeGame(d / "GOG/Corvantis Gold");
    fs::create_directories(d / "Other/data/actor");  // no data/mission: not a game
    places.gogFolders.push_back(d / "Other");
    // The expected order is Program Files, the folders on the drive, Steam's libraries and then
    // GOG's folders.
    EXPECT_EQ(Listed(FindGamesOnWindows(places)),
              (std::vector<Found>{
                  {c / "Program Files/Corvantis", "Program Files"},
                  {c / "Program Files (x86)/Publisher/Corvantis", "Program Files (x86)"},
                  {c / "GOG Games/Corvantis", "GOG Games"},
                  {c / "Games/Corvantis", "Games"},
                  {d / "SteamLibrary/steamapps/common/Corvantis", "Steam library"},
                  {d / "GOG/Corvantis Gold", "GOG"}}));
    EXPECT_TRUE(FindGamesOnWindows({}).empty());
}

#ifdef _WIN32
TEST_F(FakeDrives, TheSystemSearchTakesProgramFilesFromTheEnvironment) {
    const fs::path programFiles = Drive("Program Files");
    MakeGame(programFiles / "Corvantis");
    const wchar_t* old = _wgetenv(L"ProgramFiles");
    // Copied before the variable is changed, as the old pointer may not survive that. If it was
    // not set, the saved text is empty, and _wputenv_s with an empty value removes the variable
    // again.
    const std::wstring saved = old ? old : L"";
    _wputenv_s(L"ProgramFiles", programFiles.c_str());
    const std::vector<Found> found = Listed(FindInstalledGames());
    _wputenv_s(L"ProgramFiles", saved.c_str());
    // The other places searched are those of the real machine, which may have games of its own, so
    // the test only asks that the fake one is among them.
    EXPECT_NE(std::find(found.begin(), found.end(), Found{programFiles / "Corvantis", "Program Files"}),
              found.end());
}
#endif

}  // namespace
}  // namespace corvantis

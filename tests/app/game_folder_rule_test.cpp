#include "game_folder_rule.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "configuration_sandbox.h"
#include "path_display.h"
#include "settings_file.h"

namespace corvantis {
namespace {

namespace fs = std::filesystem;

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Game folders to choose between, each a folder of the scratch folder: `game` and `Other` hold
// the three data folders (`Other` spelt "Data"), `bare` holds a data folder only, `home` a
// "Data" folder of the player's own, `loud` a "DATA/ACTOR" folder only, `empty` nothing, `work`
// nothing.
class GameFolderRule : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* folder :
             {"game/data/actor", "game/data/text/bios/english", "game/data/text/profile/english",
              "Other/Data/actor", "Other/Data/text/bios/english", "Other/Data/text/profile/english",
              "bare/data", "home/Data/photos", "loud/DATA/ACTOR", "empty", "work"})
            fs::create_directories(Folder(folder));
    }

    fs::path Folder(const char* name) const { return m_scratch.path() / name; }

    testing::ConfigurationSandbox m_settings;
    testing::TempFolder m_scratch;
};

TEST_F(GameFolderRule, StartsInTheFirstFolderThatApplies) {
    const struct Row {
        const char* argument;    // nullptr: none given
        const char* working;     // the working folder
        const char* remembered;  // chosen last time; nullptr: never
        const char* expected;
        bool keptRemembered;  // whether the setting is still there afterwards
    } rows[] = {
        {"empty", "game", "Other", "empty", true},  // the argument, whatever it holds
        {nullptr, "game", "Other", "game", true},   // a working folder with data
        {nullptr, "Other", nullptr, "Other", false},
        {nullptr, "loud", "Other", "loud", true},   // data/actor in any letter case
        {nullptr, "bare", "Other", "Other", true},  // a data folder alone is not the game's
        {nullptr, "home", "game", "game", true},    // nor is the player's own Data folder
        {nullptr, "home", nullptr, "home", false},
        {nullptr, "work", "Other", "Other", true},  // then the folder chosen last time
        {nullptr, "work", "bare", "bare", true},
        {nullptr, "work", "empty", "work", true},   // kept, unused: it holds no data now
        {nullptr, "work", "gone", "work", true},    // kept, unused: its drive may come back
        {nullptr, "work", nullptr, "work", false},  // else the working folder
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("argument ") + (row.argument ? row.argument : "-") + ", working " +
                     row.working + ", remembered " + (row.remembered ? row.remembered : "-"));
        fs::remove(SettingsFilePath());
        if (row.remembered) {
            ASSERT_TRUE(RememberGameFolder(Folder(row.remembered)));
        }
        const std::optional<fs::path> argument =
            row.argument ? std::optional<fs::path>(Folder(row.argument)) : std::nullopt;
        EXPECT_EQ(StartingGameFolder(argument, Folder(row.working)), Folder(row.expected));
        EXPECT_EQ(ReadGameFolderSetting().has_value(), row.keptRemembered);
    }
}

TEST_F(GameFolderRule, ARememberedFolderOnADriveThatIsNotThereIsUsedAgainOnceItIsBack) {
    const fs::path drive = Folder("usb");
    fs::create_directories(drive / "Corvantis" / "data" / "actor");
    ASSERT_TRUE(RememberGameFolder(drive / "Corvantis"));
    fs::rename(drive, Folder("usb-away"));  // the drive is taken out
    EXPECT_EQ(StartingGameFolder(std::nullopt, Folder("work")), Folder("work"));
    EXPECT_EQ(ReadGameFolderSetting(), drive / "Corvantis");
    fs::rename(Folder("usb-away"), drive);  // and plugged in again
    EXPECT_EQ(StartingGameFolder(std::nullopt, Folder("work")), drive / "Corvantis");
}

TEST_F(GameFolderRule, SaysWhyAFolderCannotServeNow) {
    const struct Row {
        const char* folder;
        const char* problem;  // a piece of it; nullptr: none
    } rows[] = {{"game", nullptr},
                {"bare", nullptr},
                {"gone", "not there now"},
                {"empty", "no data folder"}};
    for (const Row& row : rows) {
        const std::string problem = GameFolderProblem(Folder(row.folder));
        if (!row.problem)
            EXPECT_EQ(problem, "") << row.folder;
        else
            EXPECT_NE(problem.find(row.problem), std::string::npos) << row.folder << ": " << problem;
    }
    { std::ofstream(Folder("file")) << "x"; }
    EXPECT_EQ(GameFolderProblem(Folder("file")), "it is not a folder");
}

TEST_F(GameFolderRule, TheActorFolderMarksTheGame) {
    const struct Row {
        const char* folder;
        bool holds;
    } rows[] = {{"game", true}, {"Other", true}, {"loud", true}, {"bare", false},
                {"home", false}, {"empty", false}, {"gone", false}};
    for (const Row& row : rows) EXPECT_EQ(HoldsActorFolder(Folder(row.folder)), row.holds) << row.folder;
    // A file of that name is no folder.
    fs::create_directories(Folder("fake/data"));
    { std::ofstream(Folder("fake/data/actor")) << "x"; }
    EXPECT_FALSE(HoldsActorFolder(Folder("fake")));
}

TEST_F(GameFolderRule, ANameThatIsNotPlainTextSurvivesTheSetting) {
    const fs::path odd = Folder("work") / PathFromPlayerText("Spi\xC3\xBFl \xE2\x80\x94 Corvantis");
    fs::create_directories(odd / "DATA");
    ASSERT_TRUE(RememberGameFolder(odd));
    EXPECT_EQ(RememberedGameFolder(), odd);
}

TEST_F(GameFolderRule, SettingsThatCannotBeWrittenAreReported) {
    // A file where the settings folder would be: the setting cannot be kept.
    const fs::path settingsFolder = SettingsFilePath().parent_path();
    fs::remove_all(settingsFolder);
    testing::WriteBytes(settingsFolder, "");
    EXPECT_FALSE(RememberGameFolder(Folder("game")));
    EXPECT_EQ(RememberedGameFolder(), std::nullopt);
}

TEST_F(GameFolderRule, ChosenFolderWarningNamesTheMissingFoldersAndTheSettingsFile) {
    EXPECT_EQ(ChosenGameFolderWarning(Folder("game"), {}, true), "");

    const std::string bare = PathForPlayer(Folder("bare"));
    const std::string settings = PathForPlayer(SettingsFilePath());
    const std::string missing = ChosenGameFolderWarning(
        Folder("bare"), {"data/actor", "data/text/bios/english", "data/text/profile/english"},
        true);
    EXPECT_EQ(missing,
              "The game folder is now\n" + bare +
                  "\n\nIt has no data/actor, data/text/bios/english and "
                  "data/text/profile/english, so a character cannot be written there "
                  "completely. The program does not create game folders: if this is not the "
                  "game's folder, choose File > Game Folder... again.");

    const std::string notKept =
        "The game folder is used now, but it could not be remembered for the next start: the "
        "settings file " +
        settings + " could not be written.";
    EXPECT_EQ(ChosenGameFolderWarning(Folder("game"), {}, false), notKept);
    const std::string both = ChosenGameFolderWarning(Folder("bare"), {"data/actor"}, false);
    EXPECT_TRUE(Contains(both, "It has no data/actor, so")) << both;
    EXPECT_TRUE(Contains(both, "again.\n\n" + notKept)) << both;
}

// At start, a game folder given on the command line is warned of as a chosen one is.
TEST_F(GameFolderRule, GivenFolderWarningNamesTheMissingFolders) {
    EXPECT_EQ(GivenGameFolderWarning(Folder("game"), {}), "");
    EXPECT_EQ(GivenGameFolderWarning(Folder("bare"), {"data/actor", "data/text/bios/english"}),
              "The game folder given on the command line is\n" + PathForPlayer(Folder("bare")) +
                  "\n\nIt has no data/actor and data/text/bios/english, so a character cannot be "
                  "written there completely. The program does not create game folders: if this "
                  "is not the game's folder, choose File > Game Folder... and pick the game's.");
}

TEST(JoinFolderNames, ListsAsASentenceDoes) {
    EXPECT_EQ(JoinFolderNames({}), "");
    EXPECT_EQ(JoinFolderNames({"a"}), "a");
    EXPECT_EQ(JoinFolderNames({"a", "b"}), "a and b");
    EXPECT_EQ(JoinFolderNames({"a", "b", "c"}), "a, b and c");
}

TEST(GameFolderTip, NamesTheFolderInFull) {
    const fs::path folder = PathFromPlayerText("/games/My Corvantis");
    EXPECT_EQ(GameFolderTip(folder), "The game folder: " + PathForPlayer(folder));
}

}  // namespace
}  // namespace corvantis

#include "game_folder.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "character_sheet_window.h"
#include "modal_test_support.h"
#include "path_text.h"
#include "qt_test_printers.h"
#include "settings_sandbox.h"

namespace corvantis {
namespace {

namespace fs = std::filesystem;
using testing::MessageBoxCloser;
using testing::SettingsSandbox;

// Game folders to choose between, each a folder of the scratch folder: `game` and `Other` hold
// the three data folders (`Other` spelt "Data"), `bare` holds a data folder only, `empty`
// nothing, `work` nothing.
class GameFolderChoice : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_scratch.isValid());
        QDir scratch(m_scratch.path());
        for (const char* folder :
             {"game/data/actor", "game/data/text/bios/english", "game/data/text/profile/english",
              "Other/Data/actor", "Other/Data/text/bios/english", "Other/Data/text/profile/english",
              "bare/data", "empty", "work"})
            ASSERT_TRUE(scratch.mkpath(folder));
    }

    fs::path Folder(const char* name) const {
        return fs::path(m_scratch.path().toStdString()) / name;
    }

    SettingsSandbox m_settings;
    QTemporaryDir m_scratch;
};

TEST_F(GameFolderChoice, StartsInTheFirstFolderThatApplies) {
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
        {nullptr, "bare", "Other", "bare", true},   // any data folder will do
        {nullptr, "work", "Other", "Other", true},  // then the folder chosen last time
        {nullptr, "work", "bare", "bare", true},
        {nullptr, "work", "empty", "work", false},  // forgotten: it holds no data any more
        {nullptr, "work", "gone", "work", false},   // forgotten: it is not there
        {nullptr, "work", nullptr, "work", false},  // else the working folder
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("argument ") + (row.argument ? row.argument : "-") + ", working " +
                     row.working + ", remembered " + (row.remembered ? row.remembered : "-"));
        QFile::remove(SettingsFilePath());
        if (row.remembered) {
            ASSERT_TRUE(RememberGameFolder(Folder(row.remembered)));
        }
        const std::optional<fs::path> argument =
            row.argument ? std::optional<fs::path>(Folder(row.argument)) : std::nullopt;
        EXPECT_EQ(StartingGameFolder(argument, Folder(row.working)), Folder(row.expected));
        const QSettings settings(SettingsFilePath(), QSettings::IniFormat);
        EXPECT_EQ(settings.contains("gameFolder"), row.keptRemembered);
    }
}

TEST_F(GameFolderChoice, TheSettingLivesInTheTestModesConfigurationFolder) {
    // Never the player's own settings while tests run.
    EXPECT_TRUE(SettingsFilePath().startsWith(QDir::homePath() + "/.qttest/"))
        << SettingsFilePath().toStdString();
    ASSERT_TRUE(RememberGameFolder(Folder("game")));
    EXPECT_TRUE(QFile::exists(SettingsFilePath()));
}

TEST_F(GameFolderChoice, ANameThatIsNotPlainTextSurvivesTheSetting) {
    const fs::path odd = Folder("work") / "Spi\xC3\xBFl \xE2\x80\x94 Corvantis";
    fs::create_directories(odd / "DATA");
    ASSERT_TRUE(RememberGameFolder(odd));
    EXPECT_EQ(RememberedGameFolder(), odd);
}

TEST_F(GameFolderChoice, SettingsThatCannotBeWrittenAreReported) {
    // A file where the settings folder would be: the setting cannot be kept.
    const QString settingsFolder = QFileInfo(SettingsFilePath()).absolutePath();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(settingsFolder).absolutePath()));
    QDir(settingsFolder).removeRecursively();
    QFile blocker(settingsFolder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(RememberGameFolder(Folder("game")));
    EXPECT_EQ(RememberedGameFolder(), std::nullopt);
}

TEST_F(GameFolderChoice, ChosenFolderWarningNamesTheMissingFoldersAndTheSettingsFile) {
    EXPECT_EQ(ChosenGameFolderWarning(Folder("game"), {}, true), "");

    const QString missing = ChosenGameFolderWarning(
        Folder("bare"), {"data/actor", "data/text/bios/english", "data/text/profile/english"},
        true);
    EXPECT_TRUE(missing.contains(PathText(Folder("bare")))) << missing.toStdString();
    EXPECT_TRUE(
        missing.contains("data/actor, data/text/bios/english and data/text/profile/english"))
        << missing.toStdString();
    EXPECT_TRUE(missing.contains("File > Game Folder...")) << missing.toStdString();
    EXPECT_FALSE(missing.contains(SettingsFilePath())) << missing.toStdString();

    const QString notKept = ChosenGameFolderWarning(Folder("game"), {}, false);
    EXPECT_TRUE(notKept.contains(SettingsFilePath())) << notKept.toStdString();
    EXPECT_TRUE(notKept.contains("next start")) << notKept.toStdString();
}

TEST(JoinFolderNames, ListsAsASentenceDoes) {
    EXPECT_EQ(JoinFolderNames({}), "");
    EXPECT_EQ(JoinFolderNames({"a"}), "a");
    EXPECT_EQ(JoinFolderNames({"a", "b"}), "a and b");
    EXPECT_EQ(JoinFolderNames({"a", "b", "c"}), "a, b and c");
}

// File > Game Folder... in one run; the folder is there again at the next start.
TEST_F(GameFolderChoice, TheFolderChosenInOneRunIsTheGameFolderOfTheNext) {
    {
        CharacterSheetWindow firstRun;
        firstRun.SetGameFolder(StartingGameFolder(std::nullopt, Folder("work")));
        EXPECT_EQ(firstRun.GameFolder(), Folder("work"));
        fs::path askedFrom;
        firstRun.SetChooseFolder([&](QWidget*, const fs::path& start) {
            askedFrom = start;
            return std::optional<fs::path>(Folder("Other"));
        });
        firstRun.findChild<QAction*>("GameFolder1")->trigger();
        EXPECT_EQ(askedFrom, Folder("work"));
        EXPECT_EQ(firstRun.GameFolder(), Folder("Other"));
    }
    CharacterSheetWindow secondRun;
    secondRun.SetGameFolder(StartingGameFolder(std::nullopt, Folder("work")));
    EXPECT_EQ(secondRun.GameFolder(), Folder("Other"));
    // The working folder still wins when it is a game folder.
    EXPECT_EQ(StartingGameFolder(std::nullopt, Folder("game")), Folder("game"));
}

TEST_F(GameFolderChoice, TheMenuItemStandsAboveExitAndAsksFromTheCurrentFolder) {
    CharacterSheetWindow sheet;
    sheet.SetGameFolder(Folder("game"));
    auto* menu = sheet.findChild<QMenu*>("File1");
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> items = menu->actions();
    ASSERT_GE(items.size(), 3);
    auto* item = sheet.findChild<QAction*>("GameFolder1");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "&Game Folder...");
    EXPECT_TRUE(item->shortcut().isEmpty());
    EXPECT_EQ(items[items.size() - 3], item);
    EXPECT_TRUE(items[items.size() - 2]->isSeparator());
    EXPECT_EQ(items.back()->objectName(), "Exit1");
    EXPECT_TRUE(item->toolTip().contains(PathText(Folder("game"))))
        << item->toolTip().toStdString();

    // Cancelled: nothing changes and nothing is kept.
    std::vector<fs::path> askedFrom;
    std::optional<fs::path> answer;
    sheet.SetChooseFolder([&](QWidget* parent, const fs::path& start) {
        EXPECT_EQ(parent, &sheet);
        askedFrom.push_back(start);
        return answer;
    });
    item->trigger();
    EXPECT_EQ(sheet.GameFolder(), Folder("game"));
    EXPECT_FALSE(QFile::exists(SettingsFilePath()));

    // A folder without the data folders is taken all the same, with a warning that names them,
    // and nothing is created there.
    answer = Folder("bare");
    {
        MessageBoxCloser closer;
        item->trigger();
        ASSERT_EQ(closer.SeenBoxes().size(), 1);
        const MessageBoxCloser::Seen& box = closer.SeenBoxes().front();
        EXPECT_EQ(box.title, "CV Character Creator");
        EXPECT_EQ(box.icon, QMessageBox::Warning);
        EXPECT_TRUE(box.text.contains(PathText(Folder("bare")))) << box.text.toStdString();
        EXPECT_TRUE(
            box.text.contains("data/actor, data/text/bios/english and data/text/profile/english"))
            << box.text.toStdString();
    }
    EXPECT_EQ(sheet.GameFolder(), Folder("bare"));
    EXPECT_EQ(RememberedGameFolder(), Folder("bare"));
    EXPECT_TRUE(QDir(PathText(Folder("bare") / "data")).isEmpty());
    EXPECT_TRUE(item->toolTip().contains(PathText(Folder("bare"))))
        << item->toolTip().toStdString();

    // A whole game folder, spelt "Data": no warning. The chooser starts where the last one ended.
    answer = Folder("Other");
    {
        MessageBoxCloser closer;
        item->trigger();
        EXPECT_TRUE(closer.SeenBoxes().isEmpty());
    }
    EXPECT_EQ(sheet.GameFolder(), Folder("Other"));
    EXPECT_EQ(RememberedGameFolder(), Folder("Other"));
    EXPECT_EQ(askedFrom, (std::vector<fs::path>{Folder("game"), Folder("game"), Folder("bare")}));
}

}  // namespace
}  // namespace corvantis

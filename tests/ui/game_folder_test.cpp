#include "game_folder.h"

#include "settings_file.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include <QPushButton>

#include "character_sheet_window.h"
#include "game_folder_question_answer.h"
#include "game_folder_rule.h"
#include "modal_test_support.h"
#include "path_text.h"
#include "qt_test_printers.h"
#include "settings_sandbox.h"
#include "sheet_controls.h"
#include "sheet_widgets.h"

namespace corvantis {
namespace {

namespace fs = std::filesystem;
using testing::MessageBoxCloser;
using testing::SettingsSandbox;

// File > Game Folder..., answered with "Browse..." in the "Where is the game?" that it opens.
void BrowseFromMenu(CharacterSheetWindow& sheet) {
    testing::GameFolderQuestionAnswerer answerer([](GameFolderQuestionDialog& question) {
        question.findChild<QPushButton*>("BrowseButton")->click();
    });
    sheet.findChild<QAction*>("GameFolder1")->trigger();
    EXPECT_EQ(answerer.Answered(), 1);
}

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

TEST_F(GameFolderChoice, TheSettingLivesInTheSandboxesConfigurationFolder) {
    // Never the player's own settings while tests run.
    EXPECT_TRUE(PathText(SettingsFilePath()).startsWith(m_settings.Folder() + "/"))
        << SettingsFilePath();
    ASSERT_TRUE(RememberGameFolder(Folder("game")));
    EXPECT_TRUE(QFile::exists(PathText(SettingsFilePath())));
}

// Earlier versions kept the setting with QSettings: a player's file from then stays good, and a
// file written now reads the same with QSettings. (A folder whose name holds a control character
// is no remembered folder: settings_file_test.)
TEST_F(GameFolderChoice, TheSettingReadsAndWritesAsQSettingsDid) {
    const QString settingsFile = PathText(SettingsFilePath());
    for (const char* name :
         {"plain", "with blanks", "Spi\xC3\xBFl \xE2\x80\x94 Corvantis", "a;b,c=d", " lead",
          "trail ", "@at", "quote\"s", "back\\slash", "emoji \xF0\x9F\x98\x80"}) {
        SCOPED_TRACE(name);
        const fs::path folder = Folder("work") / fs::u8path(name);
        fs::create_directories(folder / "data");
        QFile::remove(settingsFile);
        {
            QSettings settings(settingsFile, QSettings::IniFormat);
            settings.setValue("gameFolder", PathText(folder));
        }
        EXPECT_EQ(RememberedGameFolder(), folder);

        QFile::remove(settingsFile);
        ASSERT_TRUE(RememberGameFolder(folder));
        const QSettings settings(settingsFile, QSettings::IniFormat);
        EXPECT_EQ(settings.status(), QSettings::NoError);
        EXPECT_EQ(settings.value("gameFolder").toString(), PathText(folder));
    }
}

// File > Game Folder... in one run; the folder is there again at the next start.
TEST_F(GameFolderChoice, TheFolderChosenInOneRunIsTheGameFolderOfTheNext) {
    {
        CharacterSheetWindow firstRun;
        firstRun.SetFindGames(testing::NoGamesFound);
        firstRun.SetGameFolder(StartingGameFolder(std::nullopt, Folder("work")));
        EXPECT_EQ(firstRun.GameFolder(), Folder("work"));
        fs::path askedFrom;
        firstRun.SetChooseFolder([&](QWidget*, const fs::path& start) {
            askedFrom = start;
            return std::optional<fs::path>(Folder("Other"));
        });
        BrowseFromMenu(firstRun);
        EXPECT_EQ(askedFrom, Folder("work"));
        EXPECT_EQ(firstRun.GameFolder(), Folder("Other"));
    }
    CharacterSheetWindow secondRun;
    secondRun.SetGameFolder(StartingGameFolder(std::nullopt, Folder("work")));
    EXPECT_EQ(secondRun.GameFolder(), Folder("Other"));
    // The working folder still wins when it is a game folder.
    EXPECT_EQ(StartingGameFolder(std::nullopt, Folder("game")), Folder("game"));
}

// The game folder in use is named all the time in the line along the sheet's bottom edge, which
// keeps its place and size whatever the path's length; the window's caption stays as it is.
TEST_F(GameFolderChoice, TheStatusLineNamesTheGameFolderInUse) {
    CharacterSheetWindow sheet;
    sheet.SetFindGames(testing::NoGamesFound);
    sheet.SetGameFolder(Folder("game"));
    sheet.show();
    auto* status = sheet.findChild<QLabel*>(FromLayer(kGameFolderStatusLine));
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->isVisible());
    EXPECT_EQ(status->text(), FromLayer(GameFolderTip(Folder("game"))));
    EXPECT_EQ(status->geometry(), QRect(0, 481, 633, 20));
    EXPECT_EQ(sheet.centralWidget()->height(), status->geometry().bottom() + 1);
    EXPECT_EQ(sheet.windowTitle(), "Corvantis Character Creator");

    sheet.SetChooseFolder(
        [&](QWidget*, const fs::path&) { return std::optional<fs::path>(Folder("Other")); });
    BrowseFromMenu(sheet);
    EXPECT_EQ(status->text(), FromLayer(GameFolderTip(Folder("Other"))));

    const fs::path deep = Folder("game") / std::string(300, 'x');
    sheet.SetGameFolder(deep);
    EXPECT_EQ(status->text(), FromLayer(GameFolderTip(deep)));
    EXPECT_EQ(status->toolTip(), status->text());
    EXPECT_EQ(status->geometry(), QRect(0, 481, 633, 20));
    EXPECT_EQ(sheet.windowTitle(), "Corvantis Character Creator");
}

TEST_F(GameFolderChoice, TheMenuItemStandsAboveExitAndAsksFromTheCurrentFolder) {
    CharacterSheetWindow sheet;
    sheet.SetFindGames(testing::NoGamesFound);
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
        // Over the question, which stands over the sheet.
        EXPECT_EQ(parent->objectName(), "GameFolderQuestion");
        EXPECT_EQ(parent->parentWidget(), &sheet);
        askedFrom.push_back(start);
        return answer;
    });
    BrowseFromMenu(sheet);
    EXPECT_EQ(sheet.GameFolder(), Folder("game"));
    EXPECT_FALSE(QFile::exists(PathText(SettingsFilePath())));

    // A folder without the data folders is taken all the same, with a warning that names them,
    // and nothing is created there.
    answer = Folder("bare");
    {
        MessageBoxCloser closer;
        BrowseFromMenu(sheet);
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
        BrowseFromMenu(sheet);
        EXPECT_TRUE(closer.SeenBoxes().isEmpty());
    }
    EXPECT_EQ(sheet.GameFolder(), Folder("Other"));
    EXPECT_EQ(RememberedGameFolder(), Folder("Other"));
    EXPECT_EQ(askedFrom, (std::vector<fs::path>{Folder("game"), Folder("game"), Folder("bare")}));
}

}  // namespace
}  // namespace corvantis

/*
 * Drives the question that asks for the game's folder, both through the sheet that opens it and on
 * its own. The fixture gives the sheet a made-up search and folder chooser, and a polling answerer
 * acts on the question while the call that opened it is still running. The tests then compare the
 * sheet's folder with the remembered one. The later tests build the dialog directly to check its
 * search thread and accessible names, and open the real folder chooser.
 */
#include "game_folder_question_dialog.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <optional>
#include <memory>
#include <thread>
#include <vector>

#include "../files/temp_game_folder.h"
#include "character_sheet_window.h"
#include "game_folder_question_answer.h"
#include "game_folder_rule.h"
#include "path_text.h"
#include "qt_test_printers.h"
#include "settings_sandbox.h"

namespace corvantis {
namespace {

namespace fs = std::filesystem;
using testing::GameFolderQuestionAnswerer;

// Gives null when no button has that name, and the callers use the result unchecked, so a renamed
// button crashes the test rather than failing an expectation.
QPushButton* Button(QWidget& question, const char* name) {
    return question.findChild<QPushButton*>(name);
}

// The list's lines from top to bottom, as shown, with the source in brackets after each path.
QStringList Lines(QWidget& question) {
    QStringList lines;
    auto* list = question.findChild<QListWidget*>("FoundGames");
    for (int row = 0; row < list->count(); ++row) lines << list->item(row)->text();
    return lines;
}

// A sheet at a start without a game folder, and two installations for the search to find.
class FirstStartQuestion : public ::testing::Test {
protected:
    // All three game folders get the same subfolders, but the search below reports only two.
    // "mine" can be reached only through the chooser, and "work", the folder the sheet starts
    // with, has no game subfolders.
    void SetUp() override {
        for (const char* game : {"steam/Corvantis", "wine/Corvantis", "mine"})
            for (const char* folder : {"data/actor", "data/mission", "data/text/bios/english",
                                       "data/text/profile/english"})
                fs::create_directories(Folder(game) / folder);
        fs::create_directories(Folder("work"));
        m_sheet.SetGameFolder(Folder("work"));
        // The search result is fixed and in a fixed order, so row 0 is the Steam folder and row 1
        // the Wine one throughout these tests.
        m_sheet.SetFindGames([this](const std::atomic<bool>&) {
            return std::vector<FoundGame>{{Folder("steam/Corvantis"), "Steam library"},
                                          {Folder("wine/Corvantis"), "Wine prefix ~/.wine"}};
        });
        m_sheet.SetChooseFolder([this](QWidget* parent, const fs::path& start) {
            // Over the question, which stands over the sheet.
            m_chooserParents.push_back(parent->objectName());
            EXPECT_EQ(parent->parentWidget(), &m_sheet);
            m_chooserStarts.push_back(start);
            // Empty until a test sets it, which stands for a cancelled chooser.
            return m_chooserAnswer;
        });
    }

    fs::path Folder(const char* name) const { return m_scratch.path() / name; }

    // The question at start, answered by `act`.
    void AskAtStart(const std::function<void(GameFolderQuestionDialog&)>& act) {
        // The answerer has to exist before the question opens: the next call does not return until
        // the question closes, and only the answerer's timer can act on it meanwhile.
        GameFolderQuestionAnswerer answerer(act);
        m_sheet.AskForGameFolderAtStart();
        // Without this count, a question that never opened would skip the expectations inside
        // `act` unnoticed.
        EXPECT_EQ(answerer.Answered(), 1);
    }

    // Members are built in this order and destroyed in reverse, so the settings sandbox and the
    // scratch folder are there for the whole life of the sheet.
    testing::SettingsSandbox m_settings;
    testing::TempFolder m_scratch;
    CharacterSheetWindow m_sheet;
    std::optional<fs::path> m_chooserAnswer;
    QStringList m_chooserParents;
    std::vector<fs::path> m_chooserStarts;
};

TEST_F(FirstStartQuestion, ListsWhatWasFoundOverTheSheetWithTheFirstSelected) {
    AskAtStart([this](GameFolderQuestionDialog& question) {
        EXPECT_EQ(question.windowTitle(), "Where is the game?");
        EXPECT_EQ(question.parentWidget(), &m_sheet);  // transient for the sheet
        EXPECT_TRUE(question.isModal());
        EXPECT_EQ(Lines(question),
                  (QStringList{PathText(Folder("steam/Corvantis")) + "  (Steam library)",
                               PathText(Folder("wine/Corvantis")) + "  (Wine prefix ~/.wine)"}));
        EXPECT_EQ(question.findChild<QListWidget*>("FoundGames")->currentRow(), 0);
        // The answerer waits for the search to end before it acts, so this is the final text and
        // not the one shown while searching.
        EXPECT_EQ(question.findChild<QLabel*>("SearchStatus")->text(),
                  "2 installations of the game were found.");
        EXPECT_TRUE(Button(question, "UseFolderButton")->isEnabled());
        EXPECT_TRUE(Button(question, "UseFolderButton")->isDefault());
        EXPECT_EQ(Button(question, "BrowseButton")->text(), "Browse...");
        EXPECT_EQ(Button(question, "NotNowButton")->text(), "Not Now");
        Button(question, "UseFolderButton")->click();
    });
    EXPECT_EQ(m_sheet.GameFolder(), Folder("steam/Corvantis"));
    // The sheet's folder and the remembered one are checked apart, since setting the first does
    // not show that the second was stored.
    EXPECT_EQ(RememberedGameFolder(), Folder("steam/Corvantis"));
}

// The questions share one sheet, so each starts from what the one before left: work, then
// wine/Corvantis, then mine.
TEST_F(FirstStartQuestion, EachAnswerSetsAndRemembersTheFolderOrLeavesAllAsItWas) {
    // "Not Now", and closing the window: nothing changes, nothing is remembered.
    AskAtStart([](GameFolderQuestionDialog& question) { Button(question, "NotNowButton")->click(); });
    AskAtStart([](GameFolderQuestionDialog& question) { question.close(); });
    EXPECT_EQ(m_sheet.GameFolder(), Folder("work"));
    EXPECT_EQ(RememberedGameFolder(), std::nullopt);

    // Another line, taken with Enter or a double click.
    AskAtStart([](GameFolderQuestionDialog& question) {
        auto* list = question.findChild<QListWidget*>("FoundGames");
        list->setCurrentRow(1);
        QTest::keyClick(list, Qt::Key_Return);
    });
    EXPECT_EQ(m_sheet.GameFolder(), Folder("wine/Corvantis"));
    EXPECT_EQ(RememberedGameFolder(), Folder("wine/Corvantis"));

    // "Browse...": the chooser starts at the selected line; cancelling it returns to the list.
    AskAtStart([this](GameFolderQuestionDialog& question) {
        // The chooser's answer is still empty here, so this click cancels and the question stays
        // open. The second click gets a folder and closes it.
        Button(question, "BrowseButton")->click();
        EXPECT_TRUE(question.isVisible());
        m_chooserAnswer = Folder("mine");
        Button(question, "BrowseButton")->click();
        EXPECT_FALSE(question.isVisible());
    });
    // Two starts for two clicks. The sheet's folder is wine/Corvantis by now, yet the question at
    // start selects the first line, so both are steam/Corvantis.
    EXPECT_EQ(m_chooserStarts,
              (std::vector<fs::path>{Folder("steam/Corvantis"), Folder("steam/Corvantis")}));
    EXPECT_EQ(m_chooserParents, (QStringList{"GameFolderQuestion", "GameFolderQuestion"}));
    EXPECT_EQ(m_sheet.GameFolder(), Folder("mine"));
    EXPECT_EQ(RememberedGameFolder(), Folder("mine"));
}

TEST_F(FirstStartQuestion, NothingFoundLeavesOnlyBrowseAndNotNow) {
    m_sheet.SetFindGames(testing::NoGamesFound);
    AskAtStart([](GameFolderQuestionDialog& question) {
        EXPECT_TRUE(Lines(question).isEmpty());
        EXPECT_FALSE(Button(question, "UseFolderButton")->isEnabled());
        EXPECT_EQ(question.findChild<QLabel*>("SearchStatus")->text(),
                  "No installation of the game was found. Use Browse... to choose its folder.");
        // With the use button disabled, Enter must neither accept an empty choice nor close the
        // question.
        QTest::keyClick(&question, Qt::Key_Return);  // takes nothing
        EXPECT_TRUE(question.isVisible());
        Button(question, "NotNowButton")->click();
    });
    EXPECT_EQ(m_sheet.GameFolder(), Folder("work"));
}

// File > Game Folder... opens the same question with the current folder marked and selected.
TEST_F(FirstStartQuestion, TheMenuMarksTheCurrentFolder) {
    m_sheet.SetGameFolder(Folder("wine/Corvantis"));
    // The menu action opens the question without AskAtStart, so this test makes its own answerer
    // and checks the count itself.
    GameFolderQuestionAnswerer answerer([this](GameFolderQuestionDialog& question) {
        EXPECT_EQ(Lines(question),
                  (QStringList{PathText(Folder("steam/Corvantis")) + "  (Steam library)",
                               PathText(Folder("wine/Corvantis")) +
                                   "  (Wine prefix ~/.wine, the game folder now)"}));
        auto* list = question.findChild<QListWidget*>("FoundGames");
        EXPECT_EQ(list->currentRow(), 1);
        EXPECT_TRUE(list->item(1)->font().bold());
        EXPECT_FALSE(list->item(0)->font().bold());
        // Moves off the preselected current folder, so that the folder expected at the end differs
        // from the one set at the start.
        list->setCurrentRow(0);
        Button(question, "UseFolderButton")->click();
    });
    m_sheet.findChild<QAction*>("GameFolder1")->trigger();
    EXPECT_EQ(answerer.Answered(), 1);
    EXPECT_EQ(m_sheet.GameFolder(), Folder("steam/Corvantis"));
}

// The search runs on a thread of its own while "Looking for the game..." shows; a question
// closed before the search ends stops it and never waits for it.
TEST(GameFolderQuestionSearch, RunsOffTheWindowsThreadAndStopsWithTheDialog) {
    // Holds the search open until the test has looked at the searching state. Without it the
    // search could end before those expectations run.
    std::atomic<bool> release{false};
    std::atomic<bool> sawCancel{false};
    std::thread::id searchThread;
    auto search = [&](const std::atomic<bool>& cancel) {
        // A plain variable written on the search thread; the test reads it only after
        // SearchEnded() has turned true.
        searchThread = std::this_thread::get_id();
        while (!release && !cancel) std::this_thread::yield();
        sawCancel = cancel.load();
        return std::vector<FoundGame>{{fs::u8path("/games/Corvantis"), "Steam library"}};
    };
    auto noChooser = [](QWidget*, const fs::path&) { return std::optional<fs::path>(); };
    {
        // No parent and no current folder: the search and the chooser are handed in directly, so
        // no sheet is needed.
        GameFolderQuestionDialog question(nullptr, search, noChooser, std::nullopt);
        question.show();
        QApplication::processEvents();
        EXPECT_EQ(question.findChild<QLabel*>("SearchStatus")->text(), "Looking for the game...");
        EXPECT_TRUE(Lines(question).isEmpty());
        EXPECT_FALSE(Button(question, "UseFolderButton")->isEnabled());
        release = true;
        // Keeps handling events while it waits, so a result handed over to the window's thread can
        // arrive.
        QTRY_VERIFY(question.SearchEnded());
        EXPECT_NE(searchThread, std::this_thread::get_id());
        EXPECT_EQ(Lines(question).size(), 1);
        EXPECT_EQ(question.findChild<QLabel*>("SearchStatus")->text(),
                  "1 installation of the game was found.");
        // Shows that the search ended because it was released and not because the dialog cancelled
        // it.
        EXPECT_FALSE(sawCancel);
    }

    // A question closed before its search ends neither waits for it nor takes its late answer:
    // the search is told to stop. This one pays no heed, as a search stuck on a disk would not.
    struct Stuck {
        std::atomic<bool> release{false};
        std::atomic<bool> sawCancel{false};
        std::atomic<bool> ended{false};
    };
    // Shared, because this search outlives the dialog and may still be running if an expectation
    // ends the test early. The lambda holds its own reference, so the flags last as long as it
    // does.
    auto stuck = std::make_shared<Stuck>();
    auto stubborn = [stuck](const std::atomic<bool>& cancel) {
        while (!stuck->release) std::this_thread::yield();
        // Read after the dialog is gone, so the cancel flag must not be owned by the dialog alone.
        stuck->sawCancel = cancel.load();
        stuck->ended = true;
        return std::vector<FoundGame>{{fs::u8path("/games/Corvantis"), "Steam library"}};
    };
    {
        GameFolderQuestionDialog question(nullptr, stubborn, noChooser, std::nullopt);
        question.show();
    }  // gone while the search still runs
    // Reaching this line is itself part of the check: release is set only below, so a destructor
    // that waited for the search would hang here.
    EXPECT_FALSE(stuck->ended);
    stuck->release = true;
    QTRY_VERIFY(stuck->ended.load());
    EXPECT_TRUE(stuck->sawCancel);
    QApplication::processEvents();  // its answer arrives and goes nowhere
}

// The chooser "Browse..." opens shows hidden folders (~/.wine, ~/.steam).
// Screen readers find the list and its scroll bars by name, the bars even while hidden.
TEST(GameFolderQuestionNames, TheListAndItsScrollBarsAreNamed) {
    auto nothing = [](const std::atomic<bool>&) { return std::vector<FoundGame>{}; };
    auto noChooser = [](QWidget*, const fs::path&) { return std::optional<fs::path>(); };
    // Never shown, so the names must be set when the dialog is built, and on the scroll bars
    // before either is needed.
    GameFolderQuestionDialog question(nullptr, nothing, noChooser, std::nullopt);
    auto* list = question.findChild<QListWidget*>("FoundGames");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->accessibleName(), "Game folders found");
    EXPECT_EQ(list->verticalScrollBar()->accessibleName(), "Game folders found, vertical");
    EXPECT_EQ(list->horizontalScrollBar()->accessibleName(), "Game folders found, horizontal");
}

TEST(GameFolderChooser, ShowsHiddenFolders) {
    testing::TempFolder scratch;
    bool seen = false;
    QTimer poll;
    poll.setInterval(5);
    // The chooser blocks the call below, so it is inspected and closed from a timer that runs
    // inside the chooser's own event loop.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (chooser == nullptr || !chooser->isVisible()) return;
        seen = true;
        EXPECT_TRUE(chooser->filter().testFlag(QDir::Hidden));
        EXPECT_EQ(chooser->fileMode(), QFileDialog::Directory);
        EXPECT_EQ(chooser->windowTitle(), "Game Folder");
        chooser->reject();
    });
    poll.start();
    // Rejecting the chooser has to come back as no folder, not as the folder it started in.
    EXPECT_EQ(ChooseFolderWithDialog(nullptr, scratch.path()), std::nullopt);
    // The expectations on the chooser run only if the timer found it; this fails if it never did.
    EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace corvantis

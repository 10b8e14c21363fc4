// "Where is the game?" on Windows: the search off the window's thread with its status line, the
// list from what it found (the game folder now marked), and each answer.
#include "game_folder_question_dialog.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game_folder_rule.h"
#include "main_window.h"
#include "menu_bar.h"
#include "wide_text.h"
#include "window_test_support.h"

namespace corvantis {
namespace {

namespace fs = std::filesystem;

HINSTANCE ThisProgram() {
    return GetModuleHandleW(nullptr);
}

// ModalAnswer is given this caption to find the dialog by; taken from the question's own table, it
// follows a change of the wording there.
const std::wstring kCaption = Widen(GameFolderQuestion().dialog.caption);

// The order counts: the tests expect the first entry to be selected when the search ends, and
// reach the second through list index 1.
const std::vector<FoundGame> kFound = {
    {"C:\\Games\\Corvantis", "Games"},
    {"D:\\SteamLibrary\\steamapps\\common\\Corvantis", "Steam library"}};

// A search that ends at once and pays no heed to the cancel flag. Its result still comes from
// another thread, so the tests wait for SearchEnded before they touch the list.
std::vector<FoundGame> FindTwo(const std::atomic<bool>&) {
    return kFound;
}

std::wstring Status(HWND dialog) {
    return test::WindowText(GetDlgItem(dialog, GameFolderQuestionDialog::kStatusId));
}

// The end is read off the status line: whatever text replaces the "looking" one counts as ended,
// whether games were found or not.
bool SearchEnded(HWND dialog) {
    return Status(dialog) != Widen(kLookingForGameText);
}

std::vector<std::wstring> ListLines(HWND dialog) {
    const HWND list = GetDlgItem(dialog, GameFolderQuestionDialog::kListId);
    std::vector<std::wstring> lines;
    const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        // LB_GETTEXTLEN leaves out the terminating null that LB_GETTEXT also writes; it lands on
        // the string's own terminator, so the line needs no extra character.
        std::wstring line(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXTLEN, i, 0)), L'\0');
        SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(line.data()));
        lines.push_back(line);
    }
    return lines;
}

TEST(GameFolderQuestionDialog, SearchesOffTheWindowsThreadAndListsWhatItFound) {
    MainWindow owner(ThisProgram());
    owner.Show(SW_SHOWNORMAL);
    // Holds the search back until the dialog's state during it has been read. Atomic, as the
    // search's thread reads it while the answer sets it.
    std::atomic<bool> release{false};
    std::atomic<DWORD> searchThread{0};
    GameFolderQuestionDialog dialog(
        ThisProgram(),
        [&](const std::atomic<bool>& cancel) {
            searchThread = GetCurrentThreadId();
            // The cancel ends this wait too, so a dialog closed early does not leave the search
            // waiting for a release.
            test::WaitUntil([&] { return release || cancel; });
            return kFound;
        },
        nullptr);
    std::wstring statusMeanwhile;
    bool useEnabledMeanwhile = true;
    std::vector<std::wstring> lines;
    std::wstring statusAfter;
    LRESULT selected = -1;
    test::ModalAnswer answer(kCaption, [&](HWND window) {
        // Both reads must come before the release: after it the search may end at any moment, and
        // the status and the button would no longer be those of a running search.
        statusMeanwhile = Status(window);
        useEnabledMeanwhile = IsWindowEnabled(GetDlgItem(window, IDOK)) != FALSE;
        release = true;
        test::WaitUntil([&] { return SearchEnded(window); });
        lines = ListLines(window);
        statusAfter = Status(window);
        selected =
            SendMessageW(GetDlgItem(window, GameFolderQuestionDialog::kListId), LB_GETCURSEL, 0, 0);
        EXPECT_TRUE(test::SendKeyThatCloses(window, VK_RETURN));  // Use This Folder, the default
    });
    const std::optional<fs::path> chosen = dialog.Ask(owner.Handle(), std::nullopt);
    EXPECT_TRUE(answer.Found());
    // Still 0 if the search never ran. Without this check the next one would pass for such a
    // search, since 0 differs from this thread's id as well.
    EXPECT_NE(searchThread.load(), 0u);
    EXPECT_NE(searchThread.load(), GetCurrentThreadId());
    EXPECT_EQ(statusMeanwhile, L"Looking for the game...");
    EXPECT_FALSE(useEnabledMeanwhile) << "nothing to use yet";
    // The expected lines come from the same rule with the same input, so this checks that the list
    // shows the rule's lines in order, not how the rule words them.
    std::vector<std::wstring> expected;
    for (const GameFolderChoice& line : GameFolderChoiceLines(kFound, std::nullopt).lines)
        expected.push_back(Widen(line.text));
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(statusAfter, Widen(SearchEndedText(2)));
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(chosen, std::optional<fs::path>(kFound[0].folder));
}

// Each row's text picks the branch that acts it out, so the two must be spelled alike: a text that
// matches no branch falls to the last one and presses Browse.
TEST(GameFolderQuestionDialog, EachAnswerGivesItsFolder) {
    const fs::path browsed = "E:\\Elsewhere\\Corvantis";
    const struct {
        const char* answer;
        bool chooserAnswers;
        std::optional<fs::path> chosen;
    } cases[] = {
        {"Not Now", false, std::nullopt},
        {"Escape", false, std::nullopt},
        {"close box", false, std::nullopt},
        {"second line, Use This Folder", false, kFound[1].folder},
        {"double click on the second line", false, kFound[1].folder},
        {"Browse..., a folder chosen", true, browsed},
        {"Browse..., cancelled, then Not Now", false, std::nullopt},
    };
    MainWindow owner(ThisProgram());
    owner.Show(SW_SHOWNORMAL);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        const std::string answer = c.answer;
        std::atomic<int> chooserCalls{0};
        fs::path chooserStart;
        GameFolderQuestionDialog dialog(ThisProgram(), &FindTwo, [&](HWND, const fs::path& start) {
            // The start folder is stored before the count goes up, so whoever sees a count of 1
            // finds the folder set.
            chooserStart = start;
            ++chooserCalls;
            return c.chooserAnswers ? std::optional<fs::path>(browsed) : std::nullopt;
        });
        test::ModalAnswer act(kCaption, [&](HWND window) {
            test::WaitUntil([&] { return SearchEnded(window); });
            const HWND list = GetDlgItem(window, GameFolderQuestionDialog::kListId);
            if (answer == "Not Now") {
                PostMessageW(GetDlgItem(window, IDCANCEL), BM_CLICK, 0, 0);
            } else if (answer == "Escape") {
                EXPECT_TRUE(test::SendKeyThatCloses(window, VK_ESCAPE));
            } else if (answer == "close box") {
                PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
            } else if (answer == "second line, Use This Folder") {
                // Setting the selection by message makes the list send no LBN_SELCHANGE, so the
                // second folder comes out only if the dialog does not depend on that notice.
                SendMessageW(list, LB_SETCURSEL, 1, 0);
                PostMessageW(GetDlgItem(window, IDOK), BM_CLICK, 0, 0);
            } else if (answer == "double click on the second line") {
                SendMessageW(list, LB_SETCURSEL, 1, 0);
                // The notice a list sends its parent on a double click, made by hand: control id
                // in the low word, code in the high word. It names no line, so the selection is
                // set first.
                PostMessageW(window, WM_COMMAND,
                             MAKEWPARAM(GameFolderQuestionDialog::kListId, LBN_DBLCLK),
                             reinterpret_cast<LPARAM>(list));
            } else {
                // Posted, not sent: a sent click would return only after the chooser had answered.
                PostMessageW(GetDlgItem(window, GameFolderQuestionDialog::kBrowseId), BM_CLICK, 0,
                             0);
                // A chosen folder has to end the dialog by itself, so nothing more is pressed.
                // After a cancelled chooser the dialog must still be open, and Not Now ends it
                // once the chooser has been called.
                if (!c.chooserAnswers) {
                    test::WaitUntil([&] { return chooserCalls > 0; });
                    PostMessageW(GetDlgItem(window, IDCANCEL), BM_CLICK, 0, 0);
                }
            }
        });
        EXPECT_EQ(dialog.Ask(owner.Handle(), std::nullopt), c.chosen);
        EXPECT_TRUE(act.Found());
        // True for both Browse rows: rfind from position 0 matches only at the start of the text.
        if (answer.rfind("Browse", 0) == 0) {
            EXPECT_EQ(chooserCalls, 1);
            EXPECT_EQ(chooserStart, kFound[0].folder) << "opens at the selected line";
        }
    }
}

// File > Game Folder... opens the dialog with the game folder now marked and selected; the
// folder taken there becomes the game folder and is remembered.
TEST(GameFolderQuestionDialog, FileGameFolderMarksTheCurrentFolder) {
    test::TemporaryGameFolder settings;  // where the settings go for this test
    const wchar_t* before = _wgetenv(L"LOCALAPPDATA");
    // Copied before the variable is changed, since the pointer from _wgetenv may not outlast that.
    // An unset variable is kept as an empty text.
    const std::wstring saved = before ? before : L"";
    // Stops the test here on failure, before a window could write to the player's real settings.
    ASSERT_EQ(_wputenv_s(L"LOCALAPPDATA", settings.Path().wstring().c_str()), 0);
    test::TemporaryGameFolder game;
    test::TemporaryGameFolder other;
    const std::vector<FoundGame> found = {{other.Path(), "Program Files"}};
    {
        // The window is gone by the end of this block, so what it remembers is read back after its
        // life, while LOCALAPPDATA still names the temporary folder.
        MainWindow window(ThisProgram());
        window.SetGameFolder(game.Path());
        window.SetFindGames([&](const std::atomic<bool>&) { return found; });
        window.Show(SW_SHOWNORMAL);
        std::vector<std::wstring> lines;
        LRESULT selected = -1;
        test::ModalAnswer act(kCaption, [&](HWND dialog) {
            test::WaitUntil([&] { return SearchEnded(dialog); });
            lines = ListLines(dialog);
            const HWND list = GetDlgItem(dialog, GameFolderQuestionDialog::kListId);
            selected = SendMessageW(list, LB_GETCURSEL, 0, 0);
            SendMessageW(list, LB_SETCURSEL, 1, 0);
            PostMessageW(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
        });
        // Sent, so it returns when the command has been handled, dialog included. A posted one
        // would wait for a message loop that this test does not run.
        SendMessageW(window.Handle(), WM_COMMAND, MenuCommandId(MenuCommand::ChooseGameFolder), 0);
        EXPECT_TRUE(act.Found());
        std::vector<std::wstring> expected;
        for (const GameFolderChoice& line : GameFolderChoiceLines(found, game.Path()).lines)
            expected.push_back(Widen(line.text));
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(selected, 0) << "the game folder now";
        EXPECT_EQ(window.GameFolder(), other.Path());
    }
    EXPECT_EQ(RememberedGameFolder(), std::optional<fs::path>(other.Path()));
    // An empty value removes the variable, so one that was unset before is unset again. The checks
    // since the change are EXPECTs, so a failed one does not skip this.
    _wputenv_s(L"LOCALAPPDATA", saved.c_str());
}

// At a start without a usable game folder the question comes over the sheet; Not Now leaves the
// game folder as it was.
TEST(GameFolderQuestionDialog, AtStartNotNowLeavesTheFolder) {
    test::TemporaryGameFolder game;
    MainWindow window(ThisProgram());
    window.SetGameFolder(game.Path());
    window.SetFindGames(&FindTwo);
    window.Show(SW_SHOWNORMAL);
    std::vector<std::wstring> lines;
    // Starts as true, so the check below also fails if the answer never ran.
    bool sheetEnabled = true;
    test::ModalAnswer act(kCaption, [&](HWND dialog) {
        test::WaitUntil([&] { return SearchEnded(dialog); });
        lines = ListLines(dialog);
        sheetEnabled = IsWindowEnabled(window.Handle()) != FALSE;
        PostMessageW(GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0);
    });
    window.AskForGameFolderAtStart();
    EXPECT_TRUE(act.Found());
    EXPECT_FALSE(sheetEnabled);
    // The game folder is not among the two found, so marking it would add a third line.
    EXPECT_EQ(lines.size(), kFound.size()) << "no folder marked as the game's";
    EXPECT_EQ(window.GameFolder(), game.Path());
}

// Not Now while the search still runs: the dialog ends at once, and the search's late result,
// once the dialog is gone, reaches nothing.
TEST(GameFolderQuestionDialog, NeverWaitsForASearchStillRunning) {
    MainWindow owner(ThisProgram());
    owner.Show(SW_SHOWNORMAL);
    struct Search {
        std::atomic<bool> release{false};
        std::atomic<bool> ended{false};
    };
    // Shared with the search by value: its thread may outlive the dialog, and the flags must live
    // as long as either side uses them.
    const auto search = std::make_shared<Search>();
    {
        GameFolderQuestionDialog dialog(
            ThisProgram(),
            [search](const std::atomic<bool>&) {
                // Deaf to the cancel, as a search stuck on a slow disk is.
                test::WaitUntil([&] { return search->release.load(); }, std::chrono::minutes(1));
                // Set before the result is handed back, so it tells that the search function is
                // done, not that its thread is.
                search->ended = true;
                return kFound;
            },
            nullptr);
        test::ModalAnswer answer(kCaption, [](HWND window) {
            PostMessageW(GetDlgItem(window, IDCANCEL), BM_CLICK, 0, 0);
        });
        EXPECT_EQ(dialog.Ask(owner.Handle(), std::nullopt), std::nullopt);
        EXPECT_TRUE(answer.Found());
        // Nothing has released the search yet, so it could have ended only by its one-minute
        // limit, with Ask held up that long.
        EXPECT_FALSE(search->ended) << "the dialog waited for the search";
    }
    // Released only after the block has destroyed the dialog, so that the result arrives with no
    // dialog left to take it.
    search->release = true;
    EXPECT_TRUE(test::WaitUntil([&] { return search->ended.load(); }));
    // Whatever the search's thread still does after it, then the messages waiting.
    Sleep(200);
    test::PumpMessages(owner.Handle());
    EXPECT_TRUE(IsWindow(owner.Handle()));
}

}  // namespace
}  // namespace corvantis

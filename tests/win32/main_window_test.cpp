#include "main_window.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>

#include "dpi.h"
#include "menu_bar.h"
#include "wide_text.h"
#include "message_loop.h"
#include "create_character.h"
#include "game_folder_rule.h"
#include "sheet_messages.h"
#include "sheet_text_encoding.h"
#include "skill_budget.h"
#include "window_test_support.h"

namespace corvantis {
namespace {

HINSTANCE ThisProgram() {
    return GetModuleHandleW(nullptr);
}

TEST(MainWindow, CarriesTheCaptionTheIconAndStartsHidden) {
    MainWindow window(ThisProgram());
    ASSERT_TRUE(IsWindow(window.Handle()));
    EXPECT_EQ(test::WindowText(window.Handle()), L"Corvantis Character Creator");
    EXPECT_FALSE(IsWindowVisible(window.Handle()));
    EXPECT_NE(SendMessageW(window.Handle(), WM_GETICON, ICON_SMALL, 0), 0);
    EXPECT_NE(SendMessageW(window.Handle(), WM_GETICON, ICON_BIG, 0), 0);
    const LONG_PTR style = GetWindowLongPtrW(window.Handle(), GWL_STYLE);
    EXPECT_EQ(style & WS_OVERLAPPEDWINDOW, WS_OVERLAPPEDWINDOW) << "sizable, with its boxes";
}

TEST(MainWindow, ClientAreaIsTheSheetsSizeAtTheMonitorsSetting) {
    MainWindow window(ThisProgram());
    window.Show(SW_SHOWNORMAL);
    const int dpi = WindowDpi(window.Handle());
    RECT client{};
    GetClientRect(window.Handle(), &client);
    EXPECT_EQ(client.right, ScaleLength(MainWindow::ClientSizeAt96Dpi().cx, window.Scale()));
    EXPECT_EQ(client.bottom, ScaleLength(MainWindow::ClientSizeAt96Dpi().cy, window.Scale()));
    if (dpi == 96) EXPECT_EQ(client.right, MainWindow::ClientSizeAt96Dpi().cx);
}

TEST(MainWindow, OpensOnTheScreenNeverBeyondItsTopLeftEdge) {
    MainWindow window(ThisProgram());
    window.Show(SW_SHOWNORMAL);
    EXPECT_TRUE(IsWindowVisible(window.Handle()));
    RECT frame{};
    GetWindowRect(window.Handle(), &frame);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(window.Handle(), MONITOR_DEFAULTTOPRIMARY), &monitor);
    EXPECT_GE(frame.left, monitor.rcWork.left);
    EXPECT_GE(frame.top, monitor.rcWork.top);
}

TEST(MainWindow, MenuBarFollowsTheMenuTable) {
    MainWindow window(ThisProgram());
    const HMENU bar = GetMenu(window.Handle());
    ASSERT_NE(bar, nullptr);
    int menuIndex = -1;
    int itemIndex = 0;
    HMENU popup = nullptr;
    for (const MenuEntry& entry : kMainMenu) {
        SCOPED_TRACE(std::string(entry.objectName));
        if (entry.level == 0) {
            popup = GetSubMenu(bar, ++menuIndex);
            itemIndex = 0;
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(test::MenuText(bar, menuIndex), Widen(entry.caption));
            continue;
        }
        if (entry.separator) {
            MENUITEMINFOW info{};
            info.cbSize = sizeof(info);
            info.fMask = MIIM_FTYPE;
            GetMenuItemInfoW(popup, static_cast<UINT>(itemIndex++), TRUE, &info);
            EXPECT_TRUE(info.fType & MFT_SEPARATOR);
            continue;
        }
        EXPECT_EQ(test::MenuText(popup, itemIndex), Widen(entry.caption));
        EXPECT_EQ(MenuCommandOf(static_cast<int>(GetMenuItemID(popup, itemIndex))), entry.command);
        ++itemIndex;
    }
    EXPECT_EQ(GetMenuItemCount(bar), menuIndex + 1);
}

// Each way of ending the program ends the event loop with exit code 0 (and only that: the
// window stays until the program destroys it).
TEST(MainWindow, CloseAndExitEndTheEventLoopWithExitCodeZero) {
    const struct {
        const char* way;
        UINT message;
        WPARAM wParam;
    } ways[] = {
        {"WM_CLOSE", WM_CLOSE, 0},
        {"close box, system menu, Alt+F4", WM_SYSCOMMAND, SC_CLOSE},
        {"File > Exit", WM_COMMAND, static_cast<WPARAM>(MenuCommandId(MenuCommand::Exit))},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        MainWindow window(ThisProgram());
        window.Show(SW_SHOWNORMAL);
        PostMessageW(window.Handle(), way.message, way.wParam, 0);
        EXPECT_EQ(RunMessageLoop(window.Handle()), 0);
        EXPECT_TRUE(IsWindow(window.Handle()));
    }
}

TEST(MainWindow, HelpAboutShowsTheAboutBoxWhileTheSheetTakesNoInput) {
    MainWindow window(ThisProgram());
    window.Show(SW_SHOWNORMAL);
    bool sheetEnabled = true;
    test::ModalAnswer about(L"About", [&](HWND box) {
        sheetEnabled = IsWindowEnabled(window.Handle()) != FALSE;
        PostMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0);
    });
    SendMessageW(window.Handle(), WM_COMMAND, MenuCommandId(MenuCommand::About), 0);
    EXPECT_TRUE(about.Found());
    EXPECT_FALSE(sheetEnabled);
    EXPECT_TRUE(IsWindowEnabled(window.Handle()));
}

std::wstring Text(HWND window) {
    return test::WindowText(window);
}

// Keys on a skill bar move it as on any Windows scroll bar; each move is charged to the pool.
TEST(MainWindow, SkillBarsMoveByTheKeysAndShareThePool) {
    MainWindow window(ThisProgram());
    window.Show(SW_SHOWNORMAL);
    const HWND aggr = window.Control("aggr");
    SetFocus(aggr);
    const struct {
        WPARAM key;
        int value;
        const wchar_t* remaining;
    } steps[] = {{VK_RIGHT, 51, L"339"}, {VK_LEFT, 50, L"340"}, {VK_DOWN, 51, L"339"},
                 {VK_UP, 50, L"340"},    {VK_NEXT, 60, L"330"}, {VK_PRIOR, 50, L"340"},
                 {VK_HOME, 10, L"380"},  {VK_END, 100, L"290"}, {VK_RIGHT, 100, L"290"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.key);
        test::PressKey(window.Handle(), aggr, step.key);
        EXPECT_EQ(GetScrollPos(aggr, SB_CTL), step.value);
        EXPECT_EQ(Text(window.Control("Label_aggr")), std::to_wstring(step.value));
        EXPECT_EQ(Text(window.Control(kRemainingPointsLabel)), step.remaining);
    }
}

// Raising skill after skill to 100 spends the pool; the increase it cannot pay for is cut back,
// and the bar, its label and the remaining points show what the budget accepted.
TEST(MainWindow, AnIncreaseBeyondTheRemainingPointsIsCutBack) {
    MainWindow window(ThisProgram());
    window.Show(SW_SHOWNORMAL);
    SkillBudget expected;
    for (int skill = 0; skill < kSkillCount; ++skill) {
        SCOPED_TRACE(skill);
        const HWND bar = window.Control(SkillBarName(skill));
        test::PressKey(window.Handle(), bar, VK_END);
        const SkillChange change = expected.Change(skill, 100);
        EXPECT_EQ(GetScrollPos(bar, SB_CTL), change.position);
        EXPECT_EQ(Text(window.Control(SkillValueLabelName(skill))), Widen(change.valueLabel));
        EXPECT_EQ(Text(window.Control(kRemainingPointsLabel)), Widen(change.remainingLabel));
    }
    EXPECT_EQ(Text(window.Control(kRemainingPointsLabel)), L"0");
    EXPECT_EQ(GetScrollPos(window.Control("elec"), SB_CTL), 90) << "the seventh bar, cut back";
    EXPECT_EQ(GetScrollPos(window.Control("assa"), SB_CTL), 50) << "nothing left to raise it";
}

void ClickArrow(HWND window, HWND upDown, bool next) {
    RECT area{};
    GetClientRect(upDown, &area);
    const LPARAM point = MAKELPARAM(next ? area.right * 3 / 4 : area.right / 4, area.bottom / 2);
    PostMessageW(upDown, WM_LBUTTONDOWN, MK_LBUTTON, point);
    PostMessageW(upDown, WM_LBUTTONUP, 0, point);
    test::PumpMessages(window);
}

TEST(MainWindow, ThePortraitArrowsWrapAroundThePortraitsAndTheUpDownStopsAtItsLimits) {
    MainWindow window(ThisProgram());
    window.Show(SW_SHOWNORMAL);
    const HWND upDown = window.Control(kPortraitUpDown);
    const HWND image = window.Control(kPortraitImage);
    ClickArrow(window.Handle(), upDown, false);
    EXPECT_EQ(window.PicIndex(), 30);
    EXPECT_EQ(Text(image), Widen(PortraitAccessibleName(30, 31)));
    ClickArrow(window.Handle(), upDown, true);
    EXPECT_EQ(window.PicIndex(), 0);
    EXPECT_EQ(SendMessageW(upDown, UDM_GETPOS32, 0, 0), 0);

    // The control's own position stops at 500: further steps choose nothing.
    for (int i = 0; i < 501; ++i) test::PressKey(window.Handle(), upDown, VK_RIGHT);
    EXPECT_EQ(SendMessageW(upDown, UDM_GETPOS32, 0, 0), 500);
    EXPECT_EQ(window.PicIndex(), 500 % 31);
    ClickArrow(window.Handle(), upDown, true);
    EXPECT_EQ(window.PicIndex(), 500 % 31);
    test::PressKey(window.Handle(), upDown, VK_LEFT);
    EXPECT_EQ(window.PicIndex(), 500 % 31 - 1);
    EXPECT_EQ(SendMessageW(upDown, UDM_GETPOS32, 0, 0), 499);

    // Home and End: the first and the last portrait, also from near the control's limit.
    test::PressKey(window.Handle(), upDown, VK_END);
    EXPECT_EQ(window.PicIndex(), 30);
    EXPECT_EQ(Text(image), Widen(PortraitAccessibleName(30, 31)));
    test::PressKey(window.Handle(), upDown, VK_HOME);
    EXPECT_EQ(window.PicIndex(), 0);
}

// A sheet filled in as a player fills it, and the values Create Character must read from it.
SheetValues FillSheet(MainWindow& window) {
    const struct {
        const char* name;
        const wchar_t* text;
    } fields[] = {{"fname", L"Zo\u00EB"},   {"lname", L"Novak"},     {"ComboBox1", L"Polish"},
                  {"mid1", L"RCT0042"},     {"mid2", L"B1234"},      {"hair", L"Brown"},
                  {"eyes", L"Green"},       {"ComboBox4", L"Sniper"}, {"height", L"6"},
                  {"weight", L"180"},       {"ComboBox2", L"Mar"},   {"ComboBox3", L"14"},
                  {"year", L"71"},          {"history", L"First line\r\nSecond line"}};
    for (const auto& field : fields) SetWindowTextW(window.Control(field.name), field.text);
    SendMessageW(window.Control(kFemaleButton), BM_CLICK, 0, 0);
    test::PressKey(window.Handle(), window.Control("aggr"), VK_END);
    test::PressKey(window.Handle(), window.Control(kPortraitUpDown), VK_RIGHT);
    test::PressKey(window.Handle(), window.Control(kPortraitUpDown), VK_RIGHT);

    SheetValues values;
    values.firstName = "Zo\xEB";  // the game's code page
    values.lastName = "Novak";
    values.nationality = "Polish";
    values.female = true;
    values.picIndex = 2;
    values.skills[0] = "100";
    values.history = "First line\r\nSecond line";
    values.idFirst = "RCT0042";
    values.idSecond = "B1234";
    values.specialty = "Sniper";
    values.birthDay = "14";
    values.birthMonth = "Mar";
    values.birthYear = "71";
    values.hair = "Brown";
    values.eyes = "Green";
    values.height = "6";
    values.weight = "180";
    return values;
}

CharacterFileBytes WrittenFiles(const std::filesystem::path& game, const std::string& lastName) {
    return {test::FileBytes(game / "data" / "actor" / (lastName + ".act")),
            test::FileBytes(game / "data" / "text" / "bios" / "english" / (lastName + ".bio")),
            test::FileBytes(game / "data" / "text" / "profile" / "english" / (lastName + ".prf"))};
}

// Presses Create Character; returns when the command has run, including its dialogs.
void PressCreate(MainWindow& window) {
    SendMessageW(window.Control(kCreateButton), BM_CLICK, 0, 0);
}

constexpr wchar_t kCharacterCreated[] = L"Character Created!";
constexpr wchar_t kMessageCaption[] = L"CV Character Creator";

void ClickButton(HWND dialog, int id) {
    PostMessageW(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

TEST(MainWindow, CreateCharacterWritesTheCoresBytesAndAsksBeforeReplacing) {
    test::TemporaryGameFolder game;
    MainWindow window(ThisProgram());
    window.SetGameFolder(game.Path());
    window.Show(SW_SHOWNORMAL);
    SheetValues values = FillSheet(window);
    {
        test::ModalAnswer confirmation(kCharacterCreated,
                                       [](HWND dialog) { ClickButton(dialog, IDOK); });
        PressCreate(window);
        EXPECT_TRUE(confirmation.Found());
    }
    const CharacterFileBytes first = BuildCharacterFiles(values);
    EXPECT_EQ(WrittenFiles(game.Path(), "Novak"), first);
    EXPECT_EQ(Text(window.Control("fname")), L"Zo\u00EB") << "the sheet stays as it was";

    // The same operative again, changed: Escape, Enter (Cancel is the default) and the close
    // box keep the files as they were; Replace writes the new ones.
    SetWindowTextW(window.Control("hair"), L"Black");
    values.hair = "Black";
    for (WPARAM key : {VK_ESCAPE, VK_RETURN}) {
        SCOPED_TRACE(key);
        std::wstring replaceText;
        test::ModalAnswer question(kMessageCaption, [&](HWND box) {
            replaceText = Text(GetDlgItem(box, kReplaceAnswerId));
            test::PostKeyToFocus(box, key);
        });
        PressCreate(window);
        EXPECT_TRUE(question.Found());
        EXPECT_EQ(replaceText, L"&Replace");
        EXPECT_EQ(WrittenFiles(game.Path(), "Novak"), first);
    }
    {
        test::ModalAnswer question(kMessageCaption,
                                   [](HWND box) { ClickButton(box, kReplaceAnswerId); });
        test::ModalAnswer confirmation(kCharacterCreated,
                                       [](HWND dialog) { ClickButton(dialog, IDOK); });
        PressCreate(window);
        EXPECT_TRUE(question.Found());
        EXPECT_TRUE(confirmation.Found());
    }
    EXPECT_EQ(WrittenFiles(game.Path(), "Novak"), BuildCharacterFiles(values));
}

// The box's text: the static control of a message box.
std::wstring MessageText(HWND box) {
    return Text(GetDlgItem(box, 0xFFFF));
}

TEST(MainWindow, ANameTheFilesCannotHoldIsRefusedAndNothingIsWritten) {
    test::TemporaryGameFolder game;
    MainWindow window(ThisProgram());
    window.SetGameFolder(game.Path());
    window.Show(SW_SHOWNORMAL);
    FillSheet(window);
    SetWindowTextW(window.Control("lname"), L"Nowa\u0141");  // a letter Windows-1252 lacks
    std::wstring message;
    {
        test::ModalAnswer warning(kMessageCaption, [&](HWND box) {
            message = MessageText(box);
            ClickButton(box, IDOK);
        });
        PressCreate(window);
        EXPECT_TRUE(warning.Found());
    }
    EXPECT_EQ(message, Widen(UnencodableCharacterMessage({"Last name", "\xC5\x81"})));
    EXPECT_TRUE(std::filesystem::is_empty(game.Path() / "data" / "actor"));
}

TEST(MainWindow, FilesThatCouldNotBeWrittenAreReportedAndNoSuccessClaimed) {
    test::TemporaryGameFolder game;
    std::filesystem::remove_all(game.Path() / "data" / "text" / "profile");
    MainWindow window(ThisProgram());
    window.SetGameFolder(game.Path());
    window.Show(SW_SHOWNORMAL);
    FillSheet(window);
    std::wstring message;
    bool confirmed = false;
    {
        test::ModalAnswer warning(kMessageCaption, [&](HWND box) {
            message = MessageText(box);
            confirmed = test::FindOwnWindow(kCharacterCreated) != nullptr;
            ClickButton(box, IDOK);
        });
        PressCreate(window);
        EXPECT_TRUE(warning.Found());
    }
    EXPECT_FALSE(confirmed);
    EXPECT_NE(message.find(Widen(GameFileDescription(GameFile::Profile))), std::wstring::npos)
        << Narrow(message);
    const CharacterFileBytes written = WrittenFiles(game.Path(), "Novak");
    EXPECT_FALSE(written.actor.empty());
    EXPECT_TRUE(written.profile.empty());
}

TEST(MainWindow, AnOpenedOperativeFillsTheSheetAndIsWrittenBackByteForByte) {
    test::TemporaryGameFolder game;
    const std::filesystem::path actorFile = game.Path() / "data" / "actor" / "Novak.act";
    {
        MainWindow first(ThisProgram());
        first.SetGameFolder(game.Path());
        first.Show(SW_SHOWNORMAL);
        FillSheet(first);
        test::ModalAnswer confirmation(kCharacterCreated,
                                       [](HWND dialog) { ClickButton(dialog, IDOK); });
        PressCreate(first);
        ASSERT_TRUE(confirmation.Found());
    }
    const CharacterFileBytes written = WrittenFiles(game.Path(), "Novak");

    MainWindow window(ThisProgram());
    window.SetGameFolder(game.Path());
    window.Show(SW_SHOWNORMAL);
    std::filesystem::path startedIn;
    window.SetChooseOperative([&](HWND, const std::filesystem::path& folder) {
        startedIn = folder;
        return std::optional<std::filesystem::path>(actorFile);
    });
    std::wstring notes;
    {
        test::ModalAnswer noteBox(kMessageCaption, [&](HWND box) {
            notes = MessageText(box);
            ClickButton(box, IDOK);
        });
        SendMessageW(window.Handle(), WM_COMMAND, MenuCommandId(MenuCommand::OpenOperative), 0);
        noteBox.Cancel();
    }
    EXPECT_EQ(notes, L"");
    EXPECT_EQ(startedIn, game.Path() / "data" / "actor");
    EXPECT_EQ(Text(window.Control("fname")), L"Zo\u00EB");
    EXPECT_EQ(Text(window.Control("history")), L"First line\r\nSecond line");
    EXPECT_EQ(SendMessageW(window.Control(kFemaleButton), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(window.PicIndex(), 2);
    EXPECT_EQ(GetScrollPos(window.Control("aggr"), SB_CTL), 100);
    EXPECT_EQ(Text(window.Control(kRemainingPointsLabel)), L"290");

    test::ModalAnswer question(kMessageCaption,
                               [](HWND box) { ClickButton(box, kReplaceAnswerId); });
    test::ModalAnswer confirmation(kCharacterCreated,
                                   [](HWND dialog) { ClickButton(dialog, IDOK); });
    PressCreate(window);
    EXPECT_TRUE(question.Found());
    EXPECT_TRUE(confirmation.Found());
    EXPECT_EQ(WrittenFiles(game.Path(), "Novak"), written);
}

TEST(MainWindow, AChosenGameFolderTakesTheFilesAndIsRememberedForTheNextStart) {
    test::TemporaryGameFolder game;
    test::TemporaryGameFolder elsewhere;  // where the settings go for this test
    const std::wstring settings = (elsewhere.Path() / L"settings").wstring();
    const wchar_t* before = _wgetenv(L"LOCALAPPDATA");
    const std::wstring saved = before ? before : L"";
    ASSERT_EQ(_wputenv_s(L"LOCALAPPDATA", settings.c_str()), 0);
    MainWindow window(ThisProgram());
    window.SetChooseFolder([&](HWND, const std::filesystem::path&) {
        return std::optional<std::filesystem::path>(game.Path());
    });
    SendMessageW(window.Handle(), WM_COMMAND, MenuCommandId(MenuCommand::ChooseGameFolder), 0);
    EXPECT_EQ(window.GameFolder(), game.Path());
    EXPECT_EQ(RememberedGameFolder(), std::optional<std::filesystem::path>(game.Path()));
    // The next start, from a folder without the game's data.
    EXPECT_EQ(StartingGameFolder(std::nullopt, elsewhere.Path() / "data" / "actor"), game.Path());
    _wputenv_s(L"LOCALAPPDATA", saved.c_str());
}

// Enter presses the focused push button, as in any Windows dialog; on a field it presses nothing.
TEST(MainWindow, EnterPressesTheFocusedButtonOnly) {
    test::TemporaryGameFolder game;
    MainWindow window(ThisProgram());
    window.SetGameFolder(game.Path());
    window.Show(SW_SHOWNORMAL);
    FillSheet(window);
    {
        test::ModalAnswer confirmation(kCharacterCreated,
                                       [](HWND dialog) { ClickButton(dialog, IDOK); });
        test::PressKey(window.Handle(), window.Control("lname"), VK_RETURN);
        EXPECT_FALSE(confirmation.Cancel());
    }
    test::ModalAnswer confirmation(kCharacterCreated,
                                   [](HWND dialog) { ClickButton(dialog, IDOK); });
    SetFocus(window.Control(kCreateButton));
    test::PressKey(window.Handle(), window.Control(kCreateButton), VK_RETURN);
    EXPECT_TRUE(confirmation.Found());
    EXPECT_FALSE(WrittenFiles(game.Path(), "Novak").actor.empty());
}

}  // namespace
}  // namespace corvantis

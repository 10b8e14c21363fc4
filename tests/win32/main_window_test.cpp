#include "main_window.h"

#include "measures_preview.h"
#include "replace_question_text.h"
#include "replaced_operatives.h"
#include "unsaved_sheet.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <atomic>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "create_character.h"
#include "dpi.h"
#include "game_folder_rule.h"
#include "menu_bar.h"
#include "message_loop.h"
#include "portrait_images.h"
#include "question.h"
#include "sheet_controls.h"
#include "sheet_messages.h"
#include "sheet_text_encoding.h"
#include "skill_budget.h"
#include "wide_text.h"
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
    if (dpi == 96) {
        EXPECT_EQ(client.right, MainWindow::ClientSizeAt96Dpi().cx);
    }
}

// The game folder in use is named all the time in a sunken line along the sheet's bottom edge,
// whole or, when too long, with its middle left out; the caption stays the program's name.
TEST(MainWindow, TheStatusLineNamesTheGameFolderAlongTheBottomEdge) {
    MainWindow window(ThisProgram());
    window.Show(SW_SHOWNORMAL);
    const HWND status = window.Control(kGameFolderStatusLine);
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(IsWindowVisible(status));
    EXPECT_EQ(test::WindowText(status), Widen(window.GameFolderTip()));
    const std::filesystem::path deep =
        std::filesystem::path(L"C:\\Games") / std::wstring(300, L'x');
    window.SetGameFolder(deep);
    EXPECT_EQ(test::WindowText(status), Widen(GameFolderTip(deep)));
    EXPECT_EQ(test::WindowText(window.Handle()), L"Corvantis Character Creator");
    RECT client{};
    GetClientRect(window.Handle(), &client);
    RECT line{};
    GetWindowRect(status, &line);
    MapWindowPoints(nullptr, window.Handle(), reinterpret_cast<POINT*>(&line), 2);
    EXPECT_EQ(line.left, 0);
    EXPECT_EQ(line.right, client.right);
    EXPECT_EQ(line.bottom, client.bottom);
    EXPECT_EQ(line.bottom - line.top, ScaleLength(20, window.Scale()));
    const LONG_PTR style = GetWindowLongPtrW(status, GWL_STYLE);
    EXPECT_EQ(style & SS_PATHELLIPSIS, SS_PATHELLIPSIS);
    EXPECT_NE(GetWindowLongPtrW(status, GWL_EXSTYLE) & WS_EX_STATICEDGE, 0);
}

// The laptop and desktop screens players have, at the settings those screens come with: the whole
// window, its frame and menu bar as the system makes them at that setting, fits above a taskbar
// 48 pixels tall at 96 pixels per inch.
TEST(MainWindow, FitsA1366By768ScreenAt125PercentAndA1920By1080ScreenAt150Percent) {
    const struct {
        int dpi;
        SIZE screen;
    } screens[] = {{120, {1366, 768}}, {144, {1920, 1080}}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.dpi);
        MainWindow window(ThisProgram());
        window.LayOut(screen.dpi);
        RECT outer{};
        GetClientRect(window.Handle(), &outer);
        ASSERT_TRUE(AdjustWindowRectExForDpi(
            &outer, static_cast<DWORD>(GetWindowLongPtrW(window.Handle(), GWL_STYLE)), TRUE,
            static_cast<DWORD>(GetWindowLongPtrW(window.Handle(), GWL_EXSTYLE)),
            static_cast<UINT>(screen.dpi)));
        const int taskbar = MulDiv(48, screen.dpi, 96);
        EXPECT_LE(outer.right - outer.left, screen.screen.cx);
        EXPECT_LE(outer.bottom - outer.top, screen.screen.cy - taskbar);
    }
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
        // A shortcut Windows programs use shows after a tab, as in any Windows menu.
        std::string text(entry.caption);
        if (!entry.shortcut.empty() && entry.shortcutOnWindows)
            text += "\t" + std::string(entry.shortcut);
        EXPECT_EQ(test::MenuText(popup, itemIndex), Widen(text));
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

// A top-down 32-bit picture of `size` and a memory context drawing into it.
struct Canvas {
    explicit Canvas(SIZE size) : size(size), context(CreateCompatibleDC(nullptr)) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = size.cx;
        info.bmiHeader.biHeight = -size.cy;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        bitmap = CreateDIBSection(context, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        old = SelectObject(context, bitmap);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas() {
        SelectObject(context, old);
        DeleteObject(bitmap);
        DeleteDC(context);
    }
    // The colour of the pixel at x, y.
    DWORD At(int x, int y) const {
        GdiFlush();
        return static_cast<const DWORD*>(bits)[y * size.cx + x] & 0xffffff;
    }

    SIZE size;
    HDC context;
    HBITMAP bitmap = nullptr;
    HGDIOBJ old = nullptr;
    void* bits = nullptr;
};

// At 200 % and 300 % the portrait is the picture drawn at that scale, in the portrait's place at
// the sheet's scale: pixel for pixel where the sheet's scale is that whole scale (sharp, not an
// enlarged 97 x 145), else that picture made smoothly as much smaller as the sheet is (the sheet
// follows the font's size, which need not grow as fast as the setting); at 100 % the portrait's
// own picture. A step of the arrows keeps to the scale, and the scale follows the setting back.
TEST(MainWindow, ThePortraitIsThePictureDrawnForTheSettingAtTheSheetsScale) {
    MainWindow window(ThisProgram());
    window.Show(SW_SHOWNORMAL);
    const HWND image = window.Control(kPortraitImage);
    for (const int dpi : {96, 192, 288, 96}) {
        SCOPED_TRACE(dpi);
        window.LayOut(dpi);
        const int scale = dpi / 96;
        const SIZE drawn{ScaleLength(97, window.Scale()), ScaleLength(145, window.Scale())};
        for (const int step : {0, 1}) {
            if (step) ClickArrow(window.Handle(), window.Control(kPortraitUpDown), true);
            SCOPED_TRACE(window.PicIndex());
            RECT client{};
            GetClientRect(image, &client);
            ASSERT_GE(client.right, drawn.cx);
            ASSERT_GE(client.bottom, drawn.cy);
            const Canvas printed({client.right, client.bottom});
            SendMessageW(image, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(printed.context),
                         PRF_CLIENT);

            const GdiBitmap picture = LoadPortraitBitmap(ThisProgram(), window.PicIndex(), scale);
            const Canvas expected(drawn);
            const HDC source = CreateCompatibleDC(nullptr);
            const HGDIOBJ old = SelectObject(source, picture.Handle());
            SetStretchBltMode(expected.context, HALFTONE);
            SetBrushOrgEx(expected.context, 0, 0, nullptr);
            StretchBlt(expected.context, 0, 0, drawn.cx, drawn.cy, source, 0, 0, 97 * scale,
                       145 * scale, SRCCOPY);
            SelectObject(source, old);
            DeleteDC(source);

            int differing = 0;
            for (int y = 0; y < drawn.cy; ++y)
                for (int x = 0; x < drawn.cx; ++x)
                    if (printed.At(x, y) != expected.At(x, y)) ++differing;
            EXPECT_EQ(differing, 0);
        }
    }
}

// A sheet filled in as a player fills it, and the values Create Character must read from it.
SheetValues FillSheet(MainWindow& window) {
    const struct {
        const char* name;
        const wchar_t* text;
    } fields[] = {{"fname", L"Zo\u00EB"},   {"lname", L"Novak"},
                  {"ComboBox1", L"Polish"}, {"mid1", L"RCT0042"},
                  {"mid2", L"B1234"},       {"hair", L"Brown"},
                  {"eyes", L"Green"},       {"ComboBox4", L"Sniper"},
                  {"height", L"6"},         {"weight", L"180"},
                  {"ComboBox2", L"Mar"},    {"ComboBox3", L"14"},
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
// The questions' go-ahead buttons, as the boxes are built from their data.
const int kReplaceButtonId = QuestionButtonId(ReplaceOperativeQuestionBox(""), kGoAheadAnswer);
const int kDiscardButtonId = QuestionButtonId(DiscardChangesQuestionBox(""), kGoAheadAnswer);
constexpr wchar_t kMessageCaption[] = L"CV Character Creator";

void ClickButton(HWND dialog, int id) {
    PostMessageW(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

// Presses Create Character and answers "Character Created!" with OK; whether it came.
bool CreateConfirmed(MainWindow& window) {
    test::ModalAnswer confirmation(kCharacterCreated,
                                   [](HWND dialog) { ClickButton(dialog, IDOK); });
    PressCreate(window);
    return confirmation.Found();
}

// Presses Create Character over an operative already there, answers the question with Replace
// and then "Character Created!" with OK; whether both came.
bool ReplaceConfirmed(MainWindow& window) {
    test::ModalAnswer question(kMessageCaption,
                               [](HWND box) { ClickButton(box, kReplaceButtonId); });
    test::ModalAnswer confirmation(kCharacterCreated,
                                   [](HWND dialog) { ClickButton(dialog, IDOK); });
    PressCreate(window);
    return question.Found() && confirmation.Found();
}

TEST(MainWindow, CreateCharacterWritesTheCoresBytesAndAsksBeforeReplacing) {
    test::TemporaryGameFolder game;
    MainWindow window(ThisProgram());
    window.SetGameFolder(game.Path());
    window.Show(SW_SHOWNORMAL);
    SheetValues values = FillSheet(window);
    EXPECT_TRUE(CreateConfirmed(window));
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
            replaceText = Text(GetDlgItem(box, kReplaceButtonId));
            test::PostKeyToFocus(box, key);
        });
        PressCreate(window);
        EXPECT_TRUE(question.Found());
        EXPECT_EQ(replaceText, L"&Replace");
        EXPECT_EQ(WrittenFiles(game.Path(), "Novak"), first);
    }
    EXPECT_TRUE(ReplaceConfirmed(window));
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
        ASSERT_TRUE(CreateConfirmed(first));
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

    EXPECT_TRUE(ReplaceConfirmed(window));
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
    window.SetFindGames([](const std::atomic<bool>&) { return std::vector<FoundGame>(); });
    window.SetChooseFolder([&](HWND, const std::filesystem::path&) {
        return std::optional<std::filesystem::path>(game.Path());
    });
    // File > Game Folder... asks where the game is; Browse... opens the folder chooser.
    test::ModalAnswer question(Widen(GameFolderQuestion().dialog.caption), [](HWND dialog) {
        PostMessageW(GetDlgItem(dialog, GameFolderQuestionDialog::kBrowseId), BM_CLICK, 0, 0);
    });
    SendMessageW(window.Handle(), WM_COMMAND, MenuCommandId(MenuCommand::ChooseGameFolder), 0);
    EXPECT_TRUE(question.Found());
    EXPECT_EQ(window.GameFolder(), game.Path());
    EXPECT_EQ(window.GameFolderTip(), GameFolderTip(game.Path()));
    EXPECT_EQ(test::WindowText(window.Control(kGameFolderStatusLine)),
              Widen(GameFolderTip(game.Path())));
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

// %LOCALAPPDATA% pointed at a folder of the test's own while it lives, so that what the program
// keeps there (replaced operatives, settings) stays out of the real one.
class TemporaryLocalAppData {
public:
    explicit TemporaryLocalAppData(const std::filesystem::path& folder) {
        const wchar_t* before = _wgetenv(L"LOCALAPPDATA");
        m_saved = before ? before : L"";
        _wputenv_s(L"LOCALAPPDATA", folder.wstring().c_str());
    }
    ~TemporaryLocalAppData() { _wputenv_s(L"LOCALAPPDATA", m_saved.c_str()); }
    TemporaryLocalAppData(const TemporaryLocalAppData&) = delete;
    TemporaryLocalAppData& operator=(const TemporaryLocalAppData&) = delete;

private:
    std::wstring m_saved;
};

// After a refusal the field to fix has the focus, its whole text selected.
TEST(MainWindow, ARefusalFocusesTheFieldToFixWithItsTextSelected) {
    const struct {
        const char* field;
        const wchar_t* text;
    } cases[] = {
        {"lname", L"Nowa\u0141"},  // a letter the game's code page lacks
        {"fname", L"\u0141ucja"},
        {"history", L"\u20AC ok \u0142"},
        {"ComboBox1", L"\u0141otwa"},  // the nationality, a drop-down list with a text field
        {"lname", L"   "},             // a last name of blanks only
    };
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.field);
        test::TemporaryGameFolder game;
        MainWindow window(ThisProgram());
        window.SetGameFolder(game.Path());
        window.Show(SW_SHOWNORMAL);
        FillSheet(window);
        const HWND field = window.Control(refused.field);
        SetWindowTextW(field, refused.text);
        SetFocus(window.Control(kCreateButton));
        test::ModalAnswer warning(kMessageCaption, [](HWND box) { ClickButton(box, IDOK); });
        PressCreate(window);
        EXPECT_TRUE(warning.Found());
        test::PumpMessages(window.Handle());
        // A drop-down list's focus is in its text field.
        const HWND focus = GetFocus();
        EXPECT_TRUE(focus == field || GetParent(focus) == field);
        DWORD start = 1;
        DWORD end = 0;
        SendMessageW(field, GetParent(focus) == field ? CB_GETEDITSEL : EM_GETSEL,
                     reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, 0u);
        EXPECT_EQ(end, static_cast<DWORD>(GetWindowTextLengthW(field)));
        EXPECT_TRUE(std::filesystem::is_empty(game.Path() / "data" / "actor"));
    }
}

// Replace keeps the operative's current files byte for byte before it writes the new ones.
TEST(MainWindow, ReplaceKeepsTheOldFilesFirst) {
    test::TemporaryGameFolder game;
    test::TemporaryGameFolder appData;
    TemporaryLocalAppData localAppData(appData.Path());
    MainWindow window(ThisProgram());
    window.SetGameFolder(game.Path());
    window.Show(SW_SHOWNORMAL);
    SheetValues values = FillSheet(window);
    ASSERT_TRUE(CreateConfirmed(window));
    const CharacterFileBytes old = WrittenFiles(game.Path(), "Novak");
    SetWindowTextW(window.Control("hair"), L"Black");
    values.hair = "Black";
    EXPECT_TRUE(ReplaceConfirmed(window));
    EXPECT_EQ(WrittenFiles(game.Path(), "Novak"), BuildCharacterFiles(values));
    const std::filesystem::path replaced = ReplacedOperativesFolder();
    ASSERT_TRUE(std::filesystem::is_directory(replaced)) << replaced.string();
    std::vector<std::filesystem::path> kept;
    for (const auto& entry : std::filesystem::directory_iterator(replaced))
        kept.push_back(entry.path());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_NE(kept[0].filename().string().find("Novak"), std::string::npos);
    EXPECT_EQ(test::FileBytes(kept[0] / "Novak.act"), old.actor);
    EXPECT_EQ(test::FileBytes(kept[0] / "Novak.bio"), old.biography);
    EXPECT_EQ(test::FileBytes(kept[0] / "Novak.prf"), old.profile);
}

// When the old files cannot be kept, nothing is replaced and the player is told why.
TEST(MainWindow, AFailedBackupStopsTheReplace) {
    test::TemporaryGameFolder game;
    test::TemporaryGameFolder appData;
    TemporaryLocalAppData localAppData(appData.Path());
    MainWindow window(ThisProgram());
    window.SetGameFolder(game.Path());
    window.Show(SW_SHOWNORMAL);
    FillSheet(window);
    ASSERT_TRUE(CreateConfirmed(window));
    const CharacterFileBytes old = WrittenFiles(game.Path(), "Novak");
    // A file where the backups' folder belongs.
    const std::filesystem::path replaced = ReplacedOperativesFolder();
    std::filesystem::create_directories(replaced.parent_path());
    std::ofstream(replaced) << "not a folder";
    SetWindowTextW(window.Control("hair"), L"Black");
    std::wstring message;
    {
        // Replace, then the warning that follows in a box of the same caption.
        test::ModalAnswer question(kMessageCaption, [&](HWND box) {
            ClickButton(box, kReplaceButtonId);
            HWND warning = nullptr;
            test::WaitUntil([&] {
                warning = test::FindOwnWindow(kMessageCaption);
                return warning && warning != box && test::FocusOf(warning);
            });
            if (!warning) return;
            message = MessageText(warning);
            ClickButton(warning, IDOK);
        });
        PressCreate(window);
        EXPECT_TRUE(question.Found());
    }
    EXPECT_EQ(message.rfind(L"The operative's current files could not be kept", 0), 0u)
        << Narrow(message);
    EXPECT_FALSE(test::FindOwnWindow(kCharacterCreated));
    EXPECT_EQ(WrittenFiles(game.Path(), "Novak"), old);
}

// Whether the quit message is waiting, taken from the queue.
bool QuitPosted() {
    MSG message{};
    return PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE;
}

// Closing the window and File > Exit ask before dropping changes, and only then; Cancel (also
// Escape and Enter, it being the default) keeps the sheet, Discard ends the program.
TEST(MainWindow, ClosingAChangedSheetAsksFirst) {
    const struct {
        const char* situation;
        bool change;
        WPARAM key;  // the answer; 0: no question expected
        bool quits;
        UINT message;
        WPARAM wParam;
    } cases[] = {
        {"unchanged", false, 0, true, WM_CLOSE, 0},
        {"changed, Escape", true, VK_ESCAPE, false, WM_CLOSE, 0},
        {"changed, Enter", true, VK_RETURN, false, WM_CLOSE, 0},
        {"changed, Discard", true, 'D', true, WM_CLOSE, 0},
        {"unchanged, File > Exit", false, 0, true, WM_COMMAND,
         static_cast<WPARAM>(MenuCommandId(MenuCommand::Exit))},
        {"changed, File > Exit, Escape", true, VK_ESCAPE, false, WM_COMMAND,
         static_cast<WPARAM>(MenuCommandId(MenuCommand::Exit))},
        {"changed, File > Exit, Discard", true, 'D', true, WM_COMMAND,
         static_cast<WPARAM>(MenuCommandId(MenuCommand::Exit))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        MainWindow window(ThisProgram());
        window.Show(SW_SHOWNORMAL);
        if (c.change) SetWindowTextW(window.Control("lname"), L"Novak");
        EXPECT_EQ(window.SheetChanged(), c.change);
        std::wstring question;
        test::ModalAnswer ask(kMessageCaption, [&](HWND box) {
            question = Text(GetDlgItem(box, kDiscardButtonId));
            if (c.key == 'D') {
                ClickButton(box, kDiscardButtonId);
            } else {
                test::PostKeyToFocus(box, c.key);
            }
        });
        SendMessageW(window.Handle(), c.message, c.wParam, 0);
        EXPECT_EQ(c.change ? ask.Found() : ask.Cancel(), c.change);
        if (c.change) {
            EXPECT_EQ(question, L"&Discard");
        }
        EXPECT_EQ(QuitPosted(), c.quits);
    }
}

// Create Character and Open Operative make the sheet count as saved; Open Operative on a changed
// sheet asks first, and Cancel keeps the sheet without opening anything.
TEST(MainWindow, TheDiscardQuestionComesOnlyAfterAChange) {
    test::TemporaryGameFolder game;
    MainWindow window(ThisProgram());
    window.SetGameFolder(game.Path());
    window.Show(SW_SHOWNORMAL);
    FillSheet(window);
    EXPECT_TRUE(window.SheetChanged());
    ASSERT_TRUE(CreateConfirmed(window));
    EXPECT_FALSE(window.SheetChanged()) << "after Create Character";

    int chooserCalls = 0;
    window.SetChooseOperative([&](HWND, const std::filesystem::path&) {
        ++chooserCalls;
        return std::optional<std::filesystem::path>(game.Path() / "data" / "actor" / "Novak.act");
    });
    SetWindowTextW(window.Control("hair"), L"Black");
    EXPECT_TRUE(window.SheetChanged());
    {
        test::ModalAnswer ask(kMessageCaption,
                              [](HWND box) { test::PostKeyToFocus(box, VK_ESCAPE); });
        SendMessageW(window.Handle(), WM_COMMAND, MenuCommandId(MenuCommand::OpenOperative), 0);
        EXPECT_TRUE(ask.Found());
    }
    EXPECT_EQ(chooserCalls, 0);
    EXPECT_EQ(Text(window.Control("hair")), L"Black");
    {
        test::ModalAnswer ask(kMessageCaption,
                              [](HWND box) { ClickButton(box, kDiscardButtonId); });
        SendMessageW(window.Handle(), WM_COMMAND, MenuCommandId(MenuCommand::OpenOperative), 0);
        EXPECT_TRUE(ask.Found());
    }
    EXPECT_EQ(chooserCalls, 1);
    EXPECT_EQ(Text(window.Control("hair")), L"Brown") << "the operative as written";
    EXPECT_FALSE(window.SheetChanged()) << "after Open Operative";
    SendMessageW(window.Handle(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(QuitPosted());
}

// The line beside height and weight shows what the profile will hold, as the player types.
// Whether the control's pixels on the screen are those it draws of itself when asked to.
bool ScreenShowsWhatItDraws(HWND control) {
    RECT area{};
    GetClientRect(control, &area);
    const HDC screen = GetDC(control);
    const HDC shown = CreateCompatibleDC(screen);
    const HDC drawn = CreateCompatibleDC(screen);
    const HBITMAP shownPixels = CreateCompatibleBitmap(screen, area.right, area.bottom);
    const HBITMAP drawnPixels = CreateCompatibleBitmap(screen, area.right, area.bottom);
    const HGDIOBJ oldShown = SelectObject(shown, shownPixels);
    const HGDIOBJ oldDrawn = SelectObject(drawn, drawnPixels);
    BitBlt(shown, 0, 0, area.right, area.bottom, screen, 0, 0, SRCCOPY);
    SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(drawn),
                 PRF_CLIENT | PRF_ERASEBKGND);
    bool same = true;
    for (int y = 0; y < area.bottom && same; ++y)
        for (int x = 0; x < area.right && same; ++x)
            same = GetPixel(shown, x, y) == GetPixel(drawn, x, y);
    SelectObject(shown, oldShown);
    SelectObject(drawn, oldDrawn);
    DeleteObject(shownPixels);
    DeleteObject(drawnPixels);
    DeleteDC(shown);
    DeleteDC(drawn);
    ReleaseDC(control, screen);
    return same;
}

TEST(MainWindow, TheMeasuresLineFollowsTheHeightAndWeightAsTyped) {
    MainWindow window(ThisProgram());
    window.Show(SW_SHOWNORMAL);
    const HWND preview = window.Control(kMeasuresPreviewLabel);
    ASSERT_NE(preview, nullptr);
    const struct {
        const char* height;
        const char* weight;
    } cases[] = {{"179.95", "81"}, {"5'9", "180"}, {"abc", ""}, {"", "81"}, {"6", "abc"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.height) + " / " + c.weight);
        SetWindowTextW(window.Control("height"), Widen(c.height).c_str());
        SetWindowTextW(window.Control("weight"), Widen(c.weight).c_str());
        EXPECT_EQ(Text(preview), Widen(MeasuresPreview(c.height, c.weight)));
    }
    // Typed key by key.
    SetWindowTextW(window.Control("height"), L"");
    SetFocus(window.Control("height"));
    for (wchar_t c : std::wstring(L"180")) {
        PostMessageW(window.Control("height"), WM_CHAR, c, 1);
        test::PumpMessages(window.Handle());
    }
    EXPECT_EQ(Text(window.Control("height")), L"180");
    EXPECT_EQ(Text(preview), Widen(MeasuresPreview("180", "abc")));
    // Once painted, the screen shows the whole line, nothing of the texts before it.
    UpdateWindow(window.Handle());
    EXPECT_TRUE(ScreenShowsWhatItDraws(preview));
}

std::vector<std::pair<DWORD, HWND>>& HeardEvents() {
    static std::vector<std::pair<DWORD, HWND>> events;
    return events;
}

void CALLBACK HearEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD,
                        DWORD) {
    if (object == OBJID_CLIENT && child == CHILDID_SELF) HeardEvents().emplace_back(event, window);
}

// A moved skill bar tells screen readers that the remaining points' name and the bar's value
// changed, as the system's accessibility events do.
TEST(MainWindow, AMovedBarTellsScreenReadersThePointsLeft) {
    MainWindow window(ThisProgram());
    window.Show(SW_SHOWNORMAL);
    HeardEvents().clear();
    const HWINEVENTHOOK hook =
        SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_VALUECHANGE, nullptr, &HearEvent,
                        GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    if (!hook) GTEST_SKIP() << "no accessibility events here";
    const HWND bar = window.Control("aggr");
    test::PressKey(window.Handle(), bar, VK_RIGHT);
    test::WaitUntil(
        [&] {
            test::PumpMessages(window.Handle());
            return !HeardEvents().empty();
        },
        std::chrono::seconds(2));
    UnhookWinEvent(hook);
    if (HeardEvents().empty()) GTEST_SKIP() << "this system delivers no accessibility events";
    auto heard = [](DWORD event, HWND from) {
        for (const auto& [e, w] : HeardEvents())
            if (e == event && w == from) return true;
        return false;
    };
    EXPECT_TRUE(heard(EVENT_OBJECT_NAMECHANGE, window.Control(kRemainingPointsLabel)));
    EXPECT_TRUE(heard(EVENT_OBJECT_VALUECHANGE, bar));
}

// Ctrl+O reaches File > Open Operative... through the program's event loop.
TEST(MainWindow, CtrlOOpensAnOperative) {
    MainWindow window(ThisProgram());
    window.Show(SW_SHOWNORMAL);
    ASSERT_NE(window.Accelerators(), nullptr);
    int chooserCalls = 0;
    window.SetChooseOperative([&](HWND, const std::filesystem::path&) {
        ++chooserCalls;
        PostMessageW(window.Handle(), WM_CLOSE, 0, 0);
        return std::optional<std::filesystem::path>();
    });
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    BYTE pressed[256];
    std::copy(std::begin(keys), std::end(keys), pressed);
    pressed[VK_CONTROL] = 0x80;
    pressed[VK_LCONTROL] = 0x80;
    SetKeyboardState(pressed);
    const HWND field = window.Control("fname");
    SetFocus(field);
    PostMessageW(field, WM_KEYDOWN, 'O', 1);
    PostMessageW(field, WM_KEYUP, 'O', static_cast<LPARAM>(0xC0000001u));
    EXPECT_EQ(RunMessageLoop(window.Handle(), window.Accelerators()), 0);
    SetKeyboardState(keys);
    EXPECT_EQ(chooserCalls, 1);
    EXPECT_EQ(Text(field), L"") << "the key typed nothing";
}

// Keys as the keyboard gives them (through the system's input queue, not posted to a window).
void TypeKeys(std::initializer_list<std::pair<WORD, bool>> keys) {
    std::vector<INPUT> inputs;
    for (const auto& [key, down] : keys) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
        inputs.push_back(input);
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// The menu bar answers the keyboard as in any Windows program: Alt with a menu's letter opens
// it, F10 selects the bar and a letter then opens a menu; the item's letter picks it.
TEST(MainWindow, AltLettersAndF10ReachTheMenus) {
    const struct {
        const char* keys;
        std::initializer_list<std::pair<WORD, bool>> sequence;
    } ways[] = {
        {"Alt+H, A",
         {{VK_MENU, true}, {'H', true}, {'H', false}, {VK_MENU, false}, {'A', true}, {'A', false}}},
        {"F10, H, A",
         {{VK_F10, true}, {VK_F10, false}, {'H', true}, {'H', false}, {'A', true}, {'A', false}}},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.keys);
        MainWindow window(ThisProgram());
        window.Show(SW_SHOWNORMAL);
        SetForegroundWindow(window.Handle());
        SetFocus(window.Control("fname"));
        std::atomic<bool> answered{false};
        test::ModalAnswer about(L"About", [&](HWND box) {
            answered = true;
            PostMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0);
            PostMessageW(window.Handle(), WM_CLOSE, 0, 0);
        });
        // Should the keys not reach the menus, the loop is ended all the same (whatever window
        // the keys opened instead).
        const DWORD thread = GetCurrentThreadId();
        test::SystemThread watchdog([&] {
            if (!test::WaitUntil([&] { return answered.load(); }, std::chrono::seconds(15)))
                PostThreadMessageW(thread, WM_QUIT, 0, 0);
        });
        TypeKeys(way.sequence);
        RunMessageLoop(window.Handle(), window.Accelerators());
        watchdog.Join();
        EXPECT_TRUE(about.Cancel());
        EXPECT_EQ(Text(window.Control("fname")), L"") << "the keys typed nothing";
    }
}

// Home and End typed on the focused portrait up-down, through the system's input queue, reach
// the sheet's flow: the first and the last portrait.
TEST(MainWindow, HomeAndEndTypedOnThePortraitReachTheFlow) {
    MainWindow window(ThisProgram());
    window.Show(SW_SHOWNORMAL);
    SetForegroundWindow(window.Handle());
    const HWND upDown = window.Control(kPortraitUpDown);
    SetFocus(upDown);
    ASSERT_EQ(GetFocus(), upDown);
    const HWND image = window.Control(kPortraitImage);
    const struct {
        WORD key;
        int picIndex;
    } steps[] = {{VK_END, 30}, {VK_HOME, 0}, {VK_LEFT, 30}, {VK_RIGHT, 0}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.key);
        TypeKeys({{step.key, true}, {step.key, false}});
        EXPECT_TRUE(test::WaitUntil(
            [&] {
                test::PumpMessages(window.Handle());
                return window.PicIndex() == step.picIndex;
            },
            std::chrono::seconds(5)));
        EXPECT_EQ(Text(image), Widen(PortraitAccessibleName(step.picIndex, 31)));
    }
}

}  // namespace
}  // namespace corvantis

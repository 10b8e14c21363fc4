// The sheet's controls as the main window makes them from the control table: kinds, places and
// sizes at 96 and 144 pixels per inch, texts, limits, lists, the tab order and the child order
// that names each field after its label.
#include "sheet_control_windows.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "main_window.h"
#include "wide_text.h"
#include "window_test_support.h"

namespace corvantis {
namespace {

HINSTANCE ThisProgram() {
    return GetModuleHandleW(nullptr);
}

// The control's rectangle within its parent's client area.
ControlRect PlaceOf(HWND control) {
    RECT rect{};
    GetWindowRect(control, &rect);
    // GetWindowRect answers in screen pixels, while the table counts from the parent's client
    // area. Mapping the rectangle as two points moves both corners by one offset: with the client
    // area's origin at (100, 80) on screen, corners (110, 95) and (160, 115) become (10, 15) and
    // (60, 35), a place of 50 by 20.
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// Reads the scale the window has now, so a test calls LayOut first for the setting it means. A
// failed ASSERT leaves just this function; the calling test goes on with its next line.
void ExpectPlacesFollowTheTable(MainWindow& window) {
    const LayoutScale scale = window.Scale();
    for (const SheetControl& control : SheetControls()) {
        SCOPED_TRACE(control.objectName);
        const HWND child = window.Control(control.objectName);
        ASSERT_NE(child, nullptr);
        const ControlRect expected = ScaleRect(control.rect, scale);
        const ControlRect actual = PlaceOf(child);
        EXPECT_EQ(actual.left, expected.left);
        EXPECT_EQ(actual.top, expected.top);
        EXPECT_EQ(actual.height, expected.height);
        // A label is as wide as its text, which depends on the fonts the system has.
        if (control.kind != ControlKind::Label) {
            EXPECT_EQ(actual.width, expected.width);
        }
    }
}

TEST(SheetControlWindows, EveryControlStandsWhereTheTablePutsItAt96PixelsPerInch) {
    MainWindow window(ThisProgram());
    window.LayOut(96);
    EXPECT_EQ(window.Scale().numerator, window.Scale().denominator);
    ExpectPlacesFollowTheTable(window);
}

TEST(SheetControlWindows, AtAnotherSettingTheLayoutGrowsWithTheFontsTextHeight) {
    MainWindow window(ThisProgram());
    window.LayOut(144);
    const LayoutScale scale = window.Scale();
    // The digit's height at 1.5 times the font: about 1.5 times 16 pixels.
    EXPECT_EQ(scale.denominator, kLayoutTextHeight);
    EXPECT_GE(scale.numerator, 20);
    EXPECT_LE(scale.numerator, 28);
    ExpectPlacesFollowTheTable(window);
    RECT client{};
    GetClientRect(window.Handle(), &client);
    EXPECT_EQ(client.right, ScaleLength(kSheetWindow.clientWidth, scale));
    // The fonts grew by the ratio of the settings.
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window.Control("fname"), WM_GETFONT, 0, 0)),
               sizeof(font), &font);
    // A negative lfHeight asks for the height of the characters without the internal leading, a
    // positive one for the whole cell, so the sign is part of what is compared.
    EXPECT_EQ(font.lfHeight, -ScaleFontHeight(kSheetWindow.font.pixelHeight, 144));
}

TEST(SheetControlWindows, ControlsCarryTheirKindsNamesTextsAndStartingState) {
    MainWindow window(ThisProgram());
    for (const SheetControl& control : SheetControls()) {
        SCOPED_TRACE(control.objectName);
        const HWND child = window.Control(control.objectName);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(SheetControlWindows::ObjectName(child), control.objectName);
        EXPECT_EQ(GetDlgCtrlID(child), SheetControlWindows::ControlId(control.objectName));
        const std::wstring className = ClassOf(child);
        switch (control.kind) {
            case ControlKind::Edit:
            case ControlKind::Memo:
                EXPECT_EQ(className, L"Edit");
                EXPECT_EQ(test::WindowText(child), Widen(control.text));
                EXPECT_EQ(SendMessageW(child, EM_GETLIMITTEXT, 0, 0), EffectiveMaxLength(control));
                // The masked style becomes a yes or no first, so one line checks both ways: a Memo
                // must have ES_MULTILINE and an Edit must not.
                EXPECT_EQ((GetWindowLongPtrW(child, GWL_STYLE) & ES_MULTILINE) != 0,
                          control.kind == ControlKind::Memo);
                break;
            case ControlKind::ComboBox: {
                EXPECT_EQ(className, L"ComboBox");
                // Nothing chosen at start, the items in the table's order.
                EXPECT_EQ(test::WindowText(child), L"");
                EXPECT_EQ(SendMessageW(child, CB_GETCURSEL, 0, 0), CB_ERR);
                ASSERT_EQ(SendMessageW(child, CB_GETCOUNT, 0, 0),
                          static_cast<LRESULT>(control.items.size()));
                for (std::size_t i = 0; i < control.items.size(); ++i) {
                    // CB_GETLBTEXT is told no buffer size and copies the whole item, so an item
                    // may have at most 63 characters beside its ending null; a longer one needs a
                    // larger buffer.
                    wchar_t item[64] = {};
                    SendMessageW(child, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item));
                    EXPECT_EQ(std::wstring(item), Widen(control.items[i]));
                }
                // A combo box has a message to set its text limit but none to read it, so the
                // limit is read from the edit control inside it. GetComboBoxInfo gives that
                // control as hwndItem and fails unless cbSize is filled in first.
                COMBOBOXINFO info{};
                info.cbSize = sizeof(info);
                GetComboBoxInfo(child, &info);
                EXPECT_EQ(SendMessageW(info.hwndItem, EM_GETLIMITTEXT, 0, 0),
                          EffectiveMaxLength(control));
                // CBS_DROPDOWNLIST is 3, the bits of CBS_SIMPLE (1) and CBS_DROPDOWN (2) together,
                // so it serves as the mask for the list type. A box that allows typing gives 2;
                // one limited to its list would give 3 and fail.
                EXPECT_EQ(GetWindowLongPtrW(child, GWL_STYLE) & CBS_DROPDOWNLIST, CBS_DROPDOWN);
                break;
            }
            case ControlKind::RadioButton:
                EXPECT_EQ(className, L"Button");
                EXPECT_EQ(test::WindowText(child), Widen(control.text));
                EXPECT_EQ(SendMessageW(child, BM_GETCHECK, 0, 0) == BST_CHECKED, control.checked);
                break;
            case ControlKind::ScrollBar: {
                EXPECT_EQ(className, L"ScrollBar");
                SCROLLINFO info{};
                info.cbSize = sizeof(info);
                info.fMask = SIF_ALL;
                GetScrollInfo(child, SB_CTL, &info);
                ASSERT_TRUE(control.range);
                EXPECT_EQ(info.nMin, control.range->minimum);
                EXPECT_EQ(info.nMax, control.range->maximum);
                EXPECT_EQ(info.nPos, control.range->position);
                break;
            }
            case ControlKind::UpDown: {
                EXPECT_EQ(className, L"msctls_updown32");
                ASSERT_TRUE(control.range);
                int low = 0;
                int high = 0;
                SendMessageW(child, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low),
                             reinterpret_cast<LPARAM>(&high));
                EXPECT_EQ(low, control.range->minimum);
                EXPECT_EQ(high, control.range->maximum);
                EXPECT_EQ(SendMessageW(child, UDM_GETPOS32, 0, 0), control.range->position);
                // Masking two bits and comparing with one checks two things: the arrows lie side
                // by side, and UDS_WRAP is off, so the control itself does not run on from one end
                // of its range to the other.
                EXPECT_EQ(GetWindowLongPtrW(child, GWL_STYLE) & (UDS_HORZ | UDS_WRAP), UDS_HORZ);
                break;
            }
            case ControlKind::PushButton:
                EXPECT_EQ(className, L"Button");
                EXPECT_EQ(test::WindowText(child), Widen(control.text));
                break;
            case ControlKind::Label:
                EXPECT_EQ(className, L"Static");
                // A label with no text in the table is passed over, so one that the window fills
                // at run time does not fail here.
                if (!control.text.empty()) {
                    EXPECT_EQ(test::WindowText(child), Widen(control.text));
                }
                break;
            default:
                break;
        }
    }
    // After construction: every value label at its bar, the remaining points, portrait 0.
    EXPECT_EQ(test::WindowText(window.Control("Label_aggr")), L"50");
    EXPECT_EQ(test::WindowText(window.Control("Label_stea")), L"50");
    EXPECT_EQ(test::WindowText(window.Control(kRemainingPointsLabel)), L"340");
    EXPECT_EQ(test::WindowText(window.Control(kPortraitImage)),
              Widen(PortraitAccessibleName(0, 31)));
}

// The settings a player meets: 100, 125, 150, 175 and 200 percent.
constexpr int kSettings[] = {96, 120, 144, 168, 192};

// A text's size in the font `window` draws with.
SIZE TextSizeIn(HWND window, const std::wstring& text) {
    // GetDC does not select the control's font by itself, so without this step the text would be
    // measured in another font. The former font goes back before the context is released, because
    // the selected one belongs to the control.
    const HDC context = GetDC(window);
    const HGDIOBJ old =
        SelectObject(context, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(context, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(context, old);
    ReleaseDC(window, context);
    return size;
}

// Where an edit draws its text: its formatting rectangle, within its client area.
RECT TextRectangle(HWND edit) {
    RECT format{};
    SendMessageW(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    RECT client{};
    GetClientRect(edit, &client);
    // A formatting rectangle can reach past the client area, where nothing is seen, so the part in
    // common counts. With a format from 1 to 21 and a client from 0 to 18, the result is 1 to 18,
    // a height of 17. Rectangles with nothing in common give an empty result, in which no text
    // fits.
    RECT shown{};
    IntersectRect(&shown, &format, &client);
    return shown;
}

// Each field's starting text, its list's items and a text of its length where that is short, as
// they stand in its box: measured in the font the field uses against the rectangle its text is
// drawn in; the boxes themselves where the table puts them.
TEST(SheetControlWindows, EveryFieldShowsItsTextsWholeAtEachSetting) {
    MainWindow window(ThisProgram());
    for (const int dpi : kSettings) {
        SCOPED_TRACE(dpi);
        window.LayOut(dpi);
        ExpectPlacesFollowTheTable(window);
        for (const SheetControl& control : SheetControls()) {
            if (control.kind != ControlKind::Edit && control.kind != ControlKind::ComboBox)
                continue;
            SCOPED_TRACE(control.objectName);
            HWND field = window.Control(control.objectName);
            // The text of a combo box stands in its inner edit control; the outer box also takes
            // in the drop-down button and would make the room look larger than it is.
            if (control.kind == ControlKind::ComboBox) {
                COMBOBOXINFO info{};
                info.cbSize = sizeof(info);
                GetComboBoxInfo(field, &info);
                field = info.hwndItem;
            }
            const RECT shown = TextRectangle(field);
            for (const std::string& text : TextsShownWhole(control)) {
                SCOPED_TRACE(text);
                const SIZE size = TextSizeIn(field, Widen(text));
                EXPECT_LE(size.cx, shown.right - shown.left);
                EXPECT_LE(size.cy, shown.bottom - shown.top);
            }
        }
    }
}

// A label grows to the right with its text: it never reaches the control beside it, and its
// text, drawn from its top, never reaches the control below it.
TEST(SheetControlWindows, LabelsKeepAGapToWhatStandsBesideThemAtEachSetting) {
    MainWindow window(ThisProgram());
    const std::vector<SheetControl>& table = SheetControls();
    // Two stretches overlap when each begins before the other ends. Touching is not overlapping:
    // 10 with length 5 and 15 with length 5 give 10 < 20 but not 15 < 15.
    auto overlap = [](int a, int aLength, int b, int bLength) {
        return a < b + bLength && b < a + aLength;
    };
    for (const int dpi : kSettings) {
        SCOPED_TRACE(dpi);
        window.LayOut(dpi);
        const int gap = ScaleLength(2, window.Scale());
        for (const SheetControl& label : table) {
            if (label.kind != ControlKind::Label) continue;
            SCOPED_TRACE(label.objectName);
            const HWND labelWindow = window.Control(label.objectName);
            const ControlRect placed = PlaceOf(labelWindow);
            const std::wstring text = test::WindowText(labelWindow);
            const int textHeight = text.empty() ? 0 : TextSizeIn(labelWindow, text).cy;
            for (const SheetControl& other : table) {
                // Neighbours are picked from the table's rectangles, which are the same at each
                // setting, and measured on the real windows, whose label widths follow the text.
                // Take a label at left 10, top 20, height 16 and a field at left 80, top 24,
                // height 20: the field starts further right, and 20 < 44 and 24 < 36, so it is
                // beside.
                const ControlRect& a = label.rect;
                const ControlRect& b = other.rect;
                const bool beside = b.left > a.left && overlap(a.top, a.height, b.top, b.height);
                const bool below =
                    b.top >= a.top + a.height && overlap(a.left, a.width, b.left, b.width);
                if (!beside && !below) continue;
                SCOPED_TRACE(other.objectName);
                const ControlRect otherPlaced = PlaceOf(window.Control(other.objectName));
                if (beside) {
                    EXPECT_LE(placed.left + placed.width + gap, otherPlaced.left);
                }
                if (below) {
                    EXPECT_LE(placed.top + textHeight, otherPlaced.top);
                }
            }
        }
    }
}

// The controls Tab reaches, by their tab places; the radio pair is reached at one place.
std::vector<std::string> ExpectedTabOrder(std::string_view selectedRadio) {
    // The stops point into the table after the loop has ended, so SheetControls() has to hand out
    // one lasting table, not a copy made for the call.
    std::vector<const SheetControl*> stops;
    const int pairPlace = FindSheetControl(kMaleButton)->tabPlace;
    for (const SheetControl& control : SheetControls()) {
        if (control.kind == ControlKind::RadioButton) {
            // Of the pair, the selected button alone goes in, whatever its tabStop says in the
            // table.
            if (control.objectName == selectedRadio) stops.push_back(&control);
        } else if (control.tabStop) {
            stops.push_back(&control);
        }
    }
    // Either button sorts at Male's place. If Male had place 7 and Female 8, a selected Female
    // would still be sorted at 7, ahead of another control at 8.
    auto place = [&](const SheetControl* c) {
        return c->kind == ControlKind::RadioButton ? pairPlace : c->tabPlace;
    };
    std::stable_sort(stops.begin(), stops.end(),
                     [&](auto* a, auto* b) { return place(a) < place(b); });
    std::vector<std::string> names;
    for (const SheetControl* c : stops) names.push_back(c->objectName);
    return names;
}

// Starts from the control that has the focus, which the caller must set, and notes the focus after
// each press; the starting control is in the result once the walk comes round to it.
std::vector<std::string> WalkWithTab(MainWindow& window, std::size_t steps) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < steps; ++i) {
        test::PressKey(window.Handle(), GetFocus(), VK_TAB);
        // A combo box's focus is in its text field.
        HWND focus = GetFocus();
        if (SheetControlWindows::ObjectName(focus).empty()) focus = GetParent(focus);
        names.push_back(SheetControlWindows::ObjectName(focus));
    }
    return names;
}

TEST(SheetControlWindows, TabWalksTheTabOrderAndTheSelectedRadioButtonHoldsThePairsPlace) {
    MainWindow window(ThisProgram());
    window.Show(SW_SHOWNORMAL);
    test::PumpMessages(window.Handle());
    ASSERT_EQ(GetFocus(), window.Control(kFirstFocus));

    // Male comes first because it is the button selected at the start: no click is made for it, so
    // the order of the two matters.
    for (std::string_view selected : {kMaleButton, kFemaleButton}) {
        SCOPED_TRACE(std::string(selected));
        if (selected == kFemaleButton) {
            // BM_CLICK acts like a press with the mouse, so the pair changes over as it does for a
            // player; BM_SETCHECK would mark Female without clearing Male.
            SendMessageW(window.Control(kFemaleButton), BM_CLICK, 0, 0);
            test::PumpMessages(window.Handle());
        }
        std::vector<std::string> expected = ExpectedTabOrder(selected);
        // From the first field round to it again.
        SetFocus(window.Control(expected.front()));
        // The focus stands on the first stop, so the first press gives the second: for A, B, C the
        // walk reads B, C, A, and the list is turned by one to match.
        std::rotate(expected.begin(), expected.begin() + 1, expected.end());
        EXPECT_EQ(WalkWithTab(window, expected.size()), expected);
        // Shift+Tab goes back the same way.
        EXPECT_EQ(GetNextDlgTabItem(window.Handle(), window.Control(expected.front()), TRUE),
                  window.Control(expected.back()));
    }
}

// The first part of the military ID and the portrait's up-down are reached by Tab like the
// other fields, so a keyboard alone can fill them.
TEST(SheetControlWindows, TheFirstIdPartAndThePortraitUpDownAreTabStops) {
    MainWindow window(ThisProgram());
    for (std::string_view name : {std::string_view("mid1"), kPortraitUpDown}) {
        SCOPED_TRACE(std::string(name));
        const LONG_PTR style = GetWindowLongPtrW(window.Control(name), GWL_STYLE);
        EXPECT_TRUE(style & WS_TABSTOP);
        const std::vector<std::string> order = ExpectedTabOrder(kMaleButton);
        EXPECT_NE(std::find(order.begin(), order.end(), std::string(name)), order.end());
    }
}

TEST(SheetControlWindows, ArrowsMoveWithinTheRadioPairAndSelect) {
    MainWindow window(ThisProgram());
    window.Show(SW_SHOWNORMAL);
    const HWND male = window.Control(kMaleButton);
    const HWND female = window.Control(kFemaleButton);
    SetFocus(male);
    const struct {
        WPARAM key;
        HWND selected;
    } steps[] = {{VK_RIGHT, female}, {VK_LEFT, male}, {VK_DOWN, female}, {VK_UP, male}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.key);
        test::PressKey(window.Handle(), GetFocus(), step.key);
        EXPECT_EQ(GetFocus(), step.selected);
        EXPECT_EQ(SendMessageW(step.selected, BM_GETCHECK, 0, 0), BST_CHECKED);
        EXPECT_EQ(SendMessageW(step.selected == male ? female : male, BM_GETCHECK, 0, 0),
                  BST_UNCHECKED);
    }
}

RECT ScreenRectOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

// Screen readers name the pair after the group box around it; the box must not show nor stand in
// the way of the mouse.
TEST(SheetControlWindows, TheSexPairStandsInAGroupNamedSexThatDrawsNothing) {
    MainWindow window(ThisProgram());
    const HWND male = window.Control(kMaleButton);
    const HWND female = window.Control(kFemaleButton);
    // The window just before Male among its siblings. The group has to come first, with Male and
    // Female following it in one run, which the GW_HWNDNEXT check below completes.
    const HWND group = GetWindow(male, GW_HWNDPREV);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(SheetControlWindows::ObjectName(group), kSexGroupObjectName);
    EXPECT_EQ(ClassOf(group), L"Button");
    EXPECT_EQ(GetWindowLongPtrW(group, GWL_STYLE) & BS_TYPEMASK, BS_GROUPBOX);
    EXPECT_EQ(test::WindowText(group), Widen(kSexGroupName));
    EXPECT_EQ(GetWindow(male, GW_HWNDNEXT), female);
    // Growing to 144 and then returning to 96 shows that the group follows its pair both ways; the
    // drawing and mouse checks after the loop run at 96.
    for (const int dpi : {144, 96}) {
        SCOPED_TRACE(dpi);
        window.LayOut(dpi);
        RECT pair{};
        const RECT maleRect = ScreenRectOf(male);
        const RECT femaleRect = ScreenRectOf(female);
        UnionRect(&pair, &maleRect, &femaleRect);
        const RECT groupRect = ScreenRectOf(group);
        EXPECT_TRUE(EqualRect(&groupRect, &pair));
    }

    window.Show(SW_SHOWNORMAL);
    // UpdateWindow paints at once instead of at the next pass through the messages, so that the
    // pixels are drawn before they are read below.
    UpdateWindow(window.Handle());
    // Between the two buttons only the window's background shows: no frame, no caption.
    RECT gap{ScreenRectOf(male).right, ScreenRectOf(male).top, ScreenRectOf(female).left,
             ScreenRectOf(male).bottom};
    MapWindowPoints(nullptr, window.Handle(), reinterpret_cast<POINT*>(&gap), 2);
    const HDC context = GetDC(window.Handle());
    const COLORREF background = GetSysColor(COLOR_BTNFACE);
    // A point outside the clipping region gives CLR_INVALID, which is not the background colour
    // and so counts as a wrong pixel.
    int otherPixels = 0;
    for (int y = gap.top; y < gap.bottom; ++y)
        for (int x = gap.left; x < gap.right; ++x)
            if (GetPixel(context, x, y) != background) ++otherPixels;
    ReleaseDC(window.Handle(), context);
    EXPECT_EQ(otherPixels, 0);

    // A click on Female, through the group, selects it.
    const RECT target = ScreenRectOf(female);
    // The click goes through the real mouse cursor to whatever window lies under it, so the sheet
    // is brought to the front first. A message sent straight to Female would pass over the group
    // and prove nothing about it.
    SetForegroundWindow(window.Handle());
    SetCursorPos((target.left + target.right) / 2, (target.top + target.bottom) / 2);
    INPUT clicks[2] = {};
    clicks[0].type = clicks[1].type = INPUT_MOUSE;
    clicks[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    clicks[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, clicks, sizeof(INPUT));
    // SendInput just queues the click, so messages are handled until Female is checked or
    // WaitUntil gives up.
    EXPECT_TRUE(test::WaitUntil([&] {
        test::PumpMessages(window.Handle());
        return SendMessageW(female, BM_GETCHECK, 0, 0) == BST_CHECKED;
    }));
}

TEST(SheetControlWindows, EachFieldComesRightAfterTheLabelThatNamesIt) {
    MainWindow window(ThisProgram());
    for (const SheetControl& control : SheetControls()) {
        if (control.heading.empty()) continue;
        SCOPED_TRACE(control.objectName);
        const HWND before = GetWindow(window.Control(control.objectName), GW_HWNDPREV);
        // The heading holds the label's object name, not its words, so the window before the field
        // is compared by ObjectName.
        EXPECT_EQ(SheetControlWindows::ObjectName(before), control.heading);
    }
}

}  // namespace
}  // namespace corvantis

/*
 * Runs the character sheet's main window: creates it with its menu, controls and portrait, and
 * turns its Windows messages into calls on the flow. Messages enter through the window procedure,
 * which finds the object from the window's user data and hands over to the message switch; menu
 * commands, clicks, edits and scrolling go on from there to m_flow, which carries out what they
 * ask. Sizes start from m_controls' scale, so the controls are laid out before the portrait and
 * the frame are fitted to them. The remembered focus is shared by construction, showing and
 * activation.
 */
#include "main_window.h"

#include <commctrl.h>

#include <system_error>

#include "about_box_table.h"
#include "character_created_table.h"
#include "dpi.h"
#include "exception_display.h"
#include "file_choosers.h"
#include "menu_bar.h"
#include "program_icon.h"
#include "sheet_placement.h"
#include "skill_bars.h"
#include "wide_text.h"
#include "window_plumbing.h"

namespace corvantis {

namespace {

constexpr wchar_t kClassName[] = L"CorvantisCharacterSheet";

// Neither clipping the children nor redrawing everything on resize: the controls keep their places
// when the window is resized, and under Wine clipping the sheet's many children makes showing the
// window several times slower.
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW;
// The system's dialog manager walks into the controls' own children (Tab, Shift+Tab).
constexpr DWORD kExtendedStyle = WS_EX_CONTROLPARENT;

}  // namespace

SIZE MainWindow::ClientSizeAt96Dpi() {
    return {kSheetWindow.clientWidth, kSheetWindow.clientHeight};
}

const wchar_t* MainWindow::ClassName() {
    return kClassName;
}

// The members are all constructed before the body creates the window, because CreateWindowExW
// already sends messages that reach this object. m_flow receives a reference to a window that does
// not exist yet; it is first called on further down, once the controls have been made.
MainWindow::MainWindow(HINSTANCE instance)
    : m_instance(instance),
      m_aboutBox(instance, AboutBoxTable()),
      m_characterCreated(instance, CharacterCreatedTable()),
      m_chooseOperative(&corvantis::ChooseOperativeFile),
      m_chooseFolder(&corvantis::ChooseGameFolder),
      m_flow(*this) {
    RegisterWindowClass(instance, kClassName, &MainWindow::WindowProcedure);
    const HMENU menu = CreateMainMenu();
    // The size is set once the window knows its monitor's pixels per inch (FitClientArea).
    if (!CreateWindowExW(kExtendedStyle, kClassName, Widen(kSheetWindow.caption).c_str(), kStyle,
                         CW_USEDEFAULT, CW_USEDEFAULT, kSheetWindow.outerWidth,
                         kSheetWindow.outerHeight, nullptr, menu, instance, this)) {
        // A menu belongs to its window only once the window exists, so here it is destroyed by
        // hand. The error code is kept across DestroyMenu, which may overwrite it, so that the
        // exception reports why the creation failed.
        const DWORD error = GetLastError();
        DestroyMenu(menu);
        SetLastError(error);
        ThrowLastError();
    }
    // m_window was set by the window procedure during WM_NCCREATE, before CreateWindowExW
    // returned.
    const int dpi = WindowDpi(m_window);
    SetWindowIcons(m_window, m_instance, dpi);
    m_controls.Create(m_window, m_instance, dpi);
    // Each field is read by its own name, the heading it stands under after it, as on Linux;
    // where the system has no annotation service, by the label right before it.
    for (const SheetControl& control : SheetControls()) {
        if (!control.accessibleName.empty())
            m_names.Name(Control(control.objectName), control.accessibleName);
        if (!control.accessibleDescription.empty())
            m_names.Describe(Control(control.objectName), control.accessibleDescription);
        if (control.hiddenFromReaders) m_names.Hide(Control(control.objectName));
    }
    m_portrait.Attach(Control(kPortraitUpDown), Control(kPortraitImage),
                      [this](NavigationKey key) { m_flow.PortraitKey(key); });
    // Must follow the creation of the controls, whose scale it reads.
    FitClientArea();
    std::error_code noWorkingFolder;
    // The error_code overload does not throw: if the working folder cannot be read, the path
    // passed on is empty.
    m_flow.SetGameFolder(std::filesystem::current_path(noWorkingFolder), true);
    m_flow.ShowStartingState();
    // Gives the first showing a control to focus, before any activation has recorded one.
    m_lastFocus = Control(kFirstFocus);
    m_accelerators = CreateMainAccelerators();
}

// The names are taken off while the control windows still exist, since destroying the main window
// destroys its children too. m_window is null if the window has already gone, as WM_NCDESTROY
// clears it, so it is not destroyed twice.
MainWindow::~MainWindow() {
    if (m_accelerators) DestroyAcceleratorTable(m_accelerators);
    for (const SheetControl& control : SheetControls()) m_names.Forget(Control(control.objectName));
    if (m_window) DestroyWindow(m_window);
}

// Centres the window by its whole frame, not its client area, in the work area of its monitor, and
// moves it before showing it so that it does not jump. The focus is set after ShowWindow.
void MainWindow::Show(int showCommand) {
    RECT frame{};
    GetWindowRect(m_window, &frame);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(m_window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& area = monitor.rcWork;
    const ScreenPoint place =
        CentredSheetPlace({area.left, area.top, area.right - area.left, area.bottom - area.top},
                          frame.right - frame.left, frame.bottom - frame.top);
    SetWindowPos(m_window, nullptr, place.left, place.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(m_window, showCommand);
    if (m_lastFocus) SetFocus(m_lastFocus);
    UpdateWindow(m_window);
}

// The controls come first: the portrait and the client area both take the scale that this call
// leaves behind.
void MainWindow::LayOut(int dpi) {
    m_controls.LayOut(dpi);
    m_portrait.Rescale(m_instance, m_controls.Scale());
    FitClientArea();
}

void MainWindow::FitClientArea() {
    // The frame and the menu bar around the client area are the system's, whose sizes vary with
    // the theme and the setting: measure them rather than predict them.
    RECT window{};
    RECT client{};
    GetWindowRect(m_window, &window);
    GetClientRect(m_window, &client);
    const LayoutScale scale = m_controls.Scale();
    // A client rectangle starts at 0, 0, so its right edge is its width, and window less client is
    // what the frame takes. With a window 816 wide, a client area of 800 and a scaled sheet of
    // 1000, the new width is 16 + 1000 = 1016.
    const int width =
        (window.right - window.left) - client.right + ScaleLength(kSheetWindow.clientWidth, scale);
    const int height = (window.bottom - window.top) - client.bottom +
                       ScaleLength(kSheetWindow.clientHeight, scale);
    SetWindowPos(m_window, nullptr, 0, 0, width, height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The system's suggested rectangle settles the position. Its size is provisional, as LayOut ends
// by fitting the frame to the rescaled sheet without moving it.
void MainWindow::DpiChanged(int dpi, const RECT& suggested) {
    SetWindowPos(m_window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowIcons(m_window, m_instance, dpi);
    LayOut(dpi);
}

void MainWindow::HandleMenuCommand(MenuCommand command) {
    switch (command) {
        case MenuCommand::Exit:
            m_flow.Exit();
            break;
        case MenuCommand::About:
            m_flow.ShowAbout();
            break;
        case MenuCommand::OpenOperative:
            m_flow.OpenOperative();
            break;
        case MenuCommand::ChooseGameFolder:
            m_flow.ChooseGameFolder();
            break;
        default:
            break;
    }
}

void MainWindow::HandleControlCommand(HWND control, int notification) {
    const SheetControl* entry = m_controls.TableEntry(control);
    if (!entry) return;
    // Edits in fields other than height and weight end here without telling the flow.
    if (notification == EN_CHANGE) {
        if (entry->objectName == kHeightField || entry->objectName == kWeightField)
            m_flow.MeasuresChanged();
        return;
    }
    if (notification != BN_CLICKED) return;
    if (entry->objectName == kCreateButton) {
        m_flow.CreateCharacter();
    } else if (entry->kind == ControlKind::RadioButton) {
        FollowRadioSelection();
    }
}

void MainWindow::FollowRadioSelection() {
    // Only the selected button of the pair is reached by Tab.
    for (std::string_view name : {kMaleButton, kFemaleButton}) {
        const HWND button = Control(name);
        const bool checked = SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED;
        LONG_PTR style = GetWindowLongPtrW(button, GWL_STYLE);
        // Changes the one bit and keeps the rest of the style: with the male button checked, it
        // gains WS_TABSTOP and the female button loses it.
        style = checked ? (style | WS_TABSTOP) : (style & ~static_cast<LONG_PTR>(WS_TABSTOP));
        SetWindowLongPtrW(button, GWL_STYLE, style);
    }
}

void MainWindow::SkillBarScrolled(HWND bar, int code) {
    const SheetControl* entry = m_controls.TableEntry(bar);
    const int skill = entry ? SkillOfBar(entry->objectName) : -1;
    // A window without a table entry gives -1, so the first test returns before entry is
    // dereferenced.
    if (skill < 0 || !entry->range) return;
    const std::optional<int> position = ScrolledBarPosition(bar, code, *entry->range);
    if (!position) return;
    // A scroll bar control does not move its own thumb; the owner must. It is moved before the
    // flow is told, because the flow is given only the skill and not the position.
    SetScrollPos(bar, SB_CTL, *position, TRUE);
    m_flow.SkillBarMoved(skill);
}

void MainWindow::UpDownMoved() {
    if (const std::optional<UpDownButton> moved = m_portrait.FollowMove())
        m_flow.PortraitStepped(*moved);
}

LRESULT MainWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            // A zero lParam means a menu item or an accelerator; otherwise it is the handle of the
            // control that notifies, with the notification code in the high word.
            if (lParam == 0) {
                HandleMenuCommand(MenuCommandOf(LOWORD(wParam)));
            } else {
                HandleControlCommand(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
            }
            return 0;
        case WM_HSCROLL:
            // The up-down control reports through the same message as the skill bars, so it is
            // told apart by its handle first. A zero lParam would be the window's own scroll bar
            // and is ignored.
            if (reinterpret_cast<HWND>(lParam) == m_portrait.UpDown()) {
                UpDownMoved();
            } else if (lParam != 0) {
                SkillBarScrolled(reinterpret_cast<HWND>(lParam), LOWORD(wParam));
            }
            return 0;
        case WM_DRAWITEM: {
            const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            // The null test keeps an item without a window from matching a portrait image that is
            // not there.
            if (item.hwndItem && item.hwndItem == m_portrait.Image()) {
                m_portrait.Draw(item, m_controls.Scale());
                return TRUE;
            }
            return FALSE;
        }
        case DM_GETDEFID: {
            // Enter presses the focused push button; elsewhere it presses nothing.
            const HWND focus = GetFocus();
            if (focus && focus == Control(kCreateButton))
                return MAKELRESULT(GetDlgCtrlID(focus), DC_HASDEFID);
            return 0;
        }
        case WM_ACTIVATE:
            // Back to the control that had the focus when the window was left.
            if (LOWORD(wParam) == WA_INACTIVE) {
                const HWND focus = GetFocus();
                // IsChild leaves out the main window itself, so the last control stays remembered
                // when the frame holds the focus.
                if (focus && IsChild(m_window, focus)) m_lastFocus = focus;
            } else if (m_lastFocus && IsWindow(m_lastFocus) && !HIWORD(wParam)) {
                SetFocus(m_lastFocus);
                // Skips DefWindowProcW, which on activation would put the focus on the main window
                // itself. A nonzero high word means the window is minimized, and then no control
                // is focused.
                return 0;
            }
            return DefWindowProcW(m_window, message, wParam, lParam);
        case WM_DPICHANGED:
            DpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_CLOSE:
            // The close box, the system menu's Close and Alt+F4 do exactly what File > Exit does.
            m_flow.Exit();
            // Returning without DefWindowProcW keeps the window open unless the flow closes it,
            // since the default handling would destroy it.
            return 0;
        default:
            return DefWindowProcW(m_window, message, wParam, lParam);
    }
}

LRESULT CALLBACK MainWindow::WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
    if (message == WM_NCCREATE) {
        // The creation parameter is the `this` given to CreateWindowExW. Storing it here lets the
        // later messages find the object; the few that arrive earlier find none and get the
        // default handling. WM_NCCREATE itself goes on to DefWindowProcW through HandleMessage,
        // whose result lets the creation continue.
        auto* self =
            static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->m_window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    // This is the last message a window receives. Both links are cut, so that neither the
    // procedure nor the destructor uses a dead handle or object.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->m_window = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    LRESULT result = 0;
    // An exception must not unwind through the system code that calls this procedure, so the
    // handler runs inside RunGuarded, and a false return from it answers the message with 0.
    if (!RunGuarded(window, [&] { result = self->HandleMessage(message, wParam, lParam); })) {
        return 0;
    }
    return result;
}

}  // namespace corvantis

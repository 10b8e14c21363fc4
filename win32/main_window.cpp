#include "main_window.h"

#include <commctrl.h>

#include <optional>
#include <string>
#include <system_error>

#include "about_box_table.h"
#include "character_created_table.h"
#include "create_character.h"
#include "create_character_report.h"
#include "dpi.h"
#include "exception_display.h"
#include "file_choosers.h"
#include "game_folder_contents.h"
#include "game_folder_rule.h"
#include "open_operative_rules.h"
#include "read_character.h"
#include "sheet_fill.h"
#include "menu_bar.h"
#include "program_icon.h"
#include "measures_preview.h"
#include "replace_question_text.h"
#include "replaced_operatives.h"
#include "sheet_messages.h"
#include "sheet_text_encoding.h"
#include "skill_list.h"
#include "wide_text.h"

namespace corvantis {

namespace {

constexpr wchar_t kClassName[] = L"CorvantisCharacterSheet";

// Neither clipping the children nor redrawing everything on resize: the controls keep their places
// when the window is resized, and under Wine clipping the sheet's many children makes showing the
// window several times slower.
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW;
// The system's dialog manager walks into the controls' own children (Tab, Shift+Tab).
constexpr DWORD kExtendedStyle = WS_EX_CONTROLPARENT;

[[noreturn]] void ThrowLastError() {
    throw std::system_error(static_cast<int>(GetLastError()), std::system_category());
}

void RegisterWindowClass(HINSTANCE instance, WNDPROC procedure) {
    WNDCLASSEXW windowClass{};
    if (GetClassInfoExW(instance, kClassName, &windowClass)) return;
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // The button-face colour, as behind the controls of any Windows dialog.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kClassName;
    if (!RegisterClassExW(&windowClass)) ThrowLastError();
}

std::wstring WindowTextOf(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

int SkillOfBar(std::string_view objectName) {
    for (int skill = 0; skill < kSkillCount; ++skill)
        if (SkillBarName(skill) == objectName) return skill;
    return -1;
}

}  // namespace

SIZE MainWindow::ClientSizeAt96Dpi() {
    return {kSheetWindow.clientWidth, kSheetWindow.clientHeight};
}

const wchar_t* MainWindow::ClassName() {
    return kClassName;
}

MainWindow::MainWindow(HINSTANCE instance)
    : m_instance(instance),
      m_aboutBox(instance, AboutBoxTable()),
      m_characterCreated(instance, CharacterCreatedTable()),
      m_chooseOperative(&ChooseOperativeFile),
      m_chooseFolder(&ChooseGameFolder),
      m_findGames(&FindGamesOnThisComputer) {
    std::error_code noWorkingFolder;
    m_gameFolder = std::filesystem::current_path(noWorkingFolder);
    RegisterWindowClass(instance, &MainWindow::WindowProcedure);
    const HMENU menu = CreateMainMenu();
    // The size is set once the window knows its monitor's pixels per inch (FitClientArea).
    if (!CreateWindowExW(kExtendedStyle, kClassName, Widen(kSheetWindow.caption).c_str(), kStyle,
                         CW_USEDEFAULT, CW_USEDEFAULT, kSheetWindow.outerWidth,
                         kSheetWindow.outerHeight, nullptr, menu, instance, this)) {
        const DWORD error = GetLastError();
        DestroyMenu(menu);
        SetLastError(error);
        ThrowLastError();
    }
    const int dpi = WindowDpi(m_window);
    SetWindowIcons(m_window, m_instance, dpi);
    m_controls.Create(m_window, m_instance, dpi);
    // Screen readers name most fields after the label right before them; these names serve
    // where that is not enough.
    for (const SheetControl& control : SheetControls())
        if (!control.accessibleName.empty())
            m_names.Name(Control(control.objectName), control.accessibleName);
    if (const HWND upDown = Control(kPortraitUpDown))
        SetWindowSubclass(upDown, &MainWindow::UpDownKeys, 0, reinterpret_cast<DWORD_PTR>(this));
    FitClientArea();
    ShowStartingState();
    m_lastFocus = Control(kFirstFocus);
    m_accelerators = CreateMainAccelerators();
    MarkSaved();
}

MainWindow::~MainWindow() {
    if (m_accelerators) DestroyAcceleratorTable(m_accelerators);
    for (const SheetControl& control : SheetControls()) m_names.Forget(Control(control.objectName));
    if (m_window) DestroyWindow(m_window);
}

void MainWindow::ShowStartingState() {
    // Portrait 0, every value label at its bar, the remaining points.
    ShowPortrait();
    for (int skill = 0; skill < kSkillCount; ++skill) {
        const int position = GetScrollPos(Control(SkillBarName(skill)), SB_CTL);
        m_controls.SetLabelText(SkillValueLabelName(skill), std::to_wstring(position));
    }
    ShowRemainingPoints(m_budget.RemainingText());
}

void MainWindow::ShowRemainingPoints(const std::string& remaining) {
    m_controls.SetLabelText(kRemainingPointsLabel, Widen(remaining));
    // Read with its caption: "Skill Points Remaining: 340".
    if (const SheetControl* caption = FindSheetControl(kRemainingPointsCaption))
        m_names.Name(Control(kRemainingPointsLabel),
                     RemainingPointsAccessibleName(caption->text, remaining));
}

void MainWindow::Show(int showCommand) {
    RECT frame{};
    GetWindowRect(m_window, &frame);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(m_window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& area = monitor.rcWork;
    const LONG width = frame.right - frame.left;
    const LONG height = frame.bottom - frame.top;
    const LONG left = area.left + (area.right - area.left - width) / 2;
    const LONG top = area.top + (area.bottom - area.top - height) / 2;
    SetWindowPos(m_window, nullptr, left > area.left ? left : area.left,
                 top > area.top ? top : area.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(m_window, showCommand);
    if (m_lastFocus) SetFocus(m_lastFocus);
    UpdateWindow(m_window);
}

void MainWindow::LayOut(int dpi) {
    m_controls.LayOut(dpi);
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
    const int width =
        (window.right - window.left) - client.right + ScaleLength(kSheetWindow.clientWidth, scale);
    const int height = (window.bottom - window.top) - client.bottom +
                       ScaleLength(kSheetWindow.clientHeight, scale);
    SetWindowPos(m_window, nullptr, 0, 0, width, height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainWindow::DpiChanged(int dpi, const RECT& suggested) {
    SetWindowPos(m_window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowIcons(m_window, m_instance, dpi);
    LayOut(dpi);
}

void MainWindow::SetGameFolder(const std::filesystem::path& folder) {
    m_gameFolder = folder;
}

void MainWindow::ExitCommand() {
    // Ends the event loop, once the player agrees to lose what the sheet holds unsaved; the window
    // goes with the program.
    if (MayDiscardChanges()) PostQuitMessage(0);
}

SheetSnapshot MainWindow::CurrentSnapshot() const {
    std::array<int, kSkillCount> skills{};
    for (int skill = 0; skill < kSkillCount; ++skill)
        skills[static_cast<std::size_t>(skill)] =
            GetScrollPos(Control(SkillBarName(skill)), SB_CTL);
    return TakeSheetSnapshot(
        [this](std::string_view objectName) { return Narrow(WindowTextOf(Control(objectName))); },
        skills, SendMessageW(Control(kFemaleButton), BM_GETCHECK, 0, 0) == BST_CHECKED,
        m_portrait.picIndex());
}

void MainWindow::MarkSaved() {
    m_unsaved.MarkSaved(CurrentSnapshot());
}

bool MainWindow::SheetChanged() const {
    return m_unsaved.Changed(CurrentSnapshot());
}

bool MainWindow::MayDiscardChanges() {
    if (!SheetChanged()) return true;
    return AskDiscardChanges(m_window,
                             DiscardChangesQuestion(Narrow(WindowTextOf(Control("fname"))),
                                                    Narrow(WindowTextOf(Control(kLastNameField)))));
}

void MainWindow::FocusField(std::string_view objectName) {
    const HWND field = Control(objectName);
    if (!field) return;
    SetFocus(field);
    m_lastFocus = field;
    // The whole text selected, so that what the player types next replaces it.
    const SheetControl* entry = m_controls.TableEntry(field);
    if (entry && entry->kind == ControlKind::ComboBox) {
        SendMessageW(field, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
    } else {
        SendMessageW(field, EM_SETSEL, 0, -1);
    }
}

void MainWindow::AboutCommand() {
    m_aboutBox.ShowModal(m_window);
}

void MainWindow::HandleMenuCommand(MenuCommand command) {
    switch (command) {
        case MenuCommand::Exit:
            ExitCommand();
            break;
        case MenuCommand::About:
            AboutCommand();
            break;
        case MenuCommand::OpenOperative:
            OpenOperativeCommand();
            break;
        case MenuCommand::ChooseGameFolder:
            GameFolderCommand();
            break;
        default:
            break;
    }
}

void MainWindow::HandleControlCommand(HWND control, int notification) {
    const SheetControl* entry = m_controls.TableEntry(control);
    if (!entry) return;
    if (notification == EN_CHANGE) {
        if (entry->objectName == "height" || entry->objectName == "weight") ShowMeasuresPreview();
        return;
    }
    if (notification != BN_CLICKED) return;
    if (entry->objectName == kCreateButton) {
        CreateCharacter();
    } else if (entry->kind == ControlKind::RadioButton) {
        FollowRadioSelection();
    }
}

void MainWindow::ShowMeasuresPreview() {
    // What the profile will hold, as the player types.
    m_controls.SetLabelText(kMeasuresPreviewLabel,
                            Widen(MeasuresPreview(Narrow(WindowTextOf(Control("height"))),
                                                  Narrow(WindowTextOf(Control("weight"))))));
}

void MainWindow::FollowRadioSelection() {
    // Only the selected button of the pair is reached by Tab.
    for (std::string_view name : {kMaleButton, kFemaleButton}) {
        const HWND button = Control(name);
        const bool checked = SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED;
        LONG_PTR style = GetWindowLongPtrW(button, GWL_STYLE);
        style = checked ? (style | WS_TABSTOP) : (style & ~static_cast<LONG_PTR>(WS_TABSTOP));
        SetWindowLongPtrW(button, GWL_STYLE, style);
    }
}

void MainWindow::SkillBarScrolled(HWND bar, int code) {
    const SheetControl* entry = m_controls.TableEntry(bar);
    const int skill = entry ? SkillOfBar(entry->objectName) : -1;
    if (skill < 0 || !entry->range) return;
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    GetScrollInfo(bar, SB_CTL, &info);
    int position = info.nPos;
    switch (code) {
        case SB_LINELEFT:
            position -= entry->range->smallStep;
            break;
        case SB_LINERIGHT:
            position += entry->range->smallStep;
            break;
        case SB_PAGELEFT:
            position -= entry->range->largeStep;
            break;
        case SB_PAGERIGHT:
            position += entry->range->largeStep;
            break;
        case SB_LEFT:
            position = info.nMin;
            break;
        case SB_RIGHT:
            position = info.nMax;
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            position = info.nTrackPos;
            break;
        default:
            return;
    }
    if (position < info.nMin) position = info.nMin;
    if (position > info.nMax) position = info.nMax;
    if (position == info.nPos) return;
    MoveSkillBar(skill, position);
}

void MainWindow::MoveSkillBar(int skill, int position) {
    const HWND bar = Control(SkillBarName(skill));
    // The bar moves, then the budget may push it back (an increase the remaining points cannot
    // pay for is cut back).
    SetScrollPos(bar, SB_CTL, position, TRUE);
    const SkillChange change = m_budget.Change(skill, position);
    SetScrollPos(bar, SB_CTL, change.position, TRUE);
    m_controls.SetLabelText(SkillValueLabelName(skill), Widen(change.valueLabel));
    ShowRemainingPoints(change.remainingLabel);
    // Screen readers tell the points left (and that the bar stopped at the limit) as it moves.
    const HWND remaining = Control(kRemainingPointsLabel);
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, remaining, OBJID_CLIENT, CHILDID_SELF);
    if (m_names.Describe(bar, SkillPointsAnnouncement(change.remainingLabel,
                                                      change.position != position)))
        NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, bar, OBJID_CLIENT, CHILDID_SELF);
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, bar, OBJID_CLIENT, CHILDID_SELF);
}

void MainWindow::UpDownMoved() {
    const HWND upDown = Control(kPortraitUpDown);
    const int position = static_cast<int>(SendMessageW(upDown, UDM_GETPOS32, 0, 0));
    if (position == m_upDownPosition) return;  // stopped at a limit: no step
    const UpDownButton button =
        position > m_upDownPosition ? UpDownButton::Next : UpDownButton::Previous;
    m_upDownPosition = position;
    StepPortrait(button);
}

void MainWindow::ClickPortraitArrow(UpDownButton button) {
    // The control's own position moves (and stops at its limits), as under a click.
    SendMessageW(Control(kPortraitUpDown), UDM_SETPOS32, 0,
                 m_upDownPosition + (button == UpDownButton::Next ? 1 : -1));
    UpDownMoved();
}

void MainWindow::PortraitKey(WPARAM key) {
    const SheetControl* upDown = FindSheetControl(kPortraitUpDown);
    const int count = PortraitCount();
    if (!upDown || !upDown->range || count <= 0) return;
    switch (key) {
        case VK_LEFT:
        case VK_DOWN:
        case VK_PRIOR:
            ClickPortraitArrow(UpDownButton::Previous);
            break;
        case VK_RIGHT:
        case VK_UP:
        case VK_NEXT:
            ClickPortraitArrow(UpDownButton::Next);
            break;
        case VK_HOME:
        case VK_END:
            // The first or the last portrait, through the arrows as a player would get there.
            for (const UpDownButton click :
                 PortraitClicks(m_portrait.picIndex(), m_upDownPosition,
                                key == VK_HOME ? 0 : count - 1, count, *upDown->range))
                ClickPortraitArrow(click);
            break;
        default:
            break;
    }
}

void MainWindow::StepPortrait(UpDownButton button) {
    const int count = PortraitCount();  // asked at every step, never held
    if (count <= 0) return;
    m_portrait.Step(button, count);
    ShowPortrait();
    // On the screen before the next click is handled.
    if (const HWND image = Control(kPortraitImage)) UpdateWindow(image);
}

void MainWindow::ShowPortrait() {
    m_portraitBitmap = LoadPortraitBitmap(m_instance, m_portrait.picIndex());
    const HWND image = Control(kPortraitImage);
    if (!image) return;
    // The picture's name for screen readers: its window text, and the name given to it.
    const std::string name = PortraitAccessibleName(m_portrait.picIndex(), PortraitCount());
    SetWindowTextW(image, Widen(name).c_str());
    m_names.Name(image, name);
    InvalidateRect(image, nullptr, TRUE);
}

void MainWindow::DrawPortrait(const DRAWITEMSTRUCT& item) {
    const RECT& area = item.rcItem;
    FillRect(item.hDC, &area, GetSysColorBrush(COLOR_BTNFACE));
    if (!m_portraitBitmap) return;
    BITMAP picture{};
    GetObjectW(m_portraitBitmap.Handle(), sizeof(picture), &picture);
    const HDC source = CreateCompatibleDC(item.hDC);
    if (!source) return;
    const HGDIOBJ old = SelectObject(source, m_portraitBitmap.Handle());
    // At the top-left corner, neither stretched nor centred; scaled smoothly with the layout.
    const LayoutScale scale = m_controls.Scale();
    const int width = ScaleLength(picture.bmWidth, scale);
    const int height = ScaleLength(picture.bmHeight, scale);
    if (width == picture.bmWidth && height == picture.bmHeight) {
        BitBlt(item.hDC, area.left, area.top, width, height, source, 0, 0, SRCCOPY);
    } else {
        SetStretchBltMode(item.hDC, HALFTONE);
        SetBrushOrgEx(item.hDC, 0, 0, nullptr);
        StretchBlt(item.hDC, area.left, area.top, width, height, source, 0, 0, picture.bmWidth,
                   picture.bmHeight, SRCCOPY);
    }
    SelectObject(source, old);
    DeleteDC(source);
}

void MainWindow::OpenOperativeCommand() {
    if (!MayDiscardChanges()) return;
    const std::optional<std::filesystem::path> chosen =
        m_chooseOperative(m_window, OperativeChooserFolder(m_gameFolder));
    if (chosen) OpenOperativeFile(*chosen);
}

void MainWindow::OpenOperativeFile(const std::filesystem::path& actorFile) {
    const OperativeChoice choice = CheckChosenOperative(m_gameFolder, actorFile);
    if (!choice.refusal.empty()) {
        ShowSheetWarning(m_window, choice.refusal);
        return;
    }
    // An operative of another game's folder is opened from there, once the player agrees.
    if (choice.otherGameFolder) {
        if (!AskSwitchGameFolder(m_window,
                                 SwitchGameFolderQuestion(choice.fileName, *choice.otherGameFolder)))
            return;
        SwitchGameFolder(*choice.otherGameFolder);
    }
    const std::filesystem::path gameFolder = m_gameFolder;
    const ReadCharacterResult read = ReadCharacterFiles(gameFolder, choice.lastName);
    if (!read.sheet) {
        ShowSheetWarning(m_window, OperativeNotOpenedMessage(choice.fileName, read.error));
        return;
    }
    const std::vector<std::string> notes = FillSheet(*read.sheet);
    MarkSaved();
    const std::string message = OperativeOpenedWithNotesMessage(
        OperativeName(), choice.fileName, read.warnings, notes);
    if (!message.empty()) ShowSheetWarning(m_window, message);
}

std::vector<std::string> MainWindow::FillSheet(const SheetValues& values) {
    SheetState now;
    for (int skill = 0; skill < kSkillCount; ++skill)
        now.skills[static_cast<std::size_t>(skill)] =
            GetScrollPos(Control(SkillBarName(skill)), SB_CTL);
    now.picIndex = m_portrait.picIndex();
    now.upDownPosition = m_upDownPosition;
    now.portraitCount = PortraitCount();
    const SheetFillPlan plan = PlanSheetFill(values, now);

    for (const FieldFill& field : plan.texts)
        SetWindowTextW(Control(field.objectName), Widen(field.text).c_str());
    SendMessageW(Control(kMaleButton), BM_SETCHECK, plan.female ? BST_UNCHECKED : BST_CHECKED, 0);
    SendMessageW(Control(kFemaleButton), BM_SETCHECK, plan.female ? BST_CHECKED : BST_UNCHECKED,
                 0);
    FollowRadioSelection();
    // Through the up-down control, so it and the portrait stay in step.
    for (const UpDownButton click : plan.portraitClicks) ClickPortraitArrow(click);
    // The bars move as a player would move them, so the budget keeps the remaining points right.
    for (const SkillMove& move : plan.skillMoves) MoveSkillBar(move.skill, move.position);
    return plan.notes;
}

void MainWindow::GameFolderCommand() {
    AskWhereTheGameIs(m_gameFolder);
}

void MainWindow::AskForGameFolderAtStart() {
    AskWhereTheGameIs(std::nullopt);
}

void MainWindow::AskWhereTheGameIs(const std::optional<std::filesystem::path>& current) {
    GameFolderQuestionDialog question(m_instance, m_findGames, m_chooseFolder);
    const std::optional<std::filesystem::path> chosen = question.Ask(m_window, current);
    if (chosen) SwitchGameFolder(*chosen);
}

void MainWindow::SwitchGameFolder(const std::filesystem::path& folder) {
    SetGameFolder(folder);
    const bool remembered = RememberGameFolder(folder);
    const std::string warning =
        ChosenGameFolderWarning(folder, MissingDataFolders(folder), remembered);
    if (!warning.empty()) ShowSheetWarning(m_window, warning);
}

std::string MainWindow::OperativeName() const {
    // First and last name as the sheet shows them, one blank between.
    std::string name = Narrow(WindowTextOf(Control("fname")));
    const std::string last = Narrow(WindowTextOf(Control("lname")));
    if (!name.empty() && !last.empty()) name += ' ';
    name += last;
    const std::size_t first = name.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

void MainWindow::CreateCharacter() {
    SheetValues values;
    for (int skill = 0; skill < kSkillCount; ++skill)
        values.skills[static_cast<std::size_t>(skill)] =
            Narrow(WindowTextOf(Control(SkillValueLabelName(skill))));  // digits only
    values.female = SendMessageW(Control(kFemaleButton), BM_GETCHECK, 0, 0) == BST_CHECKED;
    values.picIndex = m_portrait.picIndex();
    const EncodedSheet encoded = EncodeSheetFields(
        [this](std::string_view objectName) {
            return Narrow(WindowTextOf(Control(objectName)));
        },
        values);
    if (!encoded.values) {
        ShowSheetWarning(m_window, encoded.refusal);
        FocusField(encoded.refusedField);
        return;
    }
    const std::filesystem::path gameFolder = m_gameFolder;
    const std::string lastName = Narrow(WindowTextOf(Control(kLastNameField)));
    const std::optional<std::string> question =
        ReplaceOperativeQuestion(lastName, encoded.values->lastName, gameFolder);
    if (question) {
        if (!AskReplaceOperative(m_window, *question)) return;
        // The operative's current files are kept before anything is replaced; if they cannot
        // be, nothing is.
        const std::string failure = KeepReplacedOperative(gameFolder, lastName,
                                                          encoded.values->lastName, LocalTimeNow());
        if (!failure.empty()) {
            ShowSheetWarning(m_window, failure);
            return;
        }
    }
    const CreateCharacterResult result = CreateCharacterFiles(*encoded.values, gameFolder);
    if (!result.refusal.empty()) {
        ShowSheetWarning(m_window, result.refusal);
        FocusField(kLastNameField);
    } else if (result.AllWritten()) {
        MarkSaved();
        m_characterCreated.ShowModal(m_window);
    } else {
        ShowSheetWarning(m_window, UnwrittenFilesMessage(result, gameFolder));
    }
}

LRESULT MainWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            if (lParam == 0) {
                HandleMenuCommand(MenuCommandOf(LOWORD(wParam)));
            } else {
                HandleControlCommand(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
            }
            return 0;
        case WM_HSCROLL:
            if (reinterpret_cast<HWND>(lParam) == Control(kPortraitUpDown)) {
                UpDownMoved();
            } else if (lParam != 0) {
                SkillBarScrolled(reinterpret_cast<HWND>(lParam), LOWORD(wParam));
            }
            return 0;
        case WM_DRAWITEM: {
            const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            if (item.hwndItem == Control(kPortraitImage)) {
                DrawPortrait(item);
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
                if (focus && IsChild(m_window, focus)) m_lastFocus = focus;
            } else if (m_lastFocus && IsWindow(m_lastFocus) && !HIWORD(wParam)) {
                SetFocus(m_lastFocus);
                return 0;
            }
            return DefWindowProcW(m_window, message, wParam, lParam);
        case WM_DPICHANGED:
            DpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_CLOSE:
            // The close box, the system menu's Close and Alt+F4 do exactly what File > Exit does.
            ExitCommand();
            return 0;
        default:
            return DefWindowProcW(m_window, message, wParam, lParam);
    }
}

LRESULT CALLBACK MainWindow::UpDownKeys(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                        UINT_PTR, DWORD_PTR data) {
    auto* self = reinterpret_cast<MainWindow*>(data);
    switch (message) {
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS;
        case WM_KEYDOWN:
            switch (wParam) {
                case VK_LEFT:
                case VK_RIGHT:
                case VK_UP:
                case VK_DOWN:
                case VK_PRIOR:
                case VK_NEXT:
                case VK_HOME:
                case VK_END:
                    RunGuarded(self->m_window, [&] { self->PortraitKey(wParam); });
                    return 0;
                default:
                    break;
            }
            break;
        case WM_NCDESTROY:
            RemoveWindowSubclass(window, &MainWindow::UpDownKeys, 0);
            break;
        default:
            break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

LRESULT CALLBACK MainWindow::WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self =
            static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->m_window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->m_window = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    LRESULT result = 0;
    if (!RunGuarded(window, [&] { result = self->HandleMessage(message, wParam, lParam); })) {
        return 0;
    }
    return result;
}

}  // namespace corvantis

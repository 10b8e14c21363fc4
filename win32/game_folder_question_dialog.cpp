#include "game_folder_question_dialog.h"

#include <commctrl.h>

#include <string>
#include <utility>

#include "dialog_dispatch.h"
#include "dpi.h"
#include "exception_display.h"
#include "game_places.h"
#include "wide_text.h"

namespace corvantis {

namespace fs = std::filesystem;

namespace {

constexpr wchar_t kObjectNameProperty[] = L"CorvantisObjectName";
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
// Posted by the search's thread when it has ended.
constexpr UINT kSearchEndedMessage = WM_APP + 1;

RECT ScaledRect(const ControlRect& rect, int dpi) {
    return {ScaleForDpi(rect.left, dpi), ScaleForDpi(rect.top, dpi),
            ScaleForDpi(rect.left + rect.width, dpi), ScaleForDpi(rect.top + rect.height, dpi)};
}

int ControlId(const DialogControl& control) {
    const std::string_view name = control.name;
    if (name == kUseFolderButtonName) return IDOK;
    if (name == kNotNowButtonName) return IDCANCEL;
    if (name == kBrowseButtonName) return GameFolderQuestionDialog::kBrowseId;
    if (name == kSearchStatusName) return GameFolderQuestionDialog::kStatusId;
    return -1;  // a text nothing refers to
}

}  // namespace

std::vector<FoundGame> FindGamesOnThisComputer(const std::atomic<bool>& cancel) {
    SearchLimits limits;
    limits.cancel = &cancel;
    return FindInstalledGames(limits);
}

GameFolderQuestionDialog::GameFolderQuestionDialog(HINSTANCE instance, FindGamesFunction findGames,
                                                   ChooseFolderFunction chooseFolder)
    : m_instance(instance),
      m_findGames(std::move(findGames)),
      m_chooseFolder(std::move(chooseFolder)) {}

GameFolderQuestionDialog::~GameFolderQuestionDialog() {
    StopSearch();
}

std::optional<fs::path> GameFolderQuestionDialog::Ask(HWND owner,
                                                      const std::optional<fs::path>& current) {
    struct alignas(4) Template {
        DLGTEMPLATE header;
        WORD menu;
        WORD windowClass;
        WORD title;
    };
    Template dialog{};
    dialog.header.style = kStyle;
    m_owner = owner;
    m_current = current;
    m_chosen.reset();
    DialogBoxIndirectParamW(m_instance, &dialog.header, owner,
                            &GameFolderQuestionDialog::DialogProcedure,
                            reinterpret_cast<LPARAM>(this));
    StopSearch();
    m_owner = nullptr;
    if (m_font) DeleteObject(m_font);
    m_font = nullptr;
    return m_chosen;
}

void GameFolderQuestionDialog::BuildControls(int dpi) {
    const GameFolderQuestionTable& table = GameFolderQuestion();
    const ControlFont& font = table.dialog.font;
    m_font =
        CreateFontW(-ScaleForDpi(font.pixelHeight, dpi), 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL,
                    FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                    CLEARTYPE_QUALITY, VARIABLE_PITCH | FF_SWISS, Widen(font.family).c_str());
    SendMessageW(m_window, WM_SETFONT, reinterpret_cast<WPARAM>(m_font), FALSE);
    SetWindowTextW(m_window, Widen(table.dialog.caption).c_str());

    auto make = [&](const wchar_t* className, const std::wstring& text, DWORD style, DWORD exStyle,
                    const ControlRect& rect, int id, const char* name) {
        const RECT place = ScaledRect(rect, dpi);
        const HWND window = CreateWindowExW(
            exStyle, className, text.c_str(), WS_CHILD | WS_VISIBLE | style, place.left, place.top,
            place.right - place.left, place.bottom - place.top, m_window,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), m_instance, nullptr);
        if (!window) return window;
        SetPropW(window, kObjectNameProperty, const_cast<char*>(name));
        SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(m_font), FALSE);
        return window;
    };
    auto makeList = [&] {
        m_list = make(WC_LISTBOXW, L"",
                      WS_TABSTOP | WS_GROUP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                      WS_EX_CLIENTEDGE, table.listRect, kListId, table.listName);
    };
    // The list comes right after the text above it, which names it for screen readers, and
    // before the status line and the buttons below it: the order they are read and tabbed in.
    for (const DialogControl& control : table.dialog.controls) {
        if (!m_list && control.rect.top > table.listRect.top) makeList();
        const std::wstring text = Widen(control.text);
        if (control.kind == ControlKind::Label) {
            make(WC_STATICW, text, SS_NOPREFIX | (control.wordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP),
                 0, control.rect, ControlId(control), control.name);
        } else if (control.kind == ControlKind::PushButton) {
            make(WC_BUTTONW, text,
                 WS_TABSTOP | WS_GROUP | (control.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), 0,
                 control.rect, ControlId(control), control.name);
        }
    }
    if (!m_list) makeList();
}

void GameFolderQuestionDialog::Place(int dpi) {
    const GameFolderQuestionTable& table = GameFolderQuestion();
    RECT frame{0, 0, ScaleForDpi(table.dialog.clientWidth, dpi),
               ScaleForDpi(table.dialog.clientHeight, dpi)};
    AdjustWindowRectEx(&frame, kStyle, FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(m_window, GWL_EXSTYLE)));
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    // Centred over the sheet, within its monitor's work area.
    RECT over{};
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(m_owner ? m_owner : m_window, MONITOR_DEFAULTTOPRIMARY),
                    &monitor);
    if (!m_owner || !GetWindowRect(m_owner, &over) || IsIconic(m_owner)) over = monitor.rcWork;
    LONG left = over.left + (over.right - over.left - width) / 2;
    LONG top = over.top + (over.bottom - over.top - height) / 2;
    const RECT& area = monitor.rcWork;
    if (left + width > area.right) left = area.right - width;
    if (top + height > area.bottom) top = area.bottom - height;
    if (left < area.left) left = area.left;
    if (top < area.top) top = area.top;
    SetWindowPos(m_window, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void GameFolderQuestionDialog::StartSearch() {
    StopSearch();
    m_cancel = false;
    const HWND window = m_window;
    m_search = std::thread([this, window] {
        std::vector<FoundGame> found;
        try {
            found = m_findGames(m_cancel);
        } catch (...) {
            // A search that fails has found nothing; the player can still browse.
        }
        {
            const std::lock_guard<std::mutex> hold(m_foundLock);
            m_found = std::move(found);
        }
        // The dialog waits for this thread before it goes, so the window is still this one's
        // or already gone (then the message is refused).
        PostMessageW(window, kSearchEndedMessage, 0, 0);
    });
}

void GameFolderQuestionDialog::StopSearch() {
    m_cancel = true;
    if (m_search.joinable()) m_search.join();
}

void GameFolderQuestionDialog::ShowChoices(const std::vector<FoundGame>& found) {
    m_choices = GameFolderChoiceLines(found, m_current);
    SendMessageW(m_list, LB_RESETCONTENT, 0, 0);
    for (const GameFolderChoice& line : m_choices.lines)
        SendMessageW(m_list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(line.text).c_str()));
    SendMessageW(m_list, LB_SETCURSEL, static_cast<WPARAM>(m_choices.selected), 0);
    EnableWindow(GetDlgItem(m_window, IDOK), m_choices.selected >= 0);
}

void GameFolderQuestionDialog::UseSelected() {
    const LRESULT row = SendMessageW(m_list, LB_GETCURSEL, 0, 0);
    if (row < 0 || row >= static_cast<LRESULT>(m_choices.lines.size())) return;
    m_chosen = m_choices.lines[static_cast<std::size_t>(row)].folder;
    Finish(kOkResult);
}

void GameFolderQuestionDialog::Browse() {
    const LRESULT row = SendMessageW(m_list, LB_GETCURSEL, 0, 0);
    fs::path start = m_current.value_or(fs::path());
    if (row >= 0 && row < static_cast<LRESULT>(m_choices.lines.size()))
        start = m_choices.lines[static_cast<std::size_t>(row)].folder;
    if (!m_chooseFolder) return;
    const std::optional<fs::path> chosen = m_chooseFolder(m_window, start);
    if (!chosen) return;  // back to the list
    m_chosen = chosen;
    Finish(kBrowsedResult);
}

void GameFolderQuestionDialog::Finish(int result) {
    if (result != kOkResult && result != kBrowsedResult) m_chosen.reset();
    EndDialog(m_window, result);
}

INT_PTR GameFolderQuestionDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG: {
            const int dpi = m_owner ? WindowDpi(m_owner) : WindowDpi(m_window);
            m_list = nullptr;
            BuildControls(dpi);
            Place(dpi);
            ShowChoices({});  // the current folder, while the search runs
            StartSearch();
            SetFocus(m_list);
            return FALSE;  // the focus is set
        }
        case kSearchEndedMessage: {
            std::vector<FoundGame> found;
            {
                const std::lock_guard<std::mutex> hold(m_foundLock);
                found = std::move(m_found);
            }
            ShowChoices(found);
            SetDlgItemTextW(m_window, kStatusId, Widen(SearchEndedText(found.size())).c_str());
            return TRUE;
        }
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case IDOK:
                    UseSelected();
                    break;
                case IDCANCEL:  // Not Now, Escape
                    Finish(kClosedResult);
                    break;
                case kBrowseId:
                    Browse();
                    break;
                case kListId:
                    if (HIWORD(wParam) == LBN_DBLCLK) {
                        UseSelected();
                    } else if (HIWORD(wParam) == LBN_SELCHANGE) {
                        EnableWindow(GetDlgItem(m_window, IDOK),
                                     SendMessageW(m_list, LB_GETCURSEL, 0, 0) >= 0);
                    }
                    break;
                default:
                    break;
            }
            return TRUE;
        case WM_CLOSE:
            Finish(kClosedResult);
            return TRUE;
        default:
            return FALSE;
    }
}

INT_PTR CALLBACK GameFolderQuestionDialog::DialogProcedure(HWND window, UINT message, WPARAM wParam,
                                                           LPARAM lParam) {
    return DispatchToDialog(window, message, wParam, lParam, &GameFolderQuestionDialog::m_window,
                            &GameFolderQuestionDialog::HandleMessage);
}

}  // namespace corvantis

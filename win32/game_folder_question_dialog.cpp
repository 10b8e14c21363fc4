/*
 * Runs a modal dialog whose decisions are made by a separate flow object. Ask creates the view and
 * the flow, blocks in the system's dialog loop and then reads the answer from the flow. Window
 * messages arrive in HandleMessage, which passes the player's commands to the flow; the flow acts
 * on the controls through FlowView. Work from the search's thread crosses over as a heap task
 * posted to the window, so the controls are touched on the dialog's own thread.
 */
#include "game_folder_question_dialog.h"

#include <commctrl.h>

#include <atomic>
#include <memory>
#include <string>
#include <utility>

#include "dialog_dispatch.h"
#include "dialog_layout.h"
#include "dpi.h"
#include "wide_text.h"
#include "window_plumbing.h"

namespace corvantis {

namespace fs = std::filesystem;

namespace {

// Without WS_VISIBLE the window appears only after WM_INITDIALOG, when its controls and place are
// ready.
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
// Carries a task of the flow (a heap std::function<void()>) to the dialog's thread.
constexpr UINT kRunTaskMessage = WM_APP + 1;

// Escape arrives as a WM_COMMAND with IDCANCEL, so Not Now takes that id and needs no key handling
// of its own. Ids are matched by the table's names; -1 matches none of the cases in HandleMessage.
int ControlId(const DialogControl& control) {
    const std::string_view name = control.name;
    if (name == kUseFolderButtonName) return IDOK;
    if (name == kNotNowButtonName) return IDCANCEL;
    if (name == kBrowseButtonName) return GameFolderQuestionDialog::kBrowseId;
    if (name == kSearchStatusName) return GameFolderQuestionDialog::kStatusId;
    return -1;  // a text nothing refers to
}

}  // namespace

// The flow's view: the dialog's own answers while it shows, and the posting of the search's
// result, which may come after the dialog is gone: then the task is dropped.
class GameFolderQuestionDialog::FlowView final : public GameFolderQuestionView {
public:
    explicit FlowView(GameFolderQuestionDialog& dialog) : m_dialog(dialog) {}

    // The window the tasks go to; none once it is gone.
    void SetTaskTarget(HWND window) { m_taskTarget = window; }

    void ShowChoices(const GameFolderChoices& choices) override { m_dialog.ShowChoices(choices); }
    int SelectedLine() const override { return m_dialog.SelectedLine(); }
    void SetStatus(const std::string& text) override { m_dialog.SetStatus(text); }
    std::optional<fs::path> ChooseFolder(const fs::path& startIn) override {
        return m_dialog.ChooseFolder(startIn);
    }
    void Finish(int result) override { m_dialog.Finish(result); }
    void Post(std::function<void()> task) override {
        // On the search's thread: a window already gone refuses the message.
        const HWND target = m_taskTarget.load();
        // The handle is read once, so the test and the post below see the same value even if the
        // dialog clears it in between.
        if (!target) return;
        auto carried = std::make_unique<std::function<void()>>(std::move(task));
        if (PostMessageW(target, kRunTaskMessage, 0, reinterpret_cast<LPARAM>(carried.get())))
            carried.release();  // the message's handler owns it now
    }

private:
    GameFolderQuestionDialog& m_dialog;  // called on the window's thread while it shows only
    // Atomic because the dialog's thread sets it while Post reads it on the search's thread.
    std::atomic<HWND> m_taskTarget{nullptr};
};

GameFolderQuestionDialog::GameFolderQuestionDialog(HINSTANCE instance, FindGamesFunction findGames,
                                                   ChooseFolderFunction chooseFolder)
    : m_instance(instance),
      m_findGames(std::move(findGames)),
      m_chooseFolder(std::move(chooseFolder)) {}

GameFolderQuestionDialog::~GameFolderQuestionDialog() = default;

// Returns when the dialog has ended. The answer is taken from the flow, not from the dialog's
// return value. The flow, view and font are made anew for each call, so one object can ask
// repeatedly.
std::optional<fs::path> GameFolderQuestionDialog::Ask(HWND owner,
                                                      const std::optional<fs::path>& current) {
    // The smallest template the system accepts: the header, then a zero word each for no menu, the
    // standard dialog class and no title. It must lie on a 4-byte boundary. It lists no controls
    // and no size; BuildControls and Place supply those once the window exists.
    struct alignas(4) Template {
        DLGTEMPLATE header;
        WORD menu;
        WORD windowClass;
        WORD title;
    };
    Template dialog{};
    dialog.header.style = kStyle;
    m_owner = owner;
    m_flowView = std::make_shared<FlowView>(*this);
    // The search holds the view for as long as it may post to it.
    FindGamesFunction findGames = [find = m_findGames, view = m_flowView](
                                      const std::atomic<bool>& cancel) { return find(cancel); };
    m_flow.emplace(*m_flowView, current, std::move(findGames));
    DialogBoxIndirectParamW(m_instance, &dialog.header, owner,
                            &GameFolderQuestionDialog::DialogProcedure,
                            reinterpret_cast<LPARAM>(this));
    const std::optional<fs::path> chosen = m_flow->Chosen();
    // The flow was made on a reference to the view, so it goes first, while m_flowView still keeps
    // the view alive.
    m_flow.reset();
    m_flowView.reset();
    m_owner = nullptr;
    // Controls use the font handle they are given without copying it, so it is deleted only now,
    // with the dialog gone.
    if (m_font) DeleteObject(m_font);
    m_font = nullptr;
    return chosen;
}

void GameFolderQuestionDialog::BuildControls(int dpi) {
    const GameFolderQuestionTable& table = GameFolderQuestion();
    m_font = MakeDialogFont(table.dialog.font, dpi);
    SendMessageW(m_window, WM_SETFONT, reinterpret_cast<WPARAM>(m_font), FALSE);
    SetWindowTextW(m_window, Widen(table.dialog.caption).c_str());

    // Makes one child at its scaled place; for a child window the menu argument carries the
    // control's id. Returns null when creation fails, and then no name or font is set.
    auto make = [&](const wchar_t* className, const std::wstring& text, DWORD style, DWORD exStyle,
                    const ControlRect& rect, int id, const char* name) {
        const RECT place = ScaledDialogRect(rect, dpi);
        const HWND window = CreateWindowExW(
            exStyle, className, text.c_str(), WS_CHILD | WS_VISIBLE | style, place.left, place.top,
            place.right - place.left, place.bottom - place.top, m_window,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), m_instance, nullptr);
        if (!window) return window;
        SetObjectName(window, name);
        SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(m_font), FALSE);
        return window;
    };
    auto makeList = [&] {
        m_list = make(WC_LISTBOXW, L"",
                      WS_TABSTOP | WS_GROUP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                      WS_EX_CLIENTEDGE, table.listRect, kListId, table.listName);
        // Its own name, the same words as on Linux, over the text above it.
        if (m_list) m_names.Name(m_list, table.listAccessibleName);
    };
    // The list comes right after the text above it, which names it for screen readers, and
    // before the status line and the buttons below it: the order they are read and tabbed in.
    for (const DialogControl& control : table.dialog.controls) {
        // Relies on the table's rows running from top to bottom. With the list at 40 and rows at
        // 10 and 200, the list is made just before the second row; a row level with the list still
        // comes before it.
        if (!m_list && control.rect.top > table.listRect.top) makeList();
        const std::wstring text = Widen(control.text);
        if (control.kind == ControlKind::Label) {
            // SS_NOPREFIX shows an ampersand in the text as it is instead of underlining the next
            // letter.
            make(WC_STATICW, text, SS_NOPREFIX | (control.wordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP),
                 0, control.rect, ControlId(control), control.name);
        } else if (control.kind == ControlKind::PushButton) {
            make(WC_BUTTONW, text,
                 WS_TABSTOP | WS_GROUP | (control.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), 0,
                 control.rect, ControlId(control), control.name);
        }
    }
    // No row lay below the list, so it comes last.
    if (!m_list) makeList();
}

// The template gave the window no size, so the outer size is worked out from the table's client
// area first; centring needs it.
void GameFolderQuestionDialog::Place(int dpi) {
    const GameFolderQuestionTable& table = GameFolderQuestion();
    const SIZE size =
        DialogFrameSize(m_window, table.dialog.clientWidth, table.dialog.clientHeight, dpi);
    const POINT place = DialogPlace(m_owner, m_window, size);
    SetWindowPos(m_window, nullptr, place.x, place.y, size.cx, size.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

// Replaces all lines. The list box is not sorted, so a line's index in it is its index in
// choices.lines. A selection of -1 clears the highlight. LB_SETCURSEL sends no LBN_SELCHANGE, so
// the button has to be enabled or disabled here as well.
void GameFolderQuestionDialog::ShowChoices(const GameFolderChoices& choices) {
    SendMessageW(m_list, LB_RESETCONTENT, 0, 0);
    for (const GameFolderChoice& line : choices.lines)
        SendMessageW(m_list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(line.text).c_str()));
    SendMessageW(m_list, LB_SETCURSEL, static_cast<WPARAM>(choices.selected), 0);
    EnableWindow(GetDlgItem(m_window, IDOK), choices.selected >= 0);
}

// LB_GETCURSEL gives LB_ERR, which is -1, when no line is selected.
int GameFolderQuestionDialog::SelectedLine() const {
    return static_cast<int>(SendMessageW(m_list, LB_GETCURSEL, 0, 0));
}

void GameFolderQuestionDialog::SetStatus(const std::string& text) {
    SetDlgItemTextW(m_window, kStatusId, Widen(text).c_str());
}

std::optional<fs::path> GameFolderQuestionDialog::ChooseFolder(const fs::path& startIn) {
    // Without a chooser the answer is the same as a cancelled one.
    if (!m_chooseFolder) return std::nullopt;
    return m_chooseFolder(m_window, startIn);
}

void GameFolderQuestionDialog::Finish(int result) {
    // EndDialog only marks the dialog as finished; the window goes after the current handler
    // returns, so the calling code can still run to its end.
    EndDialog(m_window, result);
}

void GameFolderQuestionDialog::DropPostedTasks() {
    // The tasks still waiting when the dialog goes are deleted unrun.
    MSG message{};
    while (PeekMessageW(&message, m_window, kRunTaskMessage, kRunTaskMessage, PM_REMOVE)) {
        if (message.message == WM_QUIT) {  // always taken, whatever the filter: put it back
            PostQuitMessage(static_cast<int>(message.wParam));
            // PostQuitMessage makes WM_QUIT available again at once; another round would take the
            // same message without end.
            break;
        }
        delete reinterpret_cast<std::function<void()>*>(message.lParam);
    }
}

INT_PTR GameFolderQuestionDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: {
            // The dialog opens over its owner, so the owner's monitor decides the scale; the new
            // window may have been created on another one.
            const int dpi = m_owner ? WindowDpi(m_owner) : WindowDpi(m_window);
            // Cleared because BuildControls tests it to see whether the list is made, and an
            // earlier Ask would have left its old handle here.
            m_list = nullptr;
            BuildControls(dpi);
            Place(dpi);
            // The controls exist and the target is set before the flow starts, since starting may
            // fill the list or lead to a post straight away; a task posted with no target would be
            // dropped.
            m_flowView->SetTaskTarget(m_window);
            m_flow->Start();
            SetFocus(m_list);
            return FALSE;  // the focus is set
        }
        case kRunTaskMessage: {
            // Takes back the ownership that Post released, so the task is deleted even when it
            // throws.
            const std::unique_ptr<std::function<void()>> task(
                reinterpret_cast<std::function<void()>*>(lParam));
            if (task && *task) (*task)();
            return TRUE;
        }
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case IDOK:
                    m_flow->UseSelected();
                    break;
                case IDCANCEL:  // Not Now, Escape
                    m_flow->NotNow();
                    break;
                case kBrowseId:
                    m_flow->Browse();
                    break;
                case kListId:
                    if (HIWORD(wParam) == LBN_DBLCLK) {
                        m_flow->UseSelected();
                    } else if (HIWORD(wParam) == LBN_SELCHANGE) {
                        // Keeps the button in step with the player's own selection, as ShowChoices
                        // does for one set by the program.
                        EnableWindow(GetDlgItem(m_window, IDOK), SelectedLine() >= 0);
                    }
                    break;
                default:
                    break;
            }
            return TRUE;
        case WM_CLOSE:
            // The caption's close button gives the same answer as Not Now.
            m_flow->NotNow();
            return TRUE;
        case WM_DESTROY:
            // Child windows still exist during WM_DESTROY, so the list's handle is still valid for
            // Forget.
            if (m_list) m_names.Forget(m_list);
            // The target is cleared before the queue is emptied; the other way round, a task
            // posted between the two steps would be missed.
            m_flowView->SetTaskTarget(nullptr);
            DropPostedTasks();
            return FALSE;
        default:
            return FALSE;
    }
}

INT_PTR CALLBACK GameFolderQuestionDialog::DialogProcedure(HWND window, UINT message, WPARAM wParam,
                                                           LPARAM lParam) {
    // m_window is set before HandleMessage sees WM_INITDIALOG and cleared at WM_NCDESTROY, so the
    // handlers can rely on it throughout. Messages sent before WM_INITDIALOG find no object and
    // get FALSE.
    return DispatchToDialog(window, message, wParam, lParam, &GameFolderQuestionDialog::m_window,
                            &GameFolderQuestionDialog::HandleMessage);
}

}  // namespace corvantis

#include "information_dialog.h"

#include <commctrl.h>

#include <cstring>
#include <vector>

#include "dialog_dispatch.h"
#include "dialog_layout.h"
#include "dpi.h"
#include "exception_display.h"
#include "layout_scale.h"
#include "program_icon.h"
#include "wide_text.h"
#include "window_plumbing.h"

namespace corvantis {

namespace {

constexpr int kFirstControlId = 100;
// A panel's frame and the gap a text keeps to it, at 96 pixels per inch.
constexpr int kPanelEdge = 4;

constexpr DWORD kFixedStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kResizableStyle =
    WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

// A label's size for its text: one line as wide as the text, or wrapped within its width.
SIZE LabelSize(HWND label, HFONT font, const std::wstring& text, bool wordWrap, SIZE laidOut) {
    if (text.empty()) return laidOut;
    const HDC context = GetDC(label);
    if (!context) return laidOut;
    const HGDIOBJ old = SelectObject(context, font);
    RECT bounds{0, 0, laidOut.cx, 0};
    DrawTextW(context, text.c_str(), static_cast<int>(text.size()), &bounds,
              DT_CALCRECT | DT_NOPREFIX | (wordWrap ? DT_WORDBREAK : DT_SINGLELINE));
    SelectObject(context, old);
    ReleaseDC(label, context);
    return {wordWrap ? laidOut.cx : bounds.right, bounds.bottom};
}

}  // namespace

HFONT InformationDialog::PanelTextFont(HWND label, const DialogControl& control,
                                       const std::wstring& text, const RECT& place, int dpi) const {
    RECT panel{};
    for (const DialogControl& parent : m_table.controls)
        if (std::strcmp(parent.name, control.parent) == 0)
            panel = ScaledDialogRect(parent.rect, dpi);
    // The frame's pixels and a gap as wide.
    const int room = panel.right - ScaleForDpi(kPanelEdge, dpi) - place.left;
    const ControlFont& wanted = control.hasOwnFont ? control.font : m_table.font;
    const int nominal = ScaleForDpi(wanted.pixelHeight, dpi);
    const HDC context = GetDC(label);
    if (!context) return nullptr;
    const int height = FittingFontHeight(nominal, room, [&](int candidate) {
        const HFONT font = MakeFontOfHeight(wanted, candidate);
        const HGDIOBJ old = SelectObject(context, font);
        SIZE size{};
        GetTextExtentPoint32W(context, text.c_str(), static_cast<int>(text.size()), &size);
        SelectObject(context, old);
        DeleteObject(font);
        return static_cast<int>(size.cx);
    });
    ReleaseDC(label, context);
    return height == nominal ? nullptr : MakeFontOfHeight(wanted, height);
}

InformationDialog::InformationDialog(HINSTANCE instance, const DialogTable& table)
    : m_instance(instance), m_table(table) {}

int InformationDialog::ShowModal(HWND owner) {
    // An empty template: the frame's style only; the controls are made from the table when the
    // dialog starts, at its owner's pixels per inch.
    struct alignas(4) Template {
        DLGTEMPLATE header;
        WORD menu;
        WORD windowClass;
        WORD title;
    };
    Template dialog{};
    dialog.header.style = m_table.frame == DialogFrame::FixedDialog ? kFixedStyle : kResizableStyle;
    m_owner = owner;
    const INT_PTR result = DialogBoxIndirectParamW(m_instance, &dialog.header, owner,
                                                   &InformationDialog::DialogProcedure,
                                                   reinterpret_cast<LPARAM>(this));
    m_owner = nullptr;
    for (HFONT font : m_ownFonts) DeleteObject(font);
    m_ownFonts.clear();
    if (m_dialogFont) DeleteObject(m_dialogFont);
    m_dialogFont = nullptr;
    return result < 0 ? kClosedResult : static_cast<int>(result);
}

void InformationDialog::BuildControls(int dpi) {
    m_dialogFont = MakeDialogFont(m_table.font, dpi);
    SendMessageW(m_window, WM_SETFONT, reinterpret_cast<WPARAM>(m_dialogFont), FALSE);
    SetWindowTextW(m_window, Widen(m_table.caption).c_str());
    if (m_table.showsProgramIcon) SetWindowIcons(m_window, m_instance, dpi);

    HWND panel = nullptr;
    std::vector<HWND> windows(m_table.controls.size(), nullptr);
    for (std::size_t i = 0; i < m_table.controls.size(); ++i) {
        const DialogControl& control = m_table.controls[i];
        // What lies on a panel is placed from the panel's corner.
        int offsetLeft = 0;
        int offsetTop = 0;
        if (*control.parent) {
            for (const DialogControl& parent : m_table.controls)
                if (std::strcmp(parent.name, control.parent) == 0) {
                    offsetLeft = parent.rect.left;
                    offsetTop = parent.rect.top;
                }
        }
        const RECT place = ScaledDialogRect(control.rect, dpi, offsetLeft, offsetTop);
        const std::wstring text = Widen(control.text);
        const wchar_t* className = WC_STATICW;
        DWORD style = WS_CHILD | WS_VISIBLE;
        int id = kFirstControlId + static_cast<int>(i);
        switch (control.kind) {
            case ControlKind::Panel:
                // Lowered outer and raised inner bevel: the etched frame.
                style |= SS_ETCHEDFRAME | WS_CLIPSIBLINGS;
                break;
            case ControlKind::Label:
                style |= SS_NOPREFIX | (control.wordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP);
                break;
            case ControlKind::PushButton:
                className = WC_BUTTONW;
                style |=
                    WS_TABSTOP | WS_GROUP | (control.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
                // The button that gives OK's result answers Enter as the dialog's OK.
                if (control.modalResult == kOkResult) id = IDOK;
                break;
            default:  // the dialogs hold panels, labels and buttons only
                continue;
        }
        const HWND window =
            CreateWindowExW(0, className, text.c_str(), style, place.left, place.top,
                            place.right - place.left, place.bottom - place.top, m_window,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), m_instance, nullptr);
        if (!window) continue;
        windows[i] = window;
        SetObjectName(window, control.name);
        HFONT font = m_dialogFont;
        if (control.hasOwnFont) {
            font = MakeDialogFont(control.font, dpi);
            m_ownFonts.push_back(font);
        }
        // A one-line text on a panel ends inside the panel's frame, in a smaller font where the
        // system's font runs wider than the one laid out for.
        if (control.kind == ControlKind::Label && !control.wordWrap && *control.parent) {
            if (const HFONT fitted = PanelTextFont(window, control, text, place, dpi)) {
                font = fitted;
                m_ownFonts.push_back(font);
            }
        }
        SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        if (control.kind == ControlKind::Panel) panel = window;
        if (control.kind == ControlKind::Label) {
            const SIZE size = LabelSize(window, font, text, control.wordWrap,
                                        {place.right - place.left, place.bottom - place.top});
            SetWindowPos(window, nullptr, 0, 0, size.cx, size.cy,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        if (control.takesFirstFocus || control.isDefault) m_focus = window;
    }
    // Screen readers take a dialog's texts in the order of its children: each put last in turn
    // leaves them in reading order (they do not overlap, so nothing shows differently).
    for (const char* name : m_table.readingOrder)
        for (std::size_t i = 0; i < m_table.controls.size(); ++i)
            if (windows[i] && std::strcmp(m_table.controls[i].name, name) == 0)
                SetWindowPos(windows[i], HWND_BOTTOM, 0, 0, 0, 0,
                             SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // The panel under what lies on it, so its frame never covers their texts.
    if (panel)
        SetWindowPos(panel, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void InformationDialog::Place(int dpi) {
    const SIZE laidOut = DialogFrameSize(m_window, m_table.clientWidth, m_table.clientHeight, dpi);
    if (!m_lastPlace) {
        const POINT place = DialogPlace(m_owner, m_window, laidOut);
        SetWindowPos(m_window, nullptr, place.x, place.y, laidOut.cx, laidOut.cy,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    const RECT& last = *m_lastPlace;
    const bool keepsSize = m_table.frame == DialogFrame::ResizableWindow;
    SetWindowPos(m_window, nullptr, last.left, last.top,
                 keepsSize ? last.right - last.left : laidOut.cx,
                 keepsSize ? last.bottom - last.top : laidOut.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

void InformationDialog::Finish(int result) {
    RECT place{};
    if (!IsIconic(m_window) && !IsZoomed(m_window) && GetWindowRect(m_window, &place))
        m_lastPlace = place;
    EndDialog(m_window, result);
}

INT_PTR InformationDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG: {
            const int dpi = m_owner ? WindowDpi(m_owner) : WindowDpi(m_window);
            m_focus = nullptr;
            BuildControls(dpi);
            Place(dpi);
            if (m_focus) {
                SetFocus(m_focus);
                return FALSE;  // the focus is set
            }
            return TRUE;
        }
        case WM_COMMAND: {
            const int id = LOWORD(wParam);
            // Escape (IDCANCEL) does nothing: there is no cancel button.
            if (id == IDCANCEL) return TRUE;
            const HWND control = GetDlgItem(m_window, id);
            if (!control) return TRUE;
            for (std::size_t i = 0; i < m_table.controls.size(); ++i) {
                const DialogControl& entry = m_table.controls[i];
                const int entryId =
                    entry.kind == ControlKind::PushButton && entry.modalResult == kOkResult
                        ? IDOK
                        : kFirstControlId + static_cast<int>(i);
                if (entryId == id && entry.kind == ControlKind::PushButton) {
                    Finish(entry.modalResult);
                    break;
                }
            }
            return TRUE;
        }
        case DM_GETDEFID:
            // Enter gives OK wherever the focus is, whether or not OK is drawn as the default
            // button; the dialog manager asks this rather than trusting the buttons' styles.
            SetWindowLongPtrW(m_window, DWLP_MSGRESULT, MAKELONG(IDOK, DC_HASDEFID));
            return TRUE;
        case WM_CLOSE:
            Finish(kClosedResult);
            return TRUE;
        default:
            return FALSE;
    }
}

INT_PTR CALLBACK InformationDialog::DialogProcedure(HWND window, UINT message, WPARAM wParam,
                                                    LPARAM lParam) {
    return DispatchToDialog(window, message, wParam, lParam, &InformationDialog::m_window,
                            &InformationDialog::HandleMessage);
}

}  // namespace corvantis

#include "sheet_control_windows.h"

#include "sheet_flow.h"

#include <commctrl.h>

#include <algorithm>
#include <system_error>

#include "wide_text.h"
#include "window_plumbing.h"

namespace corvantis {

namespace {

// Control identifiers: this plus the control's place in the sheet's table. Clear of IDOK and
// IDCANCEL, which the dialog manager sends for Enter and Escape.
constexpr int kFirstControlId = 1000;

std::size_t TableIndex(std::string_view objectName) {
    const std::vector<SheetControl>& table = SheetControls();
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].objectName == objectName) return i;
    return table.size();
}

struct WindowKind {
    const wchar_t* className;
    DWORD style;
    DWORD extendedStyle;
};

WindowKind KindOf(const SheetControl& control) {
    switch (control.kind) {
        case ControlKind::Label:
            return {WC_STATICW,
                    static_cast<DWORD>(
                        SS_NOPREFIX |
                        (control.alignment == TextAlignment::Centre ? SS_CENTER : SS_LEFT)),
                    0};
        case ControlKind::Edit:
            return {WC_EDITW, ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
        case ControlKind::Memo:
            // Word-wrapped, no scroll bars, Enter starts a new line.
            return {WC_EDITW, ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL, WS_EX_CLIENTEDGE};
        case ControlKind::ComboBox:
            // Pick an item or type any text; the list is never sorted nor changed.
            return {WC_COMBOBOXW, CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL, 0};
        case ControlKind::RadioButton:
            return {WC_BUTTONW, BS_AUTORADIOBUTTON, 0};
        case ControlKind::ScrollBar:
            return {WC_SCROLLBARW, SBS_HORZ, 0};
        case ControlKind::UpDown:
            return {UPDOWN_CLASSW, UDS_HORZ, 0};
        case ControlKind::Image:
            // Drawn by the window: the portrait at its top-left corner.
            return {WC_STATICW, SS_OWNERDRAW, 0};
        case ControlKind::PushButton:
            return {WC_BUTTONW, BS_PUSHBUTTON, 0};
        case ControlKind::StatusLine:
            // One line, sunken, a path too long for it shortened in its middle.
            return {WC_STATICW, SS_NOPREFIX | SS_LEFTNOWORDWRAP | SS_PATHELLIPSIS | SS_CENTERIMAGE,
                    WS_EX_STATICEDGE};
        case ControlKind::Panel:
            break;
    }
    return {WC_STATICW, SS_ETCHEDFRAME, 0};
}

void FillControl(HWND window, const SheetControl& control) {
    switch (control.kind) {
        case ControlKind::Edit:
        case ControlKind::Memo:
            SendMessageW(window, EM_SETLIMITTEXT, static_cast<WPARAM>(EffectiveMaxLength(control)),
                         0);
            break;
        case ControlKind::ComboBox:
            SendMessageW(window, CB_LIMITTEXT, static_cast<WPARAM>(EffectiveMaxLength(control)), 0);
            for (const std::string& item : control.items)
                SendMessageW(window, CB_ADDSTRING, 0,
                             reinterpret_cast<LPARAM>(Widen(item).c_str()));
            SendMessageW(window, CB_SETMINVISIBLE, kListVisibleItems, 0);
            break;
        case ControlKind::RadioButton:
            SendMessageW(window, BM_SETCHECK, control.checked ? BST_CHECKED : BST_UNCHECKED, 0);
            break;
        case ControlKind::ScrollBar:
            if (control.range) {
                SCROLLINFO info{};
                info.cbSize = sizeof(info);
                info.fMask = SIF_RANGE | SIF_POS | SIF_PAGE;
                info.nMin = control.range->minimum;
                info.nMax = control.range->maximum;
                info.nPos = control.range->position;
                SetScrollInfo(window, SB_CTL, &info, FALSE);
            }
            break;
        case ControlKind::UpDown:
            if (control.range) {
                SendMessageW(window, UDM_SETRANGE32, static_cast<WPARAM>(control.range->minimum),
                             control.range->maximum);
                SendMessageW(window, UDM_SETPOS32, 0, control.range->position);
            }
            break;
        default:
            break;
    }
}

// Tab and Shift+Tab leave the multi-line history for the next control, as in any dialog;
// Enter still starts a new line.
LRESULT CALLBACK TabLeavesMemo(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                               DWORD_PTR) {
    if (message == WM_GETDLGCODE) {
        LRESULT code = DefSubclassProc(window, message, wParam, lParam);
        const auto* key = reinterpret_cast<const MSG*>(lParam);
        if (key && key->message == WM_KEYDOWN && key->wParam == VK_TAB)
            code &= ~static_cast<LRESULT>(DLGC_WANTTAB | DLGC_WANTALLKEYS | DLGC_WANTMESSAGE);
        return code;
    }
    if (message == WM_NCDESTROY) RemoveWindowSubclass(window, &TabLeavesMemo, 0);
    return DefSubclassProc(window, message, wParam, lParam);
}

// A window that paints nothing of its own: what lies under it shows through.
LRESULT CALLBACK DrawsNothing(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                              DWORD_PTR) {
    switch (message) {
        case WM_PAINT:
            ValidateRect(window, nullptr);
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_PRINTCLIENT:
            return 0;
        case WM_NCDESTROY:
            RemoveWindowSubclass(window, &DrawsNothing, 0);
            break;
        default:
            break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

std::wstring TextOf(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

}  // namespace

// A device context of the main window held for a whole layout pass: asking the system for one
// per label costs more than the measuring.
class MeasuringContext {
public:
    explicit MeasuringContext(HWND window) : m_window(window), m_context(GetDC(window)) {}
    ~MeasuringContext() {
        if (m_context) ReleaseDC(m_window, m_context);
    }
    MeasuringContext(const MeasuringContext&) = delete;
    MeasuringContext& operator=(const MeasuringContext&) = delete;

    SIZE TextSize(HFONT font, const std::wstring& text) const {
        SIZE size{};
        if (!m_context) return size;
        const HGDIOBJ old = SelectObject(m_context, font);
        GetTextExtentPoint32W(m_context, text.c_str(), static_cast<int>(text.size()), &size);
        SelectObject(m_context, old);
        return size;
    }

private:
    HWND m_window;
    HDC m_context;
};

SheetControlWindows::~SheetControlWindows() {
    for (const Font& font : m_fonts) DeleteObject(font.handle);
}

int SheetControlWindows::ControlId(std::string_view objectName) {
    const std::size_t index = TableIndex(objectName);
    if (index >= SheetControls().size()) return 0;
    return kFirstControlId + static_cast<int>(index);
}

std::string SheetControlWindows::ObjectName(HWND window) {
    return ObjectNameOf(window);
}

void SheetControlWindows::Create(HWND parent, HINSTANCE instance, int dpi) {
    m_parent = parent;
    m_dpi = dpi;
    for (const Font& font : MakeFonts(dpi)) DeleteObject(font.handle);
    const MeasuringContext measuring(parent);
    const std::vector<SheetControl>& table = SheetControls();
    m_windows.assign(table.size(), nullptr);
    m_chosenFonts.assign(table.size(), nullptr);
    for (const std::size_t index : SheetReadingOrder()) {
        const SheetControl& control = table[index];
        if (control.kind == ControlKind::Label)
            m_chosenFonts[index] = FitLabelFont(index, measuring);
        const WindowKind kind = KindOf(control);
        DWORD style = WS_CHILD | WS_VISIBLE | kind.style;
        if (control.tabStop) style |= WS_TABSTOP;
        // Every control starts a group of its own but the second radio button, which joins the
        // first: the dialog manager's arrows then move within the pair only.
        if (!(control.kind == ControlKind::RadioButton && control.objectName != kMaleButton))
            style |= WS_GROUP;
        // Made in its place and size at once rather than moved there afterwards: each move costs
        // the system a resize.
        const std::wstring text = Widen(control.text);
        const RECT bounds = Bounds(index, text, measuring);
        const HWND window = CreateWindowExW(
            kind.extendedStyle, kind.className, text.c_str(), style, bounds.left, bounds.top,
            bounds.right - bounds.left, bounds.bottom - bounds.top, parent,
            reinterpret_cast<HMENU>(
                static_cast<INT_PTR>(kFirstControlId + static_cast<int>(index))),
            instance, nullptr);
        if (!window) ThrowLastError();
        // The table's names live as long as the program.
        SetObjectName(window, control.objectName.c_str());
        m_windows[index] = window;
        SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(DrawingFont(index)), FALSE);
        // A drop-down list is fitted while still empty: resizing one that holds its items
        // measures them all again.
        if (control.kind == ControlKind::ComboBox) FitComboBox(window, bounds);
        FitFieldFont(index, measuring);
        FillControl(window, control);
        if (control.kind == ControlKind::Memo) SetWindowSubclass(window, &TabLeavesMemo, 0, 0);
    }
    GroupSexPair(instance);
}

void SheetControlWindows::GroupSexPair(HINSTANCE instance) {
    const HWND male = Control(kMaleButton);
    if (!male || !Control(kFemaleButton)) return;
    // Screen readers name radio buttons after the group box around them. This one stands right
    // before the pair in the child order, starts a group of its own so that the arrows never
    // reach it, draws nothing (the sheet shows no frame there) and, as any group box, lets
    // clicks through to the buttons.
    m_sexGroup = CreateWindowExW(0, WC_BUTTONW, Widen(kSexGroupName).c_str(),
                                 WS_CHILD | WS_VISIBLE | WS_GROUP | BS_GROUPBOX, 0, 0, 0, 0,
                                 m_parent, nullptr, instance, nullptr);
    if (!m_sexGroup) ThrowLastError();
    SetObjectName(m_sexGroup, kSexGroupObjectName.data());
    SetWindowSubclass(m_sexGroup, &DrawsNothing, 0, 0);
    const HWND before = GetWindow(male, GW_HWNDPREV);
    SetWindowPos(m_sexGroup, before ? before : HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    PlaceSexGroup();
}

void SheetControlWindows::PlaceSexGroup() {
    if (!m_sexGroup) return;
    RECT male{};
    RECT female{};
    GetWindowRect(Control(kMaleButton), &male);
    GetWindowRect(Control(kFemaleButton), &female);
    RECT pair{};
    UnionRect(&pair, &male, &female);
    MapWindowPoints(nullptr, m_parent, reinterpret_cast<POINT*>(&pair), 2);
    SetWindowPos(m_sexGroup, nullptr, pair.left, pair.top, pair.right - pair.left,
                 pair.bottom - pair.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

namespace {

bool SameFont(const ControlFont& a, const ControlFont& b) {
    return a.family == b.family && a.pixelHeight == b.pixelHeight && a.bold == b.bold;
}

const ControlFont& TableFont(const SheetControl& control) {
    return control.font ? *control.font : kSheetWindow.font;
}

}  // namespace

HFONT SheetControlWindows::FontFor(const SheetControl& control) const {
    const ControlFont& wanted = TableFont(control);
    const int height = ScaleFontHeight(wanted.pixelHeight, m_dpi);
    for (const Font& font : m_fonts)
        if (SameFont(font.font, wanted) && font.height == height) return font.handle;
    return nullptr;
}

HFONT SheetControlWindows::FontOfHeight(const ControlFont& font, int height) {
    for (const Font& made : m_fonts)
        if (SameFont(made.font, font) && made.height == height) return made.handle;
    const HFONT handle =
        CreateFontW(-height, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                    DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                    VARIABLE_PITCH | FF_SWISS, Widen(font.family).c_str());
    if (handle) m_fonts.push_back({font, height, handle});
    return handle;
}

HFONT SheetControlWindows::DrawingFont(std::size_t index) const {
    if (index < m_chosenFonts.size() && m_chosenFonts[index]) return m_chosenFonts[index];
    return FontFor(SheetControls()[index]);
}

HFONT SheetControlWindows::FitLabelFont(std::size_t index, const MeasuringContext& measuring) {
    const SheetControl& control = SheetControls()[index];
    const std::optional<int> room = RoomBesideLabel(index, m_scale);
    if (!room) return nullptr;
    const ControlFont& wanted = TableFont(control);
    const int nominal = ScaleFontHeight(wanted.pixelHeight, m_dpi);
    const std::vector<std::string> texts = TextsShownWhole(control);
    const int height = FittingFontHeight(nominal, *room, [&](int candidate) {
        const HFONT font = FontOfHeight(wanted, candidate);
        int widest = 0;
        for (const std::string& text : texts)
            widest = std::max(widest, static_cast<int>(measuring.TextSize(font, Widen(text)).cx));
        return widest;
    });
    return height == nominal ? nullptr : FontOfHeight(wanted, height);
}

void SheetControlWindows::FitFieldFont(std::size_t index, const MeasuringContext& measuring) {
    const SheetControl& control = SheetControls()[index];
    if (control.kind != ControlKind::Edit && control.kind != ControlKind::ComboBox) return;
    const HWND window = m_windows[index];
    HWND field = window;
    if (control.kind == ControlKind::ComboBox) {
        COMBOBOXINFO info{};
        info.cbSize = sizeof(info);
        if (!GetComboBoxInfo(window, &info) || !info.hwndItem) return;
        field = info.hwndItem;
    }
    // The system's margins follow the font and leave a short box little room: a pixel each side
    // (a new font resets them).
    const int margin = std::max(1, ScaleLength(1, m_scale));
    auto setMargins = [&] {
        SendMessageW(field, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
                     MAKELPARAM(margin, margin));
    };
    setMargins();
    const std::vector<std::string> texts = TextsShownWhole(control);
    if (texts.empty()) return;
    RECT format{};
    SendMessageW(field, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    RECT client{};
    GetClientRect(field, &client);
    const int room = std::min(format.right, client.right) - std::max(format.left, client.left);
    const ControlFont& wanted = TableFont(control);
    const int nominal = ScaleFontHeight(wanted.pixelHeight, m_dpi);
    const int height = FittingFontHeight(nominal, room, [&](int candidate) {
        const HFONT font = FontOfHeight(wanted, candidate);
        int widest = 0;
        for (const std::string& text : texts)
            widest = std::max(widest, static_cast<int>(measuring.TextSize(font, Widen(text)).cx));
        return widest;
    });
    m_chosenFonts[index] = height == nominal ? nullptr : FontOfHeight(wanted, height);
    if (!m_chosenFonts[index]) return;
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(m_chosenFonts[index]), FALSE);
    if (control.kind == ControlKind::ComboBox) {
        RECT placed{};
        GetWindowRect(window, &placed);
        MapWindowPoints(nullptr, m_parent, reinterpret_cast<POINT*>(&placed), 2);
        const ControlRect rect = ScaleRect(control.rect, m_scale);
        FitComboBox(window, {placed.left, placed.top, placed.right, placed.top + rect.height});
    }
    setMargins();
}

std::vector<SheetControlWindows::Font> SheetControlWindows::MakeFonts(int dpi) {
    std::vector<Font> old = std::move(m_fonts);
    m_fonts.clear();
    m_fittedFields.clear();
    m_dpi = dpi;
    auto addFont = [&](const ControlFont& font) {
        FontOfHeight(font, ScaleFontHeight(font.pixelHeight, dpi));
    };
    addFont(kSheetWindow.font);
    for (const SheetControl& control : SheetControls())
        if (control.font) addFont(*control.font);

    // The layout grows with the window font's text height at this setting.
    const HFONT windowFont = m_fonts.empty() ? nullptr : m_fonts.front().handle;
    const MeasuringContext measuring(m_parent);
    m_scale = SheetLayoutScale(dpi, windowFont ? measuring.TextSize(windowFont, L"0").cy : 0);
    return old;
}

void SheetControlWindows::LayOut(int dpi) {
    m_dpi = dpi;
    const std::vector<Font> old = MakeFonts(dpi);
    const MeasuringContext measuring(m_parent);
    const std::vector<SheetControl>& table = SheetControls();
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (!m_windows[i]) continue;
        m_chosenFonts[i] =
            table[i].kind == ControlKind::Label ? FitLabelFont(i, measuring) : nullptr;
        SendMessageW(m_windows[i], WM_SETFONT, reinterpret_cast<WPARAM>(DrawingFont(i)), FALSE);
        PlaceControl(i, measuring);
        FitFieldFont(i, measuring);
    }
    PlaceSexGroup();
    for (const Font& font : old) DeleteObject(font.handle);
    InvalidateRect(m_parent, nullptr, TRUE);
}

RECT SheetControlWindows::Bounds(std::size_t index, const std::wstring& text,
                                 const MeasuringContext& measuring) const {
    const SheetControl& control = SheetControls()[index];
    const ControlRect rect = ScaleRect(control.rect, m_scale);
    int width = rect.width;
    if (control.kind == ControlKind::Label) {
        // Sized to its text, growing to the right; a centred one never narrower than laid out.
        if (!text.empty()) width = measuring.TextSize(DrawingFont(index), text).cx;
        if (control.alignment == TextAlignment::Centre) width = std::max(width, rect.width);
    }
    return {rect.left, rect.top, rect.left + width, rect.top + rect.height};
}

void SheetControlWindows::FitComboBox(HWND window, const RECT& bounds) {
    // The height given is the dropped-down list's; the closed box takes the height of its text
    // field, which is set so the box stands as tall as laid out.
    const int height = bounds.bottom - bounds.top;
    const auto font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
    // The sheet's boxes share a font and a height: the field height found for the first serves
    // the others, each change of it costing the system a resize of the box and its list.
    FittedField* fitted = nullptr;
    for (FittedField& field : m_fittedFields)
        if (field.font == font && field.height == height) fitted = &field;
    if (fitted)
        SendMessageW(window, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), fitted->fieldHeight);
    const int itemHeight = static_cast<int>(SendMessageW(window, CB_GETITEMHEIGHT, 0, 0));
    SetWindowPos(window, nullptr, bounds.left, bounds.top, bounds.right - bounds.left,
                 height + kListVisibleItems * itemHeight + 2, SWP_NOZORDER | SWP_NOACTIVATE);
    // The system adds its own frame and padding around the field: measure and correct (the
    // height asked for, not the one read back, which may count the padding).
    int fieldHeight =
        fitted
            ? fitted->fieldHeight
            : static_cast<int>(SendMessageW(window, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
    for (int attempt = 0; attempt < 4; ++attempt) {
        RECT closed{};
        GetWindowRect(window, &closed);
        const int difference = height - (closed.bottom - closed.top);
        if (difference == 0) break;
        fieldHeight += difference;
        SendMessageW(window, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), fieldHeight);
    }
    if (fitted)
        fitted->fieldHeight = fieldHeight;
    else
        m_fittedFields.push_back({font, height, fieldHeight});
}

void SheetControlWindows::PlaceControl(std::size_t index, const MeasuringContext& measuring) {
    const HWND window = m_windows[index];
    const RECT bounds = Bounds(index, TextOf(window), measuring);
    if (SheetControls()[index].kind == ControlKind::ComboBox) {
        FitComboBox(window, bounds);
        return;
    }
    SetWindowPos(window, nullptr, bounds.left, bounds.top, bounds.right - bounds.left,
                 bounds.bottom - bounds.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND SheetControlWindows::Control(std::string_view objectName) const {
    const std::size_t index = TableIndex(objectName);
    return index < m_windows.size() ? m_windows[index] : nullptr;
}

const SheetControl* SheetControlWindows::TableEntry(HWND window) const {
    const int index = GetDlgCtrlID(window) - kFirstControlId;
    if (index < 0 || static_cast<std::size_t>(index) >= m_windows.size()) return nullptr;
    if (m_windows[static_cast<std::size_t>(index)] != window) return nullptr;
    return &SheetControls()[static_cast<std::size_t>(index)];
}

void SheetControlWindows::SetLabelText(std::string_view objectName, const std::wstring& text) {
    const std::size_t index = TableIndex(objectName);
    if (index >= m_windows.size() || !m_windows[index]) return;
    // The bars' value labels are set at every start to what they already show.
    if (TextOf(m_windows[index]) == text) return;
    SetWindowTextW(m_windows[index], text.c_str());
    PlaceControl(index, MeasuringContext(m_parent));
    // Painted whole once more: the window does not clip its children, so the background it
    // paints where the label grew or shrank may cover what the label drew of its new text.
    InvalidateRect(m_windows[index], nullptr, TRUE);
}

}  // namespace corvantis

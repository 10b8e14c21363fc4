/*
 * Turns a table's measures into device pixels, fonts and window positions. Nothing here moves a
 * window: a caller gets the outer size from DialogFrameSize, hands it to DialogPlace and applies
 * both itself.
 */
#include "dialog_layout.h"

#include "dpi.h"
#include "wide_text.h"

namespace corvantis {

RECT ScaledDialogRect(const ControlRect& rect, int dpi, int offsetLeft, int offsetTop) {
    // The right and bottom edges are scaled, not the size, so that controls that touch still do.
    const int left = rect.left + offsetLeft;
    const int top = rect.top + offsetTop;
    // At 120 dpi a control at 10 and 22 wide runs from 13 to 40, just where a neighbour at 32
    // begins; a width scaled by itself to 28 would end at 41.
    return {ScaleForDpi(left, dpi), ScaleForDpi(top, dpi), ScaleForDpi(left + rect.width, dpi),
            ScaleForDpi(top + rect.height, dpi)};
}

HFONT MakeDialogFont(const ControlFont& font, int dpi) {
    return MakeFontOfHeight(font, ScaleForDpi(font.pixelHeight, dpi));
}

HFONT MakeFontOfHeight(const ControlFont& font, int characterHeight) {
    // The minus sign asks for the height of the characters; a positive value would mean the cell,
    // with its internal leading.
    return CreateFontW(-characterHeight, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                       FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                       CLEARTYPE_QUALITY, VARIABLE_PITCH | FF_SWISS, Widen(font.family).c_str());
}

SIZE DialogFrameSize(HWND dialog, int clientWidth, int clientHeight, int dpi) {
    RECT frame{0, 0, ScaleForDpi(clientWidth, dpi), ScaleForDpi(clientHeight, dpi)};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE)));
    return {frame.right - frame.left, frame.bottom - frame.top};
}

POINT CentredWithin(const RECT& over, const RECT& area, SIZE size) {
    LONG left = over.left + (over.right - over.left - size.cx) / 2;
    LONG top = over.top + (over.bottom - over.top - size.cy) / 2;
    // The left and top checks come last so that they win: 900 wide in an area from 0 to 800 goes
    // to -100, then back to 0.
    if (left + size.cx > area.right) left = area.right - size.cx;
    if (top + size.cy > area.bottom) top = area.bottom - size.cy;
    if (left < area.left) left = area.left;
    if (top < area.top) top = area.top;
    return {left, top};
}

POINT DialogPlace(HWND owner, HWND dialog, SIZE size) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(owner ? owner : dialog, MONITOR_DEFAULTTOPRIMARY), &monitor);
    RECT over{};
    // A minimised window's rectangle does not show where it stands when open.
    if (!owner || IsIconic(owner) || !GetWindowRect(owner, &over)) over = monitor.rcWork;
    return CentredWithin(over, monitor.rcWork, size);
}

}  // namespace corvantis

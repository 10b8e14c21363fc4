/*
 * Runs the up-down control that chooses the portrait and the picture beside it. The up-down holds
 * the real position and m_position the one last followed; FollowMove compares the two to tell
 * which arrow was used, and Click moves the control and then relies on the same comparison.
 * Navigation keys are caught by a subclass procedure that Attach installs. Show and Rescale load
 * the bitmap and record the scale it was drawn at, which Draw needs to work out the size to paint.
 */
#include "portrait_control.h"

#include <commctrl.h>

#include <utility>

#include "exception_display.h"
#include "wide_text.h"

namespace corvantis {

std::optional<NavigationKey> NavigationKeyOf(WPARAM key) {
    switch (key) {
        case VK_LEFT:
            return NavigationKey::Left;
        case VK_RIGHT:
            return NavigationKey::Right;
        case VK_UP:
            return NavigationKey::Up;
        case VK_DOWN:
            return NavigationKey::Down;
        case VK_PRIOR:
            return NavigationKey::PageUp;
        case VK_NEXT:
            return NavigationKey::PageDown;
        case VK_HOME:
            return NavigationKey::Home;
        case VK_END:
            return NavigationKey::End;
        default:
            return std::nullopt;
    }
}

void PortraitControl::Attach(HWND upDown, HWND image, KeyFunction onKey) {
    m_upDown = upDown;
    m_image = image;
    m_onKey = std::move(onKey);
    if (!m_upDown) return;
    // Read before the first move, so that FollowMove compares with where the control really
    // stands.
    m_position = static_cast<int>(SendMessageW(m_upDown, UDM_GETPOS32, 0, 0));
    // The subclass keeps this object's address, so the object must stay in place for as long as
    // the up-down can get messages.
    SetWindowSubclass(m_upDown, &PortraitControl::UpDownKeys, 0, reinterpret_cast<DWORD_PTR>(this));
}

// With m_position at 4 and the control now at 5, this gives Next and stores 5. A second call
// without a move in between gives nothing, so each move is reported once.
std::optional<UpDownButton> PortraitControl::FollowMove() {
    if (!m_upDown) return std::nullopt;
    const int position = static_cast<int>(SendMessageW(m_upDown, UDM_GETPOS32, 0, 0));
    if (position == m_position) return std::nullopt;  // stopped at a limit: no step
    const UpDownButton button = position > m_position ? UpDownButton::Next : UpDownButton::Previous;
    m_position = position;
    return button;
}

// At an upper limit of, say, 30 this asks for 31, the control stays at 30, and FollowMove finds no
// change.
std::optional<UpDownButton> PortraitControl::Click(UpDownButton button) {
    if (!m_upDown) return std::nullopt;
    // The control's own position moves (and stops at its limits), as under a click.
    SendMessageW(m_upDown, UDM_SETPOS32, 0, m_position + (button == UpDownButton::Next ? 1 : -1));
    return FollowMove();
}

void PortraitControl::Show(HINSTANCE instance, int picIndex, const std::string& name,
                           LayoutScale scale) {
    m_shown = picIndex;
    m_bitmapScale = PictureScale(scale, LargestPortraitScale());
    m_bitmap = LoadPortraitBitmap(instance, picIndex, m_bitmapScale);
    if (!m_image) return;
    SetWindowTextW(m_image, Widen(name).c_str());
    InvalidateRect(m_image, nullptr, TRUE);
    // Sends the paint message at once, so the new bitmap has to be in m_bitmap by now.
    UpdateWindow(m_image);
}

void PortraitControl::Rescale(HINSTANCE instance, LayoutScale scale) {
    const int bitmapScale = PictureScale(scale, LargestPortraitScale());
    // Nothing to reload before the first Show, or when the new scale uses the same picture.
    if (m_shown < 0 || bitmapScale == m_bitmapScale) return;
    m_bitmapScale = bitmapScale;
    m_bitmap = LoadPortraitBitmap(instance, m_shown, m_bitmapScale);
    if (m_image) InvalidateRect(m_image, nullptr, TRUE);
}

void PortraitControl::Draw(const DRAWITEMSTRUCT& item, LayoutScale scale) const {
    const RECT& area = item.rcItem;
    // Filled first because the picture may not cover the whole control; without a bitmap this is
    // all that is drawn.
    FillRect(item.hDC, &area, GetSysColorBrush(COLOR_BTNFACE));
    if (!m_bitmap) return;
    BITMAP picture{};
    GetObjectW(m_bitmap.Handle(), sizeof(picture), &picture);
    const HDC source = CreateCompatibleDC(item.hDC);
    if (!source) return;
    const HGDIOBJ old = SelectObject(source, m_bitmap.Handle());
    // Neither stretched to the control nor centred in it: the portrait's own size at the sheet's
    // scale, whatever scale its picture was drawn at.
    const int width = ScaleLength(picture.bmWidth / m_bitmapScale, scale);
    // Dividing by m_bitmapScale gives the size at scale 1: 200 pixels drawn at scale 2 count as
    // 100, which ScaleLength then brings to the sheet's scale.
    const int height = ScaleLength(picture.bmHeight / m_bitmapScale, scale);
    if (width == picture.bmWidth && height == picture.bmHeight) {
        BitBlt(item.hDC, area.left, area.top, width, height, source, 0, 0, SRCCOPY);
    } else {
        SetStretchBltMode(item.hDC, HALFTONE);
        // Windows asks for the brush origin to be set again after choosing HALFTONE.
        SetBrushOrgEx(item.hDC, 0, 0, nullptr);
        StretchBlt(item.hDC, area.left, area.top, width, height, source, 0, 0, picture.bmWidth,
                   picture.bmHeight, SRCCOPY);
    }
    // A bitmap still selected into a device context cannot be deleted, so the old one goes back
    // before the context is destroyed.
    SelectObject(source, old);
    DeleteDC(source);
}

LRESULT CALLBACK PortraitControl::UpDownKeys(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam, UINT_PTR, DWORD_PTR data) {
    auto* self = reinterpret_cast<PortraitControl*>(data);
    switch (message) {
        case WM_GETDLGCODE:
            // Without this the dialog manager, through IsDialogMessageW, would take the arrow keys
            // to move the focus.
            return DLGC_WANTARROWS;
        case WM_KEYDOWN:
            if (const std::optional<NavigationKey> key = NavigationKeyOf(wParam)) {
                // Guarded because an exception must not leave a window procedure through the
                // system's code that called it.
                if (self->m_onKey)
                    RunGuarded(GetAncestor(window, GA_ROOT), [&] { self->m_onKey(*key); });
                // The key ends here, callback or not, so the control does not act on it a second
                // time.
                return 0;
            }
            break;
        case WM_NCDESTROY:
            // The window's last message: the subclass goes, and the cleared handle makes later
            // FollowMove and Click calls return nothing. The message itself is still passed on.
            RemoveWindowSubclass(window, &PortraitControl::UpDownKeys, 0);
            self->m_upDown = nullptr;
            break;
        default:
            break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace corvantis

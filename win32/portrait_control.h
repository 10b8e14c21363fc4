#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "layout_scale.h"
#include "portrait_images.h"
#include "portrait_selection.h"
#include "sheet_flow.h"

namespace corvantis {

// The keys the portrait up-down acts on; nothing for any other key.
std::optional<NavigationKey> NavigationKeyOf(WPARAM key);

// The portrait's two controls on the sheet: the up-down control that chooses it, which keeps its
// own position (stopping at its limits) and takes the navigation keys while it has the focus,
// and the picture, drawn from the portrait's bitmap at the sheet's scale.
class PortraitControl {
public:
    using KeyFunction = std::function<void(NavigationKey key)>;

    PortraitControl() = default;
    PortraitControl(const PortraitControl&) = delete;
    PortraitControl& operator=(const PortraitControl&) = delete;

    // Takes over `upDown` and `image` (either may be missing); the up-down's navigation keys go
    // to `onKey`, whatever they throw shown over the window they are on.
    void Attach(HWND upDown, HWND image, KeyFunction onKey);

    // The up-down's position as last followed.
    int Position() const { return m_position; }
    // Once the up-down moved of itself (a click, WM_HSCROLL): the arrow that moved it; nothing
    // when it stood at a limit.
    std::optional<UpDownButton> FollowMove();
    // Moves the up-down a step as a click on that arrow does; the arrow when it moved.
    std::optional<UpDownButton> Click(UpDownButton button);

    // Shows portrait `picIndex`, the picture's window text `name` (screen readers read it), and
    // paints it before the next event is handled. The picture is the one drawn at the scale
    // nearest the sheet's `scale`.
    void Show(HINSTANCE instance, int picIndex, const std::string& name, LayoutScale scale);
    // Once the sheet's scale changed (another monitor, another setting): takes the picture drawn
    // for the new scale where that is another one.
    void Rescale(HINSTANCE instance, LayoutScale scale);
    // Paints the picture (WM_DRAWITEM): at its top-left corner, the portrait's size at the sheet's
    // scale, pixel for pixel where its picture was drawn at that scale, else scaled smoothly.
    void Draw(const DRAWITEMSTRUCT& item, LayoutScale scale) const;

    HWND UpDown() const { return m_upDown; }
    HWND Image() const { return m_image; }

private:
    static LRESULT CALLBACK UpDownKeys(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR id, DWORD_PTR self);

    HWND m_upDown = nullptr;
    HWND m_image = nullptr;
    int m_position = 0;
    int m_shown = -1;       // the portrait shown, none before the first
    int m_bitmapScale = 1;  // the scale m_bitmap was drawn at
    GdiBitmap m_bitmap;
    KeyFunction m_onKey;
};

}  // namespace corvantis

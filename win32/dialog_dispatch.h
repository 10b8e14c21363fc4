#pragma once

#include <windows.h>

#include "exception_display.h"

namespace corvantis {

// The body of a dialog object's procedure for the system's dialog manager: the object comes as
// WM_INITDIALOG's parameter and is kept with the window, `handle` is its member that holds the
// window while it lives, and `handler` handles every message. An exception a handler lets out is
// shown rather than passed through the system's code.
template <typename Dialog>
INT_PTR DispatchToDialog(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                         HWND Dialog::*handle, INT_PTR (Dialog::*handler)(UINT, WPARAM, LPARAM)) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(window, DWLP_USER, lParam);
        reinterpret_cast<Dialog*>(lParam)->*handle = window;
    }
    auto* self = reinterpret_cast<Dialog*>(GetWindowLongPtrW(window, DWLP_USER));
    if (!self) return FALSE;
    if (message == WM_NCDESTROY) {
        self->*handle = nullptr;
        return FALSE;
    }
    INT_PTR result = FALSE;
    if (!RunGuarded(window, [&] { result = (self->*handler)(message, wParam, lParam); }))
        return TRUE;
    return result;
}

}  // namespace corvantis

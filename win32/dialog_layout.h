#pragma once

#include <windows.h>

#include "control_types.h"

namespace corvantis {

// How every dialog the program makes from a table is laid out: its places, sizes and fonts are
// pixels at 96 pixels per inch, scaled to the owner's setting by ScaleForDpi; it opens centred
// over its owner and never beyond the work area of the owner's monitor.

// A control's place at `dpi`; a control on a panel is placed from the panel's corner
// (`offsetLeft`, `offsetTop`).
RECT ScaledDialogRect(const ControlRect& rect, int dpi, int offsetLeft = 0, int offsetTop = 0);

// A table's font at `dpi`; the caller deletes it.
HFONT MakeDialogFont(const ControlFont& font, int dpi);
// A table's font at a character height of its own; the caller deletes it.
HFONT MakeFontOfHeight(const ControlFont& font, int characterHeight);

// The whole window of `dialog` around a client area of that size at 96 pixels per inch, at
// `dpi`, by the dialog's own frame style.
SIZE DialogFrameSize(HWND dialog, int clientWidth, int clientHeight, int dpi);

// Where a window of `size` goes: centred over `over`, then moved as little as needed to lie
// within `area` (its left and top edge first, should it be larger).
POINT CentredWithin(const RECT& over, const RECT& area, SIZE size);

// Where a dialog of `size` goes over `owner`: centred over it and within its monitor's work
// area; centred on the work area when there is no owner or it is minimised.
POINT DialogPlace(HWND owner, HWND dialog, SIZE size);

}  // namespace corvantis

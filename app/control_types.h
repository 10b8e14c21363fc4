#pragma once

#include <string_view>

namespace corvantis {

// What every window table (the sheet, the About box, the "Character Created!" dialog) describes
// its controls with. Places and sizes are pixels at 96 pixels per inch; a place is the control's
// left and top edge within its parent's client area.

enum class ControlKind {
    // A frame with a lowered outer and a raised inner bevel, one pixel each; holds other controls
    // and takes no focus.
    Panel,
    // A text that sizes itself to its text (a word-wrapped one keeps its width).
    Label,
    Edit,
    ComboBox,
    RadioButton,
    ScrollBar,
    UpDown,
    Image,
    Memo,
    PushButton,
    // A line of text along the window's bottom edge, sunken into it. It keeps its size: a text
    // too long for it shows its beginning and its end with "..." between (a path its drive and
    // its last folders).
    StatusLine
};

struct ControlRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A font by the family the windows were laid out for, its character height in pixels (the
// platform's negative font height), and its weight.
struct ControlFont {
    std::string_view family;
    int pixelHeight = 0;
    bool bold = false;
};

}  // namespace corvantis

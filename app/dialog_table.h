#pragma once

#include <string>
#include <vector>

#include "control_types.h"

namespace corvantis {

// A dialog as data: its frame, size, font and controls, each control with its place and text.
// Sizes and places are pixels at 96 pixels per inch; a place is the control's left and top edge
// within its parent's client area. Each window builds the dialog from this with its own toolkit.

enum class DialogFrame {
    // Fixed size; a title bar with only a close button; no icon, no minimise or maximise button.
    FixedDialog,
    // The ordinary resizable window frame: the program icon, minimise, maximise and close.
    ResizableWindow,
};

struct DialogControl {
    const char* name = "";  // the control's object name
    ControlKind kind = ControlKind::Label;
    const char* parent = "";  // the name of the panel it lies on; empty: the dialog itself
    ControlRect rect;
    std::string text;  // UTF-8
    bool wordWrap = false;
    bool hasOwnFont = false;  // else it takes the dialog's font
    ControlFont font;
    bool isDefault = false;        // a button that Enter presses wherever the focus is
    bool takesFirstFocus = false;  // the control that has the focus when the dialog opens
    int modalResult = 0;           // a button's result
};

struct DialogTable {
    const char* name = "";     // the dialog's object name
    const char* caption = "";  // its title
    DialogFrame frame = DialogFrame::FixedDialog;
    bool showsProgramIcon = false;
    int clientWidth = 0;
    int clientHeight = 0;
    ControlFont font;
    std::vector<DialogControl> controls;  // in creation order; a panel before what lies on it
    // The controls as a screen reader reads them, top to bottom; empty when that is the creation
    // order.
    std::vector<const char*> readingOrder;
};

// The modal result of a dialog's OK button; closing the window otherwise gives kClosedResult.
inline constexpr int kOkResult = 1;
inline constexpr int kClosedResult = 2;

// A label of the dialog's font on `parent` (empty: the dialog itself).
DialogControl LabelControl(const char* name, const char* parent, std::string text, ControlRect rect,
                           bool wordWrap);

// The OK button that ends a dialog with kOkResult.
DialogControl OkButtonControl(const char* name, ControlRect rect, bool isDefault,
                              bool takesFirstFocus);

}  // namespace corvantis

#pragma once

#include "sheet_controls.h"

namespace corvantis {

// Where the sheet window goes when first shown: centred on the screen area `screen`, but never
// left of or above its edge. `outerWidth` and `outerHeight` are the whole window's, frame
// included (kSheetWindow's estimate while the platform has not told the frame yet). Gives the
// window's outer left and top edge.
struct ScreenPoint {
    int left = 0;
    int top = 0;
};
ScreenPoint CentredSheetPlace(const ControlRect& screen, int outerWidth, int outerHeight);

}  // namespace corvantis

/*
 * Centres a window within a screen area, pinning it to the left or top edge when oversized.
 */
#include "sheet_placement.h"

#include <algorithm>

namespace corvantis {

ScreenPoint CentredSheetPlace(const ControlRect& screen, int outerWidth, int outerHeight) {
    return {screen.left + std::max(0, (screen.width - outerWidth) / 2),
            screen.top + std::max(0, (screen.height - outerHeight) / 2)};
}

}  // namespace corvantis

/*
 * Turns measures laid out at 96 pixels per inch into whole pixels for another screen setting.
 * Lengths, font heights and label room share one multiply and divide, so they round alike. The
 * caller scales the font first, measures its digit height, and passes that to SheetLayoutScale,
 * whose ratio the length functions then take. No state is kept between calls.
 */
#include "layout_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace corvantis {

namespace {

// value * numerator / denominator, rounded half away from zero (as the Windows API's MulDiv).
int MultiplyDivide(int value, int numerator, int denominator) {
    if (denominator == 0) return value;
    const std::int64_t product = std::int64_t{value} * numerator;
    const std::int64_t magnitude = (product < 0 ? -product : product);
    const std::int64_t divisor = denominator < 0 ? -std::int64_t{denominator} : denominator;
    // Half the divisor is added to the magnitude and the sign is put back last, so both signs
    // round alike: 10 * 5 / 4 gives (50 + 2) / 4 = 13, and -10 gives -13.
    const std::int64_t rounded = (magnitude + divisor / 2) / divisor;
    const bool negative = (product < 0) != (denominator < 0);
    return static_cast<int>(negative ? -rounded : rounded);
}

}  // namespace

int ScaleFontHeight(int pixelHeightAt96, int pixelsPerInch) {
    if (pixelsPerInch <= 0) return pixelHeightAt96;
    return MultiplyDivide(pixelHeightAt96, pixelsPerInch, kLayoutPixelsPerInch);
}

LayoutScale SheetLayoutScale(int pixelsPerInch, int textHeight) {
    if (pixelsPerInch == kLayoutPixelsPerInch || pixelsPerInch <= 0 || textHeight <= 0) return {};
    return {textHeight, kLayoutTextHeight};
}

int ScaleLength(int length, LayoutScale scale) {
    return MultiplyDivide(length, scale.numerator, scale.denominator);
}

int PictureScale(double pixelsPerPixel, int largest) {
    if (!(pixelsPerPixel >= 1.5)) return 1;  // NaN too
    // Tested before the cast below, so a huge or infinite ratio never reaches the conversion to
    // int.
    if (pixelsPerPixel >= largest) return largest;
    return static_cast<int>(std::floor(pixelsPerPixel + 0.5));
}

int PictureScale(LayoutScale scale, int largest) {
    return scale.denominator > 0
               ? PictureScale(static_cast<double>(scale.numerator) / scale.denominator, largest)
               : 1;
}

int FittingFontHeight(int pixelHeight, int room, const std::function<int(int)>& widestAt) {
    // Three quarters, rounded up: 13 gives (39 + 3) / 4 = 10. This height is returned unmeasured,
    // so its text may still be wider than the room.
    const int smallest = std::max(1, (pixelHeight * 3 + 3) / 4);
    int height = pixelHeight;
    while (height > smallest && widestAt(height) > room) --height;
    return height;
}

std::optional<int> RoomBesideLabel(std::size_t index, LayoutScale scale) {
    const std::vector<SheetControl>& table = SheetControls();
    if (index >= table.size()) return std::nullopt;
    const ControlRect& label = table[index].rect;
    std::optional<int> nearest;
    for (const SheetControl& other : table) {
        const ControlRect& rect = other.rect;
        const bool sameRow =
            rect.top < label.top + label.height && label.top < rect.top + rect.height;
        if (rect.left <= label.left || !sameRow) continue;
        if (!nearest || rect.left < *nearest) nearest = rect.left;
    }
    if (!nearest) return std::nullopt;
    return ScaleLength(*nearest - kLabelGap, scale) - ScaleLength(label.left, scale);
}

ControlRect ScaleRect(const ControlRect& rect, LayoutScale scale) {
    // Widths come from scaled edges: at 5/4, left 10 and width 10 give 13 to 25, so width 12, and
    // a neighbour at 20 starts at 25.
    const int left = ScaleLength(rect.left, scale);
    const int top = ScaleLength(rect.top, scale);
    return {left, top, ScaleLength(rect.left + rect.width, scale) - left,
            ScaleLength(rect.top + rect.height, scale) - top};
}

}  // namespace corvantis

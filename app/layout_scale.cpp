#include "layout_scale.h"

#include <cstdint>

namespace corvantis {

namespace {

// value * numerator / denominator, rounded half away from zero (as the Windows API's MulDiv).
int MultiplyDivide(int value, int numerator, int denominator) {
    if (denominator == 0) return value;
    const std::int64_t product = std::int64_t{value} * numerator;
    const std::int64_t magnitude = (product < 0 ? -product : product);
    const std::int64_t divisor = denominator < 0 ? -std::int64_t{denominator} : denominator;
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

ControlRect ScaleRect(const ControlRect& rect, LayoutScale scale) {
    const int left = ScaleLength(rect.left, scale);
    const int top = ScaleLength(rect.top, scale);
    return {left, top, ScaleLength(rect.left + rect.width, scale) - left,
            ScaleLength(rect.top + rect.height, scale) - top};
}

}  // namespace corvantis

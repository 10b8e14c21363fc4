#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include "sheet_controls.h"

namespace corvantis {

// The sheet was laid out at 96 pixels per inch, where the window font's text height (of the
// digit "0") is 16 pixels. At another setting the fonts first grow by the ratio of the settings;
// then the whole layout grows by the ratio of the new text height to 16, so that the texts fit
// their controls again. At 96 pixels per inch nothing changes.
inline constexpr int kLayoutPixelsPerInch = 96;
inline constexpr int kLayoutTextHeight = 16;

struct LayoutScale {
    int numerator = 1;
    int denominator = 1;
};

// A font's character height at `pixelsPerInch`.
int ScaleFontHeight(int pixelHeightAt96, int pixelsPerInch);

// The layout's scale at `pixelsPerInch`, where the window font (already scaled) measures
// `textHeight` pixels for the digit "0".
LayoutScale SheetLayoutScale(int pixelsPerInch, int textHeight);

// A length (a client size, say) and a control's place at that scale. A control's right and bottom
// edges are scaled, not its size, so that controls that touch still touch.
int ScaleLength(int length, LayoutScale scale);
ControlRect ScaleRect(const ControlRect& rect, LayoutScale scale);

// Pictures drawn for high-resolution screens come at whole scales, 1 (the picture's own size) to
// `largest`. A picture shown at `pixelsPerPixel` screen pixels for each of its own is taken at the
// nearest scale, the larger one when halfway: shrinking a picture keeps it sharper than enlarging
// one. A scale of 1 needs none of the larger pictures.
int PictureScale(double pixelsPerPixel, int largest);
int PictureScale(LayoutScale scale, int largest);

// A text stands whole in its box: where the box at this scale cannot hold it in the font laid
// out for it (fonts differ from system to system, and grow with the setting a little faster than
// the layout may), the box keeps its place and size and its font is made smaller, one pixel at a
// time, down to three quarters of its height. `widestAt` gives the widest of the texts at a
// character height; the result is the largest height whose widest text fits `room`.
int FittingFontHeight(int pixelHeight, int room, const std::function<int(int)>& widestAt);

// A label grows to the right with its text, and keeps this gap (at 96 pixels per inch) to what
// stands beside it.
inline constexpr int kLabelGap = 4;

// How wide the sheet's label `index` may grow at `scale`: up to the control beside it on its
// right, less the gap; none when nothing stands beside it.
std::optional<int> RoomBesideLabel(std::size_t index, LayoutScale scale);

}  // namespace corvantis

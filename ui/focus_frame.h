#pragma once

class QWidget;

namespace corvantis {

// Width in pixels of the frame that shows which control has the keyboard focus.
inline constexpr int kFocusFrameWidth = 2;

// Draws the focus frame of `control` along the inside of `canvas`'s edge (the control itself, or
// a part of it that covers its edge), `width` pixels wide, in the control's highlight colour, when
// the control has the focus. For controls whose style shows no focus of their own; call it at the
// end of the canvas's own painting.
void PaintFocusFrame(const QWidget* control, QWidget* canvas, int width = kFocusFrameWidth);

}  // namespace corvantis

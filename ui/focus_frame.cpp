/*
 * Fills the ring between the canvas's edge and a smaller rectangle inside it.
 */
#include "focus_frame.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace corvantis {

void PaintFocusFrame(const QWidget* control, QWidget* canvas, int width) {
    // HistoryMemo passes kFocusFrameWidth - frameWidth(), which can be zero or less: a style frame
    // of 3 gives 2 - 3 = -1, and nothing is painted.
    if (!control->hasFocus() || width <= 0) return;
    QPainter painter(canvas);
    painter.setPen(Qt::NoPen);
    painter.setBrush(control->palette().color(QPalette::Highlight));
    const QRect outer = canvas->rect();
    const QRect inner = outer.adjusted(width, width, -width, -width);
    painter.drawPath([&] {
        QPainterPath frame;
        frame.addRect(outer);
        frame.addRect(inner);  // odd-even fill leaves the inside alone
        return frame;
    }());
}

}  // namespace corvantis

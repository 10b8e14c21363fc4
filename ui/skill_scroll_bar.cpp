/*
 * The bar takes its range, start and steps once, when it is made, and leaves the value to
 * QScrollBar from then on. Keys become slider actions, so limits and change signals work as they
 * do for the mouse. Painting goes in layers: the style's bar, the thumb over it, the focus frame
 * last.
 */
#include "skill_scroll_bar.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionSlider>

#include "focus_frame.h"

namespace corvantis {

SkillScrollBar::SkillScrollBar(const ControlRange& range, QWidget* parent)
    : QScrollBar(Qt::Horizontal, parent) {
    // The range goes first because setValue() clamps to the range in force: a new bar has 0 to 99,
    // which would cut a start of 150 to 99.
    setRange(range.minimum, range.maximum);
    setValue(range.position);
    setSingleStep(range.smallStep);
    setPageStep(range.largeStep);
    setFocusPolicy(Qt::StrongFocus);
}

void SkillScrollBar::keyPressEvent(QKeyEvent* event) {
    SliderAction action = SliderNoAction;
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            action = SliderSingleStepSub;
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            action = SliderSingleStepAdd;
            break;
        case Qt::Key_PageUp:
            action = SliderPageStepSub;
            break;
        case Qt::Key_PageDown:
            action = SliderPageStepAdd;
            break;
        case Qt::Key_Home:
            action = SliderToMinimum;
            break;
        case Qt::Key_End:
            action = SliderToMaximum;
            break;
        default:
            QScrollBar::keyPressEvent(event);
            return;
    }
    triggerAction(action);
    event->accept();
}

namespace {

// Mixes each channel on its own: a share of 0 gives `from`, 1 gives `to`. From white to black,
// 0.35 gives a light grey of 0.65.
QColor Between(const QColor& from, const QColor& to, double share) {
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * share,
                            from.greenF() + (to.greenF() - from.greenF()) * share,
                            from.blueF() + (to.blueF() - from.blueF()) * share);
}

}  // namespace

void SkillScrollBar::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect thumb =
        style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    if (thumb.isValid()) {
        // The style's thumb differs from its groove by a shade; players lost track of it.
        QPainter painter(this);
        const QColor window = palette().color(QPalette::Window);
        const QColor text = palette().color(QPalette::WindowText);
        painter.setPen(Between(window, text, 0.65));
        painter.setBrush(Between(window, text, 0.35));
        // A one-pixel pen draws a rectangle one pixel wider and higher than its QRect, hence the
        // -1.
        painter.drawRect(thumb.adjusted(0, 0, -1, -1));
    }
    PaintFocusFrame(this, this);
}

}  // namespace corvantis

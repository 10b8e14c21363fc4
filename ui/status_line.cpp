#include "status_line.h"

#include <QPainter>
#include <QStyle>

namespace corvantis {

namespace {

// Room between the frame and the text, as a status bar leaves it.
constexpr int kTextInset = 4;

}  // namespace

StatusLine::StatusLine(QWidget* parent) : QLabel(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setTextFormat(Qt::PlainText);
}

void StatusLine::SetText(const QString& text) {
    setText(text);
    setToolTip(text);
}

void StatusLine::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);  // the frame alone: the text is drawn shortened where it must be
    QPainter painter(this);
    const QRect area = contentsRect().adjusted(kTextInset, 0, -kTextInset, 0);
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width());
    style()->drawItemText(&painter, area, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(),
                          shown, foregroundRole());
}

}  // namespace corvantis

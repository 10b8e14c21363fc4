#include "history_memo.h"

#include <QTextCursor>

#include "focus_frame.h"

namespace corvantis {

HistoryMemo::HistoryMemo(int maxLength, QWidget* parent)
    : QPlainTextEdit(parent), m_maxLength(maxLength) {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    // textChanged also follows pasting and setPlainText, which a key filter would miss.
    connect(this, &QPlainTextEdit::textChanged, this, &HistoryMemo::CutToMaxLength);
}

bool HistoryMemo::event(QEvent* event) {
    // The frame around the text area is painted here (paintEvent paints the text area itself).
    const bool handled = QPlainTextEdit::event(event);
    if (event->type() == QEvent::Paint) PaintFocusFrame(this, this);
    return handled;
}

void HistoryMemo::paintEvent(QPaintEvent* event) {
    QPlainTextEdit::paintEvent(event);
    // Where the style's frame is thinner than the focus frame, the rest lies on the text area.
    PaintFocusFrame(this, viewport(), kFocusFrameWidth - frameWidth());
}

void HistoryMemo::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    update();
    viewport()->update();
}

void HistoryMemo::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    update();
    viewport()->update();
}

QString HistoryMemo::Text() const {
    return toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

int HistoryMemo::Length() const {
    const QString text = toPlainText();
    return static_cast<int>(text.size() + text.count(QLatin1Char('\n')));
}

void HistoryMemo::CutToMaxLength() {
    if (m_cutting || Length() <= m_maxLength) return;
    m_cutting = true;
    // What did not fit is what was just typed or pasted, which ends at the cursor; text set as a
    // whole leaves the cursor at the start, and then the end is cut instead.
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    while (Length() > m_maxLength) {
        if (cursor.position() > 0) {
            cursor.deletePreviousChar();
        } else {
            QTextCursor end(document());
            end.movePosition(QTextCursor::End);
            end.deletePreviousChar();
        }
    }
    cursor.endEditBlock();
    setTextCursor(cursor);
    m_cutting = false;
}

}  // namespace corvantis

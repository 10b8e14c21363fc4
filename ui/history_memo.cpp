#include "history_memo.h"

#include <QTextCursor>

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

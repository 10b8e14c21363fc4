#include "history_memo.h"

#include <QMimeData>
#include <QTextCursor>

#include "focus_frame.h"

namespace corvantis {

namespace {

// A start of `text` that surely counts more than `maxLength` once the text box holds it (each
// character counts at least one; CR LF, which it holds as one line break, two), with the halves
// of a surrogate pair kept together: cutting it to the limit leaves what cutting the whole text
// would.
QString BeyondLimitStart(const QString& text, int maxLength) {
    qsizetype keep = 2 * (static_cast<qsizetype>(maxLength) + 1);
    if (text.size() <= keep) return text;
    if (text[keep - 1].isHighSurrogate() && text[keep].isLowSurrogate()) ++keep;
    return text.left(keep);
}

// How much a character counts against the limit: a line break two, as CR LF in the game's files.
int Weight(QChar c) {
    return c == QLatin1Char('\n') ? 2 : 1;
}

// The length of the character that ends at `end`: two for both halves of a surrogate pair, which
// the text cursor deletes together.
int UnitsBefore(const QString& text, qsizetype end) {
    return end >= 2 && text[end - 1].isLowSurrogate() && text[end - 2].isHighSurrogate() ? 2 : 1;
}

// Steps back from `end` one character at a time, as the text cursor deletes, until `length`
// is within `maxLength` or `stop` is reached; returns where the cut begins.
qsizetype CutStart(const QString& text, qsizetype end, qsizetype stop, qsizetype& length,
                   int maxLength) {
    qsizetype start = end;
    while (length > maxLength && start > stop) {
        const int units = start - stop >= 2 ? UnitsBefore(text, start) : 1;
        for (int i = 1; i <= units; ++i) length -= Weight(text[start - i]);
        start -= units;
    }
    return start;
}

}  // namespace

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

void HistoryMemo::setPlainText(const QString& text) {
    QPlainTextEdit::setPlainText(BeyondLimitStart(text, m_maxLength));
}

bool HistoryMemo::SetText(const QString& text) {
    // The text box takes CR LF as one line break too; it gives back LF alone.
    QPlainTextEdit::setPlainText(
        BeyondLimitStart(text, m_maxLength).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    return Text() == text;
}

void HistoryMemo::insertFromMimeData(const QMimeData* source) {
    const QString text = source ? source->text() : QString();
    const QString kept = BeyondLimitStart(text, m_maxLength);
    if (kept.size() == text.size()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QMimeData shortened;
    shortened.setText(kept);
    QPlainTextEdit::insertFromMimeData(&shortened);
}

QString HistoryMemo::Text() const {
    return toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

void HistoryMemo::CutToMaxLength() {
    if (m_cutting) return;
    QString text = toPlainText();
    qsizetype length = text.size() + text.count(QLatin1Char('\n'));
    if (length <= m_maxLength) return;
    m_cutting = true;
    // What did not fit is what was just typed or pasted, which ends at the cursor; text set as a
    // whole leaves the cursor at the start, and then the end is cut instead. The cut is worked
    // out on the text and made in one step, so a long text costs no more than reading it.
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    if (cursor.hasSelection()) {
        cursor.removeSelectedText();
        text = toPlainText();
        length = text.size() + text.count(QLatin1Char('\n'));
    }
    const qsizetype position = cursor.position();
    const qsizetype start = CutStart(text, position, 0, length, m_maxLength);
    if (start < position) {
        cursor.setPosition(static_cast<int>(start), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    if (length > m_maxLength) {
        // Nothing is left before the cursor; what remains is the text after it.
        const qsizetype endStart = CutStart(text, text.size(), position, length, m_maxLength);
        QTextCursor end(document());
        end.setPosition(static_cast<int>(endStart - position));
        end.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        end.removeSelectedText();
    }
    cursor.endEditBlock();
    setTextCursor(cursor);
    m_cutting = false;
}

}  // namespace corvantis

#pragma once

#include <QPlainTextEdit>

namespace corvantis {

// The character history: a word-wrapping text box without scroll bars, in which Enter starts a
// new line and Tab moves on to the next control. It holds at most MaxLength() characters, each
// line break counting as two because the game's files end lines with CR LF. It shows the focus
// with a frame in the highlight colour, where the style shows only the caret.
class HistoryMemo : public QPlainTextEdit {
    Q_OBJECT

public:
    HistoryMemo(int maxLength, QWidget* parent = nullptr);

    int MaxLength() const { return m_maxLength; }

    // The text with CR LF between lines, and after the last line only where Enter ended it.
    QString Text() const;
    // Puts in a text with CR LF between lines, as Text() gives it, and says whether the memo
    // holds all of it. Only the start that can stay is converted, so a long text costs little.
    bool SetText(const QString& text);

    // Hides QPlainTextEdit::setPlainText: a text far beyond the limit is shortened before the
    // text box takes it in, since taking in many lines is slow; what stays is the same.
    void setPlainText(const QString& text);

protected:
    // Pasting and dropping: likewise.
    void insertFromMimeData(const QMimeData* source) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void CutToMaxLength();

    int m_maxLength;
    bool m_cutting = false;
};

}  // namespace corvantis

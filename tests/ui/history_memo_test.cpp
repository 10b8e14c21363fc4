#include "history_memo.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "qt_test_printers.h"

namespace corvantis {
namespace {

// The cut as the memo first made it: one character at a time, reading the whole text again after
// each. Slow on long texts, but plainly right, so the memo is checked against it.
class CharacterByCharacterMemo : public QPlainTextEdit {
public:
    explicit CharacterByCharacterMemo(int maxLength) : m_maxLength(maxLength) {
        connect(this, &QPlainTextEdit::textChanged, this, [this] { Cut(); });
    }

private:
    int Length() const {
        const QString text = toPlainText();
        return static_cast<int>(text.size() + text.count(QLatin1Char('\n')));
    }

    void Cut() {
        if (m_cutting || Length() <= m_maxLength) return;
        m_cutting = true;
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

    int m_maxLength;
    bool m_cutting = false;
};

// The longest start of `text` that counts no more than `budget`, line breaks twice, without
// parting the halves of a surrogate pair.
QString FittingStart(const QString& text, qsizetype budget) {
    qsizetype used = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        const int units =
            end + 1 < text.size() && text[end].isHighSurrogate() && text[end + 1].isLowSurrogate()
                ? 2
                : 1;
        int weight = 0;
        for (int i = 0; i < units; ++i) weight += text[end + i] == QLatin1Char('\n') ? 2 : 1;
        if (used + weight > budget) break;
        used += weight;
        end += units;
    }
    return text.left(end);
}

// The text as a text box gives it back: CR LF, a lone CR and the paragraph and line separators
// are line breaks there.
QString AsHeld(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    for (const QChar lineEnd :
         {QChar(u'\r'), QChar(QChar::ParagraphSeparator), QChar(QChar::LineSeparator)})
        text.replace(lineEnd, QLatin1Char('\n'));
    return text;
}

TEST(HistoryMemo, TypingStopsAtTheLimitWithLineBreaksCountingTwice) {
    struct Case {
        QString typed;  // '\n' stands for Enter
        QString expected;
    };
    const QString a498(498, 'a');
    const QString a499(499, 'a');
    const Case cases[] = {
        {QString(501, 'a'), QString(500, 'a')},
        {a498 + "\nb", a498 + "\n"},  // the break fills the last two places
        {a499 + "\nb", a499 + "b"},   // no room for a break, one for a letter
        {"ab\ncd", "ab\ncd"},
    };
    for (const Case& c : cases) {
        HistoryMemo memo(500);
        for (QChar ch : c.typed) {
            if (ch == '\n')
                QTest::keyClick(&memo, Qt::Key_Return);
            else
                QTest::keyClicks(&memo, QString(ch));
        }
        EXPECT_EQ(memo.toPlainText(), c.expected) << c.typed.size() << " characters typed";
    }
}

TEST(HistoryMemo, TextSetOrPastedBeyondTheLimitIsCut) {
    HistoryMemo memo(10);
    memo.setPlainText("0123456789ABC");
    EXPECT_EQ(memo.toPlainText(), "0123456789");

    memo.setPlainText("0123");
    QTextCursor cursor = memo.textCursor();
    cursor.setPosition(2);
    memo.setTextCursor(cursor);
    QApplication::clipboard()->setText("wxyz\nQRS");
    memo.paste();
    // Of the pasted text only what fits stays, where it was pasted.
    EXPECT_EQ(memo.toPlainText(), "01wxyz\n23");
}

TEST(HistoryMemo, LongTextsSetOrPastedAreCutAsCharacterByCharacter) {
    // Long histories of the shapes that cost most: long lines, many short lines, empty lines,
    // line ends of every kind, and characters beyond the Basic Multilingual Plane.
    const struct Shape {
        const char* name;
        QString piece;
    } shapes[] = {
        {"one long line", QStringLiteral("Served with distinction ")},
        {"short lines", QStringLiteral("Line\n")},
        {"empty lines", QStringLiteral("\n")},
        {"line ends of every kind", QStringLiteral("a\r\nb\rc\u2029d\u2028")},
        {"surrogate pairs", QString::fromUtf8("x\xF0\x9F\x98\x80")},
    };
    const QString before = QStringLiteral("Born\nin");
    const qsizetype pastePosition = 3;
    for (const int size : {1024, 4096, 16384, 65536, 262144, 1048576}) {
        for (const Shape& shape : shapes) {
            SCOPED_TRACE(::testing::Message() << shape.name << ", " << size << " characters");
            const QString text = shape.piece.repeated(size / shape.piece.size() + 1).left(size);
            const QString held = AsHeld(text);

            // Set as a whole: the end is cut, and the cursor stays at the start.
            HistoryMemo memo(500);
            memo.setPlainText(text);
            EXPECT_EQ(memo.toPlainText(), FittingStart(held, 500));
            EXPECT_EQ(memo.textCursor().position(), 0);
            // Set with CR LF line ends, as a biography holds the history: the same.
            HistoryMemo setWithCrLf(500);
            EXPECT_FALSE(setWithCrLf.SetText(text));
            EXPECT_EQ(setWithCrLf.toPlainText(), memo.toPlainText());

            // Pasted: only what fits of the pasted text stays, and the cursor ends after it.
            HistoryMemo pastedInto(500);
            pastedInto.setPlainText(before);
            QTextCursor cursor = pastedInto.textCursor();
            cursor.setPosition(pastePosition);
            pastedInto.setTextCursor(cursor);
            QApplication::clipboard()->setText(text);
            pastedInto.paste();
            const QString pasted = FittingStart(held, 500 - before.size() - 1);
            EXPECT_EQ(pastedInto.toPlainText(),
                      before.left(pastePosition) + pasted + before.mid(pastePosition));
            EXPECT_EQ(pastedInto.textCursor().position(), pastePosition + pasted.size());

            // Cutting one character at a time takes too long beyond a few thousand.
            if (size > 4096) continue;
            CharacterByCharacterMemo reference(500);
            reference.setPlainText(text);
            EXPECT_EQ(memo.toPlainText(), reference.toPlainText());
            EXPECT_EQ(memo.textCursor().position(), reference.textCursor().position());
            CharacterByCharacterMemo pastedReference(500);
            pastedReference.setPlainText(before);
            QTextCursor referenceCursor = pastedReference.textCursor();
            referenceCursor.setPosition(pastePosition);
            pastedReference.setTextCursor(referenceCursor);
            pastedReference.paste();
            EXPECT_EQ(pastedInto.toPlainText(), pastedReference.toPlainText());
            EXPECT_EQ(pastedInto.textCursor().position(), pastedReference.textCursor().position());
        }
    }
}

TEST(HistoryMemo, SetTextTakesCrLfLinesAndSaysWhetherAllFit) {
    const struct {
        QString text;
        bool fits;
        QString held;
    } cases[] = {
        {"Born in Ohio.\r\nJoined in 1990.\r\n", true, "Born in Ohio.\nJoined in 1990.\n"},
        {QString(498, 'a') + "\r\n", true, QString(498, 'a') + "\n"},
        {QString(499, 'a') + "\r\n", false, QString(499, 'a')},
        {QString(501, 'a'), false, QString(500, 'a')},
        {"", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.size());
        HistoryMemo memo(500);
        EXPECT_EQ(memo.SetText(c.text), c.fits);
        EXPECT_EQ(memo.toPlainText(), c.held);
        if (c.fits) {
            EXPECT_EQ(memo.Text(), c.text);
        }
    }
}

TEST(HistoryMemo, TextHasCrLfBetweenLinesAndAfterALastLineEndedWithEnter) {
    HistoryMemo memo(500);
    QTest::keyClicks(&memo, "Born in Ohio.");
    QTest::keyClick(&memo, Qt::Key_Return);
    QTest::keyClicks(&memo, "Joined in 1990.");
    EXPECT_EQ(memo.Text(), "Born in Ohio.\r\nJoined in 1990.");
    QTest::keyClick(&memo, Qt::Key_Return);
    EXPECT_EQ(memo.Text(), "Born in Ohio.\r\nJoined in 1990.\r\n");
}

TEST(HistoryMemo, TabMovesOnWithoutTypingATab) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* memo = new HistoryMemo(500);
    auto* next = new QLineEdit;
    layout->addWidget(memo);
    layout->addWidget(next);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    memo->setFocus();
    QTRY_VERIFY(memo->hasFocus());
    QTest::keyClicks(memo, "x");
    QTest::keyClick(memo, Qt::Key_Tab);
    QTRY_VERIFY(next->hasFocus());
    EXPECT_EQ(memo->toPlainText(), "x");
}

}  // namespace
}  // namespace corvantis

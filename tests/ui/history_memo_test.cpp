#include "history_memo.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace corvantis {
namespace {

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

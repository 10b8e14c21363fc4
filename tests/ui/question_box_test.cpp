/*
 * Checks the modal box that AskQuestion shows: what it displays, and which answer index each way
 * of closing it returns. AskQuestion does not return until the box has closed, so a test first
 * builds a QuestionAnswerer, whose timer fires while the box is waiting for input. The answerer
 * records the box as a SeenQuestion, then runs the test's own answer on it. Once the call returns,
 * the test compares the index and the record, so the answerer must exist before AskQuestion is
 * called and outlive it.
 */
#include "question_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

#include "qt_test_printers.h"

namespace corvantis {
namespace {

// What the question looked like, and the answer given to it.
struct SeenQuestion {
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;  // texts without the access-key marks, in the order shown
    QString defaultButton;
    QString escapeButton;
};

// Answers the question, once it is up, with `answer` (run on the box).
class QuestionAnswerer {
public:
    explicit QuestionAnswerer(std::function<void(QMessageBox&)> answer)
        : m_answer(std::move(answer)) {
        // The timer repeats because no box is up yet when it starts. A tick that finds no visible
        // message box does nothing, and the next one looks again 5 ms later.
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Once shown is set, further ticks return here, so one answerer records and answers
            // one question at most.
            if (!box || !box->isVisible() || m_seen.shown) return;
            m_seen.shown = true;
            m_seen.title = box->windowTitle();
            m_seen.text = box->text();
            m_seen.icon = box->icon();
            for (QAbstractButton* button : box->buttons())
                m_seen.buttons << button->text().remove('&');
            // Unlike the texts in buttons, these two keep their '&', so a test has to strip it
            // before comparing.
            if (box->defaultButton()) m_seen.defaultButton = box->defaultButton()->text();
            if (box->escapeButton()) m_seen.escapeButton = box->escapeButton()->text();
            m_timer.stop();
            m_answer(*box);
            if (box->isVisible()) box->done(-1);  // never leave the test waiting
        });
        m_timer.start();
    }
    const SeenQuestion& Seen() const { return m_seen; }

private:
    std::function<void(QMessageBox&)> m_answer;
    QTimer m_timer;
    SeenQuestion m_seen;
};

void Click(QMessageBox& box, const char* buttonName) {
    auto* button = box.findChild<QPushButton*>(buttonName);
    // ASSERT_NE returns from Click alone. With a missing button the failure is recorded, the box
    // stays open, and the answerer then closes it with done(-1).
    ASSERT_NE(button, nullptr) << buttonName;
    QTest::mouseClick(button, Qt::LeftButton);
}

// Every question of the sheet, shown from its data alone.
TEST(QuestionBox, ShowsTheQuestionAsItsDataSays) {
    struct Case {
        Question question;
        QMessageBox::Icon icon;
        QStringList buttons;
    };
    const Case cases[] = {
        {ReplaceOperativeQuestionBox("Replace \"Smith\"?"), QMessageBox::Warning,
         {"Replace", "Cancel"}},
        {DiscardChangesQuestionBox("Discard?"), QMessageBox::Warning, {"Discard", "Cancel"}},
        {SwitchGameFolderQuestionBox("Switch?"), QMessageBox::Question, {"Switch", "Cancel"}},
    };
    QWidget parent;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question.objectName);
        QString objectName;
        // SeenQuestion has no field for the object name, so the answer copies it while the box is
        // still up.
        QuestionAnswerer answerer([&](QMessageBox& box) {
            objectName = box.objectName();
            Click(box, "cancelButton");
        });
        EXPECT_EQ(AskQuestion(&parent, c.question), kCancelAnswerIndex);
        const SeenQuestion& seen = answerer.Seen();
        ASSERT_TRUE(seen.shown);
        EXPECT_EQ(objectName.toStdString(), c.question.objectName);
        EXPECT_EQ(seen.title, "CV Character Creator");
        EXPECT_EQ(seen.text.toStdString(), c.question.text);
        EXPECT_EQ(seen.icon, c.icon);
        // The count and the two contains checks together fix the set of buttons but not their
        // order, which QMessageBox takes from the platform's style.
        EXPECT_EQ(seen.buttons.size(), 2);
        for (const QString& button : c.buttons)
            EXPECT_TRUE(seen.buttons.contains(button)) << seen.buttons.join(',').toStdString();
        EXPECT_EQ(QString(seen.defaultButton).remove('&'), "Cancel");
        EXPECT_EQ(QString(seen.escapeButton).remove('&'), "Cancel");
    }
}

TEST(QuestionBox, EachWayOfAnswering) {
    const struct {
        const char* name;
        std::function<void(QMessageBox&)> answer;
        int expected;
    } rows[] = {
        {"Replace clicked", [](QMessageBox& box) { Click(box, "replaceButton"); }, kGoAheadAnswer},
        {"Cancel clicked", [](QMessageBox& box) { Click(box, "cancelButton"); }, kCancelAnswerIndex},
        {"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); },
         kCancelAnswerIndex},
        {"Enter", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); },
         kCancelAnswerIndex},
        {"Space on Replace",
         [](QMessageBox& box) {
             // Space presses the button that has the focus, not the default one, so moving the
             // focus to Replace first turns a key press into the go-ahead answer. Enter, sent to
             // the box itself in the row above, must give Cancel.
             auto* replace = box.findChild<QPushButton*>("replaceButton");
             replace->setFocus();
             QTest::keyClick(replace, Qt::Key_Space);
         },
         kGoAheadAnswer},
        {"closed", [](QMessageBox& box) { box.close(); }, kCancelAnswerIndex},
    };
    QWidget parent;
    for (const auto& row : rows) {
        QuestionAnswerer answerer(row.answer);
        EXPECT_EQ(AskQuestion(&parent, ReplaceOperativeQuestionBox("Replace?")), row.expected)
            << row.name;
        EXPECT_TRUE(answerer.Seen().shown) << row.name;
    }
}

}  // namespace
}  // namespace corvantis

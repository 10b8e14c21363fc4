/*
 * Checks each of the three confirmation boxes against a table row: its name, its kind and its two
 * answers, then that both the default answer and the Escape answer are Cancel. A last check shows
 * that the text given to a builder reaches the box unchanged.
 */
#include "question.h"

#include <gtest/gtest.h>

namespace corvantis {
namespace {

TEST(Question, EveryQuestionGoesAheadFirstAndCancelsByDefaultAndOnEscape) {
    struct Case {
        Question question;
        const char* objectName;
        QuestionKind kind;
        const char* goAhead;
        const char* goAheadName;
    };
    const Case cases[] = {
        {ReplaceOperativeQuestionBox("r"), "replaceQuestion", QuestionKind::Warning, "&Replace",
         "replaceButton"},
        {DiscardChangesQuestionBox("d"), "discardQuestion", QuestionKind::Warning, "&Discard",
         "discardButton"},
        {SwitchGameFolderQuestionBox("s"), "switchGameFolderQuestion", QuestionKind::Question,
         "&Switch", "switchButton"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.objectName);
        const Question& question = test.question;
        EXPECT_EQ(question.objectName, test.objectName);
        EXPECT_EQ(question.kind, test.kind);
        // Must stop the test rather than just report: the lines below index into answers, and a
        // shorter list would be read past its end.
        ASSERT_EQ(question.answers.size(), 2u);
        EXPECT_EQ(question.answers[kGoAheadAnswer].caption, test.goAhead);
        EXPECT_EQ(question.answers[kGoAheadAnswer].objectName, test.goAheadName);
        EXPECT_EQ(question.answers[kCancelAnswerIndex].caption, "Cancel");
        EXPECT_EQ(question.answers[kCancelAnswerIndex].objectName, "cancelButton");
        EXPECT_EQ(question.defaultAnswer, kCancelAnswerIndex);
        EXPECT_EQ(question.escapeAnswer, kCancelAnswerIndex);
    }
    EXPECT_EQ(ReplaceOperativeQuestionBox("Replace Smith?").text, "Replace Smith?");
}

}  // namespace
}  // namespace corvantis

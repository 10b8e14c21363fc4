/*
 * Turns each of the sheet's three questions into a filled-in Question that a window can show. The
 * builders differ only in object names, kind and captions; the helper they share moves these in
 * and fixes the answer order and the keyboard's answers in one place.
 */
#include "question.h"

#include <utility>

#include "open_operative_rules.h"
#include "replace_question_text.h"
#include "unsaved_sheet.h"

namespace corvantis {

namespace {

Question GoAheadOrCancel(std::string objectName, std::string text, QuestionKind kind,
                         QuestionAnswer goAhead, std::string cancelCaption) {
    Question question;
    question.objectName = std::move(objectName);
    question.text = std::move(text);
    question.kind = kind;
    // The order carries meaning: go ahead lands at index 0 and cancel at 1, which is where
    // kCancelAnswerIndex points.
    question.answers = {std::move(goAhead), {std::move(cancelCaption), "cancelButton"}};
    question.defaultAnswer = kCancelAnswerIndex;
    question.escapeAnswer = kCancelAnswerIndex;
    return question;
}

}  // namespace

Question ReplaceOperativeQuestionBox(std::string text) {
    return GoAheadOrCancel("replaceQuestion", std::move(text), QuestionKind::Warning,
                           {kReplaceAnswer, "replaceButton"}, kCancelAnswer);
}

Question DiscardChangesQuestionBox(std::string text) {
    return GoAheadOrCancel("discardQuestion", std::move(text), QuestionKind::Warning,
                           {kDiscardAnswer, "discardButton"}, kKeepEditingAnswer);
}

Question SwitchGameFolderQuestionBox(std::string text) {
    return GoAheadOrCancel("switchGameFolderQuestion", std::move(text), QuestionKind::Question,
                           {kSwitchAnswer, "switchButton"}, kSwitchCancelAnswer);
}

}  // namespace corvantis

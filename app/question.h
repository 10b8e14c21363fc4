#pragma once

#include <string>
#include <vector>

namespace corvantis {

// A question the program asks in a box with a button per answer. Both windows show every
// question from this data alone, so they agree on the icon, the buttons, Enter and Escape.

// What the question risks, which picks the box's icon.
enum class QuestionKind {
    Warning,  // going ahead loses or replaces something the player made
    Question  // going ahead only changes what the program works on
};

struct QuestionAnswer {
    std::string caption;     // `&` marks the access key
    std::string objectName;  // the button's
};

struct Question {
    std::string objectName;  // the box's
    std::string text;        // UTF-8
    QuestionKind kind = QuestionKind::Question;
    std::vector<QuestionAnswer> answers;  // left to right
    int defaultAnswer = 0;                // Enter's answer
    int escapeAnswer = 0;                 // Escape's and the close box's
};

// Every question of the sheet asks whether to go ahead, the first answer, or cancel, the second:
// Cancel is the default and Escape's answer, so a slip of the keyboard loses nothing.
inline constexpr int kGoAheadAnswer = 0;
inline constexpr int kCancelAnswerIndex = 1;

// Before Create Character replaces an operative's files: Replace or Cancel.
Question ReplaceOperativeQuestionBox(std::string text);
// Before the sheet's changes are dropped: Discard or Cancel.
Question DiscardChangesQuestionBox(std::string text);
// Before an operative of another game folder is opened from there: Switch or Cancel.
Question SwitchGameFolderQuestionBox(std::string text);

}  // namespace corvantis

#pragma once

#include <windows.h>

#include <string_view>

#include "question.h"

namespace corvantis {

// The sheet's messages to the player, in the system's own boxes captioned with the application
// title, modal to `owner`. Texts are UTF-8 (the layer's).

// A warning with one OK button: a refused field, files that were not written.
void ShowSheetWarning(HWND owner, std::string_view text);

// Asks `question` in a task dialog built from it alone: a button per answer, left to right, its
// default answer Enter's, its escape answer that of Escape and the close box, the icon by its
// kind (a warning sign, or the system's question mark). Gives the index of the answer chosen.
// Where the task dialog is missing, the plain box asks instead: OK for the first answer that is
// not the escape answer, Cancel for the escape answer.
int AskQuestion(HWND owner, const Question& question);

// The control identifier of an answer's button: IDCANCEL for the escape answer (so that Escape
// and the close box give it), kFirstAnswerId plus its index for the others.
inline constexpr int kFirstAnswerId = 100;
int QuestionButtonId(const Question& question, int answer);

}  // namespace corvantis

#pragma once

#include "question.h"

class QWidget;

namespace corvantis {

// Asks `question` in a message box over `parent`, captioned with the application title: a button
// per answer named as the data says, the default and Escape's answer as it says, the icon by its
// kind. Gives the index of the answer chosen (Escape's when the box was closed otherwise).
int AskQuestion(QWidget* parent, const Question& question);

}  // namespace corvantis

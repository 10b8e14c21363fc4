#pragma once

#include <QString>

class QWidget;

namespace corvantis {

// Asks `question` (whether to discard the sheet's changes) with Discard and Cancel, Cancel the
// default and the Escape answer. True only when the player answers Discard.
bool AskDiscardChanges(QWidget* parent, const QString& question);

}  // namespace corvantis

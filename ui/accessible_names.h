#pragma once

#include <string>

class QWidget;

namespace corvantis {

// Gives every control of the character sheet a name that screen readers speak: each heading
// becomes the buddy of the field under it, and the fields a heading cannot name alone (the two
// name edits, the two parts of the military ID, the date, the portrait arrows, the skill bars)
// get names of their own. Finds the controls in `sheet` by their object names.
void NameSheetControls(QWidget* sheet);

// Gives `control` the description a screen reader speaks after it changed (the points left after
// a skill bar moved), telling the reader when it differs from the one before.
void AnnounceDescription(QWidget* control, const std::string& description);

}  // namespace corvantis

#pragma once

#include <string>

class QLabel;
class QWidget;

namespace corvantis {

// Gives every control of the character sheet a name that screen readers speak: each heading
// becomes the buddy of the field under it, and the fields a heading cannot name alone (the two
// name edits, the two parts of the military ID, the date, the portrait arrows, the skill bars)
// get names of their own. Finds the controls in `sheet` by their object names.
void NameSheetControls(QWidget* sheet);

// "Portrait 3 of 31" for the portrait shown, counted from 1.
void NamePortrait(QLabel* image, int picIndex, int count);

// The remaining points read with their caption: "Skill Points Remaining: 340".
void NameRemainingPoints(QLabel* caption, QLabel* remaining);

// Tells screen readers the points left after `bar` moved, and whether the budget pushed it back:
// the bar's description changes, which a reader speaks for the focused bar.
void AnnounceSkillPoints(QWidget* bar, const std::string& remaining, bool stoppedAtLimit);

}  // namespace corvantis

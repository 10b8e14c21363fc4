#pragma once

#include <QString>

#include <string_view>

class QAbstractScrollArea;
class QWidget;

namespace corvantis {

class SkillScrollBar;

// Gives every control of the character sheet what a screen reader says for it: its own name
// from the sheet's table (a heading names no field, so that the reader speaks the field's own
// name) and the heading it stands under as its description; the lists that drop down and the
// scroll bars of the lists and the history are named too. Finds the controls in `sheet` by
// their object names.
void NameSheetControls(QWidget* sheet);

// The same once a screen reader listens: at once where one does, otherwise the first time one
// starts. Qt 6.4 builds a control's reader interface whenever its name or description is set,
// whether or not anyone listens, which cost every start-up half a million instructions.
void NameSheetControlsForReaders(QWidget* sheet);

// Names the two scroll bars of `area` after its name `owner` (UTF-8), which screen readers find
// even while the bars are hidden.
void NameScrollBars(QAbstractScrollArea* area, std::string_view owner);

// Gives `bar` the description a screen reader reads after its name and value (the points left);
// `tell` has the reader say it now, as after the bar moved.
void DescribeSkillBar(SkillScrollBar* bar, const QString& description, bool tell);

// Has a screen reader learn of the selection that a Tab into `field` (a line edit) makes, and of
// its removal when the focus leaves, with the focus rather than as changes of their own: Qt
// tells them before the focus, and Orca then says nothing for the field or reads the selection
// before the field's name, and says "Text unselected" on every leaving.
void TellSelectionWithFocus(QWidget* field);

}  // namespace corvantis

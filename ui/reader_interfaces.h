#pragma once

class QLineEdit;
class QWidget;

namespace corvantis {

// What screen readers find for the sheet's own controls where Qt's interfaces say too little:
// a skill bar reads the points left as its description (SkillScrollBar::SpokenDescription), the
// portrait chooser is a spin button whose value reads "3 of 31" and is heard when it changes
// (HorizontalUpDown::SetSpokenValue), and decoration is kept out of the reader's way. Installed
// once, before those controls are made.
void InstallReaderInterfaces();

// Keeps `widget` (decoration, or a text a reader already hears with a control) out of the reader's
// way: readers find it neither shown nor visible. Call before anything asks for its interface,
// right after making it.
void HideFromReaders(QWidget* widget);

// Has `field` read by a screen reader with its whole text, which Qt's own interface for a line
// edit cuts short by a character in Orca. Call right after making it, like HideFromReaders.
void ReadAsOneLine(QLineEdit* field);

}  // namespace corvantis

#pragma once

namespace corvantis {

// What screen readers find for the sheet's own controls where Qt's interfaces say too little:
// a skill bar reads the points left as its description (SkillScrollBar::SpokenDescription), the
// portrait chooser is a spin button whose value reads "3 of 31" and is heard when it changes
// (HorizontalUpDown::SetSpokenValue), decoration the sheet's table marks is kept out of the
// reader's way (readers find it neither shown nor visible), and the sheet's one-line fields are
// read with their whole text, which Qt's own interface for a line edit cuts short by a character
// in Orca. Installed once, before those controls are made; the sheet's widgets take their names
// as soon as they are made, before anything asks for their interfaces.
void InstallReaderInterfaces();

}  // namespace corvantis

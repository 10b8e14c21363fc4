#pragma once

#include <QIcon>

namespace corvantis {

// The desktop's name of the program's icon, installed at every size into the hicolor theme.
inline constexpr const char* kIconThemeName = "io.github.corvantis.CharacterCreator";

// The program's icon at every size of the desktop's icon set, built in: task switchers and
// high-density screens get a picture drawn for their size wherever the program runs (its build
// folder, the Linux download), with no icon theme installed.
QIcon BuiltInProgramIcon();

// The program's icon from the icon theme, with every size installed there; the built-in icon
// where the theme has none.
QIcon ProgramIconFromTheme();

// The same, looked up once: every window that shows it shares this one copy (reading the pictures
// again for each window cost start-up time for nothing).
QIcon ProgramIcon();

}  // namespace corvantis

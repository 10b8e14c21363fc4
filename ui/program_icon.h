#pragma once

#include <QIcon>

namespace corvantis {

// The desktop's name of the program's icon, installed at every size into the hicolor theme.
inline constexpr const char* kIconThemeName = "io.github.corvantis.CharacterCreator";

// The program's icon from the icon theme, with every size installed there, so that task switchers
// and high-density screens get a picture drawn for their size; the built-in 32 x 32 picture where
// the theme has none (the program run from its build folder). Null when neither is there.
QIcon ProgramIconFromTheme();

// The same, looked up once: every window that shows it shares this one copy (reading the pictures
// again for each window cost start-up time for nothing).
QIcon ProgramIcon();

}  // namespace corvantis

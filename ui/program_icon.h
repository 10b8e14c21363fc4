#pragma once

#include <QIcon>

namespace corvantis {

// The program's icon at every size of the desktop's icon set, built in: task switchers and
// high-density screens get a picture drawn for their size wherever the program runs (its build
// folder, the Linux download), with no icon theme installed.
QIcon BuiltInProgramIcon();

// The same, made once: every window that shows it shares this one copy (reading the pictures
// again for each window cost start-up time for nothing).
QIcon ProgramIcon();

}  // namespace corvantis

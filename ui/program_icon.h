#pragma once

#include <QIcon>

namespace corvantis {

// The program's icon, read from its picture once: every window that shows it shares this one copy
// (reading the picture again for each window cost start-up time for nothing). Null when the
// picture is missing.
QIcon ProgramIcon();

}  // namespace corvantis

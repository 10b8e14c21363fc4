#pragma once

#include "command_line.h"

namespace corvantis {

// The options every Qt Widgets program reads from its command line (QApplication's and
// QGuiApplication's, with the X11 ones), which the program accepts and leaves to Qt.
const ToolkitOptions& QtCommandLineOptions();

}  // namespace corvantis

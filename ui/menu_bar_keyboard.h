#pragma once

class QMenuBar;

namespace corvantis {

// F10 puts `menuBar` in keyboard mode with its first menu selected (and takes it out again), as
// on Windows. A lone Alt press and release does the same through Qt's own menu bar navigation.
void EnableMenuBarKeyboard(QMenuBar* menuBar);

}  // namespace corvantis

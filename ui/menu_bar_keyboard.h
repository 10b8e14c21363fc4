#pragma once

class QMenuBar;

namespace corvantis {

// F10 puts `menuBar` in keyboard mode with its first menu selected (and takes it out again), as
// on Windows. A lone Alt press and release does the same through Qt's own menu bar navigation,
// which is switched on for `menuBar` whatever the desktop's style says.
void EnableMenuBarKeyboard(QMenuBar* menuBar);

}  // namespace corvantis

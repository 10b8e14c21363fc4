#pragma once

#include <windows.h>

namespace corvantis {

// The program's event loop: runs until a quit message arrives and returns its exit code.
// Keys meant for `dialogWindow`'s controls (Tab, Shift+Tab, arrows in a radio group, Enter on a
// push button, Alt+letter) go through the system's dialog manager, as in any Windows dialog.
// The shortcut keys of `accelerators` (may be nullptr) reach `dialogWindow` as menu commands.
int RunMessageLoop(HWND dialogWindow, HACCEL accelerators = nullptr);

}  // namespace corvantis

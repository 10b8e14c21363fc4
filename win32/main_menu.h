#pragma once

#include <windows.h>

namespace corvantis {

// The commands of the main window's menu bar (WM_COMMAND identifiers).
enum MenuCommand : int {
    kExitCommand = 100,
    kAboutCommand = 101,
};

// The menu bar: File > Exit, Help > About... The caller attaches it to a window, which then owns
// it. Throws std::bad_alloc when the system has no room for it.
HMENU CreateMainMenu();

}  // namespace corvantis

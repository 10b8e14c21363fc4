#pragma once

#include <windows.h>

#include "main_menu.h"

namespace corvantis {

// The WM_COMMAND identifier of a menu command, and the command of an identifier (None for one
// that is no menu item's).
int MenuCommandId(MenuCommand command);
MenuCommand MenuCommandOf(int id);

// The sheet window's menu bar, from the layer's menu table. The caller attaches it to a window,
// which then owns it. Throws std::bad_alloc when the system has no room for it.
HMENU CreateMainMenu();

}  // namespace corvantis

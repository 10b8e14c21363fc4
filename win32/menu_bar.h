#pragma once

#include <windows.h>

#include <string_view>

#include "main_menu.h"

namespace corvantis {

// The WM_COMMAND identifier of a menu command, and the command of an identifier (None for one
// that is no menu item's).
int MenuCommandId(MenuCommand command);
MenuCommand MenuCommandOf(int id);

// The sheet window's menu bar, from the layer's menu table. The caller attaches it to a window,
// which then owns it. Throws std::bad_alloc when the system has no room for it.
// An item with a shortcut shows it after a tab, as Windows menus do: "&Open Operative...\tCtrl+O".
HMENU CreateMainMenu();

// The keys of the menu table's shortcuts that Windows programs use (Ctrl+O), as an accelerator
// table for the event loop; the caller destroys it. nullptr when the system has no room for it.
HACCEL CreateMainAccelerators();

// A shortcut as the menu table writes it ("Ctrl+O", "Ctrl+Shift+F") as an accelerator for
// `command`; false when it names no key this program knows.
bool ShortcutAccelerator(std::string_view shortcut, WORD command, ACCEL& accelerator);

}  // namespace corvantis

#pragma once

#include <functional>

#include "main_menu.h"

class QAction;
class QMenuBar;

namespace corvantis {

// Fills `bar` from the main menu's table: its menus, items, separators, access keys and
// shortcuts (every shortcut of the table: Ctrl+Q is the Linux desktops' quit key), with F10 and
// Alt reaching it. Choosing an item runs `run` with its command. Gives the File > Game Folder...
// item, whose tip names the game folder.
QAction* BuildMainMenuBar(QMenuBar* bar, const std::function<void(MenuCommand)>& run);

}  // namespace corvantis

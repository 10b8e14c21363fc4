/*
 * Turns the flat kMainMenu table into Qt menus in one pass. A level 0 entry starts a menu, and the
 * entries after it fill that menu until the next level 0 entry. Each item passes its command to
 * `run` when triggered.
 */
#include "main_menu_bar.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "menu_bar_keyboard.h"
#include "sheet_widgets.h"

namespace corvantis {

QAction* BuildMainMenuBar(QMenuBar* bar, const std::function<void(MenuCommand)>& run) {
    bar->setObjectName(FromLayer(kMainMenuName));
    QMenu* menu = nullptr;
    QAction* gameFolderItem = nullptr;
    for (const MenuEntry& entry : kMainMenu) {
        if (entry.level == 0) {
            menu = bar->addMenu(FromLayer(entry.caption));
            menu->setObjectName(FromLayer(entry.objectName));
            continue;
        }
        // An entry ahead of the first level 0 one has no menu to go into and is passed over.
        if (menu == nullptr) continue;
        if (entry.separator) {
            menu->addSeparator();
            continue;
        }
        QAction* item = menu->addAction(FromLayer(entry.caption));
        item->setObjectName(FromLayer(entry.objectName));
        if (!entry.shortcut.empty()) item->setShortcut(QKeySequence(FromLayer(entry.shortcut)));
        if (entry.command == MenuCommand::ChooseGameFolder) {
            menu->setToolTipsVisible(true);  // the game folder's tip
            gameFolderItem = item;
        }
        const MenuCommand command = entry.command;
        // `run` is captured by copy because the caller's function may be gone when an item is
        // chosen.
        QObject::connect(item, &QAction::triggered, bar, [run, command] { run(command); });
    }
    EnableMenuBarKeyboard(bar);
    return gameFolderItem;
}

}  // namespace corvantis

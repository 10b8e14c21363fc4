#include "main_menu_bar.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "menu_bar_keyboard.h"

namespace corvantis {

namespace {

QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QAction* BuildMainMenuBar(QMenuBar* bar, const std::function<void(MenuCommand)>& run) {
    bar->setObjectName(FromView(kMainMenuName));
    QMenu* menu = nullptr;
    QAction* gameFolderItem = nullptr;
    for (const MenuEntry& entry : kMainMenu) {
        if (entry.level == 0) {
            menu = bar->addMenu(FromView(entry.caption));
            menu->setObjectName(FromView(entry.objectName));
            continue;
        }
        if (menu == nullptr) continue;
        if (entry.separator) {
            menu->addSeparator();
            continue;
        }
        QAction* item = menu->addAction(FromView(entry.caption));
        item->setObjectName(FromView(entry.objectName));
        if (!entry.shortcut.empty()) item->setShortcut(QKeySequence(FromView(entry.shortcut)));
        if (entry.command == MenuCommand::ChooseGameFolder) {
            menu->setToolTipsVisible(true);  // the game folder's tip
            gameFolderItem = item;
        }
        const MenuCommand command = entry.command;
        QObject::connect(item, &QAction::triggered, bar, [run, command] { run(command); });
    }
    EnableMenuBarKeyboard(bar);
    return gameFolderItem;
}

}  // namespace corvantis

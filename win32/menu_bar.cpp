#include "menu_bar.h"

#include <new>

#include "wide_text.h"

namespace corvantis {

namespace {

// Menu identifiers: this plus the command's number; clear of the sheet's control identifiers.
constexpr int kFirstMenuId = 100;

}  // namespace

int MenuCommandId(MenuCommand command) {
    return kFirstMenuId + static_cast<int>(command);
}

MenuCommand MenuCommandOf(int id) {
    for (MenuCommand command : {MenuCommand::OpenOperative, MenuCommand::ChooseGameFolder,
                                MenuCommand::Exit, MenuCommand::About})
        if (MenuCommandId(command) == id) return command;
    return MenuCommand::None;
}

HMENU CreateMainMenu() {
    const HMENU bar = CreateMenu();
    if (!bar) throw std::bad_alloc();
    HMENU popup = nullptr;
    for (const MenuEntry& entry : kMainMenu) {
        bool added = true;
        if (entry.level == 0) {
            popup = CreatePopupMenu();
            added = popup && AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup),
                                         Widen(entry.caption).c_str());
            if (!added && popup) DestroyMenu(popup);
        } else if (popup && entry.separator) {
            added = AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
        } else if (popup) {
            added = AppendMenuW(popup, MF_STRING,
                                static_cast<UINT_PTR>(MenuCommandId(entry.command)),
                                Widen(entry.caption).c_str());
        }
        if (!added) {
            DestroyMenu(bar);
            throw std::bad_alloc();
        }
    }
    return bar;
}

}  // namespace corvantis

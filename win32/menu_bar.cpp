/*
 * Turns the rows of kMainMenu into a menu bar and an accelerator table. Both take their
 * identifiers from MenuCommandId, so an item and its shortcut arrive as the same WM_COMMAND
 * identifier, which MenuCommandOf turns back into the command. The order of the rows matters: a
 * row of level 0 opens a popup, and the rows after it fill that popup until the next one.
 */
#include "menu_bar.h"

#include <new>
#include <string>
#include <vector>

#include "wide_text.h"

namespace corvantis {

namespace {

// Menu identifiers: this plus the command's number; clear of the sheet's control identifiers.
constexpr int kFirstMenuId = 100;

}  // namespace

// A command whose number is 3 gets 103.
int MenuCommandId(MenuCommand command) {
    return kFirstMenuId + static_cast<int>(command);
}

// Compares with a list of commands instead of subtracting, so a foreign identifier gives None and
// not an invalid value. A new command must join this list, or its identifier gives None too.
MenuCommand MenuCommandOf(int id) {
    for (MenuCommand command : {MenuCommand::OpenOperative, MenuCommand::ChooseGameFolder,
                                MenuCommand::Exit, MenuCommand::About})
        if (MenuCommandId(command) == id) return command;
    return MenuCommand::None;
}

HMENU CreateMainMenu() {
    const HMENU bar = CreateMenu();
    if (!bar) throw std::bad_alloc();
    // Rows ahead of the first level 0 row have no popup to go to and are skipped.
    HMENU popup = nullptr;
    for (const MenuEntry& entry : kMainMenu) {
        bool added = true;
        if (entry.level == 0) {
            popup = CreatePopupMenu();
            added = popup && AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup),
                                         Widen(entry.caption).c_str());
            // Once appended, a popup belongs to the bar and goes with it; one that was not
            // appended must be destroyed here, as DestroyMenu(bar) below does not reach it.
            if (!added && popup) DestroyMenu(popup);
        } else if (popup && entry.separator) {
            added = AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
        } else if (popup) {
            std::string text(entry.caption);
            if (!entry.shortcut.empty() && entry.shortcutOnWindows) {
                text += '\t';
                text += entry.shortcut;
            }
            added = AppendMenuW(popup, MF_STRING,
                                static_cast<UINT_PTR>(MenuCommandId(entry.command)),
                                Widen(text).c_str());
        }
        if (!added) {
            DestroyMenu(bar);
            throw std::bad_alloc();
        }
    }
    return bar;
}

// Cuts the text at each plus. "Ctrl+Shift+F" sets FCONTROL, then FSHIFT, and the last part, with
// no plus after it, becomes the key 'F'. On false the accelerator may be half filled, so use it
// only on true.
bool ShortcutAccelerator(std::string_view shortcut, WORD command, ACCEL& accelerator) {
    accelerator = {};
    accelerator.fVirt = FVIRTKEY;
    accelerator.cmd = command;
    while (!shortcut.empty()) {
        const std::size_t plus = shortcut.find('+');
        const std::string_view part = shortcut.substr(0, plus);
        if (plus == std::string_view::npos) {
            // The key itself: a letter or a digit, whose virtual-key code is its capital.
            if (part.size() != 1) return false;
            char key = part[0];
            if (key >= 'a' && key <= 'z') key = static_cast<char>(key - 'a' + 'A');
            if (!((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))) return false;
            accelerator.key = static_cast<WORD>(key);
            return true;
        }
        if (part == "Ctrl") {
            accelerator.fVirt |= FCONTROL;
        } else if (part == "Shift") {
            accelerator.fVirt |= FSHIFT;
        } else if (part == "Alt") {
            accelerator.fVirt |= FALT;
        } else {
            return false;
        }
        shortcut.remove_prefix(plus + 1);
    }
    // Reached when no key follows: an empty text, or one like "Ctrl+", of which nothing is left
    // after the plus.
    return false;
}

HACCEL CreateMainAccelerators() {
    std::vector<ACCEL> accelerators;
    for (const MenuEntry& entry : kMainMenu) {
        if (entry.shortcut.empty() || !entry.shortcutOnWindows) continue;
        ACCEL accelerator{};
        if (ShortcutAccelerator(entry.shortcut,
                                static_cast<WORD>(MenuCommandId(entry.command)), accelerator))
            accelerators.push_back(accelerator);
    }
    // A table without shortcuts gives nullptr as well, which RunMessageLoop accepts.
    if (accelerators.empty()) return nullptr;
    return CreateAcceleratorTableW(accelerators.data(), static_cast<int>(accelerators.size()));
}

}  // namespace corvantis

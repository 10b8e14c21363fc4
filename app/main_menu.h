#pragma once

#include <array>
#include <string>
#include <string_view>

namespace corvantis {

// What a menu item does when chosen.
enum class MenuCommand { None, OpenOperative, ChooseGameFolder, Exit, About };

// One entry of the main menu: a menu of the menu bar (level 0), an item of the menu above it
// (level 1), or a separator line in that menu. Captions mark the access key with '&'.
struct MenuEntry {
    int level = 0;
    std::string_view objectName;  // empty for a separator
    std::string_view caption;     // empty for a separator
    MenuCommand command = MenuCommand::None;
    bool separator = false;
    // The item's shortcut key, "Ctrl+O"; empty when it has none. Ctrl+Q is the quit key of the
    // Linux desktops only: Windows programs end with Alt+F4, which the system gives every window.
    std::string_view shortcut;
    bool shortcutOnWindows = true;
};

// The sheet window's menu bar, top to bottom.
inline constexpr std::string_view kMainMenuName = "MainMenu1";
inline constexpr std::array<MenuEntry, 7> kMainMenu{{
    {0, "File1", "&File", MenuCommand::None, false, {}, true},
    {1, "OpenOperative", "&Open Operative...", MenuCommand::OpenOperative, false, "Ctrl+O", true},
    {1, "GameFolder1", "&Game Folder...", MenuCommand::ChooseGameFolder, false, {}, true},
    {1, {}, {}, MenuCommand::None, true, {}, true},
    {1, "Exit1", "E&xit", MenuCommand::Exit, false, "Ctrl+Q", false},
    {0, "Help1", "&Help", MenuCommand::None, false, {}, true},
    {1, "About1", "&About...", MenuCommand::About, false, {}, true},
}};

}  // namespace corvantis

/*
 * Checks the flat table kMainMenu, where an entry of level 0 heads a menu and the entries after it
 * belong to that menu until the next level 0. The tests fix the order of the captions, look for
 * access keys, names and commands used twice, and compare the shortcut keys.
 */
#include "main_menu.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace corvantis {
namespace {

TEST(MainMenu, FileThenHelpWithTheirItems) {
    // Flattens the table into one string, with "|" before a menu, a space before an item and "-"
    // for a separator, so a single comparison covers order, nesting and captions.
    std::string layout;
    for (const MenuEntry& entry : kMainMenu) {
        layout += entry.level == 0 ? "|" : " ";
        layout += entry.separator ? std::string("-") : std::string(entry.caption);
    }
    EXPECT_EQ(layout, "|&File &Open Operative... &Game Folder... - E&xit|&Help &About...");
    EXPECT_EQ(kMainMenu.front().objectName, "File1");
    EXPECT_EQ(kMainMenu[4].objectName, "Exit1");
    EXPECT_EQ(kMainMenu[4].command, MenuCommand::Exit);
    EXPECT_EQ(kMainMenu.back().objectName, "About1");
    EXPECT_EQ(kMainMenu.back().command, MenuCommand::About);
}

TEST(MainMenu, EachAccessKeyOncePerMenuAndEveryCommandOnce) {
    std::set<char> barKeys;
    std::set<char> itemKeys;
    std::set<MenuCommand> commands;
    std::set<std::string_view> names;
    for (const MenuEntry& entry : kMainMenu) {
        // An access key must be unique only within its menu, so the item keys start afresh at each
        // heading, while barKeys, names and commands run through the whole table.
        if (entry.level == 0) itemKeys.clear();
        if (entry.separator) {
            EXPECT_TRUE(entry.objectName.empty());
            continue;
        }
        EXPECT_TRUE(names.insert(entry.objectName).second) << entry.objectName;
        const std::size_t amp = entry.caption.find('&');
        ASSERT_NE(amp, std::string_view::npos) << entry.caption;
        EXPECT_EQ(entry.caption.find('&', amp + 1), std::string_view::npos) << entry.caption;
        // Lower case makes "&O" and "&o" count as the same key.
        const char key = static_cast<char>(std::tolower(entry.caption[amp + 1]));
        EXPECT_TRUE((entry.level == 0 ? barKeys : itemKeys).insert(key).second) << entry.caption;
        EXPECT_EQ(entry.level == 0, entry.command == MenuCommand::None) << entry.caption;
        if (entry.command != MenuCommand::None) {
            EXPECT_TRUE(commands.insert(entry.command).second) << entry.caption;
        }
    }
    // Open Operative, Game Folder, Exit and About; a new item needs this count raised.
    EXPECT_EQ(commands.size(), 4u);
}

TEST(MainMenu, OpenAndExitHaveShortcutKeysExitOnLinuxOnly) {
    for (const MenuEntry& entry : kMainMenu) {
        SCOPED_TRACE(std::string(entry.objectName));
        if (entry.command == MenuCommand::OpenOperative) {
            EXPECT_EQ(entry.shortcut, "Ctrl+O");
            EXPECT_TRUE(entry.shortcutOnWindows);
        } else if (entry.command == MenuCommand::Exit) {
            EXPECT_EQ(entry.shortcut, "Ctrl+Q");
            EXPECT_FALSE(entry.shortcutOnWindows);
        } else {
            EXPECT_TRUE(entry.shortcut.empty());
        }
    }
}

}  // namespace
}  // namespace corvantis

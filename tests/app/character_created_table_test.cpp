/*
 * Pins the message shown after a character is made: its window, its texts and the order in which
 * they are read. One test compares the table with literal values, the other checks that following
 * readingOrder moves steadily down the window. A reworded or moved control therefore has to be
 * changed here too.
 */
#include "character_created_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <string>

#include "dialog_table_checks.h"

namespace corvantis {
namespace {

TEST(CharacterCreatedTable, AResizableWindowOf467By369WithItsTextsWordForWord) {
    const DialogTable& table = CharacterCreatedTable();
    EXPECT_STREQ(table.name, "Form2");
    EXPECT_STREQ(table.caption, "Character Created!");
    EXPECT_EQ(table.frame, DialogFrame::ResizableWindow);
    EXPECT_TRUE(table.showsProgramIcon);
    EXPECT_EQ(table.clientWidth, 467);
    EXPECT_EQ(table.clientHeight, 369);
    EXPECT_EQ(table.font.family, "Verdana");
    EXPECT_EQ(table.font.pixelHeight, 13);
    EXPECT_FALSE(table.font.bold);
    testing::ExpectWellFormed(table);

    // The list is not sorted by position: Label3, at top 272, comes before Label5, at top 48. The
    // order for reading therefore has to come from readingOrder.
    testing::ExpectControls(
        table,
        {
            {"Label1",
             ControlKind::Label,
             "",
             {88, 16, 289, 17},
             15,
             "Your character has been created!",
             true},
            {"Label3",
             ControlKind::Label,
             "",
             {16, 272, 433, 33},
             0,
             "(Unless the others want to use your character in a single-player game.)",
             true},
            {"Label2",
             ControlKind::Label,
             "",
             {16, 216, 433, 49},
             0,
             "If you want to use this character in a multiplayer game, ALL machines will need your "
             "character file found in the DATA/ACTOR directory.  The .BIO and .PRF files are not "
             "needed.",
             true},
            {"Label4",
             ControlKind::Label,
             "",
             {16, 72, 433, 65},
             0,
             "To use this character in your single-player campaign, modify the file RM01.MIS, "
             "located in the DATA/MISSION directory (make a backup of it first).  Scroll down "
             "toward "
             "the bottom of the file, and look for the \"Roster Modifiers\" section.",
             true},
            {"Label5", ControlKind::Label, "", {16, 48, 117, 16}, 13, "Important Note:", false},
            {"Label6",
             ControlKind::Label,
             "",
             {16, 144, 433, 64},
             0,
             "Change the \"Number Operatives\" to reflect however many new characters you're going "
             "to add, and then simply add their names to the following list (in any order).  This "
             "will make your character show up in a new campaign.",
             true},
            {"Button1", ControlKind::PushButton, "", {192, 328, 75, 25}, 0, "OK", false},
        });
    // OK is not the default button but the one control that takes the focus.
    EXPECT_FALSE(table.controls.back().isDefault);
    // back() relies on the button being the table's last control, as in the list above.
    EXPECT_TRUE(table.controls.back().takesFirstFocus);
    EXPECT_EQ(table.controls.back().modalResult, kOkResult);
}

TEST(CharacterCreatedTable, ReadsTopToBottomThenOk) {
    const DialogTable& table = CharacterCreatedTable();
    // Equal sizes alone would let one name stand twice in place of another. The strictly rising
    // tops below rule out a repeat, so together the checks cover each control once.
    ASSERT_EQ(table.readingOrder.size(), table.controls.size());
    // Lower than 0, so a first control at the very top would pass.
    int previousTop = -1;
    for (const char* name : table.readingOrder) {
        const auto control =
            std::find_if(table.controls.begin(), table.controls.end(),
                         [&](const DialogControl& c) { return std::string(c.name) == name; });
        // ASSERT leaves the test here, because the next lines read through the iterator, which
        // must not be end().
        ASSERT_NE(control, table.controls.end()) << name;
        // The tops run 16, 48, 72, 144, 216, 272, 328. Two controls side by side at the same top
        // would fail.
        EXPECT_GT(control->rect.top, previousTop) << name;
        previousTop = control->rect.top;
    }
}

}  // namespace
}  // namespace corvantis

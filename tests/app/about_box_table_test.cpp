/*
 * Pins the layout and texts of the About dialog, so that an accidental change to its table fails a
 * test.
 */
#include "about_box_table.h"

#include <gtest/gtest.h>

#include <string>

#include "dialog_table_checks.h"
#include "program_identity.h"

namespace corvantis {
namespace {

TEST(AboutBoxTable, AFixedDialogOf267By244WithItsPanelLabelsAndOk) {
    const DialogTable& table = AboutBoxTable();
    // EXPECT_STREQ compares the characters of the C strings; EXPECT_EQ on two pointers would
    // compare their addresses.
    EXPECT_STREQ(table.name, "AboutBox");
    EXPECT_STREQ(table.caption, "About");
    EXPECT_EQ(table.frame, DialogFrame::FixedDialog);
    EXPECT_FALSE(table.showsProgramIcon);
    EXPECT_EQ(table.clientWidth, 267);
    EXPECT_EQ(table.clientHeight, 244);
    EXPECT_EQ(table.font.family, "MS Sans Serif");
    EXPECT_EQ(table.font.pixelHeight, 11);
    EXPECT_FALSE(table.font.bold);
    testing::ExpectWellFormed(table);

    // Each rectangle reads left, top, width, height: the button ends at 95 + 75 = 170 across and
    // 212 + 25 = 237 down, inside 267 by 244. The Version caption is built from kProgramVersion,
    // so a new version number needs no edit here, while a change to the other texts does.
    testing::ExpectControls(
        table,
        {
            {"Panel1", ControlKind::Panel, "", {8, 8, 249, 193}, 0, "", false},
            {"ProductName",
             ControlKind::Label,
             "Panel1",
             {8, 16, 149, 13},
             0,
             "Corvantis Character Creator",
             false},
            {"Version",
             ControlKind::Label,
             "Panel1",
             {8, 40, 56, 13},
             0,
             std::string(" Version ") + kProgramVersion,
             false},
            {"Copyright",
             ControlKind::Label,
             "Panel1",
             {8, 80, 224, 13},
             0,
             "Character Creator developers, MIT licence",
             false},
            {"Comments",
             ControlKind::Label,
             "Panel1",
             {8, 104, 225, 52},
             0,
             "Thanks to Mira Holt, Ansel Varga, Priya Dunmore and Tobias Quill for testing and "
             "ideas.",
             true},
            {"Label1",
             ControlKind::Label,
             "Panel1",
             {8, 160, 121, 13},
             0,
             "github.com/corvantis/character-creator",
             false},
            {"OKButton", ControlKind::PushButton, "", {95, 212, 75, 25}, 0, "OK", false},
        });
    // OK is the default button: Enter presses it.
    EXPECT_TRUE(table.controls.back().isDefault);
    // back() is the OK button only while it stands last in the table, as it does in the list
    // above.
    EXPECT_EQ(table.controls.back().modalResult, kOkResult);
}

}  // namespace
}  // namespace corvantis

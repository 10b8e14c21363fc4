/*
 * Describes, as data, the window that explains how to use a newly created character: six labels of
 * instructions and one button. CharacterCreatedTable builds the table on its first call and then
 * keeps returning that same object. MakeCharacterCreatedTable adds the controls in one order and
 * lists their names in another, so the two lists have to be kept in step by name.
 */
#include "character_created_table.h"

#include <utility>

namespace corvantis {

namespace {

DialogControl Label(const char* name, std::string text, ControlRect rect, bool wordWrap) {
    return LabelControl(name, "", std::move(text), rect, wordWrap);
}

// Takes the control by value, so the changed copy is what gets returned and added. The flag is set
// together with the font, to mark it as differing from the table's font.
DialogControl WithFont(DialogControl control, ControlFont font) {
    control.hasOwnFont = true;
    control.font = font;
    return control;
}

DialogTable MakeCharacterCreatedTable() {
    DialogTable table;
    table.name = "Form2";
    table.caption = "Character Created!";
    table.frame = DialogFrame::ResizableWindow;
    table.showsProgramIcon = true;
    table.clientWidth = 467;
    table.clientHeight = 369;
    table.font = {"Verdana", 13, false};

    // In creation order, which is not the reading order: top to bottom the dialog reads Label1,
    // Label5, Label4, Label6, Label2, Label3.
    table.controls.push_back(
        WithFont(Label("Label1", "Your character has been created!", {88, 16, 289, 17}, true),
                 {"Verdana", 15, true}));
    table.controls.push_back(
        Label("Label3", "(Unless the others want to use your character in a single-player game.)",
              {16, 272, 433, 33}, true));
    table.controls.push_back(
        Label("Label2",
              "If you want to use this character in a multiplayer game, ALL machines will need "
              "your character file found in the DATA/ACTOR directory.  The .BIO and .PRF files "
              "are not needed.",
              {16, 216, 433, 49}, true));
    table.controls.push_back(
        Label("Label4",
              "To use this character in your single-player campaign, modify the file RM01.MIS, "
              "located in the DATA/MISSION directory (make a backup of it first).  Scroll down "
              "toward the bottom of the file, and look for the \"Roster Modifiers\" section.",
              {16, 72, 433, 65}, true));
    table.controls.push_back(WithFont(Label("Label5", "Important Note:", {16, 48, 117, 16}, false),
                                      {"Verdana", 13, true}));
    table.controls.push_back(
        Label("Label6",
              "Change the \"Number Operatives\" to reflect however many new characters you're "
              "going to add, and then simply add their names to the following list (in any "
              "order).  This will make your character show up in a new campaign.",
              {16, 144, 433, 64}, true));

    // Not the default button, but the only control that takes the focus, so Enter and Space
    // press it all the same.
    table.controls.push_back(OkButtonControl("Button1", {192, 328, 75, 25}, false, true));
    // Follows the top edges of the rectangles: 16, 48, 72, 144, 216, 272 and 328. Each control
    // added above appears here once under its exact name; a control that is added, renamed or
    // moved needs its entry changed too.
    table.readingOrder = {"Label1", "Label5", "Label4", "Label6", "Label2", "Label3", "Button1"};
    return table;
}

}  // namespace

const DialogTable& CharacterCreatedTable() {
    static const DialogTable table = MakeCharacterCreatedTable();
    return table;
}

}  // namespace corvantis

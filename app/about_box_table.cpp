/*
 * Builds the layout of the About dialog as plain data: one panel, five labels and an OK button,
 * each with a fixed rectangle. AboutBoxTable hands out a single shared table, which
 * MakeAboutBoxTable fills in on the first call. The panel goes into the list first, and the labels
 * name it through Label, while the button is added without it and sits below it.
 */
#include "about_box_table.h"

#include <utility>

#include "program_identity.h"

namespace corvantis {

namespace {

DialogControl Label(const char* name, std::string text, ControlRect rect, bool wordWrap) {
    // The name must stay the same as `panel.name` below, since it is the only link between the
    // labels and the panel.
    return LabelControl(name, "Panel1", std::move(text), rect, wordWrap);
}

DialogTable MakeAboutBoxTable() {
    DialogTable table;
    table.name = "AboutBox";
    table.caption = "About";
    table.frame = DialogFrame::FixedDialog;
    table.showsProgramIcon = false;
    table.clientWidth = 267;
    table.clientHeight = 244;
    table.font = {"MS Sans Serif", 11, false};

    DialogControl panel;
    panel.name = "Panel1";
    panel.kind = ControlKind::Panel;
    panel.rect = {8, 8, 249, 193};
    table.controls.push_back(panel);

    table.controls.push_back(
        Label("ProductName", "Corvantis Character Creator", {8, 16, 149, 13}, false));
    table.controls.push_back(
        Label("Version", std::string(" Version ") + kProgramVersion, {8, 40, 56, 13}, false));
    table.controls.push_back(
        Label("Copyright", "Character Creator developers, MIT licence", {8, 80, 224, 13}, false));
    table.controls.push_back(Label("Comments",
                                   "Thanks to Mira Holt, Ansel Varga, Priya Dunmore and Tobias "
                                   "Quill for testing and ideas.",
                                   {8, 104, 225, 52}, true));
    // The project's home page, where the developers are reached (issues, discussions).
    table.controls.push_back(
        Label("Label1", "github.com/corvantis/character-creator", {8, 160, 121, 13}, false));

    // The default button: Enter presses it wherever the focus is.
    table.controls.push_back(OkButtonControl("OKButton", {95, 212, 75, 25}, true, false));
    return table;
}

}  // namespace

const DialogTable& AboutBoxTable() {
    // Built once, on the first call; C++ makes that safe between threads. Later calls return the
    // same object.
    static const DialogTable table = MakeAboutBoxTable();
    return table;
}

}  // namespace corvantis

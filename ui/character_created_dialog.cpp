#include "character_created_dialog.h"

#include <QLabel>
#include <QPushButton>

#include "pixel_fonts.h"
#include "program_icon.h"

namespace corvantis {

CharacterCreatedDialog::CharacterCreatedDialog(QWidget* parent) : InformationDialog(parent) {
    setObjectName("Form2");
    setWindowTitle("Character Created!");
    // An ordinary resizable window: icon, minimise, maximise and close. The controls have no
    // layout, so they keep their places at any size and a smaller window simply cuts them off.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setWindowIcon(ProgramIcon());
    resize(467, 369);
    // Texts take the theme's colours: black on the usual light theme, readable on a dark one.
    setFont(PixelFont("Verdana", 13));

    AddLabel(this, "Label1", "Your character has been created!", {88, 16, 289, 17}, true)
        ->setFont(PixelFont("Verdana", 15, true));

    AddLabel(this, "Label3",
             "(Unless the others want to use your character in a single-player game.)",
             {16, 272, 433, 33}, true);
    AddLabel(this, "Label2",
             "If you want to use this character in a multiplayer game, ALL machines will "
             "need your character file found in the DATA/ACTOR directory.  The .BIO and "
             ".PRF files are not needed.",
             {16, 216, 433, 49}, true);
    AddLabel(this, "Label4",
             "To use this character in your single-player campaign, modify the file "
             "RM01.MIS, located in the DATA/MISSION directory (make a backup of it first).  "
             "Scroll down toward the bottom of the file, and look for the \"Roster "
             "Modifiers\" section.",
             {16, 72, 433, 65}, true);

    AddLabel(this, "Label5", "Important Note:", {16, 48, 117, 16}, false)
        ->setFont(PixelFont("Verdana", 13, true));

    AddLabel(this, "Label6",
             "Change the \"Number Operatives\" to reflect however many new characters "
             "you're going to add, and then simply add their names to the following list "
             "(in any order).  This will make your character show up in a new campaign.",
             {16, 144, 433, 64}, true);

    // Not the default button, but the only control that takes the focus, so Enter and Space
    // press it all the same.
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("Button1");
    ok->setGeometry(192, 328, 75, 25);
    ok->setDefault(false);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, [this] { done(kOkResult); });
}

}  // namespace corvantis

#pragma once

#include "about_box.h"
#include "character_created_dialog.h"
#include "character_sheet_window.h"

namespace corvantis {

// The program's three windows, created hidden at start-up in this order (the members' order) and
// kept until the program ends, then destroyed in the reverse order. Each showing of a dialog
// reuses the same window. The character sheet is the main window: closing it ends the program.
// The dialogs are its own (transient for it).
struct ApplicationWindows {
    ApplicationWindows();

    CharacterSheetWindow sheet;
    AboutBox aboutBox;
    CharacterCreatedDialog characterCreated;
};

}  // namespace corvantis

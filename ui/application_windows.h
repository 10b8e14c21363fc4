#pragma once

#include "about_box.h"
#include "character_created_dialog.h"
#include "character_sheet_window.h"

namespace corvantis {

// The program's three windows. The character sheet is created hidden at start-up; each dialog the
// first time it is shown (or asked for here), not before: a player who never opens it never pays
// for it. Once made, a dialog is kept until the program ends and each showing reuses it, in its
// place and size. The character sheet is the main window: closing it ends the program. The
// dialogs are its own (transient for it, and destroyed with it).
class ApplicationWindows {
public:
    ApplicationWindows();

    CharacterSheetWindow sheet;

    AboutBox& About();
    CharacterCreatedDialog& CharacterCreated();

private:
    AboutBox* m_about = nullptr;
    CharacterCreatedDialog* m_characterCreated = nullptr;
};

}  // namespace corvantis

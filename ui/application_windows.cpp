#include "application_windows.h"

namespace corvantis {

// Both dialogs are owned by the sheet: the window system keeps them over it, minimises and
// restores them with it, and a modal dialog can never hide behind it or stay without it.
ApplicationWindows::ApplicationWindows() : aboutBox(&sheet), characterCreated(&sheet) {
    // Only the main window decides when the program ends; a dialog neither ends it when closed
    // nor keeps it running.
    aboutBox.setAttribute(Qt::WA_QuitOnClose, false);
    characterCreated.setAttribute(Qt::WA_QuitOnClose, false);
    sheet.SetDialogs(&aboutBox, &characterCreated);
}

}  // namespace corvantis

#include "application_windows.h"

namespace corvantis {

ApplicationWindows::ApplicationWindows() {
    // Only the main window decides when the program ends; a dialog neither ends it when closed
    // nor keeps it running.
    aboutBox.setAttribute(Qt::WA_QuitOnClose, false);
    characterCreated.setAttribute(Qt::WA_QuitOnClose, false);
    sheet.SetDialogs(&aboutBox, &characterCreated);
}

}  // namespace corvantis

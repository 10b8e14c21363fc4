#include "application_windows.h"

namespace corvantis {

ApplicationWindows::ApplicationWindows() {
    // Only the main window decides when the program ends; a dialog neither ends it when closed
    // nor keeps it running.
    aboutBox.setAttribute(Qt::WA_QuitOnClose, false);
    form2.setAttribute(Qt::WA_QuitOnClose, false);
    form1.SetDialogs(&aboutBox, &form2);
}

}  // namespace corvantis

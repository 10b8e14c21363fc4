#include "application_identity.h"

#include <QApplication>

#include "program_icon.h"
#include "program_icon_on_x.h"
#include "program_identity.h"

namespace corvantis {

void SetApplicationIdentity() {
    // The display name stays unset: xcb would append it to every window caption.
    QCoreApplication::setApplicationName(QString::fromLatin1(kProgramName));
    if (!ShowProgramIconOnXWindows()) QApplication::setWindowIcon(ProgramIcon());
    // Lets Wayland desktops match the windows to the installed .desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.corvantis.CharacterCreator"));
}

}  // namespace corvantis

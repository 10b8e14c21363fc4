#include "application.h"

#include <exception>

#include "application_title.h"
#include "application_windows.h"
#include "exception_display.h"
#include "guarded_application.h"
#include "program_icon.h"

namespace corvantis {

int RunApplication(int argc, char** argv) {
    GuardedApplication application(argc, argv);
    // The application name is the task bar's name for the program (the window class on X11). The
    // display name stays unset: xcb would append it to every window caption.
    QCoreApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
    QApplication::setWindowIcon(ProgramIcon());
    // Lets Wayland desktops match the windows to the installed .desktop entry and its icon.
    QGuiApplication::setDesktopFileName("corvantis-character-creator");
    StartAndRun([] { return std::make_unique<ApplicationWindows>(); });
    // The program keeps nothing and reports nothing through its exit code.
    return 0;
}

int StartAndRun(const WindowsFactory& createWindows) {
    try {
        const std::unique_ptr<ApplicationWindows> windows = createWindows();
        RunEventLoop(*windows);
    } catch (const std::exception& error) {
        ShowException(error);
    } catch (...) {
        ShowUnknownException();
    }
    return 0;
}

int RunEventLoop(ApplicationWindows& windows) {
    windows.sheet.show();
    return QApplication::exec();
}

}  // namespace corvantis

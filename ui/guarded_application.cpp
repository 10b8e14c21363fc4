#include "guarded_application.h"

#include <exception>

#include "exception_display.h"

namespace corvantis {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    // The last line of defence: handlers that can fail guard themselves (RunGuarded) so that Qt's
    // own state is never unwound; this catches whatever slips past them.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(error);
    } catch (...) {
        ShowUnknownException();
    }
    return false;
}

}  // namespace corvantis

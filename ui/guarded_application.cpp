#include "guarded_application.h"

#include <exception>

#include "exception_display.h"

namespace corvantis {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    // Qt's event delivery is not exception safe: an exception that gets here has already been
    // unwound through Qt's own frames, which skips their clean-up (the copy of a mouse event that
    // QApplication::notify makes is never freed, a button's click guard stays behind). Handlers
    // therefore stop their exceptions where they run (RunGuarded), before any Qt code; this keeps
    // the player's sheet should one ever slip past them.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ++m_unguardedExceptions;
        ShowException(error);
    } catch (...) {
        ++m_unguardedExceptions;
        ShowUnknownException();
    }
    return false;
}

}  // namespace corvantis

#pragma once

#include <QApplication>

namespace corvantis {

// The application object. Every event handler of the program runs guarded (RunGuarded), so an
// exception it raises is shown in the program's error message box where the handler runs, and the
// program goes on with the next event. This object is only the last line of defence for an
// exception that a handler failed to stop.
class GuardedApplication : public QApplication {
    Q_OBJECT

public:
    GuardedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // How many exceptions reached the last line of defence: none while every handler is guarded.
    int UnguardedExceptions() const { return m_unguardedExceptions; }

private:
    int m_unguardedExceptions = 0;
};

}  // namespace corvantis

#pragma once

#include <QApplication>

namespace corvantis {

// The application object. An exception that escapes an event handler is shown in the program's
// error message box and the program goes on with the next event, instead of ending.
class GuardedApplication : public QApplication {
    Q_OBJECT

public:
    GuardedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace corvantis

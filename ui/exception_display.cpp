#include "exception_display.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include "exception_texts.h"
#include "program_identity.h"

namespace corvantis {

namespace {

void ShowErrorBox(const QString& text) {
    // Owned by no window, application-modal: every other window is disabled while it shows.
    QMessageBox box(QMessageBox::Critical, QString::fromLatin1(kApplicationTitle), text,
                    QMessageBox::Ok);
    box.setObjectName("exceptionMessageBox");
    const QPointer<QWidget> activeBefore = QApplication::activeWindow();
    box.exec();
    // Back to the window the player was working in, whatever the window manager chose.
    if (activeBefore && activeBefore->isVisible()) activeBefore->activateWindow();
}

}  // namespace

void ShowException(const std::exception& error) {
    // The program's own errors are UTF-8 on every system.
    ShowErrorBox(QString::fromUtf8(error.what()));
}

void ShowUnknownException() {
    ShowErrorBox(QString::fromUtf8(kUnexpectedErrorMessage));
}

}  // namespace corvantis

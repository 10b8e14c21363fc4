/*
 * Tells whether standard input and standard error are terminals, and shows a command line problem
 * in a modal box.
 */
#include "command_line_problem_box.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

#include <unistd.h>

#include "program_identity.h"

namespace corvantis {

namespace {

bool IsTerminal(int descriptor) {
    return isatty(descriptor) != 0;
}

}  // namespace

bool StandardInputIsTerminal() { return IsTerminal(0); }
bool StandardErrorIsTerminal() { return IsTerminal(2); }

void ShowCommandLineProblemBox(int& argc, char** argv, const std::string& text) {
    // Lives only until the box is closed, so the program can make its own application object
    // afterwards; Qt allows one at a time.
    QApplication application(argc, argv);
    ShowCommandLineProblem(text);
}

void ShowCommandLineProblem(const std::string& text) {
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(kApplicationTitle),
                    QString::fromStdString(text).trimmed(), QMessageBox::Ok);
    box.exec();
}

}  // namespace corvantis

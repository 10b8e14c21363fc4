#include "command_line_problem_box.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include <io.h>
#endif

#include "program_identity.h"

namespace corvantis {

namespace {

bool IsTerminal(int descriptor) {
#if defined(Q_OS_WIN)
    return _isatty(descriptor) != 0;
#else
    return isatty(descriptor) != 0;
#endif
}

}  // namespace

bool ShowsCommandLineProblemInBox(bool standardInputIsTerminal, bool standardErrorIsTerminal,
                                  bool displayFound, std::string_view platform) {
    const std::string_view name = platform.substr(0, platform.find(':'));
    return !standardInputIsTerminal && !standardErrorIsTerminal && displayFound &&
           name != "offscreen" && name != "minimal";
}

bool StandardInputIsTerminal() { return IsTerminal(0); }
bool StandardErrorIsTerminal() { return IsTerminal(2); }

void ShowCommandLineProblemBox(int& argc, char** argv, const std::string& text) {
    QApplication application(argc, argv);
    ShowCommandLineProblem(text);
}

void ShowCommandLineProblem(const std::string& text) {
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(kApplicationTitle),
                    QString::fromStdString(text).trimmed(), QMessageBox::Ok);
    box.exec();
}

}  // namespace corvantis

#include "application.h"

#include <cstdio>
#include <exception>
#include <system_error>

#include "application_identity.h"
#include "application_windows.h"
#include "command_line.h"
#include "display_check.h"
#include "exception_display.h"
#include "game_folder.h"
#include "guarded_application.h"
#include "program_identity.h"

namespace corvantis {

namespace {

void Print(std::FILE* stream, const QString& text) {
    if (text.isEmpty()) return;
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

// Reads the command line before the window system is started, so that --help and --version
// work without a display. The arguments come from a plain application object, which decodes
// them as the system passes them; it is gone before the real one is made.
CommandLine ReadCommandLine(int argc, char** argv) {
    QCoreApplication arguments(argc, argv);
    return ParseCommandLine(QCoreApplication::arguments());
}

}  // namespace

int RunApplication(int argc, char** argv) {
    const CommandLine commandLine = ReadCommandLine(argc, argv);
    Print(stdout, commandLine.standardOutput);
    Print(stderr, commandLine.standardError);
    if (commandLine.exitStatus) return *commandLine.exitStatus;
    // Without a display Qt would abort with its plugin error; say what to do instead.
    if (NoDisplayFound()) {
        Print(stderr, QString::fromLatin1(kNoDisplayMessage) + QLatin1Char('\n'));
        return 1;
    }
    Print(stderr, commandLine.warning);

    GuardedApplication application(argc, argv);
    SetApplicationIdentity();
    std::error_code noWorkingFolder;
    const std::filesystem::path gameFolder =
        StartingGameFolder(commandLine.gameFolder, std::filesystem::current_path(noWorkingFolder));
    StartAndRun([&gameFolder] {
        auto windows = std::make_unique<ApplicationWindows>();
        windows->sheet.SetGameFolder(gameFolder);
        return windows;
    });
    // Once the window is up, the exit code says nothing: every failure was shown to the player.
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

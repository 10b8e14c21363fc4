#include "application.h"

#include <cstdio>
#include <exception>
#include <string>
#include <system_error>
#include <vector>

#include "application_identity.h"
#include "application_windows.h"
#include "command_line.h"
#include "display_check.h"
#include "exception_display.h"
#include "game_folder_rule.h"
#include "guarded_application.h"
#include "program_identity.h"
#include "start_up_texts.h"

namespace corvantis {

namespace {

void Print(std::FILE* stream, const std::string& text) {
    if (text.empty()) return;
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

// Reads the command line before the window system is started, so that --help and --version
// work without a display. The arguments come from a plain application object, which decodes
// them as the system passes them; it is gone before the real one is made.
CommandLine ReadCommandLine(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    std::vector<std::string> arguments;
    for (const QString& argument : QCoreApplication::arguments())
        arguments.push_back(argument.toStdString());
    return ParseCommandLine(arguments);
}

}  // namespace

int RunApplication(int argc, char** argv) {
    const CommandLine commandLine = ReadCommandLine(argc, argv);
    Print(stdout, commandLine.standardOutput);
    Print(stderr, commandLine.standardError);
    if (commandLine.exitStatus) return *commandLine.exitStatus;
    // Without a display Qt would abort with its plugin error; say what to do instead.
    if (NoDisplayFound()) {
        Print(stderr, std::string(kNoDisplayMessage) + '\n');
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

#include "application.h"

#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "after_first_paint.h"
#include "application_identity.h"
#include "application_windows.h"
#include "command_line.h"
#include "command_line_box.h"
#include "command_line_problem_box.h"
#include "display_check.h"
#include "exception_display.h"
#include "guarded_application.h"
#include "platform_start_watch.h"
#include "program_identity.h"
#include "qt_command_line_options.h"
#include "sheet_flow.h"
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
    return ParseCommandLine(arguments, QtCommandLineOptions());
}

// Qt's -platform and -display as given (the last of each counts, as in Qt).
DisplayOptions DisplayOptionsGiven(const CommandLine& commandLine) {
    DisplayOptions options;
    for (const ToolkitArgument& argument : commandLine.toolkitArguments) {
        if (argument.name == "platform") options.platform = argument.value;
        if (argument.name == "display") options.x11Display = argument.value;
    }
    return options;
}

}  // namespace

const StartUpSystem& RealStartUpSystem() {
    static const StartUpSystem system{
        StandardInputIsTerminal, StandardErrorIsTerminal,
        [](const DisplayOptions& options) { return NoDisplayFound(options); },
        ShowCommandLineProblemBox};
    return system;
}

int RunApplication(int argc, char** argv) {
    return RunApplication(argc, argv, RealStartUpSystem());
}

int RunApplication(int argc, char** argv, const StartUpSystem& system) {
    const CommandLine commandLine = ReadCommandLine(argc, argv);
    Print(stdout, commandLine.standardOutput);
    Print(stderr, commandLine.standardError);
    const DisplayOptions displayOptions = DisplayOptionsGiven(commandLine);
    if (commandLine.exitStatus) {
        if (*commandLine.exitStatus != 0) {
            const bool inputTerminal = system.standardInputIsTerminal();
            const bool errorTerminal = system.standardErrorIsTerminal();
            // The display is looked for only when nobody could read the standard error.
            const bool displayFound =
                !inputTerminal && !errorTerminal && !system.noDisplayFound(displayOptions);
            if (ShowsCommandLineTextInBox(inputTerminal || errorTerminal, displayFound,
                                          NamedPlatform(displayOptions)))
                system.problemBox(argc, argv, commandLine.standardError);
        }
        return *commandLine.exitStatus;
    }
    // The search needs no window, so no display either.
    if (commandLine.findGame) {
        const FindGameReport report = RunFindGame(commandLine);
        Print(stdout, report.standardOutput);
        Print(stderr, report.standardError);
        return report.exitStatus;
    }
    // Without a display Qt would abort with its plugin error; the watch says what to do instead.
    std::optional<PlatformStartWatch> watch(std::in_place);
    GuardedApplication application(argc, argv);
    watch.reset();
    Print(stderr, commandLine.warning);
    SetApplicationIdentity();
    std::error_code noWorkingFolder;
    const StartUpPlan plan = PlanStartUp(commandLine.gameFolder, commandLine.operativeFile,
                                         std::filesystem::current_path(noWorkingFolder));
    StartAndRun([&] { return CreateStartingWindows(plan); });
    // Once the window is up, the exit code says nothing: every failure was shown to the player.
    return 0;
}

std::unique_ptr<ApplicationWindows> CreateStartingWindows(const StartUpPlan& plan) {
    auto windows = std::make_unique<ApplicationWindows>();
    windows->sheet.SetGameFolder(plan.gameFolder, plan.gameFolderIsWorkingFolder);
    // Once the sheet is on the screen, so that what is asked and said appears over it.
    CharacterSheetWindow* sheet = &windows->sheet;
    RunAfterFirstPaint(
        sheet, [sheet, plan] { RunGuarded([&] { sheet->Flow().AfterFirstShowing(plan); }); });
    return windows;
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

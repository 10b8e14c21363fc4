#include "program.h"

#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <system_error>

#include "command_line.h"
#include "command_line_box.h"
#include "command_line_system.h"
#include "exception_display.h"
#include "main_window.h"
#include "message_loop.h"
#include "program_identity.h"
#include "sheet_flow.h"
#include "wide_text.h"
#include "window_plumbing.h"

namespace corvantis {

namespace {

bool Leads(HANDLE handle) {
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// Writes `text` to a standard handle: as UTF-16 to a console, as UTF-8 bytes elsewhere; a text
// with Windows' line ends (CR LF), a listing (not `isText`) as it is.
void WriteText(HANDLE handle, const std::string& text, bool isText = true) {
    if (text.empty()) return;
    const std::string printed = isText ? WithLineEnds(text, kPrintedLineEnd) : text;
    DWORD mode = 0;
    if (GetConsoleMode(handle, &mode)) {
        const std::wstring wide = Widen(printed);
        DWORD written = 0;
        WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
        return;
    }
    DWORD written = 0;
    WriteFile(handle, printed.data(), static_cast<DWORD>(printed.size()), &written, nullptr);
}

}  // namespace

std::vector<std::string> ProgramArguments() {
    std::vector<std::string> arguments;
    // The C runtime has split the command line already (the program starts at wWinMain, so in
    // UTF-16); asking shell32 to split it again would load the shell at every start.
    if (!__wargv) return arguments;
    for (int i = 0; i < __argc; ++i) arguments.push_back(Narrow(__wargv[i]));
    return arguments;
}

void ShowCommandLineTexts(const CommandLineTexts& texts) {
    const std::string& output = texts.output;
    const std::string& error = texts.error;
    HANDLE standardOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    HANDLE standardError = GetStdHandle(STD_ERROR_HANDLE);
    // A program of the Windows subsystem has no console of its own: it borrows the one of the
    // command prompt it was started from, when there is one.
    if (!Leads(standardOutput) && !Leads(standardError) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        standardOutput = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                                     nullptr);
        standardError = standardOutput;
    }
    const bool toOutput = output.empty() || Leads(standardOutput);
    const bool toError = error.empty() || Leads(standardError);
    // A Windows desktop always shows a box a player can close.
    if (!ShowsCommandLineTextInBox(toOutput && toError, true)) {
        WriteText(standardOutput, output, texts.outputIsText);
        WriteText(standardError, error);
        return;
    }
    // Started from the desktop: the same texts in a box.
    const std::string text = texts.boxText.empty() ? output + error : texts.boxText;
    MessageBoxW(nullptr, Widen(text).c_str(), Widen(kApplicationTitle).c_str(),
                MB_OK | (texts.exitStatus == 0 ? MB_ICONINFORMATION : MB_ICONERROR));
}

int RunProgram(HINSTANCE instance, int showCommand) {
    // For the installer, which asks the player to end the program before it changes its files.
    HoldRunningProgramMark();
    const CommandLine commandLine = ParseCommandLine(ProgramArguments());
    if (commandLine.exitStatus) {
        ShowCommandLineTexts({commandLine.standardOutput, commandLine.standardError,
                              *commandLine.exitStatus, commandLine.boxText});
        return *commandLine.exitStatus;
    }
    // The search needs no window.
    if (commandLine.findGame) {
        const FindGameReport report = RunFindGame(commandLine);
        ShowCommandLineTexts({report.standardOutput,
                              report.standardError,
                              report.exitStatus,
                              {},
                              !commandLine.nulSeparated});
        return report.exitStatus;
    }
    if (!commandLine.warning.empty()) {
        const HANDLE standardError = GetStdHandle(STD_ERROR_HANDLE);
        if (Leads(standardError)) WriteText(standardError, commandLine.warning);
    }
    RunGuarded(nullptr, [&] {
        std::error_code noWorkingFolder;
        const std::filesystem::path workingFolder = std::filesystem::current_path(noWorkingFolder);
        const StartUpPlan plan =
            PlanStartUp(commandLine.gameFolder, commandLine.operativeFile, workingFolder);
        MainWindow window(instance);
        window.SetGameFolder(plan.gameFolder, plan.gameFolderIsWorkingFolder);
        window.Show(showCommand);
        // Once the sheet shows, so that what it asks stands over it.
        RunGuarded(window.Handle(), [&] { window.Flow().AfterFirstShowing(plan); });
        RunMessageLoop(window.Handle(), window.Accelerators());
    });
    return 0;
}

}  // namespace corvantis

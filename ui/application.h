#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <memory>

#include "command_line_problem_box.h"
#include "display_check.h"
#include "sheet_flow.h"

namespace corvantis {

class ApplicationWindows;

// The program: reads the command line (--help, --version, the game folder), checks that there is a
// display, creates the application object with its title and icon, then the windows, and runs the
// event loop until the player quits. Returns the exit code: 2 for a command line it cannot use,
// 1 without a display, else 0.
// A command line it cannot use is also shown in a message box when started from the desktop.
int RunApplication(int argc, char** argv);

// What start-up asks of the system; tests answer in its place.
struct StartUpSystem {
    std::function<bool()> standardInputIsTerminal;
    std::function<bool()> standardErrorIsTerminal;
    std::function<bool(const DisplayOptions&)> noDisplayFound;
    CommandLineProblemBox problemBox;
};
const StartUpSystem& RealStartUpSystem();
int RunApplication(int argc, char** argv, const StartUpSystem& system);

// The windows as the program starts them, in the plan's game folder; once the event loop runs,
// the sheet asks "Where is the game?" or opens the operative given, as the plan says.
std::unique_ptr<ApplicationWindows> CreateStartingWindows(const StartUpPlan& plan);

// The start-up steps that need an application object already made: creates the windows, shows the
// character sheet and runs the event loop. An exception before the loop runs is shown in the
// program's error message box and ends the program without showing its main window. Returns 0.
using WindowsFactory = std::function<std::unique_ptr<ApplicationWindows>()>;
int StartAndRun(const WindowsFactory& createWindows);

// Shows the character sheet and runs the event loop until the program is asked to end; returns
// the event loop's exit code.
int RunEventLoop(ApplicationWindows& windows);

}  // namespace corvantis

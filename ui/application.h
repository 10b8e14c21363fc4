#pragma once

#include <functional>
#include <memory>

namespace corvantis {

struct ApplicationWindows;

// The program: reads the command line (--help, --version, the game folder), checks that there is a
// display, creates the application object with its title and icon, then the windows, and runs the
// event loop until the player quits. Returns the exit code: 2 for a command line it cannot use,
// 1 without a display, else 0.
int RunApplication(int argc, char** argv);

// The start-up steps that need an application object already made: creates the windows, shows the
// character sheet and runs the event loop. An exception before the loop runs is shown in the
// program's error message box and ends the program without showing its main window. Returns 0.
using WindowsFactory = std::function<std::unique_ptr<ApplicationWindows>()>;
int StartAndRun(const WindowsFactory& createWindows);

// Shows the character sheet and runs the event loop until the program is asked to end; returns
// the event loop's exit code.
int RunEventLoop(ApplicationWindows& windows);

}  // namespace corvantis

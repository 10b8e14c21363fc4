#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace corvantis {

// The program from start to end: reads the command line (`[GAME_FOLDER | ACTOR_FILE]`,
// --help, --version), picks the game folder, shows the character sheet and runs the event loop.
// Returns the exit code: 0, or 2 for a command line it cannot use.
int RunProgram(HINSTANCE instance, int showCommand);

// The program's arguments as the system passes them, UTF-8, the program's own name first.
std::vector<std::string> ProgramArguments();

// What the command line asks to print, and how the program then ends.
struct CommandLineTexts {
    std::string output;
    std::string error;
    int exitStatus = 0;
    std::string boxText;       // what a box shows instead, when it differs from the two texts
    bool outputIsText = true;  // false for a listing of NUL-ended fields, printed byte for byte
};

// Shows what the command line asks to print: on the standard output and error where they lead
// somewhere (a console the program was started from, a pipe, a file), with the system's line
// ends, else in a message box.
void ShowCommandLineTexts(const CommandLineTexts& texts);

}  // namespace corvantis

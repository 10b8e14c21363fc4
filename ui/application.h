#pragma once

namespace corvantis {

// Starts the program: creates the windows and runs the event loop. Returns the exit code.
int RunApplication(int argc, char** argv);

}  // namespace corvantis

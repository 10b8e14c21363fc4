#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace corvantis {

// A command line the program cannot use is said on the standard error; started from the
// desktop it is also shown in a box (command_line_box.h says when).

// Whether this process's standard input or standard error is a terminal.
bool StandardInputIsTerminal();
bool StandardErrorIsTerminal();

// Shows `text` (the lines printed on the standard error) in a warning box captioned with the
// application title and waits until it is closed. Needs an application object.
void ShowCommandLineProblem(const std::string& text);

// The same with an application object of its own, made from `argc` and `argv`, before the
// program's own is made.
using CommandLineProblemBox = std::function<void(int& argc, char** argv, const std::string& text)>;
void ShowCommandLineProblemBox(int& argc, char** argv, const std::string& text);

}  // namespace corvantis

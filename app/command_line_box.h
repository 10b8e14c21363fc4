#pragma once

#include <string>
#include <string_view>

namespace corvantis {

// What the command line prints goes to the standard output and error. Started from the desktop
// (a launcher, a file dropped on it, a double click in the file manager) nobody reads those, so
// the texts are shown in a message box instead.

// Whether they are shown in a box: when nobody reads the standard streams (`streamsRead`: the
// system tells what reads them), and there is a display that a player looks at (not the toolkit's
// offscreen or minimal platform, named in `platform`, where a box would wait for a click that
// never comes).
bool ShowsCommandLineTextInBox(bool streamsRead, bool displayFound, std::string_view platform = {});

// `text` (lines ended with a line feed) as printed, each line ended with `lineEnd`: the system's
// own (kPrintedLineEnd), so that a file the output is led into reads as the system's text files
// do. A line end already there is kept as it is.
std::string WithLineEnds(std::string_view text, std::string_view lineEnd);

}  // namespace corvantis

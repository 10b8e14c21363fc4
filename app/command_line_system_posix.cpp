/*
 * Defines the POSIX values of the command line constants; the included extern declarations give
 * these consts external linkage.
 */
#include "command_line_system.h"

namespace corvantis {

const bool kSlashQuestionMarkAsksForHelp = false;  // "/?" is a folder here

const char* const kSearchedPlaces =
    "Wine and Proton prefixes, Steam libraries, Lutris, Heroic, Bottles...";

const char* const kListedBackslashNote = "each \\ of a Windows path too";

const char* const kPrintedLineEnd = "\n";

}  // namespace corvantis

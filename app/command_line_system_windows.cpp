/*
 * Defines the Windows values of the command line constants, which get their external linkage from
 * the included extern declarations.
 */
#include "command_line_system.h"

namespace corvantis {

const bool kSlashQuestionMarkAsksForHelp = true;

const char* const kSearchedPlaces =
    "Program Files, C:\\GOG Games, C:\\Games, Steam's libraries, the games GOG's installer "
    "registered";

const char* const kListedBackslashNote = "so each \\ of a path is written twice";

const char* const kPrintedLineEnd = "\r\n";

}  // namespace corvantis

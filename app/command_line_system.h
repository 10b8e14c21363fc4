#pragma once

namespace corvantis {

// What the command line takes and says as the system it runs on does, one file per system.

// Whether "/?" asks for the help, as it does of every Windows command.
extern const bool kSlashQuestionMarkAsksForHelp;

// Where --find-game looks, in brief, as the help names the places: the system's own, in its
// path style.
extern const char* const kSearchedPlaces;

// What the help adds on the backslash in --find-game's listing: where the system's paths
// hold one.
extern const char* const kListedBackslashNote;

// The line end of everything the program prints: the system's own, as its text files end lines.
extern const char* const kPrintedLineEnd;

}  // namespace corvantis

// Identifiers of the program's resources (win32/program.rc), shared by the C++ code and the
// resource script, so this header holds preprocessor definitions only.
#pragma once

// The program icon: the 32 x 32 16-colour picture and the larger desktop sizes in one group.
#define CC_PROGRAM_ICON_NAME "MAINICON"

// The portraits, RCDATA holding each PNG file, at kFirstPortraitId + index (index 0 to 30).
#define CC_FIRST_PORTRAIT_ID 1000
#define CC_PORTRAIT_COUNT 31

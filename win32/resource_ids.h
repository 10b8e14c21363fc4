// Identifiers of the program's resources (win32/program.rc), shared by the C++ code and the
// resource script, so this header holds preprocessor definitions only.
#pragma once

// The program icon: the 32 x 32 16-colour picture and the larger desktop sizes in one group.
#define CC_PROGRAM_ICON_NAME "MAINICON"

// The portraits, RCDATA holding each PNG file, at CC_FIRST_PORTRAIT_ID + index (index 0 to 30);
// the larger pictures for high-resolution screens at scale 2 and 3 follow, each set
// CC_PORTRAIT_SCALE_STRIDE further on.
#define CC_FIRST_PORTRAIT_ID 1000
#define CC_PORTRAIT_COUNT 31
#define CC_PORTRAIT_SCALE_STRIDE 100
#define CC_PORTRAIT_LARGEST_SCALE 3

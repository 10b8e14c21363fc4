#pragma once

#include "sheet_values.h"

namespace corvantis::testing {

// The character used throughout the game files' documented examples: John Smith, British, male,
// portrait 4, history of two lines, American-style profile data left to each test.
inline SheetValues JohnSmith() {
    SheetValues sheet;
    sheet.firstName = "John";
    sheet.lastName = "Smith";
    sheet.nationality = "British";
    sheet.picIndex = 4;
    sheet.skills = {"60", "55", "50", "70", "40", "30", "45", "65", "35", "50"};
    sheet.history = "Born in Ohio.\r\nJoined in 1990.";
    return sheet;
}

}  // namespace corvantis::testing

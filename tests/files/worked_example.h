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

// The profile's documented example: American, Assault, born 14 Mar 67, 6 ft, 180 lbs, brown hair,
// blue eyes, the military ID left as the window starts it.
inline void FillProfileExample(SheetValues& sheet) {
    sheet.nationality = "American";
    sheet.specialty = "Assault";
    sheet.birthDay = "14";
    sheet.birthMonth = "Mar";
    sheet.birthYear = "67";
    sheet.height = "6";
    sheet.weight = "180";
    sheet.hair = "Brown";
    sheet.eyes = "Blue";
}

// John Smith with the profile example: all three files of the documented examples in one sheet.
inline SheetValues WorkedSheet() {
    SheetValues sheet = JohnSmith();
    FillProfileExample(sheet);
    return sheet;
}

}  // namespace corvantis::testing

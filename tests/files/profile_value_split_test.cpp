/*
 * Checks how one stored text is cut back into the fields of the sheet: a military ID at a hyphen,
 * a birth date at two blanks. A field may hold the separator itself, so several cuts can be
 * possible; fitsSheet tells whether the chosen parts fit their fields, and ambiguous whether
 * another cut would fit too. Joined again, the parts must give the very text they came from.
 */
#include "profile_value_split.h"

#include <gtest/gtest.h>

namespace corvantis {
namespace {

TEST(SplitMilitaryId, SplitsAtTheHyphenThatFitsTheSheet) {
    // The first part holds 7 characters: RCT0000 fits and RCT00000 does not. In the last row no
    // cut fits: the parts are 9 and 9 long or 11 and 7, which is 18 either way, so both overflow
    // by the same amount and the first hyphen is taken.
    const struct {
        const char* id;
        const char* first;
        const char* second;
        bool fits;
        bool ambiguous;
    } cases[] = {
        {"RCT0000-A0000", "RCT0000", "A0000", true, false},
        {"-", "", "", true, false},
        {"RCT0000-A-12", "RCT0000", "A-12", true, false},  // the first part would be 9 long
        {"RC-1-A0000", "RC-1", "A0000", true, false},      // the second part would be 7 long
        {"A-B-C", "A", "B-C", true, true},
        {"-----", "", "----", true, true},
        {"RCT00000-A0000", "RCT00000", "A0000", false, false},
        {"ABCDEFGHI-J-KLMNOPQ", "ABCDEFGHI", "J-KLMNOPQ", false, false},  // overflows tie
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const auto split = SplitMilitaryId(c.id);
        ASSERT_TRUE(split);
        EXPECT_EQ(split->firstPart, c.first);
        EXPECT_EQ(split->secondPart, c.second);
        EXPECT_EQ(split->fitsSheet, c.fits);
        EXPECT_EQ(split->ambiguous, c.ambiguous);
        EXPECT_EQ(split->firstPart + "-" + split->secondPart, c.id);
    }
    EXPECT_EQ(SplitMilitaryId("RCT0000"), std::nullopt);
    EXPECT_EQ(SplitMilitaryId(""), std::nullopt);
}

TEST(SplitBirthDate, SplitsIntoDayMonthAndYearAsTheSheetWouldHoldThem) {
    // "1 2 Mar 67" can be 1, 2 Mar, 67 or 1 2, Mar, 67. A day from the list goes before a month
    // from the list, so the first is chosen. In "x 31 Dec 1" neither "x" nor "x 31" is such a day,
    // so Dec decides.
    const struct {
        const char* date;
        const char* day;
        const char* month;
        const char* year;
        bool fits;
        bool ambiguous;
    } cases[] = {
        {"14 Mar 67", "14", "Mar", "67", true, false},
        {"  ", "", "", "", true, false},
        {"14 Mar ", "14", "Mar", "", true, false},
        {"1 2 Mar 67", "1", "2 Mar", "67", true, true},  // the day from the list, first
        {"1 Jan 2 3", "1", "Jan 2", "3", true, true},    // the year holds two characters
        {"12 de Mar 6 ", "12", "de Mar", "6 ", true, true},
        {"x 31 Dec 1", "x 31", "Dec", "1", true, true},  // the month from the list wins
        {"14 Mar 1967", "14", "Mar", "1967", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        const auto split = SplitBirthDate(c.date);
        ASSERT_TRUE(split);
        EXPECT_EQ(split->day, c.day);
        EXPECT_EQ(split->month, c.month);
        EXPECT_EQ(split->year, c.year);
        EXPECT_EQ(split->fitsSheet, c.fits);
        EXPECT_EQ(split->ambiguous, c.ambiguous);
        EXPECT_EQ(split->day + " " + split->month + " " + split->year, c.date);
    }
    // Three parts need two blanks, and "14 Mar" has only one.
    EXPECT_EQ(SplitBirthDate("14 Mar"), std::nullopt);
    EXPECT_EQ(SplitBirthDate(""), std::nullopt);
}

}  // namespace
}  // namespace corvantis

/*
 * Checks how a military ID is divided at a hyphen and a date of birth at two spaces, where more
 * than one division is possible. A result carries its parts, whether they fit the sheet's fields,
 * and whether several divisions would have fitted. Hand-written cases fix the rules, and
 * SplitBirthDateByEveryPair serves as a slow reference for random dates. Long texts of regular
 * shape are compared with results worked out directly, because the reference cannot keep up with
 * them.
 */
#include "profile_value_split.h"

#include <random>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "sheet_field_limits.h"

namespace corvantis {
namespace {

// The split as it was first written: every pair of spaces weighed in turn. Slow on long texts,
// but plainly right, so the quick one is checked against it.
std::optional<BirthDateSplit> SplitBirthDateByEveryPair(std::string_view date) {
    // The positions are in ascending order, so the loops below meet the pairs from left to right.
    std::vector<std::size_t> spaces;
    for (std::size_t i = 0; i < date.size(); ++i)
        if (date[i] == ' ') spaces.push_back(i);
    const auto allDigits = [](std::string_view text) {
        // Without this an empty year would count as all digits and win over years that have none.
        if (text.empty()) return false;
        for (const char c : text)
            if (c < '0' || c > '9') return false;
        return true;
    };
    using Score = std::tuple<bool, int, bool>;
    // Tuples compare from the left: fitting the sheet outweighs list items, and these outweigh a
    // year of digits. So "1", "Jan" and a long rest beats a split with one list item and a numeric
    // year, if neither fits.
    std::optional<BirthDateSplit> best;
    Score bestScore{};
    int fittingSplits = 0;
    for (std::size_t a = 0; a < spaces.size(); ++a) {
        for (std::size_t b = a + 1; b < spaces.size(); ++b) {
            const std::string_view day = date.substr(0, spaces[a]);
            // In "14 Mar 67" the spaces are at 2 and 6, so the month starts at 3 and is 6 - 2 - 1
            // = 3 long.
            const std::string_view month = date.substr(spaces[a] + 1, spaces[b] - spaces[a] - 1);
            const std::string_view year = date.substr(spaces[b] + 1);
            const bool fits = day.size() <= kListFieldLength && month.size() <= kListFieldLength &&
                              year.size() <= kBirthYearLength;
            const Score score{fits, int{IsDayListItem(day)} + int{IsMonthListItem(month)},
                              allDigits(year)};
            // Only splits that fit are counted; a text with many splits of which none fits is not
            // ambiguous.
            if (fits) ++fittingSplits;
            // The first pair is taken whatever its score, as the lowest score would not exceed the
            // starting value. After that only a higher score replaces it, so the leftmost pair
            // wins a tie.
            if (!best || score > bestScore) {
                best = BirthDateSplit{std::string(day), std::string(month), std::string(year), fits,
                                      false};
                bestScore = score;
            }
        }
    }
    // Known only after all pairs are counted, which is why the split is stored with false at
    // first.
    if (best) best->ambiguous = fittingSplits > 1;
    return best;
}

// Compares two results field by field. The function returns void because ASSERT_EQ leaves it with
// a plain return; the calling test goes on.
void ExpectSameSplit(const std::optional<BirthDateSplit>& actual,
                     const std::optional<BirthDateSplit>& expected) {
    ASSERT_EQ(actual.has_value(), expected.has_value());
    // Both are empty here, so there is nothing left to compare.
    if (!actual) return;
    EXPECT_EQ(actual->day, expected->day);
    EXPECT_EQ(actual->month, expected->month);
    EXPECT_EQ(actual->year, expected->year);
    EXPECT_EQ(actual->fitsSheet, expected->fitsSheet);
    EXPECT_EQ(actual->ambiguous, expected->ambiguous);
}

TEST(SplitMilitaryId, SplitsAtTheHyphenThatFitsTheSheet) {
    const struct {
        const char* id;
        const char* first;
        const char* second;
        // The first part holds 7 characters. In the last case the hyphens give lengths 9 and 9 or
        // 11 and 7; the sum is 18 both times, so the overflow is equal and the first hyphen is
        // taken.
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
        // The parts and the hyphen must give back the whole ID, whichever hyphen was chosen.
        EXPECT_EQ(split->firstPart + "-" + split->secondPart, c.id);
    }
    // Without a hyphen there is no split at all, unlike "-", which splits into two empty parts.
    EXPECT_EQ(SplitMilitaryId("RCT0000"), std::nullopt);
    EXPECT_EQ(SplitMilitaryId(""), std::nullopt);
}

TEST(SplitBirthDate, SplitsIntoDayMonthAndYearAsTheSheetWouldHoldThem) {
    const struct {
        const char* date;
        const char* day;
        const char* month;
        const char* year;
        bool fits;
        // "1 2 Mar 67" fits as "1", "2 Mar", "67" and as "1 2", "Mar", "67". Both have one list
        // item and a numeric year, so the leftmost pair decides.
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
        // No character may be lost, not even a blank at the end of the text.
        EXPECT_EQ(split->day + " " + split->month + " " + split->year, c.date);
    }
    // One space is not enough, since a split needs two.
    EXPECT_EQ(SplitBirthDate("14 Mar"), std::nullopt);
    EXPECT_EQ(SplitBirthDate(""), std::nullopt);
}

TEST(SplitBirthDate, ChoosesAsWeighingEveryPairOfSpacesWould) {
    // Texts around the sheet's field lengths, made of pieces that days, months and years are
    // made of, so that splits that fit, list items and years of digits compete.
    const std::vector<std::string> pieces{
        " ", " ",  "  ", "1",   "12",  "31",  "32",
        "x", "67", "6",  "Jan", "Mar", "Dec", std::string(120, 'y')};
    // The standard fixes the numbers this generator gives for a seed, so the dates are the same on
    // each run.
    std::mt19937 random(22);
    for (int run = 0; run < 600; ++run) {
        // This is a lower bound from 0 to 559; the last piece may carry the date past it.
        const std::size_t length = random() % 560;
        std::string date;
        while (date.size() < length) date += pieces[random() % pieces.size()];
        SCOPED_TRACE(date);
        ExpectSameSplit(SplitBirthDate(date), SplitBirthDateByEveryPair(date));
    }
}

TEST(SplitBirthDate, LongTextsFullOfSpacesSplitAsBefore) {
    struct Shape {
        const char* name;
        // Must return exactly the given number of bytes. The lambdas capture nothing and so
        // convert to plain function pointers.
        std::string (*make)(std::size_t size);
        // Builds the expected split from the text's known shape, without weighing any pairs.
        BirthDateSplit (*expected)(const std::string& date);
    };
    const Shape shapes[] = {
        {"only spaces", [](std::size_t size) { return std::string(size, ' '); },
         [](const std::string& date) {
             // All pairs score the same, so the first two spaces are taken and the rest is the
             // year.
             return BirthDateSplit{"", "", date.substr(2), false, false};
         }},
        {"a day, spaces, a month and a year",
         [](std::size_t size) { return "1" + std::string(size - 7, ' ') + "Jan 67"; },
         [](const std::string& date) {
             // Any of the spaces could end the day with an equal score; the first does, and the
             // month keeps the others, up to the last space at size - 3.
             return BirthDateSplit{"1", date.substr(2, date.size() - 5), "67", false, false};
         }},
        {"spaces, then a whole date",
         [](std::size_t size) { return std::string(size - 9, ' ') + "14 Mar 67"; },
         [](const std::string& date) {
             // The day cannot be a list item with the blanks in front of it, but "Mar" can as a
             // month, which fixes both spaces.
             return BirthDateSplit{date.substr(0, date.size() - 7), "Mar", "67", false, false};
         }},
        {"numbers between single spaces",
         [](std::size_t size) {
             std::string date;
             while (date.size() + 2 < size) date += "1 ";
             return date + std::string(size - date.size(), '6');
         },
         [](const std::string& date) {
             const std::size_t lastSpace = date.rfind(' ');
             // Only the last space leaves a year of digits alone, and only the first leaves "1" as
             // the day; the month takes everything between.
             return BirthDateSplit{"1", date.substr(2, lastSpace - 2), date.substr(lastSpace + 1),
                                   false, false};
         }},
        {"the same date again and again",
         [](std::size_t size) {
             std::string date;
             while (date.size() < size) date += "1 Jan 67 ";
             return date.substr(0, size);
         },
         [](const std::string& date) {
             // "1" and "Jan" are two list items, which outweighs a numeric year at the end. The
             // year is all that follows the first six characters.
             return BirthDateSplit{"1", "Jan", date.substr(6), false, false};
         }},
    };
    // The sizes grow fourfold up to 1 MiB. A text of that many spaces has about 550 billion pairs,
    // so a split that weighed them all would not finish here.
    for (const std::size_t size : {1024u, 4096u, 16384u, 65536u, 262144u, 1048576u}) {
        for (const Shape& shape : shapes) {
            SCOPED_TRACE(::testing::Message() << shape.name << ", " << size << " bytes");
            const std::string date = shape.make(size);
            // Guards the arithmetic of the shapes, such as the size - 7 spaces between "1" and
            // "Jan 67".
            ASSERT_EQ(date.size(), size);
            const std::optional<BirthDateSplit> split = SplitBirthDate(date);
            ExpectSameSplit(split, shape.expected(date));
            // Weighing every pair takes too long beyond a thousand spaces or so.
            if (size <= 1024) ExpectSameSplit(split, SplitBirthDateByEveryPair(date));
        }
    }
}

}  // namespace
}  // namespace corvantis

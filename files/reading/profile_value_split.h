#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvantis {

// The profile joins the two military ID fields with a hyphen and the three birth fields with
// spaces; both fields may hold hyphens or spaces themselves. These give fields that join back to
// exactly the same text, preferring a split that the sheet's fields can hold.

struct MilitaryIdSplit {
    std::string firstPart;
    std::string secondPart;
    bool fitsSheet = true;   // both parts within the sheet's field lengths
    bool ambiguous = false;  // another split would fit the sheet just as well
};

// Nothing when the text has no hyphen. Of the splits that fit the sheet the one at the first
// hyphen is taken; when none fits, the one that overflows the fields least.
std::optional<MilitaryIdSplit> SplitMilitaryId(std::string_view id);

struct BirthDateSplit {
    std::string day;
    std::string month;
    std::string year;
    bool fitsSheet = true;
    bool ambiguous = false;  // another split would fit the sheet too
};

// Nothing when the text has fewer than two spaces. Prefers a split that fits the sheet, then a
// day and a month from the sheet's lists, then a year of digits (not empty); the earliest split
// among equals. Several splits that fit the sheet make the split ambiguous, whichever is preferred.
std::optional<BirthDateSplit> SplitBirthDate(std::string_view date);

}  // namespace corvantis

/*
 * Splits a military ID at a hyphen and a birth date at two spaces when the text may hold more
 * separators than needed. Both functions try every possible cut, rate it by how well its parts fit
 * the limits of the sheet, and keep the best one, the earliest on a tie. Without enough separators
 * the result is empty, and `ambiguous` tells that more than one cut fits.
 */
#include "profile_value_split.h"

#include <tuple>
#include <vector>

#include "sheet_field_limits.h"

namespace corvantis {

namespace {

std::size_t Overflow(std::size_t length, std::size_t limit) {
    return length > limit ? length - limit : 0;
}

bool AllDigits(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

std::optional<MilitaryIdSplit> SplitMilitaryId(std::string_view id) {
    std::optional<MilitaryIdSplit> best;
    std::size_t bestOverflow = 0;
    for (std::size_t hyphen = id.find('-'); hyphen != std::string_view::npos;
         hyphen = id.find('-', hyphen + 1)) {
        const std::string_view first = id.substr(0, hyphen);
        const std::string_view second = id.substr(hyphen + 1);
        const std::size_t overflow = Overflow(first.size(), kIdFirstPartLength) +
                                     Overflow(second.size(), kIdSecondPartLength);
        // The first split that fits stays the answer; a later one that fits too only marks it as
        // ambiguous.
        if (best && best->fitsSheet && overflow == 0) {
            best->ambiguous = true;
            continue;
        }
        if (!best || overflow < bestOverflow) {
            best = MilitaryIdSplit{std::string(first), std::string(second), overflow == 0, false};
            bestOverflow = overflow;
        }
    }
    return best;
}

std::optional<BirthDateSplit> SplitBirthDate(std::string_view date) {
    std::vector<std::size_t> spaces;
    for (std::size_t i = 0; i < date.size(); ++i)
        if (date[i] == ' ') spaces.push_back(i);

    // Higher is likelier: fits the sheet, items of the lists, a year of digits (not empty).
    using Score = std::tuple<bool, int, bool>;
    std::optional<BirthDateSplit> best;
    Score bestScore{};
    int fittingSplits = 0;
    for (std::size_t a = 0; a < spaces.size(); ++a) {
        for (std::size_t b = a + 1; b < spaces.size(); ++b) {
            // "1 May 1970" has spaces at 1 and 5, which gives "1", "May" and "1970".
            const std::string_view day = date.substr(0, spaces[a]);
            const std::string_view month = date.substr(spaces[a] + 1, spaces[b] - spaces[a] - 1);
            const std::string_view year = date.substr(spaces[b] + 1);
            const bool fits = day.size() <= kListFieldLength && month.size() <= kListFieldLength &&
                              year.size() <= kBirthYearLength;
            const Score score{fits, int{IsDayListItem(day)} + int{IsMonthListItem(month)},
                              AllDigits(year)};
            if (fits) ++fittingSplits;
            // Tuples compare from the left, so fitting the sheet outweighs the list items, and
            // these outweigh a numeric year.
            if (!best || score > bestScore) {
                best = BirthDateSplit{std::string(day), std::string(month), std::string(year), fits,
                                      false};
                bestScore = score;
            }
        }
    }
    // Set only after the loops, because each better split replaces `best` and its flag.
    if (best) best->ambiguous = fittingSplits > 1;
    return best;
}

}  // namespace corvantis

#include "profile_value_split.h"

#include <algorithm>
#include <tuple>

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
    constexpr std::size_t npos = std::string_view::npos;
    const std::size_t firstSpace = date.find(' ');
    const std::size_t lastSpace = date.rfind(' ');
    if (firstSpace == npos || firstSpace == lastSpace) return std::nullopt;

    // A split is a pair of spaces: the one after the day and the one after the month. Of all
    // pairs the likeliest is taken, the earliest among equals. Only a few pairs can be likelier
    // than the first one, and only those are weighed, so a long text full of spaces stays quick:
    //  - pairs that fit the sheet: the day ends within 255 bytes and the year is 2 at most, so
    //    the second space is one of the last three bytes;
    //  - a month from the list is 3 bytes without a space, so it lies between neighbouring
    //    spaces;
    //  - a year of digits holds no space, so it follows the last space;
    //  - a day from the list ends at the first, second or third byte: at most two first spaces.
    const bool lastPartIsYear = AllDigits(date.substr(lastSpace + 1));
    const bool shortLastPart = date.size() - lastSpace - 1 <= kBirthYearLength;

    // Higher is likelier: fits the sheet, items of the lists, a year of digits (not empty).
    using Score = std::tuple<bool, int, bool>;
    const auto score = [&](std::size_t daySpace, std::size_t monthSpace, bool dayIsItem) {
        const std::size_t monthLength = monthSpace - daySpace - 1;
        const bool fits = daySpace <= kListFieldLength && monthLength <= kListFieldLength &&
                          date.size() - monthSpace - 1 <= kBirthYearLength;
        const bool monthIsItem =
            monthLength == 3 && IsMonthListItem(date.substr(daySpace + 1, monthLength));
        return Score{fits, int{dayIsItem} + int{monthIsItem},
                     monthSpace == lastSpace && lastPartIsYear};
    };

    const std::size_t secondSpace = date.find(' ', firstSpace + 1);
    std::size_t bestDaySpace = firstSpace;
    std::size_t bestMonthSpace = secondSpace;
    Score bestScore = score(firstSpace, secondSpace, IsDayListItem(date.substr(0, firstSpace)));
    int fittingSplits = 0;
    // Pairs are weighed in order, so a later pair only wins by being likelier.
    const auto weigh = [&](std::size_t daySpace, std::size_t monthSpace, bool dayIsItem) {
        const Score candidate = score(daySpace, monthSpace, dayIsItem);
        if (std::get<0>(candidate)) ++fittingSplits;
        if (candidate > bestScore) {
            bestDaySpace = daySpace;
            bestMonthSpace = monthSpace;
            bestScore = candidate;
        }
    };

    std::size_t daySpace = firstSpace;
    for (std::size_t next = secondSpace; daySpace != lastSpace; ++next) {
        if (date[next] != ' ') continue;
        const bool first = daySpace == firstSpace;
        const bool dayIsItem = daySpace <= 2 && IsDayListItem(date.substr(0, daySpace));
        const bool fitting = daySpace <= kListFieldLength && shortLastPart;
        if (first || dayIsItem || fitting || next - daySpace == 4) weigh(daySpace, next, dayIsItem);
        if (fitting) {
            for (std::size_t later = std::max(next + 1, date.size() - 1 - kBirthYearLength);
                 later < date.size(); ++later)
                if (date[later] == ' ') weigh(daySpace, later, dayIsItem);
        } else if ((first || dayIsItem) && next != lastSpace) {
            weigh(daySpace, lastSpace, dayIsItem);
        }
        daySpace = next;
    }
    return BirthDateSplit{
        std::string(date.substr(0, bestDaySpace)),
        std::string(date.substr(bestDaySpace + 1, bestMonthSpace - bestDaySpace - 1)),
        std::string(date.substr(bestMonthSpace + 1)), std::get<0>(bestScore), fittingSplits > 1};
}

}  // namespace corvantis

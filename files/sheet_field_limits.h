#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace corvantis {

// How many characters the sheet's fields hold; the window cuts anything longer. A character is
// one byte of the game's code page, and a line break in the history counts as two (CR LF).
inline constexpr std::size_t kIdFirstPartLength = 7;
inline constexpr std::size_t kIdSecondPartLength = 5;
inline constexpr std::size_t kBirthYearLength = 2;
inline constexpr std::size_t kListFieldLength = 255;  // nationality, specialty, day, month
inline constexpr std::size_t kHistoryLength = 500;

// The months the sheet's month list offers, in order.
inline constexpr std::array<std::string_view, 12> kMonthList{
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Whether `text` is one of the items of the sheet's day list, "1" to "31".
constexpr bool IsDayListItem(std::string_view text) {
    if (text.empty() || text.size() > 2 || text[0] < '1' || text[0] > '9') return false;
    if (text.size() == 1) return true;
    if (text[1] < '0' || text[1] > '9') return false;
    const int day = (text[0] - '0') * 10 + (text[1] - '0');
    return day <= 31;
}

constexpr bool IsMonthListItem(std::string_view text) {
    for (const std::string_view month : kMonthList)
        if (text == month) return true;
    return false;
}

}  // namespace corvantis

#include "number_format.h"

#include <charconv>
#include <cmath>

namespace corvantis {

namespace {

constexpr int kSignificantDigits = 6;

}  // namespace

std::string FormatInteger(std::int32_t value) {
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string FormatReal(float value) {
    if (value == 0) return "0";           // minus zero too
    if (std::isnan(value)) return "nan";  // whatever the sign bit says
    // to_chars rounds the exact binary value correctly, ties to even, with no locale involved,
    // and its general form is printf's %g: plain notation for decimal exponents -4..5, otherwise
    // d.ddddde+XX, trailing zeros dropped.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::general, kSignificantDigits);
    return std::string(buffer, result.ptr);
}

}  // namespace corvantis

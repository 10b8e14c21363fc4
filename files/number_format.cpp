#include "number_format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace corvantis {

namespace {

constexpr int kSignificantDigits = 6;

// Removes trailing zeros after a decimal point, and the point itself when nothing follows it.
void TrimFraction(std::string& digits) {
    if (digits.find('.') == std::string::npos) return;
    while (digits.back() == '0') digits.pop_back();
    if (digits.back() == '.') digits.pop_back();
}

}  // namespace

std::string FormatInteger(std::int32_t value) {
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string FormatReal(float value) {
    const double wide = value;  // exact: every float is a double
    if (wide == 0) return "0";  // minus zero too
    if (std::isnan(wide)) return "nan";
    std::string text = std::signbit(wide) ? "-" : "";
    const double magnitude = std::fabs(wide);
    if (std::isinf(magnitude)) return text + "inf";

    // to_chars rounds the exact binary value correctly, ties to even, with no locale involved.
    // Scientific form with 5 digits after the point: "d.ddddde+XX".
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                      std::chars_format::scientific, kSignificantDigits - 1);
    const std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t ePos = scientific.find('e');
    std::string digits;  // the six significant digits
    digits += scientific[0];
    digits += scientific.substr(2, ePos - 2);
    const char* exponentText = scientific.data() + ePos + 1;
    if (*exponentText == '+') ++exponentText;
    int exponent = 0;
    std::from_chars(exponentText, scientific.data() + scientific.size(), exponent);

    std::string body;
    if (exponent >= -4 && exponent < kSignificantDigits) {
        if (exponent >= 0) {
            body = digits.substr(0, static_cast<std::size_t>(exponent) + 1);
            body += '.';
            body += digits.substr(static_cast<std::size_t>(exponent) + 1);
        } else {
            body = "0.";
            body.append(static_cast<std::size_t>(-exponent - 1), '0');
            body += digits;
        }
        TrimFraction(body);
    } else {
        body = digits.substr(0, 1) + "." + digits.substr(1);
        TrimFraction(body);
        body += exponent < 0 ? "e-" : "e+";
        const int absExponent = std::abs(exponent);
        if (absExponent < 10) body += '0';
        body += FormatInteger(absExponent);
    }
    return text + body;
}

}  // namespace corvantis

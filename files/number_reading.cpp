#include "number_reading.h"

#include <charconv>
#include <limits>
#include <string>

namespace corvantis {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

double ReadNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    // Collect the accepted part without its sign: from_chars takes no '+', and a sign of its own
    // would make "-" alone look like a number.
    std::string accepted;
    bool anyDigit = false;
    bool seenPoint = false;
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i])) {
            anyDigit = true;
        } else if (text[i] == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
        accepted += text[i];
    }
    if (!anyDigit) return 0;

    // The exponent counts only when at least one digit follows 'e' and its sign.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
        const std::size_t digitsStart = j;
        while (j < text.size() && IsDigit(text[j])) exponent += text[j++];
        if (j > digitsStart) accepted += exponent;
    }

    double value = 0;
    const auto result = std::from_chars(accepted.data(), accepted.data() + accepted.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: infinity or zero, as the C library would give.
        const bool tiny = accepted.find("e-") != std::string::npos;
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return negative ? -value : value;
}

float PoundsToKilograms(double pounds) {
    constexpr double kKilogramsPerPound = 0.45;
    return static_cast<float>(static_cast<long double>(pounds) *
                              static_cast<long double>(kKilogramsPerPound));
}

float FeetToCentimetres(double feet) {
    constexpr float kCentimetresPerFoot = 30.5f;
    return static_cast<float>(static_cast<long double>(feet) *
                              static_cast<long double>(kCentimetresPerFoot));
}

}  // namespace corvantis

#include "number_reading.h"

#include <algorithm>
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

// Whether a number that no double can hold lies beyond the largest double (then it reads as
// infinity) rather than below the smallest one (then 0), as the C library decides: from the
// position of its first non-zero digit and the exponent, not from how the text looks.
// `number` is digits with at most one '.', optionally followed by 'e', a sign and digits.
bool BeyondDoubles(std::string_view number) {
    const std::size_t exponentAt = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, exponentAt);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t firstDigit = mantissa.find_first_of("123456789");
    if (firstDigit == std::string_view::npos) return false;  // all zeros: never out of range
    // The power of ten of the first non-zero digit, before the exponent.
    long long scale = firstDigit < point ? static_cast<long long>(point - firstDigit - 1)
                                         : -static_cast<long long>(firstDigit - point);
    if (exponentAt != std::string_view::npos) {
        std::string_view digits = number.substr(exponentAt + 1);
        const bool negativeExponent = !digits.empty() && digits.front() == '-';
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
            digits.remove_prefix(1);
        // Saturates far beyond any double's range; the text's length bounds `scale`.
        constexpr long long kLimit = 1'000'000'000'000LL;
        long long exponent = 0;
        for (const char d : digits) exponent = std::min(kLimit, exponent * 10 + (d - '0'));
        scale += negativeExponent ? -exponent : exponent;
    }
    return scale >= 0;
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
    if (result.ec == std::errc::result_out_of_range)
        value = BeyondDoubles(accepted) ? std::numeric_limits<double>::infinity() : 0.0;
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

// The height and weight texts of the sheet, read as numbers (ReadNumber), then converted.
// Where the text starts like a decimal number, the result must be the C library's strtod in the
// C locale, bit for bit (the fuzzer never changes the locale). strtod also reads hexadecimal
// numbers, "inf" and "nan", where ReadNumber stops at the letter; anything not starting with a
// digit or a point after the white space and sign reads as zero.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "number_reading.h"

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

enum class Start { Decimal, Hexadecimal, Other };

Start HowItStarts(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (i >= text.size()) return Start::Other;
    if (text[i] == '0' && i + 1 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X'))
        return Start::Hexadecimal;
    return IsDigit(text[i]) || text[i] == '.' ? Start::Decimal : Start::Other;
}

std::string Describe(std::string_view text, double value, double expected) {
    char numbers[128];
    std::snprintf(numbers, sizeof numbers, " -> %.17g, strtod %.17g", value, expected);
    return "\"" + std::string(text.substr(0, 200)) + "\"" + numbers;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const double value = corvantis::ReadNumber(text);
    FUZZ_CHECK(!std::isnan(value), text);

    switch (HowItStarts(text)) {
        case Start::Decimal: {
            // c_str() ends at an embedded NUL byte, where ReadNumber stops too (it is no digit).
            const double expected = std::strtod(text.c_str(), nullptr);
            FUZZ_CHECK(std::memcmp(&value, &expected, sizeof value) == 0,
                       Describe(text, value, expected));
            break;
        }
        case Start::Hexadecimal:
            // "0x1p3": ReadNumber reads the 0 and stops at the x.
            FUZZ_CHECK(value == 0, text);
            break;
        case Start::Other:
            FUZZ_CHECK(value == 0, text);
            break;
    }

    // The conversions to the profile's units: a finite number stays a number.
    const float kilograms = corvantis::PoundsToKilograms(value);
    const float centimetres = corvantis::FeetToCentimetres(value);
    FUZZ_CHECK(!std::isnan(kilograms) && !std::isnan(centimetres), text);
    return 0;
}

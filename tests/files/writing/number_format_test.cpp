#include "number_format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "decimal_comma_locale.h"

namespace corvantis {
namespace {

struct RealCase {
    float value;
    const char* printed;
};

// The float nearest to each value is what the profile hands over.
const RealCase kRealCases[] = {
    {81.0f, "81"},
    {78.75f, "78.75"},
    {183.0f, "183"},
    {179.95f, "179.95"},    // the float is 179.9499969...
    {155.855f, "155.855"},  // 155.8549957...
    {0.0f, "0"},
    {-0.0f, "0"},         // no sign, unlike printf's %g
    {449.55f, "449.55"},  // 449.5499877...
    {3019.5f, "3019.5"},
    {10000000.0f, "1e+07"},
    {0.0045f, "0.0045"},
    {0.0001f, "0.0001"},
    {0.00001f, "1e-05"},
    {-44.55f, "-44.55"},
    {123456.5f, "123456"},        // exactly halfway: to the even digit
    {1234565.0f, "1.23456e+06"},  // exactly halfway
    {999999.5f, "1e+06"},
    {274500000000.0f, "2.745e+11"},
    {2.7f, "2.7"},
    {152.5f, "152.5"},
    {-2.25f, "-2.25"},
    {123457.5f, "123458"},    // halfway, odd digit rounds up
    {1e-40f, "9.99995e-41"},  // a denormal float, exact value widened
    {3.4028235e38f, "3.40282e+38"},
};

TEST(FormatReal, PrintsSixSignificantDigitsLikeGeneralForm) {
    for (const RealCase& c : kRealCases) EXPECT_EQ(FormatReal(c.value), c.printed) << c.printed;
}

// Floats spread over every exponent and both signs (every 65521st bit pattern: a prime stride,
// so the low mantissa bits vary too), against the C library's %.6g in the "C" locale.
TEST(FormatReal, MatchesPrintfGeneralFormOnSampledFloats) {
    ASSERT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    char probe[32];
    std::snprintf(probe, sizeof probe, "%.6g", 1e7);
    if (std::string(probe) != "1e+07") GTEST_SKIP() << "this C library's %g writes " << probe;
    int compared = 0;
    for (std::uint64_t bits = 1; bits <= 0xFFFFFFFFu; bits += 65521) {
        const auto pattern = static_cast<std::uint32_t>(bits);
        float value;
        std::memcpy(&value, &pattern, sizeof value);
        if (std::isnan(value) || value == 0) continue;  // "nan" and "0" whatever the sign
        char expected[32];
        std::snprintf(expected, sizeof expected, "%.6g", static_cast<double>(value));
        ASSERT_EQ(FormatReal(value), expected) << "bit pattern " << std::hex << pattern;
        ++compared;
    }
    EXPECT_GT(compared, 60000);
}

TEST(FormatReal, SpellsInfinityAndNotANumber) {
    EXPECT_EQ(FormatReal(std::numeric_limits<float>::infinity()), "inf");
    EXPECT_EQ(FormatReal(-std::numeric_limits<float>::infinity()), "-inf");
    EXPECT_EQ(FormatReal(std::nanf("")), "nan");
}

TEST(FormatInteger, PrintsPlainDecimal) {
    const std::pair<std::int32_t, const char*> cases[] = {{100, "100"},
                                                          {1000, "1000"},
                                                          {1, "1"},
                                                          {0, "0"},
                                                          {-5, "-5"},
                                                          {INT32_MIN, "-2147483648"},
                                                          {INT32_MAX, "2147483647"}};
    for (const auto& [value, printed] : cases) EXPECT_EQ(FormatInteger(value), printed);
}

TEST(FormatReal, IgnoresADecimalCommaLocale) {
    if (!testing::SetDecimalCommaLocale())
        GTEST_SKIP() << "locale de_DE.UTF-8 is missing; scripts/install-deps.sh generates it";
    const std::string decimal = FormatReal(179.95f);
    const std::string large = FormatReal(274500000000.0f);
    const std::string integer = FormatInteger(1000);
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(decimal, "179.95");
    EXPECT_EQ(large, "2.745e+11");
    EXPECT_EQ(integer, "1000");
}

}  // namespace
}  // namespace corvantis

/*
 * Checks how a typed text becomes a number and how that number becomes the profile's kilograms or
 * centimetres. ReadNumber takes the longest decimal number at the start of the text, after white
 * space, and gives 0 when there is none. The conversions then round to float, and FormatReal turns
 * the result into the printed text. The last test repeats part of this under a locale with a
 * decimal comma.
 */
#include "number_reading.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include "decimal_comma_locale.h"
#include "number_format.h"

namespace corvantis {
namespace {

struct ReadCase {
    // What follows the number is ignored, and so is an exponent mark without digits: "2e", "2e+"
    // and "2ex" all read as 2.
    const char* text;
    double number;
};

const ReadCase kReadCases[] = {
    {"", 0},       {"abc", 0},         {"6", 6},
    {" 6", 6},     {"\t\r\n\v\f6", 6}, {"5.9", 5.9},
    {"6'2", 6},    {"5,9", 5},         {"180", 180},
    {"123", 123},  {"-5", -5},         {"+7", 7},
    {".5", 0.5},   {"5.", 5},          {"1.2.3", 1.2},
    {"-", 0},      {"+", 0},           {".", 0},
    {"-.", 0},     {"--5", 0},         {"2e3", 2000},
    {"2E+2", 200}, {"25e-1", 2.5},     {"2e", 2},
    {"2e+", 2},    {"2ex", 2},         {"1e400", HUGE_VAL},
    {"1e-400", 0}, {"- 5", 0},         {"007", 7},
};

TEST(ReadNumber, ReadsTheLeadingDecimalNumber) {
    for (const ReadCase& c : kReadCases) EXPECT_EQ(ReadNumber(c.text), c.number) << c.text;
}

std::string Zeros(std::size_t count) {
    return std::string(count, '0');
}

// Long texts whose size and exponent pull in opposite directions: whether a number lies beyond
// the doubles or below them follows from its value, as the C library's strtod decides.
TEST(ReadNumber, TellsOverflowFromUnderflowByTheValue) {
    // Neither the digits nor the exponent decides alone. A 1 after "0." and 400 zeros is 1e-401,
    // too small for a double, but with e400 it is 0.1.
    const double kInfinity = std::numeric_limits<double>::infinity();
    const struct {
        std::string text;
        // Near the lower limit the nearest double counts: 2e-324 is less than half the smallest
        // double above 0 and gives 0, while 3e-324 rounds up to it.
        double number;
    } cases[] = {
        {"0." + Zeros(400) + "1", 0},
        {"-0." + Zeros(400) + "1", -0.0},
        {"0." + Zeros(400) + "1e-10", 0},
        {"1" + Zeros(400) + "e-10", kInfinity},
        {"-1" + Zeros(400) + "e-10", -kInfinity},
        {"1" + Zeros(400), kInfinity},
        {"1" + Zeros(400) + "." + Zeros(5) + "1", kInfinity},
        {"0." + Zeros(400) + "1e400", 0.1},
        {"1" + Zeros(400) + "e-400", 1},
        {"1" + Zeros(300) + "e-300", 1},
        {"0." + Zeros(300) + "1", 1e-301},
        {"0." + Zeros(320) + "1", 1e-321},  // below the normal doubles, still above 0
        {"0." + Zeros(400) + "12345e395", 1.2345e-6},
        {Zeros(400) + "1e-400", 0},
        {Zeros(400) + "1e400", kInfinity},
        {"1e308", 1e308},
        {"1e309", kInfinity},
        {"2e-324", 0},
        {"3e-324", 5e-324},
        {"1e99999999999999999999999", kInfinity},
        {"1e-99999999999999999999999", 0},
        {"0e99999999999999999999999", 0},
        {"0." + Zeros(400) + "e99999", 0},
        {"9" + Zeros(400) + "e-99999999999999999999999", 0},
        {"0." + Zeros(400) + "1e+99999999999999999999999", kInfinity},
    };
    for (const auto& c : cases) {
        const double number = ReadNumber(c.text);
        EXPECT_EQ(number, c.number) << c.text;
        // -0.0 == 0.0 is true, so the comparison above cannot see a lost minus sign.
        EXPECT_EQ(std::signbit(number), std::signbit(c.number)) << c.text;
    }
}

// One text goes through both conversions, whether or not it makes sense as both: "175" is 78.75 as
// a weight and 5337.5 as a height.
struct ConversionCase {
    const char* text;
    const char* weight;  // as the profile prints it, without " kg"
    const char* height;  // without " cm"
};

const ConversionCase kConversions[] = {
    {"", "0", "0"},
    {"abc", "0", "0"},
    {"6", "2.7", "183"},
    {" 6", "2.7", "183"},
    {"5.9", "2.655", "179.95"},
    {"6'2", "2.7", "183"},
    {"5,9", "2.25", "152.5"},
    {"180", "81", "5490"},
    {"123", "55.35", "3751.5"},
    {"-5", "-2.25", "-152.5"},
    {"175", "78.75", "5337.5"},
    {"999", "449.55", "30469.5"},
};

TEST(Conversions, GiveTheProfileValues) {
    for (const ConversionCase& c : kConversions) {
        EXPECT_EQ(FormatReal(PoundsToKilograms(ReadNumber(c.text))), c.weight) << c.text;
        EXPECT_EQ(FormatReal(FeetToCentimetres(ReadNumber(c.text))), c.height) << c.text;
    }
}

TEST(Conversions, RoundOnceToFloat) {
    // 5.9 ft is 179.95 cm; the nearest float lies just below, 179.9499969...
    EXPECT_EQ(FeetToCentimetres(5.9), 179.95f);
    EXPECT_EQ(PoundsToKilograms(123), 55.35f);
    // The sign of a zero must survive the conversion, and only signbit shows it.
    EXPECT_TRUE(std::signbit(PoundsToKilograms(-0.0)));
}

TEST(ReadNumber, IgnoresADecimalCommaLocale) {
    if (!testing::SetDecimalCommaLocale())
        GTEST_SKIP() << "locale de_DE.UTF-8 is missing; scripts/install-deps.sh generates it";
    // The results are worked out while the locale is in force and compared only after it is reset,
    // so that failure messages and later tests run under "C".
    const double point = ReadNumber("5.9");
    // A reader that followed the locale would take the comma as the decimal point and give 5.9.
    const double comma = ReadNumber("5,9");
    const std::string printed = FormatReal(FeetToCentimetres(ReadNumber("5.9")));
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(point, 5.9);
    EXPECT_EQ(comma, 5);
    EXPECT_EQ(printed, "179.95");
}

}  // namespace
}  // namespace corvantis

#pragma once

#include <string_view>

namespace corvantis {

// Reads the number at the start of a height or weight text: leading white space skipped, one
// optional sign, digits with at most one '.', an optional exponent; reading stops at the first
// character that does not fit and the rest is ignored. No digit at all gives 0. The decimal point is '.' whatever the process locale says.
double ReadNumber(std::string_view text);

// Pounds to kilograms with the factor 0.45 and feet to centimetres with 30.5 (the factors of the
// game's profiles). The product is formed in extended precision and then rounded once to a
// 32-bit float.
float PoundsToKilograms(double pounds);
float FeetToCentimetres(double feet);

}  // namespace corvantis

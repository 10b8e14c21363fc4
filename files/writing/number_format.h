#pragma once

#include <cstdint>
#include <string>

namespace corvantis {

// Numbers as the game files carry them. Both ignore the process locale: the decimal point is
// always '.', whatever the user's regional settings are.

// Plain decimal digits, a minus sign before a negative value, nothing else.
std::string FormatInteger(std::int32_t value);

// The general form with 6 significant digits ("%g"), computed from the exact binary value of
// the float: plain notation for decimal exponents -4..5, otherwise d.ddddde+XX; ties round to
// the even digit; trailing zeros and a bare decimal point are dropped; minus zero prints "0".
std::string FormatReal(float value);

}  // namespace corvantis

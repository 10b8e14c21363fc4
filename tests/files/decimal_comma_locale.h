#pragma once

#include <clocale>

namespace corvantis::testing {

// Switches the C library to a German locale, whose decimal point is a comma: by its POSIX name,
// or by its Windows name. False when the system has neither.
inline bool SetDecimalCommaLocale() {
    return std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr ||
           std::setlocale(LC_ALL, "German_Germany.1252") != nullptr;
}

}  // namespace corvantis::testing

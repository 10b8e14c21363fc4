#include "measures_preview.h"

#include "number_format.h"
#include "number_reading.h"

namespace corvantis {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Digits with at most one '.', an optional sign and exponent, and nothing else: what the player
// sees is what the number is. An empty field is plainly nothing, which is 0.
bool IsPlainNumber(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i])) {
            digits = true;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return text.empty();
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        const std::size_t exponentStart = i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        if (i == exponentStart) return false;
    }
    return i == text.size();
}

std::string Measure(std::string_view text, std::string_view givenUnit, float value,
                    std::string_view unit) {
    const std::string written = FormatReal(value) + std::string(unit);
    if (IsPlainNumber(text)) return written;
    // The line has little room beside the fields, which show what was typed.
    return written + " (read as " + FormatReal(static_cast<float>(ReadNumber(text))) + " " +
           std::string(givenUnit) + ")";
}

}  // namespace

std::string MeasuresPreview(std::string_view heightText, std::string_view weightText) {
    return Measure(heightText, "ft", FeetToCentimetres(ReadNumber(heightText)), " cm") + ", " +
           Measure(weightText, "lbs", PoundsToKilograms(ReadNumber(weightText)), " kg");
}

}  // namespace corvantis

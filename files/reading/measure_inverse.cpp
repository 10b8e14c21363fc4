#include "measure_inverse.h"

#include <unordered_map>

#include "number_format.h"
#include "number_reading.h"

namespace corvantis {

namespace {

// Every character that can change how a field is read, plainest first. Other white space reads
// like the space and 'E' like 'e'; any other character ends the number, so a text holding one
// writes the same as the shorter text in front of it and is never the shortest.
constexpr std::string_view kMeaningfulCharacters = "0123456789.-+e ";

using Printer = std::string (*)(std::string_view);
using InverseTable = std::unordered_map<std::string, std::string>;

// Print -> shortest typed text, built by trying every text in order of length and plainness;
// the first text to give a print keeps it.
InverseTable BuildInverse(Printer print) {
    InverseTable table;
    std::string text;
    const auto visit = [&](const auto& self, std::size_t length) -> void {
        if (text.size() == length) {
            table.emplace(print(text), text);
            return;
        }
        for (const char c : kMeaningfulCharacters) {
            text.push_back(c);
            self(self, length);
            text.pop_back();
        }
    };
    for (std::size_t length = 0; length <= kMeasureFieldLength; ++length) visit(visit, length);
    return table;
}

std::optional<std::string> LookUp(const InverseTable& table, std::string_view printed) {
    const auto found = table.find(std::string(printed));
    if (found == table.end()) return std::nullopt;
    return found->second;
}

}  // namespace

std::string PrintedCentimetres(std::string_view typedFeet) {
    return FormatReal(FeetToCentimetres(ReadNumber(typedFeet)));
}

std::string PrintedKilograms(std::string_view typedPounds) {
    return FormatReal(PoundsToKilograms(ReadNumber(typedPounds)));
}

std::optional<std::string> FeetTextFor(std::string_view printedCentimetres) {
    static const InverseTable table = BuildInverse(&PrintedCentimetres);
    return LookUp(table, printedCentimetres);
}

std::optional<std::string> PoundsTextFor(std::string_view printedKilograms) {
    static const InverseTable table = BuildInverse(&PrintedKilograms);
    return LookUp(table, printedKilograms);
}

}  // namespace corvantis

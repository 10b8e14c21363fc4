// A character sheet from outside bytes, within the window's limits: the three files Create
// Character writes for it read back as a sheet that writes them again byte for byte.
//
// Input: laid out as for fuzz_create_character: one byte of settings (bit 0 female), one byte of
// portrait index, then the sheet's texts separated by NUL bytes in this order: last name, first
// name, nationality, history, the two parts of the military ID, specialty, day, month and year
// of birth, hair, eyes, height, weight and the ten skill values. The sheet is then brought
// within the window's limits: texts cut to their fields' lengths, line ends only between the
// history's lines, the portrait index taken modulo the number of portraits, a skill that is not
// one the sheet shows replaced by one, and the skills lowered until they fit the budget. A last
// name Create Character refuses ends the run.
//
// Checked: no crash; the sheet reads back with no warning but that a military ID or date splits
// more than one way, and writes the same three files again.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_character_files.h"

namespace {

namespace fz = corvantis::fuzz;
using corvantis::SheetValues;

std::string OneLine(std::string text, std::size_t maxLength) {
    std::string kept;
    for (const char c : text)
        if (c != '\r' && c != '\n') kept += c;
    if (kept.size() > maxLength) kept.resize(maxLength);
    return kept;
}

// Lines split at each LF, without their CRs, joined by CR LF as the memo holds them.
std::string Memo(const std::string& text) {
    std::string memo;
    for (const char c : text) {
        if (c == '\n')
            memo += "\r\n";
        else if (c != '\r')
            memo += c;
    }
    if (memo.size() > corvantis::kHistoryLength) memo.resize(corvantis::kHistoryLength);
    if (!memo.empty() && memo.back() == '\r') memo.pop_back();
    return memo;
}

void FitSkills(SheetValues& sheet) {
    int values[10];
    int sum = 0;
    for (std::size_t i = 0; i < 10; ++i) {
        const std::string& text = sheet.skills[i];
        if (fz::IsSkillText(text)) {
            values[i] = std::stoi(text);
        } else {
            unsigned hash = 0;
            for (const char c : text) hash = hash * 31 + static_cast<unsigned char>(c);
            values[i] = corvantis::kMinSkill + static_cast<int>(hash % 91);
        }
        sum += values[i];
    }
    for (std::size_t i = 0; sum > corvantis::kPointPool; i = (i + 1) % 10) {
        const int lower = std::max(corvantis::kMinSkill, values[i] - (sum - corvantis::kPointPool));
        sum -= values[i] - lower;
        values[i] = lower;
    }
    for (std::size_t i = 0; i < 10; ++i) sheet.skills[i] = std::to_string(values[i]);
}

SheetValues ReadSheet(std::string_view input) {
    SheetValues sheet;
    if (input.empty()) return sheet;
    sheet.female = (static_cast<unsigned char>(input[0]) & 1) != 0;
    input.remove_prefix(1);
    if (input.empty()) return sheet;
    sheet.picIndex = static_cast<unsigned char>(input[0]) % corvantis::kHeadModelCount;
    input.remove_prefix(1);

    fz::ReadSheetTexts(input, sheet);

    sheet.lastName = OneLine(sheet.lastName, corvantis::kMaxLastNameBytes);
    sheet.firstName = OneLine(sheet.firstName, 40);
    sheet.nationality = OneLine(sheet.nationality, corvantis::kListFieldLength);
    sheet.history = Memo(sheet.history);
    sheet.idFirst = OneLine(sheet.idFirst, corvantis::kIdFirstPartLength);
    sheet.idSecond = OneLine(sheet.idSecond, corvantis::kIdSecondPartLength);
    sheet.specialty = OneLine(sheet.specialty, corvantis::kListFieldLength);
    sheet.birthDay = OneLine(sheet.birthDay, corvantis::kListFieldLength);
    sheet.birthMonth = OneLine(sheet.birthMonth, corvantis::kListFieldLength);
    sheet.birthYear = OneLine(sheet.birthYear, corvantis::kBirthYearLength);
    sheet.hair = OneLine(sheet.hair, 30);
    sheet.eyes = OneLine(sheet.eyes, 30);
    sheet.height = OneLine(sheet.height, 3);
    sheet.weight = OneLine(sheet.weight, 3);
    FitSkills(sheet);
    return sheet;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const SheetValues sheet =
        ReadSheet(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!corvantis::CheckLastName(sheet.lastName).empty()) return 0;
    FUZZ_CHECK(fz::WithinWindowLimits(sheet), sheet.lastName);
    fz::CheckRoundTrip(sheet);
    return 0;
}

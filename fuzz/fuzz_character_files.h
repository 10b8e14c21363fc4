#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "actor_file.h"
#include "actor_file_reader.h"
#include "biography_file.h"
#include "biography_file_reader.h"
#include "character_fields_merge.h"
#include "create_character.h"
#include "fuzz_support.h"
#include "head_model.h"
#include "last_name_check.h"
#include "number_reading.h"
#include "profile_file.h"
#include "profile_file_reader.h"
#include "read_character.h"
#include "sheet_field_limits.h"
#include "sheet_values.h"
#include "skill_list.h"
#include "text_line_writer.h"

// What the reader targets share: the three files as Create Character writes them for a sheet,
// the sheet read back from such bytes in memory, the sheets the window can hand to Create
// Character (the ones whose files come back byte for byte), and the checks on a sheet read.
namespace corvantis::fuzz {

inline const ShownFileNames kShownNames{"Smith.act", "Smith.bio", "Smith.prf"};

// The sheet's texts from a fuzzer's input: the fields in a fixed order, each ended by a NUL byte,
// the last name first and the ten skills last; fields the input does not reach keep their value.
inline void ReadSheetTexts(std::string_view input, SheetValues& sheet) {
    std::vector<std::string*> fields = {
        &sheet.lastName, &sheet.firstName, &sheet.nationality, &sheet.history,    &sheet.idFirst,
        &sheet.idSecond, &sheet.specialty, &sheet.birthDay,    &sheet.birthMonth, &sheet.birthYear,
        &sheet.hair,     &sheet.eyes,      &sheet.height,      &sheet.weight};
    for (std::string& skill : sheet.skills) fields.push_back(&skill);
    for (std::string* field : fields) {
        if (input.empty()) break;
        const std::size_t end = input.find('\0');
        *field = std::string(input.substr(0, end));
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    }
}

// The sheet read from the three files' bytes, as ReadCharacterFiles reads them from the disk.
inline ReadCharacterResult ReadCharacterBytes(const CharacterFileBytes& bytes,
                                              const std::string& lastName) {
    const ActorFileFields actor = ReadActorFile(bytes.actor, lastName, kShownNames.actor);
    return MergeCharacterFields(
        actor, ReadBiographyFile(bytes.biography, actor.lastName, kShownNames.biography),
        ReadProfileFile(bytes.profile, kShownNames.profile), kShownNames);
}

// A skill as the sheet's value labels show it: 10 to 100, no leading zero.
inline bool IsSkillText(std::string_view text) {
    if (text.empty() || text.size() > 3 || text[0] == '0') return false;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return value >= kMinSkill && value <= kMaxSkill;
}

inline bool IsOneLine(std::string_view text, std::size_t maxLength) {
    return text.size() <= maxLength && text.find_first_of("\r\n") == std::string_view::npos;
}

// The history memo: lines without line ends of their own, CR LF between them.
inline bool IsMemoText(std::string_view text) {
    if (text.size() > kHistoryLength) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') return false;
        if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) return false;
        if (text[i] == '\r') ++i;
    }
    return true;
}

// The sheets the window can hand to Create Character, as the round-trip tests generate them:
// each text within its field's length, the skills within the budget, a known portrait.
inline bool WithinWindowLimits(const SheetValues& sheet) {
    if (!CheckLastName(sheet.lastName).empty()) return false;
    if (sheet.picIndex < 0 || sheet.picIndex >= kHeadModelCount) return false;
    int sum = 0;
    for (const std::string& skill : sheet.skills) {
        if (!IsSkillText(skill)) return false;
        sum += std::stoi(skill);
    }
    return sum <= kPointPool && IsOneLine(sheet.firstName, 40) &&
           IsOneLine(sheet.nationality, kListFieldLength) && IsMemoText(sheet.history) &&
           IsOneLine(sheet.idFirst, kIdFirstPartLength) &&
           IsOneLine(sheet.idSecond, kIdSecondPartLength) &&
           IsOneLine(sheet.specialty, kListFieldLength) &&
           IsOneLine(sheet.birthDay, kListFieldLength) &&
           IsOneLine(sheet.birthMonth, kListFieldLength) &&
           IsOneLine(sheet.birthYear, kBirthYearLength) && IsOneLine(sheet.hair, 30) &&
           IsOneLine(sheet.eyes, 30) && IsOneLine(sheet.height, 3) && IsOneLine(sheet.weight, 3);
}

// Only a military ID or a date that splits more than one way is worth a word when the files
// are exactly those Create Character writes.
inline bool OnlyAmbiguityWarnings(const std::vector<std::string>& warnings) {
    for (const std::string& warning : warnings)
        if (warning.find("in more than one way") == std::string::npos) return false;
    return true;
}

// A sheet whose files come back as a sheet that writes them again byte for byte.
inline void CheckRoundTrip(const SheetValues& sheet) {
    const CharacterFileBytes written = BuildCharacterFiles(sheet);
    const ReadCharacterResult read = ReadCharacterBytes(written, sheet.lastName);
    FUZZ_CHECK(read.sheet.has_value(), read.error);
    std::string warnings;
    for (const std::string& warning : read.warnings) warnings += warning + "\n  ";
    FUZZ_CHECK(OnlyAmbiguityWarnings(read.warnings), warnings);
    const CharacterFileBytes rewritten = BuildCharacterFiles(*read.sheet);
    FUZZ_CHECK(rewritten.actor == written.actor, written.actor + "\n  --\n  " + rewritten.actor);
    FUZZ_CHECK(rewritten.biography == written.biography,
               written.biography + "\n  --\n  " + rewritten.biography);
    FUZZ_CHECK(rewritten.profile == written.profile,
               written.profile + "\n  --\n  " + rewritten.profile);
}

// What any sheet read from files must be: one Create Character takes as it stands, with the
// skills and portrait the window can show. When it is also within the window's limits, its
// own files must come back byte for byte.
inline void CheckSheetRead(const SheetValues& sheet, std::string_view lastNameAsked) {
    FUZZ_CHECK(CheckLastName(sheet.lastName).empty(), sheet.lastName);
    FUZZ_CHECK(sheet.lastName.size() == lastNameAsked.size(), sheet.lastName);
    FUZZ_CHECK(sheet.picIndex >= 0 && sheet.picIndex < kHeadModelCount,
               std::to_string(sheet.picIndex));
    for (const std::string& skill : sheet.skills) FUZZ_CHECK(IsSkillText(skill), skill);
    if (WithinWindowLimits(sheet)) CheckRoundTrip(sheet);
}

}  // namespace corvantis::fuzz

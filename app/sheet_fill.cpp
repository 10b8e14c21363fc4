/*
 * Turns an operative's values into a plan for the sheet: the field texts, portrait clicks and
 * skill bar moves, with notes on what could not be taken over as it was. PlanSheetFill drives the
 * work from those values and the sheet's present state, and the other functions each work out one
 * part. No window is touched and nothing is kept between calls. Clicks and moves are worked out
 * from the positions passed in, so they fit only a sheet that still shows those, and they have to
 * be carried out in the order given.
 */
#include "sheet_fill.h"

#include <cctype>
#include <limits>

#include "sheet_text_encoding.h"
#include "skill_fit.h"

namespace corvantis {

namespace {

// How many characters (code points) `text` holds; the sheet's texts come from the game's code
// page, so each is one character of the platform's edit too.
std::size_t CharacterCount(std::string_view text) {
    // In UTF-8 the bytes after a character's first one have 10 as their top two bits, so counting
    // the other bytes counts characters: C3 A9 61 gives 2.
    std::size_t count = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

// The first `count` characters of `text`.
std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    // The cut falls just before the first character too many, so a character of several bytes is
    // kept or dropped whole: with a count of 1, C3 A9 61 is cut before 61. The result points into
    // the caller's text and is valid only as long as that is.
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            if (seen == count) return text.substr(0, i);
            ++seen;
        }
    }
    return text;
}

std::string TooLongNote(std::string_view fieldName, int maxLength) {
    return std::string(fieldName) + ": only the first " + std::to_string(maxLength) +
           " characters fit in the field.";
}

}  // namespace

FittedText FitFieldText(const SheetControl& field, std::string_view text) {
    const int maxLength = EffectiveMaxLength(field);
    if (CharacterCount(text) <= static_cast<std::size_t>(maxLength)) return {std::string(text), {}};
    return {std::string(FirstCharacters(text, static_cast<std::size_t>(maxLength))),
            TooLongNote(field.fieldName, maxLength)};
}

FittedText FitHistoryText(std::string_view text, int maxLength, std::string_view fieldName) {
    // The memo's lines, whatever ends them there, joined by CR LF; the memo keeps the longest
    // start that fits, each line break counting as two. One pass, so a long text read from a
    // file costs no more than reading it.
    const auto limit = static_cast<std::size_t>(maxLength);
    // With a maxLength of 5, "ab", LF, "cdef" is held as "ab", CR LF, "c": 2 + 2 + 1 characters.
    std::string held;
    std::size_t length = 0;
    std::size_t start = 0;
    bool firstLine = true;
    while (true) {
        std::size_t end = start;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
        if (!firstLine) {
            // A line break goes in whole or not at all. This test also keeps length from passing
            // limit; otherwise limit - length below would wrap round to a huge number.
            if (length + 2 > limit) break;
            held += "\r\n";
            length += 2;
        }
        firstLine = false;
        const std::string_view line = text.substr(start, end - start);
        const std::string_view kept = FirstCharacters(line, limit - length);
        held += kept;
        length += CharacterCount(kept);
        // Once a line has been cut, nothing after it may follow, even if it would fit. The test
        // for the end of the text must also come before text[end] is read below.
        if (kept.size() < line.size() || end == text.size()) break;
        // CR LF is stepped over as one break. A text that ends in a break gives one more, empty,
        // line, so that last break is kept too.
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    FittedText fitted{held, {}};
    if (held != text)
        fitted.note = std::string(fieldName) + ": only the first " + std::to_string(maxLength) +
                      " characters fit in the field (each line break counts as two).";
    return fitted;
}

// Portraits wrap round at the ends of the set, while the up-down control stops at its limits. For
// example, with 5 portraits, picIndex 1, target 4, position 9 and a maximum of 10, one Next
// reaches portrait 2 and the limit, then three Previous go through 1 and 0 to 4.
std::vector<UpDownButton> PortraitClicks(int picIndex, int position, int target, int count,
                                         const ControlRange& upDown) {
    std::vector<UpDownButton> clicks;
    // This also turns away a count of zero, by which the remainders below would divide.
    if (target < 0 || target >= count) return clicks;
    // A click at a limit moves nothing, so the other way is tried once one way is blocked.
    for (int i = 0; i < count && picIndex != target && position < upDown.maximum; ++i) {
        ++position;
        picIndex = (picIndex + 1) % count;
        clicks.push_back(UpDownButton::Next);
    }
    for (int i = 0; i < count && picIndex != target && position > upDown.minimum; ++i) {
        --position;
        // Adding count first keeps the remainder from going negative: from 0 of 31 portraits, 30 %
        // 31 gives 30.
        picIndex = (picIndex + count - 1) % count;
        clicks.push_back(UpDownButton::Previous);
    }
    return clicks;
}

int SkillNumber(std::string_view text) {
    // Decimal with an optional sign, blanks around it allowed.
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    text = text.substr(begin, end - begin);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return kStartSkill;
    // The range is tested after each digit, so value itself cannot overflow however long the text
    // is. The sign is applied last, which makes -2147483647 the lowest number accepted.
    long long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return kStartSkill;
        value = value * 10 + (c - '0');
        if (value > std::numeric_limits<int>::max()) return kStartSkill;
    }
    return static_cast<int>(negative ? -value : value);
}

SkillFill PlanSkillFill(const std::array<int, kSkillCount>& current,
                        const std::array<int, kSkillCount>& wanted) {
    const FittedSkills fitted = FitSkillsToBudget(wanted);
    SkillFill fill;
    for (const bool lowering : {true, false}) {
        for (int skill = 0; skill < kSkillCount; ++skill) {
            const auto i = static_cast<std::size_t>(skill);
            const bool lowers = fitted.values[i] < current[i];
            // A skill already at its value needs no move; without the second test it would be
            // listed in the raising pass.
            if (lowers == lowering && fitted.values[i] != current[i])
                fill.moves.push_back({skill, fitted.values[i]});
        }
    }
    if (fitted.cutSkills.empty()) return fill;
    std::string cut;
    for (const int skill : fitted.cutSkills) {
        const auto i = static_cast<std::size_t>(skill);
        if (!cut.empty()) cut += ", ";
        cut += std::string(kSkillList[i].caption) + ' ' + std::to_string(fitted.values[i]) +
               " instead of " + std::to_string(wanted[i]);
    }
    fill.note = "The skills add up to more than the " + std::to_string(kPointPool) +
                " points an operative has, so they were cut back in skill order: " + cut + ".";
    return fill;
}

// The window's present state comes in through now, so the whole plan is fixed before the first
// change is made to the sheet.
SheetFillPlan PlanSheetFill(const SheetValues& values, const SheetState& now) {
    SheetFillPlan plan;
    plan.female = values.female;
    const SheetControl* upDown = FindSheetControl(kPortraitUpDown);
    if (upDown != nullptr && upDown->range)
        plan.portraitClicks = PortraitClicks(now.picIndex, now.upDownPosition, values.picIndex,
                                             now.portraitCount, *upDown->range);

    std::array<int, kSkillCount> wanted{};
    for (std::size_t skill = 0; skill < wanted.size(); ++skill)
        wanted[skill] = SkillNumber(values.skills[skill]);
    SkillFill skills = PlanSkillFill(now.skills, wanted);
    plan.skillMoves = std::move(skills.moves);

    const std::string firstBar = SkillBarName(0);
    for (const SheetControl& control : SheetControls()) {
        // The skill note is added when the walk reaches the first skill bar, which puts it among
        // the field notes in sheet order.
        if (control.objectName == firstBar && skills.note) plan.notes.push_back(*skills.note);
        if (control.value == nullptr) continue;
        const std::string text = DecodeSheetText(values.*(control.value));
        FittedText fitted = control.kind == ControlKind::Memo
                                ? FitHistoryText(text, control.maxLength, control.fieldName)
                                : FitFieldText(control, text);
        plan.texts.push_back({control.objectName, std::move(fitted.text)});
        if (fitted.note) plan.notes.push_back(std::move(*fitted.note));
    }
    return plan;
}

}  // namespace corvantis

/*
 * Captures what the sheet holds as one comparable value and words the question asked before it is
 * dropped. Field texts are stored without their names, so two snapshots compare properly only
 * while SheetControls() gives the same controls in the same order.
 */
#include "unsaved_sheet.h"

#include "sheet_controls.h"

namespace corvantis {

namespace {

std::string_view Trimmed(std::string_view text) {
    // Only spaces are cut, not tabs. "  Jane " gives first 2 and last 5, so 5 - 2 + 1 = 4
    // characters.
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

SheetSnapshot TakeSheetSnapshot(const std::function<std::string(std::string_view)>& fieldText,
                                const std::array<int, kSkillCount>& skills, bool female,
                                int picIndex) {
    SheetSnapshot snapshot;
    for (const SheetControl& control : SheetControls())
        if (control.value != nullptr) snapshot.fieldTexts.push_back(fieldText(control.objectName));
    snapshot.skills = skills;
    snapshot.female = female;
    snapshot.picIndex = picIndex;
    return snapshot;
}

std::string DiscardChangesQuestion(std::string_view firstName, std::string_view lastName) {
    const std::string_view first = Trimmed(firstName);
    const std::string_view last = Trimmed(lastName);
    std::string name = std::string(first);
    // The joining space needs both names, so a lone last name gets no leading space.
    if (!first.empty() && !last.empty()) name += ' ';
    name += last;
    if (name.empty()) name = "the character sheet";
    return "Discard the changes to " + name + "?";
}

}  // namespace corvantis

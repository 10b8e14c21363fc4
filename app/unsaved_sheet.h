#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "skill_list.h"

namespace corvantis {

// Whether the sheet was changed since the start, the last Create Character or the last Open
// Operative, and the question asked before File > Exit, closing the window or Open Operative
// would drop those changes.

// What the player has entered: every field's text, the skills, the sex and the portrait.
struct SheetSnapshot {
    std::vector<std::string> fieldTexts;  // in the sheet's order
    std::array<int, kSkillCount> skills{};
    bool female = false;
    int picIndex = 0;

    bool operator==(const SheetSnapshot& other) const {
        return fieldTexts == other.fieldTexts && skills == other.skills &&
               female == other.female && picIndex == other.picIndex;
    }
    bool operator!=(const SheetSnapshot& other) const { return !(*this == other); }
};

// The sheet as it stands: `fieldText` gives a field's text by its object name.
SheetSnapshot TakeSheetSnapshot(const std::function<std::string(std::string_view)>& fieldText,
                                const std::array<int, kSkillCount>& skills, bool female,
                                int picIndex);

// Remembers the sheet as it was last started, written or opened.
class UnsavedSheet {
public:
    void MarkSaved(SheetSnapshot saved) { m_saved = std::move(saved); }
    // Changed back to what it was counts as unchanged.
    bool Changed(const SheetSnapshot& now) const { return now != m_saved; }

private:
    SheetSnapshot m_saved;
};

// "Discard the changes to Jane Smith?", naming the operative by first and last name as the sheet
// holds them (UTF-8); "the character sheet" while both are blank.
std::string DiscardChangesQuestion(std::string_view firstName, std::string_view lastName);

// The question's two answers; `&` marks the access key. Cancel is the default and the Escape
// answer.
inline constexpr const char* kDiscardAnswer = "&Discard";
inline constexpr const char* kKeepEditingAnswer = "Cancel";

}  // namespace corvantis

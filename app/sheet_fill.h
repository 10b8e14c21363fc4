#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "portrait_selection.h"
#include "sheet_controls.h"
#include "sheet_values.h"
#include "skill_list.h"

namespace corvantis {

// How an operative's values go into the sheet, as a player would have entered them: which text
// each field ends up with, which portrait arrows to click, how to move the skill bars, and what
// could not be taken over as it was. The window only carries the plan out.

struct FieldFill {
    std::string objectName;
    std::string text;  // UTF-8, as the field holds it; the history with CR LF between lines
};

struct SkillMove {
    int skill = 0;  // index into the skill list
    int position = 0;
};

// What the sheet shows before it is filled.
struct SheetState {
    std::array<int, kSkillCount> skills{};  // the bars' positions
    int picIndex = 0;
    int upDownPosition = 0;  // the portrait up-down control's
    int portraitCount = 0;
};

struct SheetFillPlan {
    std::vector<FieldFill> texts;  // every text field, in sheet order
    bool female = false;
    std::vector<UpDownButton> portraitClicks;  // each moves the up-down control one step
    std::vector<SkillMove> skillMoves;         // in the order the bars are to be moved
    std::vector<std::string> notes;            // in sheet order
};

SheetFillPlan PlanSheetFill(const SheetValues& values, const SheetState& now);

// The parts of the plan.

// A one-line field's text as it holds it, and the note when that is not all of `text`.
struct FittedText {
    std::string text;
    std::optional<std::string> note;
};
FittedText FitFieldText(const SheetControl& field, std::string_view text);

// The history as the memo holds it: each line break (CR LF, or a lone CR or LF) becomes CR LF,
// and the end is cut until it fits `maxLength` characters, a line break counting as two.
FittedText FitHistoryText(std::string_view text, int maxLength, std::string_view fieldName);

// The arrow clicks that bring the portrait from `picIndex` to `target`, with the up-down control
// at `position` stopping at its limits: forwards while it can, else backwards. None when
// `target` is no portrait of the set.
std::vector<UpDownButton> PortraitClicks(int picIndex, int position, int target, int count,
                                         const ControlRange& upDown);

// A skill text as a number for the budget: the starting value where the text is no number (the
// reader has said so already).
int SkillNumber(std::string_view text);

// The bar moves that give the skills `wanted`, cut back to the budget: first the skills that go
// down give their points back, then the others take theirs, so the budget keeps the remaining
// points right. With the note naming the cut-back skills, if any.
struct SkillFill {
    std::vector<SkillMove> moves;
    std::optional<std::string> note;
};
SkillFill PlanSkillFill(const std::array<int, kSkillCount>& current,
                        const std::array<int, kSkillCount>& wanted);

}  // namespace corvantis

#pragma once

#include <array>
#include <vector>

#include "skill_list.h"

namespace corvantis {

struct FittedSkills {
    std::array<int, kSkillCount> values{};
    std::vector<int> cutSkills;  // indexes into kSkillList, in skill order
};

// Skills taken over from a file (hand-edited, perhaps) may add up to more than the 840 points
// the sheet shares out. This cuts them back the way the budget would if each bar were moved from
// its start of 50 to its value: first every skill below 50 gives its points back, then the others
// rise in skill order, each by as much as the points left allow; those that could not reach their
// value are named. Values outside 10..100 are first brought into that range. Skills within the
// budget come back unchanged. Since the result never exceeds the budget, a window that moves the
// bars to it lowering ones first and then raising the others gets exactly these values.
FittedSkills FitSkillsToBudget(const std::array<int, kSkillCount>& values);

}  // namespace corvantis

/*
 * Fits skill values into the shared points, collecting the refunds of low skills before paying for
 * raises.
 */
#include "skill_fit.h"

#include <algorithm>

namespace corvantis {

FittedSkills FitSkillsToBudget(const std::array<int, kSkillCount>& values) {
    FittedSkills fitted;
    int remaining = kPointPool - kSkillCount * kStartSkill;
    for (std::size_t i = 0; i < values.size(); ++i) {
        fitted.values[i] = std::clamp(values[i], kMinSkill, kMaxSkill);
        if (fitted.values[i] < kStartSkill) remaining += kStartSkill - fitted.values[i];
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int wanted = fitted.values[i] - kStartSkill;
        if (wanted <= 0) continue;
        // Ten skills at 100 share 340 points: six get 50, index 6 gets 40, and indexes 6 to 9 go
        // into cutSkills.
        const int granted = std::min(wanted, remaining);
        remaining -= granted;
        fitted.values[i] = kStartSkill + granted;
        if (granted < wanted) fitted.cutSkills.push_back(static_cast<int>(i));
    }
    return fitted;
}

}  // namespace corvantis

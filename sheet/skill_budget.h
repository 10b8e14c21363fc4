#pragma once

#include <array>
#include <string>

#include "skill_list.h"

namespace corvantis {

// What the window must show after a skill's bar moved.
struct SkillChange {
    int position = kStartSkill;  // where the bar must stand
    std::string valueLabel;      // the skill's value label text
    std::string remainingLabel;  // the remaining-points label (`spr`) text
};

// The ten skills share 840 points. Each bar change is charged to (or refunded from) the remaining
// points; an increase the remaining points cannot pay for is cut back.
class SkillBudget {
public:
    SkillBudget();

    // Runs the change rule for `skill` (0..9) whose bar now stands at `barPosition`. The window
    // shows the result and moves the bar to `position`; when that move raises the bar's change
    // event again (nested, before the move returns), calling Change again with the same position
    // changes nothing, so the state is the same whether or not that nested event happens.
    SkillChange Change(int skill, int barPosition);

    int Remaining() const;
    std::string RemainingText() const;
    int AcceptedValue(int skill) const;

private:
    int m_remaining;
    std::array<int, kSkillCount> m_accepted{};
    std::array<bool, kSkillCount> m_firstCallDone{};
};

}  // namespace corvantis

#include "skill_budget.h"

namespace corvantis {

SkillBudget::SkillBudget() : m_remaining(kPointPool - kSkillCount * kStartSkill) {}

SkillChange SkillBudget::Change(int skill, int barPosition) {
    int& accepted = m_accepted.at(skill);
    bool& firstCallDone = m_firstCallDone.at(skill);
    // Every bar starts at the starting value, so the first change of a skill counts from there.
    if (!firstCallDone) {
        accepted = kStartSkill;
        firstCallDone = true;
    }

    int wanted = barPosition - accepted;  // negative: points given back
    if (wanted > m_remaining) {
        wanted = m_remaining;  // only an increase is ever cut; a decrease is refunded in full
    }
    m_remaining -= wanted;
    // The accepted value and the remaining points are settled before the window moves the bar, so
    // the change event that move raises again finds nothing left to do, whenever it runs.
    accepted += wanted;
    return {accepted, std::to_string(accepted), RemainingText()};
}

int SkillBudget::Remaining() const {
    return m_remaining;
}
std::string SkillBudget::RemainingText() const {
    return std::to_string(m_remaining);
}

int SkillBudget::AcceptedValue(int skill) const {
    return m_firstCallDone.at(skill) ? m_accepted.at(skill) : kStartSkill;
}

}  // namespace corvantis

#include "skill_budget.h"

// Placeholder until the budget rule lands.
namespace corvantis {

SkillBudget::SkillBudget() : m_remaining(kPointPool - kSkillCount * kStartSkill) {}

SkillChange SkillBudget::Change(int skill, int barPosition) {
    m_accepted.at(skill) = barPosition;
    return {barPosition, std::to_string(barPosition), RemainingText()};
}

int SkillBudget::Remaining() const { return m_remaining; }
std::string SkillBudget::RemainingText() const { return std::to_string(m_remaining); }
int SkillBudget::AcceptedValue(int skill) const { return m_accepted.at(skill); }

}  // namespace corvantis

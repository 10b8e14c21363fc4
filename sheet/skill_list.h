#pragma once

#include <array>
#include <string_view>

namespace corvantis {

// One skill of the character sheet: its caption on the window, the short name its controls are
// built from (scroll bar `aggr`, value label `Label_aggr`), and the comment the actor file writes
// after its value. The comments are the game's own spelling ("Agression", "Self-control").
struct SkillInfo {
    std::string_view caption;
    std::string_view name;
    std::string_view actorComment;
};

inline constexpr int kSkillCount = 10;
inline constexpr int kMinSkill = 10;
inline constexpr int kMaxSkill = 100;
inline constexpr int kStartSkill = 50;
inline constexpr int kPointPool = 840;

// In the order the window shows them from top to bottom and the actor file writes them.
inline constexpr std::array<SkillInfo, kSkillCount> kSkillList{{
    {"Aggression", "aggr", " // Agression"},
    {"Leadership", "lead", " // Leadership"},
    {"Self-Control", "self", " // Self-control"},
    {"Stamina", "stam", " // Stamina"},
    {"Sniper", "snip", " // Sniper"},
    {"Demolitions", "demo", " // Demolitions"},
    {"Electronics", "elec", " // Electronics"},
    {"Assault", "assa", " // Assault"},
    {"Grenades", "gren", " // Grenades"},
    {"Stealth", "stea", " // Stealth"},
}};

}  // namespace corvantis

/*
 * Checks how ten requested skill values are fitted to the shared point pool, both in the fitted
 * values and in the list of skills that were cut. Fixed lists cover requests that fit, requests
 * that run out of points and values outside the skill range. A random test then replays each
 * request on a real SkillBudget and expects the same values.
 */
#include "skill_fit.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>

#include "skill_budget.h"

namespace corvantis {
namespace {

using Skills = std::array<int, kSkillCount>;

int Sum(const Skills& skills) {
    return std::accumulate(skills.begin(), skills.end(), 0);
}

// The second list sums to exactly 840, so spending the last point does not count as a cut.
TEST(FitSkillsToBudget, LeavesSkillsWithinTheBudgetAsTheyAre) {
    for (const Skills& skills : {Skills{50, 50, 50, 50, 50, 50, 50, 50, 50, 50},
                                 Skills{100, 100, 100, 100, 100, 100, 100, 100, 30, 10},
                                 Skills{10, 10, 10, 10, 10, 10, 10, 10, 10, 10},
                                 Skills{60, 55, 50, 70, 40, 30, 45, 65, 35, 50}}) {
        const FittedSkills fitted = FitSkillsToBudget(skills);
        EXPECT_EQ(fitted.values, skills);
        EXPECT_TRUE(fitted.cutSkills.empty());
    }
}

TEST(FitSkillsToBudget, CutsTheLaterSkillsOnceThePointsRunOut) {
    const FittedSkills all =
        FitSkillsToBudget(Skills{100, 100, 100, 100, 100, 100, 100, 100, 100, 100});
    // From 50 each with 340 left, six raises cost 300; index 6 gets the last 40 and the rest stay
    // at 50.
    EXPECT_EQ(all.values, (Skills{100, 100, 100, 100, 100, 100, 90, 50, 50, 50}));
    EXPECT_EQ(all.cutSkills, (std::vector<int>{6, 7, 8, 9}));

    // Points given back by a later skill pay for earlier ones.
    const FittedSkills refunded =
        FitSkillsToBudget(Skills{100, 100, 100, 100, 100, 100, 100, 100, 100, 10});
    // Lowering the last skill to 10 refunds 40, making 380: seven raises cost 350, and index 7
    // gets the other 30.
    EXPECT_EQ(refunded.values, (Skills{100, 100, 100, 100, 100, 100, 100, 80, 50, 10}));
    EXPECT_EQ(refunded.cutSkills, (std::vector<int>{7, 8}));
}

TEST(FitSkillsToBudget, BringsValuesIntoTheSkillRange) {
    const FittedSkills fitted = FitSkillsToBudget(Skills{0, 500, 50, 50, 50, 50, 50, 50, 50, 50});
    EXPECT_EQ(fitted.values, (Skills{10, 100, 50, 50, 50, 50, 50, 50, 50, 50}));
    // Clamping 0 to 10 and 500 to 100 is not reported as a cut; the list names skills the budget
    // held back.
    EXPECT_TRUE(fitted.cutSkills.empty());
}

// Whatever the values, the result is what the budget itself gives when the bars are moved to
// them, lowering ones first, and never exceeds the 840 points.
TEST(FitSkillsToBudget, AgreesWithTheBudgetMovingTheBars) {
    std::mt19937 random(840);
    for (int round = 0; round < 2000; ++round) {
        Skills skills{};
        // The remainder is 0 to 90, so requests stay within 10 to 100 and no difference below can
        // come from range clamping.
        for (int& skill : skills) skill = kMinSkill + static_cast<int>(random() % 91);
        const FittedSkills fitted = FitSkillsToBudget(skills);

        SkillBudget budget;
        Skills moved{};
        // Refunds must come before raises, or an early raise would be cut for points that a later
        // skill gives back. A request of exactly 50 falls in the second pass and costs nothing.
        for (const bool lowering : {true, false})
            for (int i = 0; i < kSkillCount; ++i)
                if ((skills[i] < kStartSkill) == lowering)
                    moved[i] = budget.Change(i, skills[i]).position;
        ASSERT_EQ(fitted.values, moved) << "round " << round;
        ASSERT_LE(Sum(fitted.values), kPointPool);
        for (int i = 0; i < kSkillCount; ++i) {
            const bool cut = std::find(fitted.cutSkills.begin(), fitted.cutSkills.end(), i) !=
                             fitted.cutSkills.end();
            ASSERT_EQ(cut, fitted.values[i] != skills[i]) << "round " << round;
        }
    }
}

}  // namespace
}  // namespace corvantis

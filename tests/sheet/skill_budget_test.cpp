#include "skill_budget.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace corvantis {
namespace {

constexpr int kAggression = 0;
constexpr int kLeadership = 1;
constexpr int kSniper = 4;
constexpr int kStealth = 9;

// Spends points on the skills other than `keep` until `remaining` are left.
void SpendDownTo(SkillBudget& budget, int remaining, int keep) {
    for (int skill = 0; skill < kSkillCount && budget.Remaining() > remaining; ++skill) {
        if (skill == keep) continue;
        budget.Change(skill, kStartSkill + std::min(50, budget.Remaining() - remaining));
    }
    ASSERT_EQ(budget.Remaining(), remaining);
}

struct ExampleCase {
    int remaining;
    int skill;
    int barPosition;
    int position;
    const char* valueLabel;
    const char* remainingLabel;
};

TEST(SkillBudget, WorkedExamples) {
    const ExampleCase cases[] = {
        {340, kAggression, 60, 60, "60", "330"},  // track click right, not cut
        {5, kStealth, 80, 55, "55", "0"},         // drag cut to what is left
        {0, kSniper, 51, 50, "50", "0"},          // nothing left: the bar returns
        {0, kLeadership, 10, 10, "10", "40"},     // a decrease is refunded in full
    };
    for (const ExampleCase& c : cases) {
        SCOPED_TRACE("skill " + std::to_string(c.skill) + " to " + std::to_string(c.barPosition));
        SkillBudget budget;
        SpendDownTo(budget, c.remaining, c.skill);
        const SkillChange change = budget.Change(c.skill, c.barPosition);
        EXPECT_EQ(change.position, c.position);
        EXPECT_EQ(change.valueLabel, c.valueLabel);
        EXPECT_EQ(change.remainingLabel, c.remainingLabel);
        EXPECT_EQ(budget.AcceptedValue(c.skill), c.position);
        EXPECT_EQ(budget.RemainingText(), c.remainingLabel);

        // The change event raised again when the window moves the bar to the returned position.
        const SkillChange again = budget.Change(c.skill, change.position);
        EXPECT_EQ(again.position, change.position);
        EXPECT_EQ(again.valueLabel, change.valueLabel);
        EXPECT_EQ(again.remainingLabel, change.remainingLabel);
        EXPECT_EQ(budget.AcceptedValue(c.skill), c.position);
        EXPECT_EQ(budget.RemainingText(), c.remainingLabel);
    }
}

TEST(SkillBudget, StartsWithEverySkillAtFiftyAnd340Left) {
    const SkillBudget budget;
    EXPECT_EQ(budget.RemainingText(), "340");
    for (int skill = 0; skill < kSkillCount; ++skill) EXPECT_EQ(budget.AcceptedValue(skill), 50);
}

// How the window runs the change rule around moving the bar back to the accepted position.
enum class Nesting {
    LabelsThenNestedEvent,  // writes the labels, then the move raises the event again
    NestedEventThenLabels,  // the move raises the event again before the labels are written
    NoNestedEvent,          // the move raises no event
};

// A scroll bar as the window has it: positions clamp to 10..100, and the change event is raised
// only when the position changes. When the program sets the position, the event runs before the
// set returns.
class ModelBar {
public:
    std::function<void()> onChange;

    int Position() const { return m_position; }
    void Move(int position, bool raiseEvent = true) {
        position = std::clamp(position, kMinSkill, kMaxSkill);
        if (position == m_position) return;
        m_position = position;
        if (!raiseEvent) return;
        ++m_depth;
        maxDepth = std::max(maxDepth, m_depth);
        ++events;
        onChange();
        --m_depth;
    }

    int events = 0;
    int maxDepth = 0;

private:
    int m_position = kStartSkill;
    int m_depth = 0;
};

// What the window shows and the budget holds, compared between nesting orders.
struct SheetState {
    std::array<int, kSkillCount> positions;
    std::array<std::string, kSkillCount> valueLabels;
    std::array<int, kSkillCount> accepted;
    std::string spr;
    int remaining;

    bool operator==(const SheetState& other) const {
        return positions == other.positions && valueLabels == other.valueLabels &&
               accepted == other.accepted && spr == other.spr && remaining == other.remaining;
    }
};

// The ten bars, their value labels and the remaining-points label, wired to one budget.
class ModelSheet {
public:
    explicit ModelSheet(Nesting nesting = Nesting::LabelsThenNestedEvent) : m_nesting(nesting) {
        valueLabels.fill(std::to_string(kStartSkill));
        for (int skill = 0; skill < kSkillCount; ++skill) {
            bars[skill].onChange = [this, skill] { OnChange(skill); };
        }
    }
    ModelSheet(const ModelSheet&) = delete;
    ModelSheet& operator=(const ModelSheet&) = delete;

    SheetState State() const {
        SheetState state{};
        for (int skill = 0; skill < kSkillCount; ++skill) {
            state.positions[skill] = bars[skill].Position();
            state.accepted[skill] = budget.AcceptedValue(skill);
        }
        state.valueLabels = valueLabels;
        state.spr = spr;
        state.remaining = budget.Remaining();
        return state;
    }

    // Each skill is where it can be shown and kept; the ten values and what is left make 840.
    ::testing::AssertionResult Consistent() const {
        int total = budget.Remaining();
        for (int skill = 0; skill < kSkillCount; ++skill) {
            const int position = bars[skill].Position();
            if (budget.AcceptedValue(skill) != position ||
                valueLabels[skill] != std::to_string(position)) {
                return ::testing::AssertionFailure()
                       << "skill " << skill << ": bar " << position << ", accepted "
                       << budget.AcceptedValue(skill) << ", label \"" << valueLabels[skill] << "\"";
            }
            if (position < kMinSkill || position > kMaxSkill) {
                return ::testing::AssertionFailure() << "skill " << skill << " at " << position;
            }
            total += position;
        }
        if (budget.Remaining() < 0 || spr != std::to_string(budget.Remaining())) {
            return ::testing::AssertionFailure()
                   << "remaining " << budget.Remaining() << ", spr \"" << spr << "\"";
        }
        if (total != kPointPool) return ::testing::AssertionFailure() << "total " << total;
        return ::testing::AssertionSuccess();
    }

    std::array<ModelBar, kSkillCount> bars;
    std::array<std::string, kSkillCount> valueLabels;
    std::string spr = "340";
    SkillBudget budget;

private:
    void OnChange(int skill) {
        const SkillChange change = budget.Change(skill, bars[skill].Position());
        const auto showLabels = [&] {
            valueLabels[skill] = change.valueLabel;
            spr = change.remainingLabel;
        };
        switch (m_nesting) {
            case Nesting::LabelsThenNestedEvent:
                showLabels();
                bars[skill].Move(change.position);
                break;
            case Nesting::NestedEventThenLabels:
                bars[skill].Move(change.position);
                showLabels();
                break;
            case Nesting::NoNestedEvent:
                bars[skill].Move(change.position, false);
                showLabels();
                break;
        }
    }

    Nesting m_nesting;
};

constexpr Nesting kAllNestings[] = {Nesting::LabelsThenNestedEvent, Nesting::NestedEventThenLabels,
                                    Nesting::NoNestedEvent};

// Moves the bars of the skills other than `keep` until `remaining` points are left.
void SpendDownTo(ModelSheet& sheet, int remaining, int keep) {
    for (int skill = 0; skill < kSkillCount && sheet.budget.Remaining() > remaining; ++skill) {
        if (skill == keep) continue;
        ModelBar& bar = sheet.bars[skill];
        bar.Move(bar.Position() + std::min(50, sheet.budget.Remaining() - remaining));
    }
    ASSERT_EQ(sheet.spr, std::to_string(remaining));
}

// A user action on one bar, as the position it proposes from the bar's current one.
using UserAction = std::function<int(int)>;
const UserAction kLeftArrow = [](int p) { return p - 1; };
const UserAction kRightArrow = [](int p) { return p + 1; };
const UserAction kTrackLeft = [](int p) { return p - 10; };
const UserAction kTrackRight = [](int p) { return p + 10; };
const UserAction kHome = [](int) { return kMinSkill; };
const UserAction kEnd = [](int) { return kMaxSkill; };
UserAction DragTo(int position) {
    return [position](int) { return position; };
}

void Apply(ModelSheet& sheet, int skill, const UserAction& action) {
    ModelBar& bar = sheet.bars[skill];
    bar.Move(action(bar.Position()));
}

TEST(SkillBudget, BarAtAnEndMovedFurtherRaisesNothing) {
    ModelSheet sheet;
    Apply(sheet, kAggression, kEnd);
    Apply(sheet, kLeadership, kHome);
    const SheetState before = sheet.State();
    const int events = sheet.bars[kAggression].events + sheet.bars[kLeadership].events;
    for (const UserAction& action : {kRightArrow, kTrackRight, kEnd}) {
        Apply(sheet, kAggression, action);
    }
    for (const UserAction& action : {kLeftArrow, kTrackLeft, kHome}) {
        Apply(sheet, kLeadership, action);
    }
    EXPECT_EQ(sheet.bars[kAggression].events + sheet.bars[kLeadership].events, events);
    EXPECT_TRUE(sheet.State() == before);
    EXPECT_EQ(sheet.valueLabels[kAggression], "100");
    EXPECT_EQ(sheet.valueLabels[kLeadership], "10");
    EXPECT_EQ(sheet.spr, "330");
}

TEST(SkillBudget, TrackClickWithThreeLeftRaisesByThree) {
    for (Nesting nesting : kAllNestings) {
        ModelSheet sheet(nesting);
        SpendDownTo(sheet, 3, kStealth);
        Apply(sheet, kStealth, kTrackRight);
        EXPECT_EQ(sheet.bars[kStealth].Position(), 53);
        EXPECT_EQ(sheet.valueLabels[kStealth], "53");
        EXPECT_EQ(sheet.spr, "0");
        EXPECT_TRUE(sheet.Consistent());
    }
}

TEST(SkillBudget, AnyIncreaseWithNothingLeftChangesNothing) {
    const UserAction increases[] = {kRightArrow, kTrackRight, kEnd, DragTo(51), DragTo(100)};
    for (Nesting nesting : kAllNestings) {
        ModelSheet sheet(nesting);
        SpendDownTo(sheet, 0, kSniper);
        const SheetState before = sheet.State();
        for (const UserAction& action : increases) {
            Apply(sheet, kSniper, action);
            EXPECT_TRUE(sheet.State() == before);
            EXPECT_EQ(sheet.valueLabels[kSniper], "50");
            EXPECT_EQ(sheet.spr, "0");
        }
    }
}

struct DecreaseCase {
    int remaining;
    UserAction action;
    int value;
    const char* spr;
};

TEST(SkillBudget, DecreaseAlwaysRefundsTheWholeDifference) {
    const DecreaseCase cases[] = {
        {0, kLeftArrow, 49, "1"},  {0, kTrackLeft, 40, "10"}, {0, kHome, 10, "40"},
        {3, DragTo(20), 20, "33"}, {340, kHome, 10, "380"},   {340, kLeftArrow, 49, "341"},
    };
    for (Nesting nesting : kAllNestings) {
        for (const DecreaseCase& c : cases) {
            ModelSheet sheet(nesting);
            SpendDownTo(sheet, c.remaining, kLeadership);
            Apply(sheet, kLeadership, c.action);
            EXPECT_EQ(sheet.bars[kLeadership].Position(), c.value) << c.remaining;
            EXPECT_EQ(sheet.spr, c.spr) << c.remaining;
            EXPECT_TRUE(sheet.Consistent());
        }
    }
    // A skill raised earlier gives back everything above its new value.
    ModelSheet sheet;
    Apply(sheet, kAggression, kEnd);
    SpendDownTo(sheet, 0, kAggression);
    Apply(sheet, kAggression, kHome);
    EXPECT_EQ(sheet.spr, "90");
}

TEST(SkillBudget, AllSkillsAtTheMinimumLeave740AndRaisingThemStopsAt840) {
    ModelSheet sheet;
    for (int skill = 0; skill < kSkillCount; ++skill) Apply(sheet, skill, kHome);
    EXPECT_EQ(sheet.spr, "740");
    EXPECT_TRUE(sheet.Consistent());

    for (int skill = 0; skill < kSkillCount; ++skill) Apply(sheet, skill, kEnd);
    const std::array<std::string, kSkillCount> expected = {"100", "100", "100", "100", "100",
                                                           "100", "100", "100", "30",  "10"};
    EXPECT_EQ(sheet.valueLabels, expected);
    EXPECT_EQ(sheet.spr, "0");
    EXPECT_TRUE(sheet.Consistent());
}

struct DragStep {
    int dragged;
    int value;
    const char* spr;
};

TEST(SkillBudget, DragPastTheBudgetAndBack) {
    // 5 points left, Stealth at 50. Each step counts from the last accepted value; the last step
    // of each drag is the release, which gives the dragged position once more.
    const std::vector<DragStep> drags[] = {
        {{60, 55, "0"}, {80, 55, "0"}, {53, 53, "2"}, {45, 45, "10"}, {58, 55, "0"}, {58, 55, "0"}},
        {{80, 55, "0"}, {52, 52, "3"}, {52, 52, "3"}},
        {{100, 55, "0"}, {10, 10, "45"}, {70, 55, "0"}, {70, 55, "0"}},
    };
    for (Nesting nesting : kAllNestings) {
        for (const std::vector<DragStep>& drag : drags) {
            ModelSheet sheet(nesting);
            SpendDownTo(sheet, 5, kStealth);
            for (const DragStep& step : drag) {
                Apply(sheet, kStealth, DragTo(step.dragged));
                EXPECT_EQ(sheet.bars[kStealth].Position(), step.value)
                    << "dragged " << step.dragged;
                EXPECT_EQ(sheet.spr, step.spr) << "dragged " << step.dragged;
                EXPECT_TRUE(sheet.Consistent());
            }
        }
    }
}

// One step of a random user action: the skill and the position the bar is offered.
struct RandomStep {
    int skill;
    UserAction action;
};

// A number from 0 to `count` - 1, taken from `random` in a statement of its own.
int Draw(std::mt19937& random, int count) {
    return static_cast<int>(random() % static_cast<unsigned>(count));
}

// Random arrows, track clicks, Home/End and drags through many positions, each drag ending with
// its release. Drags wander in small steps with occasional jumps across the whole bar. Phases that
// favour increases alternate with even ones, so the points run out often and are given back.
// Every number is drawn into a variable before it is used, in one fixed order: a draw inside a
// larger expression (a subscript of a conditional, say) is one that a compiler's instrumentation
// has been seen to skip, and the list must be the same in every build.
std::vector<RandomStep> RandomUserActions(std::mt19937& random, int actionCount) {
    const UserAction decreases[] = {kLeftArrow, kTrackLeft, kHome};
    const UserAction increases[] = {kRightArrow, kTrackRight, kEnd};
    std::vector<RandomStep> steps;
    for (int i = 0; i < actionCount; ++i) {
        const bool spending = (i / 200) % 2 == 1;
        const int skill = Draw(random, kSkillCount);
        const bool drag = Draw(random, 4) == 0;
        if (!drag) {
            const bool increase = Draw(random, 4) < (spending ? 3 : 2);
            const int which = Draw(random, 3);
            const UserAction* actions = increase ? increases : decreases;
            steps.push_back({skill, actions[which]});
            continue;
        }
        int dragged = kMinSkill + Draw(random, 91);
        const int length = 1 + Draw(random, 15);
        for (int j = 0; j < length; ++j) {
            const bool jump = Draw(random, 5) == 0;
            if (jump) {
                dragged = kMinSkill + Draw(random, 91);
            } else {
                dragged += Draw(random, 21) - 10;
            }
            dragged = std::clamp(dragged, kMinSkill, kMaxSkill);
            steps.push_back({skill, DragTo(dragged)});
        }
        steps.push_back({skill, DragTo(dragged)});  // release
    }
    return steps;
}

// What a list of steps does to a bar at 12 and at 50, folded into one number (FNV-1a).
std::uint64_t Fingerprint(const std::vector<RandomStep>& steps) {
    std::uint64_t hash = 14695981039346656037ull;
    const auto mix = [&hash](int value) {
        hash = (hash ^ static_cast<std::uint64_t>(value + 1000)) * 1099511628211ull;
    };
    for (const RandomStep& step : steps) {
        mix(step.skill);
        mix(step.action(12));
        mix(step.action(50));
    }
    return hash;
}

// The seeded list is part of the test: the same in Debug, optimised and sanitizer builds and with
// every compiler, or the checks below would test different things in different builds.
TEST(SkillBudget, RandomUserActionsAreTheSameInEveryBuild) {
    std::mt19937 random(840);
    const std::vector<RandomStep> steps = RandomUserActions(random, 10000);
    EXPECT_EQ(steps.size(), 30398u);
    EXPECT_EQ(Fingerprint(steps), 5564790420467518254ull);
}

TEST(SkillBudget, RandomUserActionsKeepTheSheetConsistentWhateverTheNesting) {
    std::mt19937 random(840);
    const std::vector<RandomStep> steps = RandomUserActions(random, 10000);

    ModelSheet nestedAfterLabels(Nesting::LabelsThenNestedEvent);
    ModelSheet nestedBeforeLabels(Nesting::NestedEventThenLabels);
    ModelSheet withoutNesting(Nesting::NoNestedEvent);
    int cuts = 0;
    int refundsWithNothingLeft = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const RandomStep& step = steps[i];
        ModelSheet& sheet = nestedAfterLabels;
        const int accepted = sheet.budget.AcceptedValue(step.skill);
        const int remaining = sheet.budget.Remaining();
        const int offered = std::clamp(step.action(accepted), kMinSkill, kMaxSkill);
        // An increase gets what the remaining points pay for; a decrease is never cut.
        const int expected =
            offered <= accepted ? offered : std::min(offered, accepted + remaining);
        cuts += expected < offered;
        refundsWithNothingLeft += remaining == 0 && offered < accepted;

        for (ModelSheet* each : {&nestedAfterLabels, &nestedBeforeLabels, &withoutNesting}) {
            Apply(*each, step.skill, step.action);
        }
        ASSERT_TRUE(sheet.Consistent()) << "step " << i;
        ASSERT_EQ(sheet.bars[step.skill].Position(), expected) << "step " << i;
        ASSERT_EQ(sheet.budget.Remaining(), remaining - (expected - accepted)) << "step " << i;
        ASSERT_TRUE(nestedBeforeLabels.State() == sheet.State()) << "step " << i;
        ASSERT_TRUE(withoutNesting.State() == sheet.State()) << "step " << i;
    }
    // The nested event never nests further, and the actions really did reach the limit.
    for (const ModelBar& bar : nestedAfterLabels.bars) EXPECT_LE(bar.maxDepth, 2);
    for (const ModelBar& bar : nestedBeforeLabels.bars) EXPECT_LE(bar.maxDepth, 2);
    EXPECT_GT(cuts, 200) << cuts;
    EXPECT_GT(refundsWithNothingLeft, 100) << refundsWithNothingLeft;
}

}  // namespace
}  // namespace corvantis

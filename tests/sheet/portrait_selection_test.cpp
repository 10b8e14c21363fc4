/*
 * Steps a portrait index forward and back through sets of several sizes and checks that it wraps
 * at both ends. A table covers fixed step lists, a second test changes the set size between steps,
 * and a seeded random walk compares the index with a net step count. Each test, and each table
 * case, starts from a fresh selection at index 0.
 */
#include "portrait_selection.h"

#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace corvantis {
namespace {

constexpr int kPortraitCount = 31;

struct StepCase {
    const char* name;
    int count;
    std::vector<UpDownButton> steps;
    int expected;
};

std::vector<UpDownButton> Repeat(UpDownButton button, int times) {
    return std::vector<UpDownButton>(times, button);
}

TEST(PortraitSelection, StepsWrapAroundThePortraitSet) {
    const UpDownButton next = UpDownButton::Next;
    const UpDownButton previous = UpDownButton::Previous;
    const StepCase cases[] = {
        {"starts at the first", kPortraitCount, {}, 0},
        {"previous from the first gives the last", kPortraitCount, {previous}, 30},
        {"next from the first", kPortraitCount, {next}, 1},
        {"a full round of nexts", kPortraitCount, Repeat(next, 31), 0},
        {"a full round of previouses", kPortraitCount, Repeat(previous, 31), 0},
        {"next after the last", kPortraitCount, Repeat(next, 32), 1},
        {"previous then next", kPortraitCount, {previous, next}, 0},
        {"smaller set, previous", 5, {previous}, 4},
        {"smaller set, full round", 5, Repeat(next, 5), 0},
        {"single picture", 1, {next, previous, next}, 0},
    };
    for (const StepCase& c : cases) {
        PortraitSelection selection;
        // Compared only when the case has steps, since with an empty list no Step call has
        // supplied a value.
        int returned = 0;
        for (UpDownButton step : c.steps) returned = selection.Step(step, c.count);
        EXPECT_EQ(selection.picIndex(), c.expected) << c.name;
        if (!c.steps.empty()) {
            EXPECT_EQ(returned, c.expected) << c.name;
        }
    }
}

TEST(PortraitSelection, UsesTheCountGivenAtEachStep) {
    PortraitSelection selection;
    // Leaves the index at 30, outside the set of 5 used next: 31 modulo 5 is 1.
    EXPECT_EQ(selection.Step(UpDownButton::Previous, kPortraitCount), 30);
    // A smaller set at the next step wraps by that set, not by the one seen before.
    EXPECT_EQ(selection.Step(UpDownButton::Next, 5), 1);
    EXPECT_EQ(selection.Step(UpDownButton::Previous, 40), 0);
    // The step above went from 1 to 0 without wrapping, so this one crosses the start and lands on
    // 40 - 1.
    EXPECT_EQ(selection.Step(UpDownButton::Previous, 40), 39);
}

TEST(PortraitSelection, FollowsTheNetNumberOfStepsModuloTheCount) {
    std::mt19937 random(31);
    PortraitSelection selection;
    int net = 0;
    for (int i = 0; i < 2000; ++i) {
        const bool next = random() % 2 == 0;
        net += next ? 1 : -1;
        selection.Step(next ? UpDownButton::Next : UpDownButton::Previous, kPortraitCount);
        // C++ remainders keep the sign of the dividend, so the count is added before the second
        // modulo: a net of -1 gives -1, then 30, while 31 gives 0.
        ASSERT_EQ(selection.picIndex(), ((net % kPortraitCount) + kPortraitCount) % kPortraitCount)
            << "after step " << i;
    }
}

}  // namespace
}  // namespace corvantis

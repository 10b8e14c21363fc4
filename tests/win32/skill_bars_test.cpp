/*
 * Checks the scroll arithmetic without a window: each case gives ScrolledBarPosition a scroll code
 * and a hand-filled SCROLLINFO, and the second test takes bar names back to skill numbers.
 */
#include "skill_bars.h"

#include <gtest/gtest.h>

#include "skill_list.h"

namespace corvantis {
namespace {

// A scroll bar's codes move it by the table's steps, within its limits.
TEST(SkillBars, ScrollCodesMoveByTheStepsWithinTheLimits) {
    // Lines step by 1 and pages by 10 between 10 and 100, so a page right from 95 stops at 100 and
    // a page left from 15 stops at 10.
    const ControlRange range{10, 100, 50, 1, 10};
    const struct {
        const char* code;
        int scrollCode;
        int position;
        int track;
        // Empty when the bar stays where it is, as for a line right at 100.
        std::optional<int> moved;
    } cases[] = {
        {"line right", SB_LINERIGHT, 50, 0, 51},    {"line left", SB_LINELEFT, 50, 0, 49},
        {"page right", SB_PAGERIGHT, 50, 0, 60},    {"page left", SB_PAGELEFT, 50, 0, 40},
        {"page past the end", SB_PAGERIGHT, 95, 0, 100},
        {"page past the start", SB_PAGELEFT, 15, 0, 10},
        {"at the end already", SB_LINERIGHT, 100, 0, std::nullopt},
        {"Home", SB_LEFT, 50, 0, 10},               {"End", SB_RIGHT, 50, 0, 100},
        {"thumb dragged", SB_THUMBTRACK, 50, 73, 73},
        {"thumb dropped", SB_THUMBPOSITION, 50, 20, 20},
        {"end of scrolling", SB_ENDSCROLL, 50, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        SCROLLINFO info{};
        info.nMin = range.minimum;
        info.nMax = range.maximum;
        info.nPos = c.position;
        info.nTrackPos = c.track;
        EXPECT_EQ(ScrolledBarPosition(c.scrollCode, info, range), c.moved);
    }
}

// A field name that belongs to no skill must give -1, not some skill's number.
TEST(SkillBars, EachBarNamesItsSkill) {
    for (int skill = 0; skill < kSkillCount; ++skill) EXPECT_EQ(SkillOfBar(SkillBarName(skill)), skill);
    EXPECT_EQ(SkillOfBar(kHeightField), -1);
}

}  // namespace
}  // namespace corvantis

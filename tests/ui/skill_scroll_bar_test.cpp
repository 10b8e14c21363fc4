/*
 * Checks a SkillScrollBar built from the first skill's table row: its starting state and the
 * effect of each key. Every key is tried on a new bar, so no move carries over to the next row.
 */
#include "skill_scroll_bar.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace corvantis {
namespace {

// The range of a skill's row in the sheet's table.
ControlRange SkillRange() {
    // Skill 0 must have a table row and that row a range, since both are dereferenced here.
    return *FindSheetControl(SkillBarName(0))->range;
}

TEST(SkillScrollBar, StartsAsItsTableRowSaysAndTabReachesIt) {
    SkillScrollBar bar{SkillRange()};
    EXPECT_EQ(bar.orientation(), Qt::Horizontal);
    EXPECT_EQ(bar.minimum(), 10);
    EXPECT_EQ(bar.maximum(), 100);
    EXPECT_EQ(bar.value(), 50);
    EXPECT_EQ(bar.singleStep(), 1);
    EXPECT_EQ(bar.pageStep(), 10);
    EXPECT_EQ(bar.focusPolicy(), Qt::StrongFocus);
}

TEST(SkillScrollBar, KeysMoveItTheWayThePlatformDoes) {
    struct Case {
        Qt::Key key;
        int from;
        int expected;
    };
    // Moves stop at the ends of the range: PageUp from 15 gives 10, not 5, and PageDown from 95
    // gives 100, not 105.
    const Case cases[] = {
        {Qt::Key_Left, 50, 49},   {Qt::Key_Up, 50, 49},      {Qt::Key_Right, 50, 51},
        {Qt::Key_Down, 50, 51},   {Qt::Key_PageUp, 50, 40},  {Qt::Key_PageDown, 50, 60},
        {Qt::Key_Home, 50, 10},   {Qt::Key_End, 50, 100},    {Qt::Key_Left, 10, 10},
        {Qt::Key_PageUp, 15, 10}, {Qt::Key_Right, 100, 100}, {Qt::Key_PageDown, 95, 100},
    };
    for (const Case& c : cases) {
        SkillScrollBar bar{SkillRange()};
        bar.setValue(c.from);
        // Created after setValue, so that only changes caused by the key are counted.
        QSignalSpy changes(&bar, &QScrollBar::valueChanged);
        QTest::keyClick(&bar, c.key);
        EXPECT_EQ(bar.value(), c.expected) << "key " << c.key << " from " << c.from;
        // A key that cannot move the bar raises no change.
        EXPECT_EQ(changes.count(), c.expected == c.from ? 0 : 1) << "key " << c.key;
    }
}

}  // namespace
}  // namespace corvantis

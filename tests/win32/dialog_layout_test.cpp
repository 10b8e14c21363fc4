/*
 * Checks the arithmetic that places a dialog and scales its controls, using plain numbers and no
 * window.
 */
#include "dialog_layout.h"

#include <gtest/gtest.h>

namespace corvantis {
namespace {

// A dialog opens centred over its owner, moved only as far as needed to stay on the work area.
TEST(DialogLayout, CentresOverTheOwnerWithinTheWorkArea) {
    // The first owner is 641 by 528, so x is 100 + (641 - 400) / 2 = 220 and y is 100 + (528 -
    // 200) / 2 = 264. Past the right edge, 1120 is held to 1280 - 400 = 880.
    const RECT area{0, 0, 1280, 984};
    const struct {
        const char* situation;
        RECT over;
        SIZE size;
        POINT place;
    } cases[] = {
        {"centred", {100, 100, 741, 628}, {400, 200}, {220, 264}},
        {"owner past the left edge", {-500, 100, 141, 628}, {400, 200}, {0, 264}},
        {"owner past the bottom edge", {100, 900, 741, 1428}, {400, 200}, {220, 784}},
        {"owner past the right edge", {1000, 100, 1641, 628}, {400, 200}, {880, 264}},
        {"larger than the area: its top-left corner shows", {0, 0, 1280, 984}, {1400, 1000},
         {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        const POINT place = CentredWithin(c.over, area, c.size);
        EXPECT_EQ(place.x, c.place.x);
        EXPECT_EQ(place.y, c.place.y);
    }
}

TEST(DialogLayout, ScalesEdgesSoThatTouchingControlsStillTouch) {
    // The last two numbers are width and height, so the first control ends at 10 + 33 = 43, where
    // the second begins. At 144 that edge falls on 64.5, and both must round it alike.
    const RECT left = ScaledDialogRect({10, 10, 33, 20}, 144);
    const RECT right = ScaledDialogRect({43, 10, 33, 20}, 144);
    EXPECT_EQ(left.right, right.left);
    EXPECT_EQ(left.left, 15);
    // At 96 nothing is scaled, so only the offset shows: 5 + 20 = 25 and 5 + 30 = 35.
    const RECT onPanel = ScaledDialogRect({5, 5, 10, 10}, 96, 20, 30);
    EXPECT_EQ(onPanel.left, 25);
    EXPECT_EQ(onPanel.top, 35);
    EXPECT_EQ(onPanel.right, 35);
}

}  // namespace
}  // namespace corvantis

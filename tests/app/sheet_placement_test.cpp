/*
 * Checks that CentredSheetPlace centres a window on a screen rectangle, and keeps it at the
 * screen's edge where the window is the larger of the two.
 */
#include "sheet_placement.h"

#include <gtest/gtest.h>

namespace corvantis {
namespace {

TEST(SheetPlacement, CentredButNeverOffTheTopOrLeftEdge) {
    // Half the spare room, rounded down, is added to the screen's origin: 1280 + (1024 - 641) / 2
    // = 1280 + 191 = 1471.
    const struct {
        ControlRect screen;
        int width;
        int height;
        int left;
        int top;
    } cases[] = {
        {{0, 0, 1280, 1024}, 641, 528, 319, 248},    {{0, 0, 1920, 1080}, 641, 528, 639, 276},
        {{1280, 0, 1024, 768}, 641, 528, 1471, 120},  // a second screen to the right
        {{0, 0, 640, 480}, 641, 528, 0, 0},           // smaller than the window
        {{0, 0, 800, 500}, 641, 528, 79, 0},         {{-1024, 100, 1024, 768}, 641, 528, -833, 220},
    };
    for (const auto& c : cases) {
        const ScreenPoint place = CentredSheetPlace(c.screen, c.width, c.height);
        EXPECT_EQ(place.left, c.left) << c.screen.left << "," << c.screen.width;
        EXPECT_EQ(place.top, c.top) << c.screen.top << "," << c.screen.height;
    }
}

}  // namespace
}  // namespace corvantis

#include "layout_scale.h"

#include <gtest/gtest.h>

namespace corvantis {
namespace {

TEST(LayoutScale, FontsGrowByTheRatioOfTheSettings) {
    const struct {
        int height;
        int pixelsPerInch;
        int scaled;
    } cases[] =
        {
            {13, 96, 13},  {15, 96, 15},  {16, 96, 16},  {13, 120, 16},
            {15, 120, 19}, {16, 120, 20}, {13, 144, 20}, {15, 144, 23},
            {13, 192, 26}, {13, 72, 10},  {13, 0, 13},  // no setting known: as laid out
        };
    for (const auto& c : cases)
        EXPECT_EQ(ScaleFontHeight(c.height, c.pixelsPerInch), c.scaled)
            << c.height << " px at " << c.pixelsPerInch;
}

TEST(LayoutScale, LayoutGrowsByTheNewTextHeightOver16) {
    const struct {
        int pixelsPerInch;
        int textHeight;
        ControlRect rect;
        ControlRect scaled;
    } cases[] = {
        // At 96 pixels per inch the table's places stand, whatever the font measures.
        {96, 16, {16, 32, 73, 24}, {16, 32, 73, 24}},
        {96, 15, {392, 32, 121, 16}, {392, 32, 121, 16}},
        {120, 20, {16, 32, 73, 24}, {20, 40, 91, 30}},
        {120, 20, {392, 56, 121, 16}, {490, 70, 151, 20}},
        // Right and bottom edges are scaled, so rows 24 apart stay evenly spaced.
        {144, 24, {360, 432, 257, 33}, {540, 648, 386, 50}},
        {144, 23, {16, 8, 127, 18}, {23, 12, 183, 25}},
        {120, 0, {16, 32, 73, 24}, {16, 32, 73, 24}},  // nothing measured: as laid out
    };
    for (const auto& c : cases) {
        const LayoutScale scale = SheetLayoutScale(c.pixelsPerInch, c.textHeight);
        const ControlRect got = ScaleRect(c.rect, scale);
        EXPECT_EQ(got.left, c.scaled.left) << c.pixelsPerInch << "/" << c.textHeight;
        EXPECT_EQ(got.top, c.scaled.top) << c.pixelsPerInch << "/" << c.textHeight;
        EXPECT_EQ(got.width, c.scaled.width) << c.pixelsPerInch << "/" << c.textHeight;
        EXPECT_EQ(got.height, c.scaled.height) << c.pixelsPerInch << "/" << c.textHeight;
    }
    EXPECT_EQ(ScaleLength(633, SheetLayoutScale(120, 20)), 791);
    EXPECT_EQ(ScaleLength(481, SheetLayoutScale(120, 20)), 601);
}

TEST(LayoutScale, AdjacentSkillRowsNeitherOverlapNorDrift) {
    const LayoutScale scale = SheetLayoutScale(120, 19);
    for (int row = 0; row + 1 < 10; ++row) {
        const ControlRect upper = ScaleRect({392, 32 + 24 * row, 121, 24}, scale);
        const ControlRect lower = ScaleRect({392, 32 + 24 * (row + 1), 121, 24}, scale);
        EXPECT_EQ(upper.top + upper.height, lower.top) << row;
    }
}

// A text 6 pixels wide per pixel of height: 13 pixels give 78.
TEST(LayoutScale, AFontShrinksOnlyAsFarAsItsTextsNeedAndNoFurtherThanAQuarter) {
    const auto widest = [](int height) { return 6 * height; };
    EXPECT_EQ(FittingFontHeight(13, 78, widest), 13);
    EXPECT_EQ(FittingFontHeight(13, 77, widest), 12);
    EXPECT_EQ(FittingFontHeight(13, 60, widest), 10);
    EXPECT_EQ(FittingFontHeight(13, 10, widest), 10) << "three quarters of 13, rounded up";
    EXPECT_EQ(FittingFontHeight(26, 1000, widest), 26);
}

TEST(LayoutScale, ALabelMayGrowUpToTheControlBesideItLessTheGap) {
    auto index = [](std::string_view name) {
        const std::vector<SheetControl>& table = SheetControls();
        for (std::size_t i = 0; i < table.size(); ++i)
            if (table[i].objectName == name) return i;
        return table.size();
    };
    const LayoutScale same{};
    // "Skill Points Remaining:" at 392, the points at 552.
    EXPECT_EQ(RoomBesideLabel(index(kRemainingPointsCaption), same), 552 - 4 - 392);
    // "Height (ft)" at 360, "Weight (lbs)" at 448.
    EXPECT_EQ(RoomBesideLabel(index("Label33"), same), 448 - 4 - 360);
    EXPECT_EQ(RoomBesideLabel(index("Label33"), LayoutScale{2, 1}), 2 * 448 - 8 - 2 * 360);
    // A skill's value, before its bar.
    EXPECT_EQ(RoomBesideLabel(index("Label_aggr"), same), 392 - 4 - 360);
    // Nothing beside the points themselves.
    EXPECT_EQ(RoomBesideLabel(index(kRemainingPointsLabel), same), std::nullopt);
}

// 100 %, 125 %, 150 %, 175 %, 200 %, 250 %, 300 % and beyond, as a ratio and as the sheet's
// layout scale at that setting.
TEST(LayoutScale, APictureIsTakenAtTheNearestScaleItIsDrawnAt) {
    const struct {
        double ratio;
        LayoutScale layout;
        int scale;
    } cases[] = {{1.0, {1, 1}, 1}, {1.25, {5, 4}, 1}, {1.5, {3, 2}, 2}, {1.75, {7, 4}, 2},
                 {2.0, {2, 1}, 2}, {2.25, {9, 4}, 2}, {2.5, {5, 2}, 3}, {3.0, {3, 1}, 3},
                 {4.0, {4, 1}, 3}, {0.5, {1, 2}, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio);
        EXPECT_EQ(PictureScale(c.ratio, 3), c.scale);
        EXPECT_EQ(PictureScale(c.layout, 3), c.scale);
    }
    EXPECT_EQ(PictureScale(2.0, 1), 1);
    EXPECT_EQ(PictureScale(LayoutScale{1, 0}, 3), 1);
}

}  // namespace
}  // namespace corvantis

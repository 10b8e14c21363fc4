/*
 * Checks that the set holds 31 portraits of 97 x 145, that a screen's pixel ratio selects the
 * picture of the right scale, and that an index outside the set gives a null pixmap. The scaled
 * pictures are compared with the image resources they should come from.
 */
#include "portrait_set.h"

#include <gtest/gtest.h>

namespace corvantis {
namespace {

TEST(PortraitSet, HoldsTheThirtyOnePortraitsAtTheirSize) {
    PortraitSet portraits;
    ASSERT_EQ(portraits.Count(), 31);
    for (int i = 0; i < portraits.Count(); ++i) {
        const QPixmap& picture = portraits.Picture(i);
        ASSERT_FALSE(picture.isNull()) << "portrait " << i;
        EXPECT_EQ(picture.size(), QSize(97, 145)) << "portrait " << i;
    }
}

// Whatever the screen, a portrait takes 97 x 145 of the window's units; a high-resolution screen
// gets the picture drawn at its scale, pixel for pixel.
TEST(PortraitSet, GivesThePictureDrawnForTheScreensPixelRatio) {
    // Ratios go to the nearest scale with halves rounded up, and stop at 3: 1.25 gives 1, 1.5
    // gives 2 and 4.0 gives 3.
    const struct {
        qreal devicePixelRatio;
        int scale;
    } cases[] = {{1.0, 1}, {1.25, 1}, {1.5, 2}, {2.0, 2}, {3.0, 3}, {4.0, 3}};
    PortraitSet portraits;
    for (const auto& c : cases) {
        for (const int index : {0, 17}) {
            SCOPED_TRACE(testing::Message()
                         << "portrait " << index << " at " << c.devicePixelRatio);
            const QPixmap& picture = portraits.Picture(index, c.devicePixelRatio);
            EXPECT_EQ(picture.devicePixelRatio(), c.scale);
            EXPECT_EQ(picture.size(), QSize(97, 145) * c.scale);
            // At scale 3 the picture has 291 x 435 pixels, and divided by its own ratio that is 97
            // x 145 again.
            EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(97, 145));
            EXPECT_EQ(
                picture.toImage().convertToFormat(QImage::Format_RGB32),
                QImage(PortraitResourcePath(index, c.scale)).convertToFormat(QImage::Format_RGB32));
        }
    }
}

TEST(PortraitSet, GivesNothingOutsideTheSet) {
    PortraitSet portraits;
    EXPECT_TRUE(portraits.Picture(-1).isNull());
    EXPECT_TRUE(portraits.Picture(portraits.Count()).isNull());
    EXPECT_TRUE(portraits.Picture(portraits.Count(), 2.0).isNull());
}

}  // namespace
}  // namespace corvantis

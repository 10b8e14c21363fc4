/*
 * Checks the portrait pictures that LoadPortraitBitmap yields from the test program's own module,
 * at normal size and enlarged. Pixels turns each bitmap into a byte copy plus its dimensions, so
 * the tests can compare contents as well as shapes. The last test covers indexes and scales
 * outside the accepted ranges, which must give an empty GdiBitmap.
 */
#include "portrait_images.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace corvantis {
namespace {

HINSTANCE ThisProgram() {
    return GetModuleHandleW(nullptr);
}

// GetObjectW fills a whole DIBSECTION only for a bitmap made as a DIB section. Otherwise the
// result is empty and shape keeps its zeros, so the size checks fail. The copy covers whole rows:
// 97 pixels of 32 bits take 388 bytes, times 145 rows gives 56260.
std::vector<unsigned char> Pixels(const GdiBitmap& bitmap, BITMAP& shape) {
    DIBSECTION section{};
    if (GetObjectW(bitmap.Handle(), sizeof(section), &section) != sizeof(section)) return {};
    shape = section.dsBm;
    const auto* bits = static_cast<const unsigned char*>(section.dsBm.bmBits);
    return {bits, bits + section.dsBm.bmWidthBytes * section.dsBm.bmHeight};
}

TEST(PortraitImages, AllThirtyOnePortraitsDecodeAt97By145AndDiffer) {
    ASSERT_EQ(PortraitCount(), 31);
    // Holds the picture before the current one; being empty at first, it differs from portrait 0's
    // pixels.
    std::vector<unsigned char> previous;
    for (int index = 0; index < PortraitCount(); ++index) {
        SCOPED_TRACE(index);
        const GdiBitmap portrait = LoadPortraitBitmap(ThisProgram(), index);
        ASSERT_TRUE(portrait);
        BITMAP shape{};
        const std::vector<unsigned char> pixels = Pixels(portrait, shape);
        EXPECT_EQ(shape.bmWidth, 97);
        EXPECT_EQ(shape.bmHeight, 145);
        EXPECT_EQ(shape.bmBitsPixel, 32);
        EXPECT_NE(pixels, previous) << "each head model has its own picture";
        previous = pixels;
    }
}

// For high-resolution screens: each portrait drawn at twice and three times its size.
TEST(PortraitImages, EveryPortraitDecodesAtTwiceAndThreeTimesItsSize) {
    ASSERT_EQ(LargestPortraitScale(), 3);
    for (int scale = 2; scale <= LargestPortraitScale(); ++scale) {
        for (int index = 0; index < PortraitCount(); ++index) {
            SCOPED_TRACE(testing::Message() << "portrait " << index << " at " << scale);
            const GdiBitmap portrait = LoadPortraitBitmap(ThisProgram(), index, scale);
            ASSERT_TRUE(portrait);
            BITMAP shape{};
            Pixels(portrait, shape);
            EXPECT_EQ(shape.bmWidth, 97 * scale);
            EXPECT_EQ(shape.bmHeight, 145 * scale);
        }
    }
}

TEST(PortraitImages, NoPictureOutsideTheSet) {
    // With 31 portraits the last index is 30, so 31 is the first one past the end.
    for (const int index : {-1, 31, 500}) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(LoadPortraitBitmap(ThisProgram(), index));
        EXPECT_FALSE(LoadPortraitBitmap(ThisProgram(), index, 2));
    }
    for (const int scale : {0, 4}) {
        SCOPED_TRACE(scale);
        EXPECT_FALSE(LoadPortraitBitmap(ThisProgram(), 0, scale));
    }
}

}  // namespace
}  // namespace corvantis

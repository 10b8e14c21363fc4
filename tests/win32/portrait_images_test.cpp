#include "portrait_images.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace corvantis {
namespace {

HINSTANCE ThisProgram() {
    return GetModuleHandleW(nullptr);
}

std::vector<unsigned char> Pixels(const GdiBitmap& bitmap, BITMAP& shape) {
    DIBSECTION section{};
    if (GetObjectW(bitmap.Handle(), sizeof(section), &section) != sizeof(section)) return {};
    shape = section.dsBm;
    const auto* bits = static_cast<const unsigned char*>(section.dsBm.bmBits);
    return {bits, bits + section.dsBm.bmWidthBytes * section.dsBm.bmHeight};
}

TEST(PortraitImages, AllThirtyOnePortraitsDecodeAt97By145AndDiffer) {
    ASSERT_EQ(PortraitCount(), 31);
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

TEST(PortraitImages, NoPictureOutsideTheSet) {
    for (const int index : {-1, 31, 500}) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(LoadPortraitBitmap(ThisProgram(), index));
    }
}

}  // namespace
}  // namespace corvantis

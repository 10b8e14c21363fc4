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

TEST(PortraitSet, GivesNothingOutsideTheSet) {
    PortraitSet portraits;
    EXPECT_TRUE(portraits.Picture(-1).isNull());
    EXPECT_TRUE(portraits.Picture(portraits.Count()).isNull());
}

}  // namespace
}  // namespace corvantis

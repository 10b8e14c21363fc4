#include "pixel_fonts.h"

#include <QFontInfo>

#include <gtest/gtest.h>

#include "qt_test_printers.h"

namespace corvantis {
namespace {

TEST(PixelFont, KeepsTheFamilyNameAndTheExactPixelHeight) {
    struct Row {
        const char* family;
        int pixelHeight;
        bool bold;
    };
    for (const Row& row : {Row{"MS Sans Serif", 11, false}, Row{"Verdana", 13, false},
                           Row{"Verdana", 13, true}, Row{"Verdana", 15, true}}) {
        SCOPED_TRACE(::testing::Message() << row.family << ' ' << row.pixelHeight);
        const QFont font = PixelFont(row.family, row.pixelHeight, row.bold);
        // Asked for by name, so that the real font serves where it is installed.
        EXPECT_EQ(font.family(), row.family);
        EXPECT_EQ(font.pixelSize(), row.pixelHeight);
        EXPECT_EQ(font.bold(), row.bold);
        EXPECT_EQ(QFontInfo(font).pixelSize(), row.pixelHeight);
    }
}

TEST(PixelFont, BothWindowsFontsFallBackToTheSameSansSerif) {
    const QFontInfo msSansSerif(PixelFont("MS Sans Serif", 11));
    const QFontInfo verdana(PixelFont("Verdana", 11));
    if (msSansSerif.exactMatch() || verdana.exactMatch()) {
        GTEST_SKIP() << "the Windows fonts are installed here";
    }
    EXPECT_EQ(msSansSerif.family(), verdana.family());
}

}  // namespace
}  // namespace corvantis

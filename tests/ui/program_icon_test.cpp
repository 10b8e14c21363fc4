#include "program_icon.h"

#include <QDir>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include "embedded_art.h"
#include "qt_test_printers.h"

namespace corvantis {
namespace {

QList<QSize> SortedByWidth(QList<QSize> sizes) {
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    return sizes;
}

// Every size the desktop's icon set holds, from the PNG files' names in resources/icon/hicolor.
QList<QSize> SizesOfTheIconSet() {
    QList<QSize> sizes;
    const QStringList files = QDir(QStringLiteral(CC_ICON_FOLDER "/hicolor"))
                                  .entryList({QStringLiteral("*x*.png")}, QDir::Files);
    for (const QString& file : files) {
        const int size = file.section('x', 0, 0).toInt();
        sizes << QSize(size, size);
    }
    return SortedByWidth(sizes);
}

TEST(ProgramIcon, BuiltInIconHoldsEverySizeOfTheIconSet) {
    const QList<QSize> sizes = SizesOfTheIconSet();
    ASSERT_EQ(sizes.size(), 7);
    const QIcon icon = BuiltInProgramIcon();
    EXPECT_EQ(SortedByWidth(icon.availableSizes()), sizes);
    for (const QSize& size : sizes) {
        SCOPED_TRACE(size.width());
        const QImage drawn = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        // 32 x 32 is the 16-colour picture; every other size is the set's own picture, not
        // another size scaled.
        const QImage expected =
            (size.width() == 32
                 ? IconImage()
                 : QImage(QStringLiteral(CC_ICON_FOLDER "/hicolor/%1x%1.png").arg(size.width())))
                .convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(drawn, expected);
    }
}

}  // namespace
}  // namespace corvantis

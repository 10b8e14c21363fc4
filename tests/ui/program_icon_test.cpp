#include "program_icon.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "embedded_art.h"
#include "qt_test_printers.h"

namespace corvantis {
namespace {

const int kInstalledSizes[] = {16, 24, 32, 48, 64, 128, 256};

// An icon theme folder as the package installs it: hicolor/<size>x<size>/apps/<name>.png.
class InstalledIconTheme {
public:
    InstalledIconTheme() {
        QString directories;
        QString sections;
        for (int size : kInstalledSizes) {
            const QString folder = QStringLiteral("%1x%1/apps").arg(size);
            QDir(m_root.path()).mkpath("hicolor/" + folder);
            QFile::copy(QStringLiteral(CC_ICON_FOLDER "/hicolor/%1x%1.png").arg(size),
                        m_root.filePath(QStringLiteral("hicolor/%1/%2.png")
                                            .arg(folder, QLatin1String(kIconThemeName))));
            directories += (directories.isEmpty() ? "" : ",") + folder;
            sections += QStringLiteral("\n[%1]\nSize=%2\nType=Fixed\n").arg(folder).arg(size);
        }
        QFile index(m_root.filePath("hicolor/index.theme"));
        index.open(QIODevice::WriteOnly);
        index.write(
            ("[Icon Theme]\nName=Hicolor\nDirectories=" + directories + "\n" + sections).toUtf8());
    }
    QString path() const { return m_root.path(); }

private:
    QTemporaryDir m_root;
};

// Points Qt's icon lookup at `folder` for the life of the object.
class IconThemeSearch {
public:
    explicit IconThemeSearch(const QString& folder)
        : m_paths(QIcon::themeSearchPaths()), m_theme(QIcon::themeName()) {
        QIcon::setThemeSearchPaths({folder});
        QIcon::setThemeName(QStringLiteral("hicolor"));
    }
    ~IconThemeSearch() {
        QIcon::setThemeSearchPaths(m_paths);
        QIcon::setThemeName(m_theme);
    }

private:
    QStringList m_paths;
    QString m_theme;
};

QList<QSize> SortedByWidth(QList<QSize> sizes) {
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    return sizes;
}

TEST(ProgramIcon, TakesEverySizeTheIconThemeHas) {
    const InstalledIconTheme theme;
    const IconThemeSearch search(theme.path());
    const QIcon icon = ProgramIconFromTheme();
    ASSERT_FALSE(icon.isNull());
    QList<QSize> expected;
    for (int size : kInstalledSizes) expected << QSize(size, size);
    EXPECT_EQ(SortedByWidth(icon.availableSizes()), expected);
    // A large request is drawn from the large picture, not scaled up from 32 x 32.
    EXPECT_EQ(icon.pixmap(256, 256).size(), QSize(256, 256));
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
            (size.width() == 32 ? IconImage()
                                : QImage(QStringLiteral(CC_ICON_FOLDER "/hicolor/%1x%1.png")
                                             .arg(size.width())))
                .convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(drawn, expected);
    }
}

TEST(ProgramIcon, FallsBackToTheBuiltInIconWithoutATheme) {
    const QTemporaryDir empty;
    const IconThemeSearch search(empty.path());
    const QIcon icon = ProgramIconFromTheme();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(SortedByWidth(icon.availableSizes()), SizesOfTheIconSet());
    EXPECT_EQ(icon.pixmap(256, 256).size(), QSize(256, 256));
}

}  // namespace
}  // namespace corvantis

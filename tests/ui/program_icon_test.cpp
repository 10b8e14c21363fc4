#include "program_icon.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

TEST(ProgramIcon, TakesEverySizeTheIconThemeHas) {
    const InstalledIconTheme theme;
    const IconThemeSearch search(theme.path());
    const QIcon icon = ProgramIconFromTheme();
    ASSERT_FALSE(icon.isNull());
    QList<QSize> expected;
    for (int size : kInstalledSizes) expected << QSize(size, size);
    QList<QSize> available = icon.availableSizes();
    std::sort(available.begin(), available.end(),
              [](QSize a, QSize b) { return a.width() < b.width(); });
    EXPECT_EQ(available, expected);
    // A large request is drawn from the large picture, not scaled up from 32 x 32.
    EXPECT_EQ(icon.pixmap(256, 256).size(), QSize(256, 256));
}

TEST(ProgramIcon, FallsBackToTheBuiltInPictureWithoutATheme) {
    const QTemporaryDir empty;
    const IconThemeSearch search(empty.path());
    const QIcon icon = ProgramIconFromTheme();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
}

}  // namespace
}  // namespace corvantis

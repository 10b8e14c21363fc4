// Draws the portrait set and the program icon and writes them into the resources folder:
//   portrait-generator <resources folder>
// writes portraits/portrait_00.png ... portrait_30.png, icon/corvantis.png, icon/corvantis.ico and
// the desktop's icons icon/hicolor/16x16.png ... 256x256.png.
#include "ico_writer.h"
#include "icon_painter.h"
#include "operative.h"
#include "portrait_painter.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <cstdio>

namespace {

bool Fail(const QString& what) {
    std::fprintf(stderr, "portrait-generator: %s\n", qPrintable(what));
    return false;
}

bool WriteAll(const QDir& out) {
    if (!out.mkpath("portraits") || !out.mkpath("icon/hicolor")) {
        return Fail("cannot create the folders in " + out.absolutePath());
    }
    const auto& operatives = Operatives();
    for (int i = 0; i < kPortraitCount; ++i) {
        const QString path =
            out.filePath(QString("portraits/portrait_%1.png").arg(i, 2, 10, QChar('0')));
        if (!PaintPortrait(operatives[size_t(i)]).save(path, "PNG")) {
            return Fail("cannot write " + path);
        }
    }
    const QImage icon = PaintIcon();
    const QString pngPath = out.filePath("icon/corvantis.png");
    if (!icon.save(pngPath, "PNG")) {
        return Fail("cannot write " + pngPath);
    }
    const QString icoPath = out.filePath("icon/corvantis.ico");
    QFile ico(icoPath);
    if (!ico.open(QIODevice::WriteOnly) || ico.write(EncodeIco(icon)) < 0 || !ico.flush()) {
        return Fail("cannot write " + icoPath);
    }
    for (const int size : kDesktopIconSizes) {
        const QString path = out.filePath(QString("icon/hicolor/%1x%1.png").arg(size));
        if (!PaintDesktopIcon(size).save(path, "PNG")) {
            return Fail("cannot write " + path);
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: portrait-generator <resources folder>\n");
        return 2;
    }
    return WriteAll(QDir(QString::fromLocal8Bit(argv[1]))) ? 0 : 1;
}

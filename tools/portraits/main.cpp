// Draws the portrait set and the program icon and writes them into the resources folder:
//   portrait-generator <resources folder>
// writes portraits/portrait_00.png ... portrait_30.png with their larger pictures
// portrait_NN@2x.png and portrait_NN@3x.png, icon/corvantis.png, the desktop's icons
// icon/hicolor/16x16.png ... 256x256.png, and icon/corvantis.ico holding the 16-colour icon and the
// desktop's other sizes.
#include "ico_writer.h"
#include "icon_painter.h"
#include "operative.h"
#include "portrait_painter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

#include <cstdio>

namespace {

bool Fail(const QString& what) {
    std::fprintf(stderr, "portrait-generator: %s\n", qPrintable(what));
    return false;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

QString PortraitName(int index, int scale) {
    const QString number = QString("%1").arg(index, 2, 10, QChar('0'));
    return scale == 1 ? QString("portraits/portrait_%1.png").arg(number)
                      : QString("portraits/portrait_%1@%2x.png").arg(number).arg(scale);
}

bool WriteAll(const QDir& out) {
    if (!out.mkpath("portraits") || !out.mkpath("icon/hicolor")) {
        return Fail("cannot create the folders in " + out.absolutePath());
    }
    const auto& operatives = Operatives();
    for (const int scale : kPortraitScales) {
        for (int i = 0; i < kPortraitCount; ++i) {
            const QString path = out.filePath(PortraitName(i, scale));
            if (!PaintPortrait(operatives[size_t(i)], scale).save(path, "PNG")) {
                return Fail("cannot write " + path);
            }
        }
    }
    const QImage icon = PaintIcon();
    const QString pngPath = out.filePath("icon/corvantis.png");
    if (!icon.save(pngPath, "PNG")) {
        return Fail("cannot write " + pngPath);
    }
    // The .ico holds the same PNG files as the desktop's icons; the 16-colour picture stands for
    // 32 x 32.
    QList<IcoPngImage> larger;
    for (const int size : kDesktopIconSizes) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        const QString path = out.filePath(QString("icon/hicolor/%1x%1.png").arg(size));
        if (!PaintDesktopIcon(size).save(&buffer, "PNG") || !WriteFile(path, png)) {
            return Fail("cannot write " + path);
        }
        if (size != kIconSize) larger.append({size, png});
    }
    const QString icoPath = out.filePath("icon/corvantis.ico");
    if (!WriteFile(icoPath, EncodeIco(icon, larger))) {
        return Fail("cannot write " + icoPath);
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

/*
 * Builds resource paths for the embedded pictures and finds one size of the icon by walking the
 * packed values of DesktopIconSet.
 */
#include "embedded_art.h"

QString PortraitResourcePath(int index, int scale) {
    const QString number = QString("%1").arg(index, 2, 10, QChar('0'));
    if (scale == 1) return QString(":/portraits/portrait_%1.png").arg(number);
    return QString(":/portraits/portrait_%1@%2x.png").arg(number).arg(scale);
}

QString IconResourcePath() {
    return QStringLiteral(":/icon/corvantis.png");
}

QImage IconImage() {
    return DesktopIconImage(32);
}

QImage DesktopIconImage(int size) {
    const DesktopIconValues set = DesktopIconSet();
    for (std::size_t at = 0; at + 2 <= set.count;) {
        const auto width = static_cast<int>(set.values[at]);
        const auto height = static_cast<int>(set.values[at + 1]);
        if (width == size) {
            return QImage(reinterpret_cast<const uchar*>(set.values + at + 2), width, height,
                          width * 4, QImage::Format_ARGB32);
        }
        // Steps over width, height and pixels: a 16 x 16 picture takes 2 + 256 = 258 values, so
        // the next width is at index 258.
        at += 2 + static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    }
    return {};
}

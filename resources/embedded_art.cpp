#include "embedded_art.h"

// Written by unpack_art (unpacked_art.cpp).
QImage DesktopIcon16Image();
QImage DesktopIcon24Image();
QImage DesktopIcon48Image();
QImage DesktopIcon64Image();
QImage DesktopIcon128Image();
QImage DesktopIcon256Image();

QString PortraitResourcePath(int index, int scale) {
    const QString number = QString("%1").arg(index, 2, 10, QChar('0'));
    if (scale == 1) return QString(":/portraits/portrait_%1.png").arg(number);
    return QString(":/portraits/portrait_%1@%2x.png").arg(number).arg(scale);
}

QString IconResourcePath() {
    return QStringLiteral(":/icon/corvantis.png");
}

QImage DesktopIconImage(int size) {
    switch (size) {
        case 16:
            return DesktopIcon16Image();
        case 24:
            return DesktopIcon24Image();
        case 32:
            return IconImage();
        case 48:
            return DesktopIcon48Image();
        case 64:
            return DesktopIcon64Image();
        case 128:
            return DesktopIcon128Image();
        case 256:
            return DesktopIcon256Image();
        default:
            return {};
    }
}

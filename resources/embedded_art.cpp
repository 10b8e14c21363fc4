#include "embedded_art.h"

QString PortraitResourcePath(int index, int scale) {
    const QString number = QString("%1").arg(index, 2, 10, QChar('0'));
    if (scale == 1) return QString(":/portraits/portrait_%1.png").arg(number);
    return QString(":/portraits/portrait_%1@%2x.png").arg(number).arg(scale);
}

QString IconResourcePath() {
    return QStringLiteral(":/icon/corvantis.png");
}

QString DesktopIconResourcePath(int size) {
    return QStringLiteral(":/icon/hicolor/%1x%1.png").arg(size);
}

#include "embedded_art.h"

QString PortraitResourcePath(int index) {
    return QString(":/portraits/portrait_%1.png").arg(index, 2, 10, QChar('0'));
}

QString IconResourcePath() {
    return QStringLiteral(":/icon/corvantis.png");
}

QString DesktopIconResourcePath(int size) {
    return QStringLiteral(":/icon/hicolor/%1x%1.png").arg(size);
}

// Windows icon (.ico) encoding: the 16-colour picture and the desktop's sizes in one file.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// A picture stored as its PNG file, which Windows reads inside an icon from Vista on.
struct IcoPngImage {
    int size = 0;  // width and height in pixels, at most 256
    QByteArray png;
};

// First one 4-bit image with its 16-colour palette and an all-clear AND mask, so every pixel shows
// (`picture` must be QImage::Format_Indexed8 with at most 16 colours), then each of `larger` as
// a 32-bit PNG image, in that order.
QByteArray EncodeIco(const QImage& picture, const QList<IcoPngImage>& larger = {});

// Windows icon (.ico) encoding of a 16-colour picture.
#pragma once

#include <QByteArray>
#include <QImage>

// One 4-bit image with its 16-colour palette and an all-clear AND mask, so every pixel shows.
// `picture` must be QImage::Format_Indexed8 with at most 16 colours.
QByteArray EncodeIco(const QImage& picture);

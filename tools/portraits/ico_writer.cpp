#include "ico_writer.h"

#include <QDataStream>
#include <QIODevice>

QByteArray EncodeIco(const QImage& picture, const QList<IcoPngImage>& larger) {
    const int w = picture.width();
    const int h = picture.height();
    const int xorStride = ((w * 4 + 31) / 32) * 4;
    const int andStride = ((w + 31) / 32) * 4;
    const quint32 imageBytes = quint32(40 + 16 * 4 + xorStride * h + andStride * h);

    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    // The icon directory, then the images in the order of its entries.
    const quint16 count = quint16(1 + larger.size());
    s << quint16(0) << quint16(1) << count;
    quint32 offset = 6 + 16 * quint32(count);
    s << quint8(w) << quint8(h) << quint8(16) << quint8(0) << quint16(1) << quint16(4) << imageBytes
      << offset;
    offset += imageBytes;
    for (const IcoPngImage& image : larger) {
        // A width and height of 256 are stored as 0 in their byte.
        s << quint8(image.size % 256) << quint8(image.size % 256) << quint8(0) << quint8(0)
          << quint16(1) << quint16(32) << quint32(image.png.size()) << offset;
        offset += quint32(image.png.size());
    }
    // The image: a bitmap header whose height counts the colour rows and the mask rows.
    s << quint32(40) << qint32(w) << qint32(h * 2) << quint16(1) << quint16(4) << quint32(0)
      << quint32(xorStride * h + andStride * h) << qint32(0) << qint32(0) << quint32(16)
      << quint32(0);
    const QVector<QRgb> table = picture.colorTable();
    for (int i = 0; i < 16; ++i) {
        const QRgb c = i < table.size() ? table[i] : 0;
        s << quint8(qBlue(c)) << quint8(qGreen(c)) << quint8(qRed(c)) << quint8(0);
    }
    // Rows are stored bottom up, two pixels a byte, high nibble first.
    for (int y = h - 1; y >= 0; --y) {
        const uchar* line = picture.constScanLine(y);
        for (int x = 0; x < xorStride * 2; x += 2) {
            const int hi = x < w ? line[x] & 0x0f : 0;
            const int lo = x + 1 < w ? line[x + 1] & 0x0f : 0;
            s << quint8((hi << 4) | lo);
        }
    }
    for (int i = 0; i < andStride * h; ++i) {
        s << quint8(0);
    }
    for (const IcoPngImage& image : larger) {
        s.writeRawData(image.png.constData(), int(image.png.size()));
    }
    return out;
}

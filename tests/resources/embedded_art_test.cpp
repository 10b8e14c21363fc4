// The pictures as the program loads them from its embedded resources, and the Windows icon file.
#include "embedded_art.h"

#include <QFile>
#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>

namespace {

// The standard 16-colour palette of VGA and Windows.
const QSet<QRgb> kStandardPalette = {
    0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080, 0xff008080, 0xffc0c0c0,
    0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00, 0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff,
};

// Built here rather than taken from PortraitResourcePath, so the picture checks do not depend on
// that function. The index is padded to two digits: 7 gives portrait_07.png.
QString PortraitPath(int index) {
    return QString(":/portraits/portrait_%1.png").arg(index, 2, 10, QChar('0'));
}

// Converting to ARGB32 first lets one alpha test serve palette images and images without alpha
// alike. An image without pixels also passes, so callers must rule out a null image beforehand.
bool EveryPixelOpaque(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(argb.pixel(x, y)) != 255) {
                return false;
            }
        }
    }
    return true;
}

// Reads an unsigned little-endian number of up to 4 bytes, starting from its last byte: 28 00 00
// 00 in hex gives 40. Nothing is checked against the array's length here, so callers must do that
// first.
uint32_t Le(const QByteArray& bytes, int at, int size) {
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        // The cast keeps a byte of 0x80 or more from being sign-extended where char is signed,
        // which would set all the higher bits.
        value = (value << 8) | uint8_t(bytes[at + i]);
    }
    return value;
}

}  // namespace

// The scale is added to the name as Qt's @2x or @3x suffix, and left out when no scale is passed.
TEST(EmbeddedArt, PathsAreTheOnesTheWindowsLoad) {
    EXPECT_EQ(PortraitResourcePath(0), ":/portraits/portrait_00.png");
    EXPECT_EQ(PortraitResourcePath(7), ":/portraits/portrait_07.png");
    EXPECT_EQ(PortraitResourcePath(30), ":/portraits/portrait_30.png");
    EXPECT_EQ(PortraitResourcePath(7, 2), ":/portraits/portrait_07@2x.png");
    EXPECT_EQ(PortraitResourcePath(30, 3), ":/portraits/portrait_30@3x.png");
    EXPECT_EQ(IconResourcePath(), ":/icon/corvantis.png");
    EXPECT_EQ(kEmbeddedPortraitCount, 31);
}

TEST(EmbeddedArt, PortraitSetIs31OpaquePicturesOf97By145) {
    for (int i = 0; i < 31; ++i) {
        SCOPED_TRACE(i);
        const QImage portrait(PortraitPath(i));
        ASSERT_FALSE(portrait.isNull());
        EXPECT_EQ(portrait.size(), QSize(97, 145));
        EXPECT_FALSE(portrait.hasAlphaChannel());
        EXPECT_GE(portrait.depth(), 24);
        EXPECT_TRUE(EveryPixelOpaque(portrait));
    }
    // Indexes run from 0 to 30, so a picture numbered 31 would mean the set has grown past the
    // count used in these tests.
    EXPECT_FALSE(QFile::exists(PortraitPath(31)));
}

// Each larger picture is the same portrait drawn finer: averaged down to 97 x 145 it is the
// portrait's own picture, within what drawing at another size changes along the edges.
TEST(EmbeddedArt, LargerPortraitsAreThePortraitsAtTwiceAndThreeTimesTheSize) {
    for (int scale = 2; scale <= kLargestPortraitScale; ++scale) {
        for (int i = 0; i < 31; ++i) {
            SCOPED_TRACE(QString("portrait %1 at %2x").arg(i).arg(scale).toStdString());
            const QImage large = QImage(PortraitResourcePath(i, scale));
            ASSERT_EQ(large.size(), QSize(97 * scale, 145 * scale));
            EXPECT_FALSE(large.hasAlphaChannel());
            const QImage own =
                QImage(PortraitResourcePath(i)).convertToFormat(QImage::Format_RGB32);
            const QImage rgb = large.convertToFormat(QImage::Format_RGB32);
            long long difference = 0;
            for (int y = 0; y < 145; ++y) {
                for (int x = 0; x < 97; ++x) {
                    // Each small pixel stands for a block of scale x scale large ones. At scale 2,
                    // pixel (10, 20) is the average of x 20 to 21 and y 40 to 41.
                    int r = 0, g = 0, b = 0;
                    for (int dy = 0; dy < scale; ++dy) {
                        for (int dx = 0; dx < scale; ++dx) {
                            const QRgb c = rgb.pixel(x * scale + dx, y * scale + dy);
                            r += qRed(c);
                            g += qGreen(c);
                            b += qBlue(c);
                        }
                    }
                    const int n = scale * scale;
                    const QRgb c = own.pixel(x, y);
                    difference += std::abs(r / n - qRed(c)) + std::abs(g / n - qGreen(c)) +
                                  std::abs(b / n - qBlue(c));
                }
            }
            // The sum covers 97 * 145 * 3 = 42195 channel values, so the limit is an average of 3
            // steps out of 255 per channel. Single edge pixels may differ by much more.
            EXPECT_LT(double(difference) / (97 * 145 * 3), 3.0);
        }
    }
    EXPECT_FALSE(QFile::exists(PortraitResourcePath(0, kLargestPortraitScale + 1)));
}

namespace {

// Share of the head and face, where people are told apart, in which two portraits clearly differ
// in colour.
double DifferingShareOfHead(const QImage& a, const QImage& b) {
    // Covers x 24 to 72 and y 22 to 91. QRect's right() and bottom() are the last column and row
    // inside it, hence the <= in both loops.
    const QRect head(24, 22, 49, 70);
    int differing = 0;
    for (int y = head.top(); y <= head.bottom(); ++y) {
        for (int x = head.left(); x <= head.right(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            // One channel differing by more than 24 is enough; a difference of exactly 24 does not
            // count.
            if (std::abs(qRed(p) - qRed(q)) > 24 || std::abs(qGreen(p) - qGreen(q)) > 24 ||
                std::abs(qBlue(p) - qBlue(q)) > 24) {
                ++differing;
            }
        }
    }
    // The area is 49 * 70 = 3430 pixels, so the caller's limit of 0.15 needs at least 515
    // differing ones.
    return double(differing) / (head.width() * head.height());
}

}  // namespace

// Not merely different bytes: every two portraits differ over a good part of the head, so no
// operative is a copy of another on a new backdrop or in other clothes.
TEST(EmbeddedArt, NoTwoPortraitsAreAlike) {
    // All are brought to one format up front, since QImage's comparison also takes the format into
    // account and would call equal pixels in two formats different.
    QList<QImage> portraits;
    for (int i = 0; i < 31; ++i) {
        portraits.append(QImage(PortraitPath(i)).convertToFormat(QImage::Format_RGB32));
    }
    for (int a = 0; a < 31; ++a) {
        // Starting at a + 1 compares each pair once and no portrait with itself: 465 pairs.
        for (int b = a + 1; b < 31; ++b) {
            EXPECT_NE(portraits[a], portraits[b]) << "portraits " << a << " and " << b;
            EXPECT_GT(DifferingShareOfHead(portraits[a], portraits[b]), 0.15)
                << "portraits " << a << " and " << b;
        }
    }
}

TEST(EmbeddedArt, IconIs32By32OpaqueInTheStandardPalette) {
    const QImage icon(":/icon/corvantis.png");
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(32, 32));
    EXPECT_TRUE(EveryPixelOpaque(icon));
    QSet<QRgb> colours;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            colours.insert(icon.pixel(x, y) | 0xff000000);
        }
    }
    EXPECT_LE(colours.size(), 16);
    for (QRgb c : colours) {
        EXPECT_TRUE(kStandardPalette.contains(c)) << std::hex << c;
    }
}

// The .ico holds first one 32 x 32 image of 4 bits a pixel whose mask hides nothing, showing the
// same picture as the PNG, then every other size of the desktop's set as that size's PNG file.
TEST(EmbeddedArt, WindowsIconFileMatchesThePngIcons) {
    QFile file(CC_WINDOWS_ICON_FILE);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray ico = file.readAll();
    // 32 is left out because that size is entry 0, the uncompressed image checked further down.
    const int largerSizes[] = {16, 24, 48, 64, 128, 256};
    const int entries = 1 + int(std::size(largerSizes));
    // The least size is the 6-byte header, seven 16-byte entries and the first image's 744 bytes,
    // 862 in all. This must hold before the reads below, as Le does not check its range.
    ASSERT_GE(ico.size(), 6 + 16 * entries + 40 + 64 + 512 + 128);
    EXPECT_EQ(Le(ico, 0, 2), 0u);
    EXPECT_EQ(Le(ico, 2, 2), 1u);  // icon, not cursor
    ASSERT_EQ(Le(ico, 4, 2), uint32_t(entries));
    uint32_t end = 6 + 16 * entries;  // the images follow each other in the entries' order
    for (int i = 1; i < entries; ++i) {
        const int size = largerSizes[i - 1];
        SCOPED_TRACE(size);
        const int entry = 6 + 16 * i;
        // Width and height have one byte each, so 256 is stored as 0 while the smaller sizes stand
        // as they are.
        EXPECT_EQ(Le(ico, entry, 1), uint32_t(size % 256));
        EXPECT_EQ(Le(ico, entry + 1, 1), uint32_t(size % 256));
        EXPECT_EQ(Le(ico, entry + 6, 2), 32u);
        QFile png(QString(CC_ICON_FOLDER "/hicolor/%1x%1.png").arg(size));
        ASSERT_TRUE(png.open(QIODevice::ReadOnly));
        const uint32_t pngBytes = Le(ico, entry + 8, 4);
        const uint32_t pngOffset = Le(ico, entry + 12, 4);
        // Asserted before the slice is taken, because mid() would silently shorten a range that
        // runs past the end.
        ASSERT_LE(pngOffset + pngBytes, uint32_t(ico.size()));
        EXPECT_EQ(ico.mid(int(pngOffset), int(pngBytes)), png.readAll());
        end = std::max(end, pngOffset + pngBytes);
    }
    // The image that reaches furthest must end on the file's last byte, so nothing trails behind
    // it.
    EXPECT_EQ(end, uint32_t(ico.size()));

    // Entry 0 starts right after the 6-byte header: width at 6, height at 7, number of colours at
    // 8, bits per pixel at 12, byte count at 14 and offset at 18.
    EXPECT_EQ(Le(ico, 6, 1), 32u);
    EXPECT_EQ(Le(ico, 7, 1), 32u);
    EXPECT_EQ(Le(ico, 8, 1), 16u);
    EXPECT_EQ(Le(ico, 12, 2), 4u);
    const uint32_t bytes = Le(ico, 14, 4);
    const uint32_t offset = Le(ico, 18, 4);
    ASSERT_EQ(offset, uint32_t(6 + 16 * entries));
    ASSERT_EQ(Le(ico, offset, 4), 40u);
    EXPECT_EQ(Le(ico, offset + 4, 4), 32u);
    EXPECT_EQ(Le(ico, offset + 8, 4), 64u);  // colour rows and mask rows
    EXPECT_EQ(Le(ico, offset + 12, 2), 1u);
    EXPECT_EQ(Le(ico, offset + 14, 2), 4u);
    EXPECT_EQ(Le(ico, offset + 16, 4), 0u);  // uncompressed
    // Header 40, palette 16 * 4 = 64, pixels 32 rows of 16 bytes = 512, mask 32 rows of 4 bytes =
    // 128. Starting at 118, the image ends at 862, the least file size asserted above, so the
    // fixed positions below stay inside the file.
    ASSERT_EQ(bytes, 40u + 64u + 512u + 128u);

    QList<QRgb> palette;
    for (int i = 0; i < 16; ++i) {
        const int at = int(offset) + 40 + i * 4;
        // Palette entries are stored blue, green, red and a spare byte. qRgb sets alpha to 255,
        // which matches the form of kStandardPalette.
        palette.append(qRgb(uint8_t(ico[at + 2]), uint8_t(ico[at + 1]), uint8_t(ico[at])));
        EXPECT_TRUE(kStandardPalette.contains(palette.last())) << i;
    }
    const int pixels = int(offset) + 40 + 64;
    const QImage png(":/icon/corvantis.png");
    ASSERT_EQ(png.size(), QSize(32, 32));
    for (int row = 0; row < 32; ++row) {
        const int y = 31 - row;  // stored bottom up
        for (int x = 0; x < 32; ++x) {
            // Two pixels share a byte, the left one in the high half: x = 5 is the low half of the
            // row's byte 2.
            const uint8_t pair = uint8_t(ico[pixels + row * 16 + x / 2]);
            const int index = x % 2 == 0 ? pair >> 4 : pair & 0x0f;
            ASSERT_EQ(palette[index], png.pixel(x, y) | 0xff000000) << x << "," << y;
        }
    }
    // The mask has one bit per pixel, and a set bit would let the background through, so all 128
    // bytes must be zero.
    for (int i = pixels + 512; i < int(offset + bytes); ++i) {
        ASSERT_EQ(uint8_t(ico[i]), 0u) << "mask byte " << i - pixels - 512;
    }
}

// Both sides are converted to ARGB32 so that a different storage format does not count as a
// difference, while a difference in alpha still does.
TEST(EmbeddedArt, UnpackedStartUpPicturesHoldTheirPngFilesPixels) {
    const QImage portrait = FirstPortraitImage();
    ASSERT_EQ(portrait.size(), QSize(97, 145));
    EXPECT_EQ(portrait.convertToFormat(QImage::Format_ARGB32),
              QImage(PortraitPath(0)).convertToFormat(QImage::Format_ARGB32));
    const QImage icon = IconImage();
    ASSERT_EQ(icon.size(), QSize(32, 32));
    EXPECT_EQ(icon.convertToFormat(QImage::Format_ARGB32),
              QImage(":/icon/corvantis.png").convertToFormat(QImage::Format_ARGB32));
}

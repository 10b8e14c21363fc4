// Where the program finds its embedded pictures: the portrait set and the program icon.
#pragma once

#include <QImage>
#include <QString>

#include <cstddef>
#include <cstdint>

// The portraits, one per head model, in the order of the head model table.
constexpr int kEmbeddedPortraitCount = 31;

// Each portrait is also drawn larger for high-resolution screens, at whole scales up to this one.
constexpr int kLargestPortraitScale = 3;

// ":/portraits/portrait_NN.png", NN the index in two digits (00 to 30); at `scale` 2 or 3 the
// larger picture ":/portraits/portrait_NN@2x.png" (194 x 290) or "...@3x.png" (291 x 435).
QString PortraitResourcePath(int index, int scale = 1);

// ":/icon/corvantis.png": 32 x 32 pixels in the standard 16-colour palette.
QString IconResourcePath();

// The sizes resources/icon/hicolor holds: the desktop's icon drawn for each.
inline constexpr int kDesktopIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// Portrait 0 and the icon (the 32 x 32 picture of the icon set) as plain 32-bit pixels, the same
// pixels as their PNG files: the window shows them at start-up without decoding. The images share
// static data and copy it only when changed.
QImage FirstPortraitImage();
QImage IconImage();
// The desktop's icon at one of kDesktopIconSizes, as plain pixels; 32 is IconImage().
QImage DesktopIconImage(int size);

// The whole icon set as X's window icon property (_NET_WM_ICON) holds it: for each of
// kDesktopIconSizes in turn its width, its height, then its pixels row by row as 0xAARRGGBB,
// not premultiplied. DesktopIconImage shows the same values.
struct DesktopIconValues {
    const std::uint32_t* values;
    std::size_t count;
};
DesktopIconValues DesktopIconSet();

// The program icon: a white and grey hooded figure holding a rifle, on a dark blue ground with a
// blue border. The program's own icon is 32 x 32 pixels in the standard 16-colour palette, no
// transparency; the desktop's icons are the same picture on a rounded tile, drawn for each size.
#pragma once

#include <QImage>

constexpr int kIconSize = 32;

// Format_Indexed8 whose colour table is the 16-colour palette.
QImage PaintIcon();

// The sizes of the desktop's icon theme (hicolor) the package installs.
constexpr int kDesktopIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// `size` x `size`, Format_ARGB32 in full colour, transparent round the tile's corners.
QImage PaintDesktopIcon(int size);

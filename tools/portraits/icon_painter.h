// The program icon: a white and grey hooded figure holding a rifle, on a dark blue ground with a
// blue border. 32 x 32 pixels in the standard 16-colour palette, no transparency.
#pragma once

#include <QImage>

constexpr int kIconSize = 32;

// Format_Indexed8 whose colour table is the 16-colour palette.
QImage PaintIcon();

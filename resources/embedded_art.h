// Where the program finds its embedded pictures: the portrait set and the program icon.
#pragma once

#include <QString>

// The portraits, one per head model, in the order of the head model table.
constexpr int kEmbeddedPortraitCount = 31;

// ":/portraits/portrait_NN.png", NN the index in two digits (00 to 30).
QString PortraitResourcePath(int index);

// ":/icon/corvantis.png": 32 x 32 pixels in the standard 16-colour palette.
QString IconResourcePath();

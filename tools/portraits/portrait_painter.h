// Paints one operative's portrait: 97 x 145 pixels, opaque, 24-bit colour.
#pragma once

#include "operative.h"

#include <QImage>

constexpr int kPortraitWidth = 97;
constexpr int kPortraitHeight = 145;

QImage PaintPortrait(const Operative& op);

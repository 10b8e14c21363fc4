// Paints one operative's portrait: 97 x 145 pixels, opaque, 24-bit colour; at `scale` 2 or 3 the
// same portrait for screens of that many pixels per pixel, 194 x 290 or 291 x 435.
#pragma once

#include "operative.h"

#include <QImage>

constexpr int kPortraitWidth = 97;
constexpr int kPortraitHeight = 145;

// The scales the portraits are drawn at: 1 and the larger pictures of high-resolution screens.
constexpr int kPortraitScales[] = {1, 2, 3};

QImage PaintPortrait(const Operative& op, int scale = 1);

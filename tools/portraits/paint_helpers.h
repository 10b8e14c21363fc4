// Colour mixing and small shape helpers shared by the portrait and icon painters.
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>

#include <cstdint>

inline QColor Mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

inline QColor Lit(const QColor& c, double t) {
    return Mix(c, QColor(255, 248, 235), t);
}
inline QColor Shaded(const QColor& c, double t) {
    return Mix(c, QColor(8, 6, 10), t);
}

inline QColor WithAlpha(QColor c, double alpha) {
    c.setAlphaF(float(alpha));
    return c;
}

// A fixed pseudo-random number in [0, 1) for texture details (hair strands, stubble), so the
// pictures come out the same on every run.
inline double Hash(int a, int b) {
    uint32_t h = uint32_t(a) * 374761393u + uint32_t(b) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return double(h & 0xffffff) / double(0x1000000);
}

inline QPainterPath Ellipse(QPointF centre, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

#include "icon_painter.h"

#include "paint_helpers.h"
#include "vga_palette.h"

#include <QPainter>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

enum Vga { kBlack = 0, kNavy = 4, kSilver = 7, kGrey = 8, kBlue = 12, kWhite = 15 };

// The colours the picture may snap to: the figure is white and grey, the ground navy, the rifle
// black. Keeping other palette colours out stops edges from turning teal or purple.
constexpr int kUsable[] = {kBlack, kNavy, kSilver, kGrey, kBlue, kWhite};

int Nearest(QRgb c) {
    int best = kNavy;
    int bestDistance = std::numeric_limits<int>::max();
    for (int index : kUsable) {
        const QRgb p = kVgaPalette[size_t(index)];
        const int dr = qRed(c) - qRed(p), dg = qGreen(c) - qGreen(p), db = qBlue(c) - qBlue(p);
        const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = index;
        }
    }
    return best;
}

// How the figure is drawn at one size. The 16-colour icon uses the plain design; the desktop icons
// keep thin lines at least one pixel wide and drop details that would only smear at small sizes.
struct FigureStyle {
    double minStroke = 0;  // in the 32-unit design's units
    bool rifleHighlights = true;

    double Stroke(double width) const { return width < minStroke ? minStroke : width; }
};

void PaintFigure(QPainter& p, const FigureStyle& style) {
    const QColor white(kVgaPalette[kWhite]);
    const QColor silver(kVgaPalette[kSilver]);
    const QColor grey(kVgaPalette[kGrey]);
    const QColor black(kVgaPalette[kBlack]);

    // Shoulders in a white smock, lit from the left.
    QPainterPath body(QPointF(3.5, 32));
    body.cubicTo(3.5, 23, 6, 19.5, 11, 18);
    body.lineTo(21, 18);
    body.cubicTo(26, 19.5, 28.5, 23, 28.5, 32);
    body.closeSubpath();
    QLinearGradient bodyLight(QPointF(5, 19), QPointF(28, 27));
    bodyLight.setColorAt(0, white);
    bodyLight.setColorAt(0.5, silver);
    bodyLight.setColorAt(1, grey);
    p.fillPath(body, bodyLight);

    // The hood, outlined so it stands out from the shoulders, round a dark face.
    QPainterPath hood(QPointF(10.5, 19.5));
    hood.cubicTo(8.5, 13, 9.5, 3.8, 16, 3.2);
    hood.cubicTo(22.5, 3.8, 23.5, 13, 21.5, 19.5);
    hood.closeSubpath();
    QLinearGradient hoodLight(QPointF(10, 5), QPointF(22, 16));
    hoodLight.setColorAt(0, white);
    hoodLight.setColorAt(0.55, silver);
    hoodLight.setColorAt(1, grey);
    p.setPen(QPen(grey, style.Stroke(1.0)));
    p.setBrush(hoodLight);
    p.drawPath(hood);
    p.setPen(Qt::NoPen);
    p.fillPath(Ellipse(QPointF(16.2, 11.2), 3.2, 4.2), black);
    p.fillPath(Ellipse(QPointF(16.3, 12.0), 2.0, 2.8), grey);

    // Arms reaching to the rifle.
    for (const auto& arm : {std::pair<QPointF, QPointF>{{6.5, 22}, {11, 26}},
                            std::pair<QPointF, QPointF>{{25.5, 22}, {21.5, 20}}}) {
        p.setPen(QPen(grey, 5.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(arm.first, arm.second);
        p.setPen(QPen(arm.first.x() < 16 ? white : silver, 3.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(arm.first, arm.second);
    }

    // Rifle across the chest, muzzle up past the left shoulder: stock, body, magazine, barrel.
    QPainterPath stock(QPointF(3.2, 28.6));
    stock.lineTo(7.8, 25.4);
    stock.lineTo(9.2, 27.6);
    stock.lineTo(5.0, 30.6);
    stock.closeSubpath();
    p.fillPath(stock, black);
    p.setPen(QPen(black, 2.4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(7, 27), QPointF(23, 16.5));
    p.setPen(QPen(black, style.Stroke(1.3), Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(22.5, 16.8), QPointF(30, 11.8));
    p.setPen(QPen(black, 2.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(14.6, 22.2), QPointF(16.2, 25.8));
    if (style.rifleHighlights) {
        p.setPen(QPen(grey, 0.8, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(7.5, 25.2), QPointF(22.5, 15.3));
        p.drawLine(QPointF(23, 15.6), QPointF(29.5, 11.2));
    }

    // Gloved hands on the grip and the handguard.
    p.setPen(Qt::NoPen);
    p.setBrush(white);
    p.drawEllipse(QPointF(11.3, 26), 1.7, 1.6);
    p.setBrush(silver);
    p.drawEllipse(QPointF(20.8, 19.5), 1.7, 1.6);
}

}  // namespace

QImage PaintIcon() {
    QImage canvas(kIconSize, kIconSize, QImage::Format_RGB32);
    canvas.fill(QColor(kVgaPalette[kNavy]));
    {
        QPainter p(&canvas);
        p.setRenderHint(QPainter::Antialiasing);
        PaintFigure(p, FigureStyle{});
    }
    QImage icon(kIconSize, kIconSize, QImage::Format_Indexed8);
    icon.setColorTable(QVector<QRgb>(kVgaPalette.begin(), kVgaPalette.end()));
    for (int y = 0; y < kIconSize; ++y) {
        const QRgb* src = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        uchar* dst = icon.scanLine(y);
        for (int x = 0; x < kIconSize; ++x) {
            const bool border = x == 0 || y == 0 || x == kIconSize - 1 || y == kIconSize - 1;
            dst[x] = uchar(border ? kBlue : Nearest(src[x]));
        }
    }
    return icon;
}

namespace {

// Averages each `factor` x `factor` block of a premultiplied picture into one pixel, rounding to
// nearest, so the result depends on nothing but the big picture.
QImage AverageDown(const QImage& big, int factor) {
    const int size = big.width() / factor;
    const int area = factor * factor;
    QImage small(size, size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size; ++y) {
        QRgb* dst = reinterpret_cast<QRgb*>(small.scanLine(y));
        for (int x = 0; x < size; ++x) {
            int a = 0, r = 0, g = 0, b = 0;
            for (int by = 0; by < factor; ++by) {
                const QRgb* src =
                    reinterpret_cast<const QRgb*>(big.constScanLine(y * factor + by)) + x * factor;
                for (int bx = 0; bx < factor; ++bx) {
                    a += qAlpha(src[bx]);
                    r += qRed(src[bx]);
                    g += qGreen(src[bx]);
                    b += qBlue(src[bx]);
                }
            }
            const auto average = [area](int sum) { return (sum + area / 2) / area; };
            dst[x] = qRgba(average(r), average(g), average(b), average(a));
        }
    }
    return small;
}

}  // namespace

QImage PaintDesktopIcon(int size) {
    // Drawn at many times the size and averaged down, so edges are smooth at every size without
    // depending on how the rasteriser treats sub-pixel shapes.
    const int factor = std::max(4, 512 / size);
    const double big = double(size * factor);
    const double pixel = double(factor);  // one pixel of the icon, on the big canvas
    QImage canvas(size * factor, size * factor, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter p(&canvas);
        p.setRenderHint(QPainter::Antialiasing);
        // A rounded tile with the 16-colour icon's blue rim round its navy ground, at least a
        // pixel wide and growing with the size.
        const double radius = 0.14 * big;
        const double rim = std::max(1.0, size / 32.0) * pixel;
        QPainterPath tile;
        tile.addRoundedRect(QRectF(0, 0, big, big), radius, radius);
        p.fillPath(tile, QColor(kVgaPalette[kBlue]));
        QPainterPath ground;
        ground.addRoundedRect(QRectF(rim, rim, big - 2 * rim, big - 2 * rim), radius - rim,
                              radius - rim);
        p.fillPath(ground, QColor(kVgaPalette[kNavy]));
        p.setClipPath(ground);

        p.scale(big / kIconSize, big / kIconSize);
        FigureStyle style;
        style.minStroke = double(kIconSize) / size;  // one pixel of the icon
        style.rifleHighlights = size >= 32;
        PaintFigure(p, style);
    }
    return AverageDown(canvas, factor).convertToFormat(QImage::Format_ARGB32);
}

#include "icon_painter.h"

#include "paint_helpers.h"
#include "vga_palette.h"

#include <QPainter>

#include <limits>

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

void PaintFigure(QPainter& p) {
    const QColor white(kVgaPalette[kWhite]);
    const QColor silver(kVgaPalette[kSilver]);
    const QColor grey(kVgaPalette[kGrey]);
    const QColor black(kVgaPalette[kBlack]);

    // Shoulders and chest in a white smock, lit from the left.
    QPainterPath body(QPointF(5.5, 32));
    body.cubicTo(5.5, 24, 7, 19, 11, 16.5);
    body.lineTo(21, 16.5);
    body.cubicTo(25, 19, 26.5, 24, 26.5, 32);
    body.closeSubpath();
    QLinearGradient bodyLight(QPointF(7, 18), QPointF(26, 26));
    bodyLight.setColorAt(0, white);
    bodyLight.setColorAt(0.45, silver);
    bodyLight.setColorAt(1, grey);
    p.fillPath(body, bodyLight);

    // The hood, with a dark opening round a shadowed face.
    QPainterPath hood(QPointF(10, 17));
    hood.cubicTo(9, 12, 10, 4.5, 16, 3.5);
    hood.cubicTo(22, 4.5, 23, 12, 22, 17);
    hood.closeSubpath();
    QLinearGradient hoodLight(QPointF(10, 5), QPointF(22, 15));
    hoodLight.setColorAt(0, white);
    hoodLight.setColorAt(0.5, silver);
    hoodLight.setColorAt(1, grey);
    p.fillPath(hood, hoodLight);
    p.fillPath(Ellipse(QPointF(16.4, 11), 3.1, 4.0), black);
    p.fillPath(Ellipse(QPointF(16.8, 11.8), 1.7, 2.6), grey);

    // Rifle across the chest, muzzle up past the left shoulder.
    p.setPen(QPen(black, 2.2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(6, 28), QPointF(22, 17.5));
    p.setPen(QPen(black, 1.2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(22, 17.5), QPointF(29.5, 12.5));
    p.setPen(QPen(grey, 0.9, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(7, 26.2), QPointF(21.5, 16.4));
    // Magazine.
    p.setPen(QPen(black, 1.8, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(15, 22.5), QPointF(16.5, 26));
    // Hands.
    p.setPen(Qt::NoPen);
    p.setBrush(white);
    p.drawEllipse(QPointF(10.5, 24.5), 1.6, 1.5);
    p.setBrush(silver);
    p.drawEllipse(QPointF(21, 18.5), 1.6, 1.5);
}

}  // namespace

QImage PaintIcon() {
    QImage canvas(kIconSize, kIconSize, QImage::Format_RGB32);
    canvas.fill(QColor(kVgaPalette[kNavy]));
    {
        QPainter p(&canvas);
        p.setRenderHint(QPainter::Antialiasing);
        PaintFigure(p);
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

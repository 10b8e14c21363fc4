/*
 * Turns one Operative into a finished RGB picture. MakeHeadGeometry converts the face measurements
 * into positions and outlines, and PaintPortrait passes the record and that geometry to one layer
 * function after another, from back to front, so later layers cover earlier ones. The drawing is
 * made on an enlarged canvas, which Downsample then averages to the requested size.
 */
#include "portrait_painter.h"

#include "portrait_parts.h"

namespace {

// Painted at four times the size and averaged down: smooth edges everywhere, clipped ones too.
constexpr int kSupersample = 4;

// Runs from the crown down the right side to the chin and back up the left. The left branch
// repeats the right one's control points in reverse order, so a change to one must be mirrored in
// the other or the face becomes lopsided.
QPainterPath FacePath(const HeadGeometry& g) {
    const double cx = g.cx;
    const double sideY = g.eyeY - 1;
    QPainterPath path(QPointF(cx, g.top));
    for (int side : {1, -1}) {
        const double s = side;
        if (side == -1) {
            path.lineTo(cx, g.chinY);
        }
        auto x = [&](double dx) { return cx + s * dx; };
        if (side == 1) {
            path.cubicTo(x(g.cheek * 0.58), g.top, x(g.cheek), g.top + (sideY - g.top) * 0.42,
                         x(g.cheek), sideY);
            // The control point above the jaw lies 45% of the way from jaw to cheek: 16.5 and 20.5
            // give 18.3.
            path.cubicTo(x(g.cheek), sideY + 8, x(g.jaw + (g.cheek - g.jaw) * 0.45), g.jawY - 6,
                         x(g.jaw), g.jawY);
            path.cubicTo(x(g.jaw - 1.2), g.jawY + 4.5, x(g.chin + 3.5), g.chinY - 0.5, x(g.chin),
                         g.chinY - 0.2);
            path.quadTo(x(g.chin * 0.5), g.chinY + 0.1, cx, g.chinY);
        } else {
            path.quadTo(x(g.chin * 0.5), g.chinY + 0.1, x(g.chin), g.chinY - 0.2);
            path.cubicTo(x(g.chin + 3.5), g.chinY - 0.5, x(g.jaw - 1.2), g.jawY + 4.5, x(g.jaw),
                         g.jawY);
            path.cubicTo(x(g.jaw + (g.cheek - g.jaw) * 0.45), g.jawY - 6, x(g.cheek), sideY + 8,
                         x(g.cheek), sideY);
            path.cubicTo(x(g.cheek), g.top + (sideY - g.top) * 0.42, x(g.cheek * 0.58), g.top, cx,
                         g.top);
        }
    }
    path.closeSubpath();
    return path;
}

// Starts at jaw height, above the chin, so the neck overlaps the face outline instead of just
// touching it, then flares out towards the shoulders.
QPainterPath NeckPath(const HeadGeometry& g) {
    const double cx = g.cx;
    const double nw = g.neckHalfW;
    QPainterPath path(QPointF(cx - nw, g.jawY));
    path.cubicTo(cx - nw - 0.5, g.chinY, cx - nw - 0.5, g.neckBaseY - 6, cx - nw - 1,
                 g.neckBaseY - 3);
    path.quadTo(cx - nw - 2, g.neckBaseY + 3, cx - nw - 9, g.neckBaseY + 7);
    path.lineTo(cx + nw + 9, g.neckBaseY + 7);
    path.quadTo(cx + nw + 2, g.neckBaseY + 3, cx + nw + 1, g.neckBaseY - 3);
    path.cubicTo(cx + nw + 0.5, g.neckBaseY - 6, cx + nw + 0.5, g.chinY, cx + nw, g.jawY);
    path.closeSubpath();
    return path;
}

// Expects a 32-bit image exactly kSupersample times the output size in both directions, since it
// reads rows as QRgb without checking.
QImage Downsample(const QImage& big, int scale) {
    const int width = kPortraitWidth * scale;
    const int height = kPortraitHeight * scale;
    QImage out(width, height, QImage::Format_RGB888);
    const int n = kSupersample * kSupersample;
    for (int y = 0; y < height; ++y) {
        uchar* line = out.scanLine(y);
        for (int x = 0; x < width; ++x) {
            int r = 0, gr = 0, b = 0;
            for (int sy = 0; sy < kSupersample; ++sy) {
                const QRgb* src =
                    reinterpret_cast<const QRgb*>(big.constScanLine(y * kSupersample + sy));
                for (int sx = 0; sx < kSupersample; ++sx) {
                    const QRgb c = src[x * kSupersample + sx];
                    r += qRed(c);
                    gr += qGreen(c);
                    b += qBlue(c);
                }
            }
            // Adding half of n rounds to nearest: a sum of 40 over 16 samples gives 3, not 2. The
            // largest sum, 4080, still gives 255.
            line[x * 3] = uchar((r + n / 2) / n);
            line[x * 3 + 1] = uchar((gr + n / 2) / n);
            line[x * 3 + 2] = uchar((b + n / 2) / n);
        }
    }
    return out;
}

}  // namespace

// Heights hang from the fixed eye line. A length of 31 puts the chin at 88, the nose at 69.4 and
// the jaw at 78.7.
HeadGeometry MakeHeadGeometry(const Operative& op) {
    const FaceLook& f = op.face;
    HeadGeometry g{};
    g.female = op.sex == Sex::Woman;
    g.cx = 48.5;
    // Only the features' centre moves with the turn; the outlines stay around cx.
    g.fx = g.cx + f.turn;
    g.eyeY = 57;
    g.top = g.eyeY - (g.female ? 30.5 : 31.5);
    g.chinY = g.eyeY + f.length;
    g.browY = g.eyeY - 5.6;
    g.hairlineY = g.eyeY - 16.5;
    g.noseY = g.eyeY + f.length * 0.40;
    g.mouthY = g.eyeY + f.length * 0.645;
    g.jawY = g.chinY - f.length * 0.30;
    g.cheek = f.cheek;
    g.jaw = f.jaw;
    g.chin = f.chin;
    g.eyeSep = f.cheek * 0.43;
    g.eyeHalfW = 3.9 * f.eyeSize;
    g.noseHalfW = 4.3 * f.nose;
    g.mouthHalfW = 6.4 * f.mouth;
    g.earTop = g.eyeY - 3;
    g.earBottom = g.noseY + 1.5;
    g.neckHalfW = g.female ? f.jaw * 0.56 : f.jaw * 0.66;
    g.neckBaseY = g.chinY + 13;
    g.shoulderHalfW = g.female ? 39 : 45;
    g.shoulderY = g.neckBaseY + 13;
    // The outlines read the fields above, so they must be built last.
    g.face = FacePath(g);
    g.neck = NeckPath(g);
    return g;
}

// A scale of 2 draws at 8 times the size, and each output pixel still averages 4 x 4 samples.
QImage PaintPortrait(const Operative& op, int scale) {
    // The shapes are given in portrait pixels, so a larger picture is the same drawing made finer.
    const int factor = kSupersample * scale;
    QImage big(kPortraitWidth * factor, kPortraitHeight * factor, QImage::Format_RGB32);
    big.fill(Qt::black);
    const HeadGeometry g = MakeHeadGeometry(op);
    {
        // The inner block ends the painter before Downsample reads the image.
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(factor, factor);
        // Each layer starts from a clean painter state.
        using Layer = void (*)(QPainter&, const Operative&, const HeadGeometry&);
        auto paint = [&](Layer layer) {
            p.save();
            layer(p, op, g);
            p.restore();
        };
        PaintBackground(p, op);
        paint(PaintHairBehind);
        paint(PaintBody);
        paint(PaintNeck);
        paint(PaintCollar);
        // The balaclava replaces all eight head layers below, while body, collar and headset are
        // still painted.
        if (op.sex == Sex::Masked) {
            paint(PaintBalaclava);
        } else {
            // The order matters: hair goes over the face, and headwear over the hair.
            for (Layer layer : {PaintEars, PaintFace, PaintFeatures, PaintMouth, PaintFacialHair,
                                PaintHair, PaintGlasses, PaintHeadwear}) {
                paint(layer);
            }
        }
        paint(PaintHeadset);
    }
    return Downsample(big, scale);
}

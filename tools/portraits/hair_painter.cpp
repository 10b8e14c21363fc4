// Hair on the head (the part behind the head and the part in front of it) and facial hair.
#include "paint_helpers.h"
#include "portrait_parts.h"

#include <cmath>

namespace {

// The outline of the hair over the skull: `volume` px outside the scalp, down to `sideY` at the
// sideburns, and a hairline across the forehead at `hairY` whose temples sit `temple` px lower.
QPainterPath CapPath(const HeadGeometry& g, double volume, double hairY, double temple,
                     double sideY, double flatTop = 0) {
    // The outline starts at the left sideburn, goes over the crown to the right one and returns
    // along the hairline. Each sideburn is a strip 2.5 px wide that ends at sideY.
    const double cx = g.cx;
    // Hair lies flatter over the sides of the head than on top.
    const double w = g.cheek + volume;
    const double ws = g.cheek + volume * 0.45;
    // The volume counts in full on top but at 0.45 at the sides: a volume of 2 lifts the crown by
    // 2 px and widens the head by 0.9 px on each side.
    const double top = g.top - volume;
    const double midY = g.eyeY - 5;
    QPainterPath path(QPointF(cx - g.cheek + 0.3, sideY));
    path.lineTo(cx - ws, midY);
    path.cubicTo(cx - w, top + (midY - top) * 0.35, cx - w * 0.58, top, cx - w * 0.58 * flatTop,
                 top);
    if (flatTop > 0) {
        path.lineTo(cx + w * 0.58 * flatTop, top);
    }
    path.cubicTo(cx + w * 0.58, top, cx + w, top + (midY - top) * 0.35, cx + ws, midY);
    path.lineTo(cx + g.cheek - 0.3, sideY);
    path.lineTo(cx + g.cheek - 2.8, sideY);
    path.lineTo(cx + g.cheek - 3.4, hairY + temple + 2);
    path.cubicTo(cx + g.cheek * 0.62, hairY + temple * 0.75, cx + 6, hairY, cx, hairY);
    path.cubicTo(cx - 6, hairY, cx - g.cheek * 0.62, hairY + temple * 0.75, cx - g.cheek + 3.4,
                 hairY + temple + 2);
    path.lineTo(cx - g.cheek + 2.8, sideY);
    path.closeSubpath();
    return path;
}

// The brightest point lies up and to the left of the crown, matching the light on the face. The
// gradient is placed by the head and not by the filled shape, so separate pieces of hair on one
// head are shaded as one mass. A larger sheen gives glossier hair.
QRadialGradient HairGradient(const QColor& hair, const HeadGeometry& g, double sheen = 0.28) {
    QRadialGradient grad(QPointF(g.cx - g.cheek * 0.45, g.top + 5), g.cheek * 2.1);
    grad.setColorAt(0, Lit(hair, sheen));
    grad.setColorAt(0.45, hair);
    grad.setColorAt(1, Shaded(hair, 0.5));
    return grad;
}

// Short strokes that give the hair its grain. `flow` turns the strokes: 0 radiates from the
// crown, positive sweeps them to the right.
void Strands(QPainter& p, const QPainterPath& area, const QColor& hair, const HeadGeometry& g,
             int count, double length, double flow, int seed) {
    // Starting points are scattered over the bounding box and the clip discards what falls
    // outside, so fewer than count strokes may show. Positions use hash indices from 0, lengths
    // from 7000 and tones from 9000. With counts of up to 320, as used here, these ranges stay
    // apart, and a stroke's length and tone do not repeat the numbers that place it.
    p.save();
    p.setClipPath(area);
    const QRectF box = area.boundingRect();
    const QPointF crown(g.cx - 2, g.top + 6);
    for (int i = 0; i < count; ++i) {
        const QPointF at(box.left() + Hash(seed, i * 2) * box.width(),
                         box.top() + Hash(seed, i * 2 + 1) * box.height());
        QPointF dir = at - crown;
        // The 0.01 prevents a division by zero when a stroke starts exactly on the crown.
        const double len = std::hypot(dir.x(), dir.y()) + 0.01;
        dir /= len;
        // flow is added to a unit direction and the result is not normalised again, so swept
        // strokes also change length. At a flow of 0.9 a stroke pointing straight down, (0, 1),
        // becomes (0.9, 1.27). The downward share keeps swept hair from lying quite flat.
        dir = QPointF(dir.x() + flow, dir.y() + std::fabs(flow) * 0.3);
        const double l = length * (0.6 + 0.8 * Hash(seed, i + 7000));
        const bool light = Hash(seed, i + 9000) < 0.45;
        p.setPen(QPen(WithAlpha(light ? Lit(hair, 0.35) : Shaded(hair, 0.45), 0.4), 0.4,
                      Qt::SolidLine, Qt::RoundCap));
        p.drawLine(at, at + dir * l);
    }
    p.restore();
}

// The dots are placed with the same hash scheme as the strokes in Strands. Two passes over one
// area therefore need different seeds, or their dots land on the same spots.
void Stipple(QPainter& p, const QPainterPath& area, const QColor& colour, double alpha, int count,
             int seed) {
    p.save();
    p.setClipPath(area);
    const QRectF box = area.boundingRect();
    p.setPen(Qt::NoPen);
    p.setBrush(WithAlpha(colour, alpha));
    for (int i = 0; i < count; ++i) {
        const QPointF at(box.left() + Hash(seed, i * 2) * box.width(),
                         box.top() + Hash(seed, i * 2 + 1) * box.height());
        p.drawEllipse(at, 0.3, 0.3);
    }
    p.restore();
}

// Long hair: gently waving lines that run down the length of the hair.
void Flow(QPainter& p, const QPainterPath& area, const QColor& hair, int seed) {
    // A line starts every 0.8 px across the bounding box and runs its full height, and the clip
    // cuts it to the shape. The two control points lean in opposite directions by the same amount,
    // which gives each lock its S-bend.
    p.save();
    p.setClipPath(area);
    const QRectF box = area.boundingRect();
    int i = 0;
    for (double x = box.left() - 2; x < box.right() + 2; x += 0.8, ++i) {
        const double wave = (Hash(seed, i) - 0.5) * 3;
        QPainterPath line(QPointF(x, box.top()));
        line.cubicTo(x + wave, box.top() + box.height() * 0.35, x - wave,
                     box.top() + box.height() * 0.7, x + wave * 0.5, box.bottom());
        const bool light = Hash(seed, i + 100) < 0.4;
        p.setPen(QPen(WithAlpha(light ? Lit(hair, 0.3) : Shaded(hair, 0.45), 0.3), 0.45));
        p.drawPath(line);
    }
    p.restore();
}

QPainterPath CurlyPath(const HeadGeometry& g, double volume, double sideY) {
    QPainterPath path;
    // The circles, the ellipse and the side strips overlap heavily. With the odd-even rule the
    // overlaps would turn into holes; with winding fill they stay solid until simplified() merges
    // them.
    path.setFillRule(Qt::WindingFill);
    const double rx = g.cheek + volume * 0.5;
    const double ry = g.eyeY - g.top + volume * 0.5;
    const QPointF c(g.cx, g.eyeY - 2);
    // The angle runs from pi to 2 pi, where the sine is negative, so the 17 circles follow the
    // upper half of the ellipse from left to right. At the sides they reach 1.25 * volume beyond
    // the cheek, which is 4 px for a volume of 3.2.
    for (int i = 0; i <= 16; ++i) {
        const double a = M_PI + M_PI * i / 16.0;
        const QPointF at(c.x() + std::cos(a) * rx, c.y() + std::sin(a) * ry);
        path.addEllipse(at, volume * 0.75, volume * 0.75);
    }
    path.addEllipse(c + QPointF(0, -ry * 0.35), rx, ry * 0.7);
    QPainterPath sides;
    sides.addRect(
        QRectF(g.cx - g.cheek - volume * 0.5, g.eyeY - 6, 3 + volume * 0.5, sideY - g.eyeY + 6));
    sides.addRect(QRectF(g.cx + g.cheek - 3, g.eyeY - 6, 3 + volume * 0.5, sideY - g.eyeY + 6));
    path.addPath(sides);
    // Cut away the forehead below the hairline.
    QPainterPath forehead;
    // The ellipse is centred 14 px below the hairline and is 14 px in half height, so its top just
    // touches hairlineY. A change to one of these numbers needs the same change to the other.
    forehead.addEllipse(QPointF(g.cx, g.hairlineY + 14), g.cheek - 2.6, 14);
    return path.simplified().subtracted(forehead);
}

// A darkened base is filled first and shows between the tufts as depth. The tufts fade to alpha 0
// at their rims, so they blend into the base and into each other without hard circles.
void PaintCurly(QPainter& p, const QColor& hair, const HeadGeometry& g, double volume) {
    const QPainterPath path = CurlyPath(g, volume, g.earTop + 1);
    p.fillPath(path, HairGradient(Shaded(hair, 0.15), g, 0.12));
    p.save();
    p.setClipPath(path);
    p.setPen(Qt::NoPen);
    const QRectF box = path.boundingRect();
    // Tight curls: many small tufts, each lit from the upper left.
    for (int i = 0; i < 420; ++i) {
        const QPointF at(box.left() + Hash(31, i * 2) * box.width(),
                         box.top() + Hash(31, i * 2 + 1) * box.height());
        const double r = 0.9 + 0.6 * Hash(33, i);
        // The highlight strength falls from 0.32 at the left edge of the hair to 0.12 at the
        // right, so the whole head is lit from one side as well as each tuft.
        const double light = 0.12 + 0.2 * (1 - (at.x() - box.left()) / box.width());
        QRadialGradient tuft(at + QPointF(-0.35 * r, -0.35 * r), r * 1.3);
        tuft.setColorAt(0, WithAlpha(Lit(hair, light), 0.85));
        tuft.setColorAt(0.55, WithAlpha(hair, 0.6));
        tuft.setColorAt(1, WithAlpha(Shaded(hair, 0.6), 0));
        p.setBrush(tuft);
        p.drawEllipse(at, r, r);
    }
    p.restore();
}

// The hair that falls beside and behind the face, drawn before the head.
QPainterPath LongBackPath(const HeadGeometry& g, double bottomY, double spread) {
    // This shape also covers the area of the face, so it has to be painted before the head. Its
    // top lies 3.5 px above the skull, the same height as the cap that PaintHair draws with volume
    // 3.5 for Bob and Long; change the two together, or one shows above the other.
    const double cx = g.cx;
    const double w = g.cheek + 3.5;
    QPainterPath path(QPointF(cx, g.top - 3.5));
    path.cubicTo(cx + w * 0.6, g.top - 3.5, cx + w, g.top + 8, cx + w, g.eyeY);
    path.cubicTo(cx + w + 1, bottomY - 14, cx + w + spread, bottomY - 6, cx + w + spread - 1,
                 bottomY);
    path.quadTo(cx + w * 0.5, bottomY + 2, cx, bottomY - 1);
    path.quadTo(cx - w * 0.5, bottomY + 2, cx - w - spread + 1, bottomY);
    path.cubicTo(cx - w - spread, bottomY - 6, cx - w - 1, bottomY - 14, cx - w, g.eyeY);
    path.cubicTo(cx - w, g.top + 8, cx - w * 0.6, g.top - 3.5, cx, g.top - 3.5);
    path.closeSubpath();
    return path;
}

// Locks that hang in front of the ears along the face, from the temple down to `bottomY`.
void PaintSideLocks(QPainter& p, const QColor& hair, const HeadGeometry& g, double bottomY,
                    double reach) {
    for (int side : {-1, 1}) {
        const double s = side;
        // The outer edge follows the cheek and the inner edge drops towards the jaw. reach widens
        // the lower end both ways: raising it from 0 to 1 moves the inner tip 1 px further over
        // the face and pushes the outer curve out.
        const double edge = g.cx + s * (g.cheek + 3.2);
        QPainterPath lock(QPointF(g.cx + s * (g.cheek - 3), g.hairlineY + 2));
        lock.cubicTo(g.cx + s * (g.cheek - 1.3), g.eyeY - 2, g.cx + s * (g.jaw + 2.5 - reach),
                     bottomY - 8, g.cx + s * (g.jaw + 3 - reach), bottomY);
        lock.quadTo(g.cx + s * (g.jaw + 6 + reach), bottomY + 1.5, edge + s * 2.5, bottomY - 2);
        lock.cubicTo(edge + s * 1.5, g.eyeY + 8, edge + s * 0.5, g.eyeY - 6, edge - s * 1,
                     g.hairlineY - 4);
        lock.closeSubpath();
        QLinearGradient grad(QPointF(0, g.hairlineY), QPointF(0, bottomY));
        grad.setColorAt(0, side < 0 ? Lit(hair, 0.18) : hair);
        grad.setColorAt(1, Shaded(hair, side < 0 ? 0.3 : 0.5));
        p.fillPath(lock, grad);
        // The seeds come out as 39 and 41, so the two locks do not wave in step.
        Flow(p, lock, hair, 40 + side);
    }
}

// The ll values repeat the lower lip thickness in PaintMouth and have to follow it. For a man the
// hole reaches from about 1.1 px above mouthY to 3.5 px below it. It works as an opening when
// added to a beard path that is filled with the odd-even rule.
QPainterPath MouthHole(const HeadGeometry& g, bool female) {
    const double ll = female ? 2.5 : 1.9;
    return Ellipse(QPointF(g.fx, g.mouthY + ll * 0.65), g.mouthHalfW * 0.88, ll * 0.95 + 0.5);
}

// droop sets how far the tips hang below the mouth's centre line; a larger value gives a heavier
// look. The lower edge passes 0.6 px above mouthY in the middle, so the moustache needs no opening
// for the lips.
QPainterPath MoustachePath(const HeadGeometry& g, double droop) {
    const double mx = g.fx;
    const double my = g.mouthY;
    const double hw = g.mouthHalfW;
    const double nw = g.noseHalfW;
    QPainterPath path(QPointF(mx - hw - 0.9, my + droop));
    path.cubicTo(mx - hw - 0.5, my - 2.5, mx - nw - 0.5, g.noseY + 1.5, mx - nw * 0.6,
                 g.noseY + 1.1);
    path.quadTo(mx, g.noseY + 1.9, mx + nw * 0.6, g.noseY + 1.1);
    path.cubicTo(mx + nw + 0.5, g.noseY + 1.5, mx + hw + 0.5, my - 2.5, mx + hw + 0.9, my + droop);
    path.quadTo(mx + hw * 0.55, my - 1.1, mx, my - 0.6);
    path.quadTo(mx - hw * 0.55, my - 1.1, mx - hw - 0.9, my + droop);
    path.closeSubpath();
    return path;
}

// The outline goes down the left side and around the chin to the right sideburn, then back along
// the cheeks and under the nose. It runs straight across the lips, so callers add MouthHole. The
// outer edge is placed from cx, the centre of the head, and the inner edge from fx, the centre of
// the features; mixing them up would shift the beard against the mouth.
QPainterPath BeardPath(const HeadGeometry& g, double length) {
    const double cx = g.cx;
    const double sideTop = g.earTop + 2;
    QPainterPath path(QPointF(cx - g.cheek + 0.2, sideTop));
    path.cubicTo(cx - g.cheek - 0.3, sideTop + 8, cx - g.jaw - (g.cheek - g.jaw) * 0.45 - 0.5,
                 g.jawY - 6, cx - g.jaw - 0.5, g.jawY);
    // length drops the chin in full but the jaw's control points by half, so a longer beard
    // narrows downwards. A length of 6.5 ends 6.8 px below chinY, and 0 follows the chin closely.
    path.cubicTo(cx - g.jaw + 0.3, g.jawY + 5 + length * 0.5, cx - g.chin - 3.5, g.chinY + length,
                 cx, g.chinY + length + 0.3);
    path.cubicTo(cx + g.chin + 3.5, g.chinY + length, cx + g.jaw - 0.3, g.jawY + 5 + length * 0.5,
                 cx + g.jaw + 0.5, g.jawY);
    path.cubicTo(cx + g.jaw + (g.cheek - g.jaw) * 0.45 + 0.5, g.jawY - 6, cx + g.cheek + 0.3,
                 sideTop + 8, cx + g.cheek - 0.2, sideTop);
    // The cheek line runs from the sideburn down to the corner of the moustache.
    const double mw = g.mouthHalfW;
    const double nw = g.noseHalfW;
    path.lineTo(cx + g.cheek - 3, sideTop + 0.5);
    path.cubicTo(cx + g.cheek - 3.5, g.noseY + 2, g.fx + mw + 3.5, g.mouthY - 4, g.fx + mw + 1.2,
                 g.mouthY - 1.5);
    path.cubicTo(g.fx + mw + 0.5, g.noseY + 2.5, g.fx + nw + 1.5, g.noseY + 1, g.fx + nw * 0.6,
                 g.noseY + 1.1);
    // This stretch under the nose uses the same offsets as the top edge of MoustachePath, so
    // beards and moustaches start at the same height.
    path.quadTo(g.fx, g.noseY + 1.9, g.fx - nw * 0.6, g.noseY + 1.1);
    path.cubicTo(g.fx - nw - 1.5, g.noseY + 1, g.fx - mw - 0.5, g.noseY + 2.5, g.fx - mw - 1.2,
                 g.mouthY - 1.5);
    path.cubicTo(g.fx - mw - 3.5, g.mouthY - 4, cx - g.cheek + 3.5, g.noseY + 2, cx - g.cheek + 3,
                 sideTop + 0.5);
    path.closeSubpath();
    return path;
}

// The tuft begins 3 px below mouthY and the moustache stays above the lips, which leaves the mouth
// free without a cut-out. The two pieces are returned as one path so that a single gradient and
// one set of strokes cover both.
QPainterPath GoateePath(const HeadGeometry& g) {
    const double mx = g.fx;
    const double my = g.mouthY;
    const double w = g.mouthHalfW * 0.55;
    QPainterPath path = MoustachePath(g, 0.3);
    // A tuft from below the lower lip down over the chin.
    QPainterPath chin(QPointF(mx - w, my + 3));
    chin.cubicTo(mx - w - 1.5, my + 6, mx - g.chin - 0.5, g.chinY - 2, mx, g.chinY + 1.8);
    chin.cubicTo(mx + g.chin + 0.5, g.chinY - 2, mx + w + 1.5, my + 6, mx + w, my + 3);
    chin.quadTo(mx, my + 4.2, mx - w, my + 3);
    chin.closeSubpath();
    return path.united(chin);
}

// Each chop runs from the sideburn along the jaw and ends inside the drooping tip of the
// moustache, so united() merges them into one band. The chin stays bare. A much smaller droop
// would pull the tips away from the ends of the chops.
QPainterPath ChopsPath(const HeadGeometry& g) {
    QPainterPath path = MoustachePath(g, 1.6);
    for (int side : {-1, 1}) {
        const double s = side;
        const double mw = g.mouthHalfW;
        QPainterPath chop(QPointF(g.cx + s * (g.cheek - 0.2), g.earTop + 1));
        chop.cubicTo(g.cx + s * (g.cheek + 0.2), g.jawY - 4, g.cx + s * (g.jaw + 0.5), g.jawY,
                     g.cx + s * (g.jaw - 1), g.jawY + 3.5);
        chop.quadTo(g.fx + s * (mw + 4), g.mouthY + 4.5, g.fx + s * (mw + 0.5), g.mouthY + 1.4);
        chop.lineTo(g.fx + s * (mw + 0.2), g.mouthY - 1);
        chop.quadTo(g.fx + s * (mw + 3.5), g.mouthY + 1, g.cx + s * (g.jaw - 3.5), g.jawY - 1.5);
        chop.cubicTo(g.cx + s * (g.cheek - 3.5), g.jawY - 6, g.cx + s * (g.cheek - 3.5), g.noseY,
                     g.cx + s * (g.cheek - 3.4), g.earTop + 1);
        chop.closeSubpath();
        path = path.united(chop);
    }
    return path;
}

// The area is taken by value because its fill rule is changed here. The odd-even rule turns a
// mouth hole added with addPath into an opening, and since the clip uses the same path, the
// strokes stay off the lips too.
void FillFacialHair(QPainter& p, QPainterPath area, const QColor& colour, const HeadGeometry& g,
                    double alpha, int seed) {
    area.setFillRule(Qt::OddEvenFill);
    QLinearGradient grad(QPointF(g.cx - g.cheek, g.noseY), QPointF(g.cx + g.cheek, g.chinY + 6));
    grad.setColorAt(0, WithAlpha(Lit(colour, 0.2), alpha));
    grad.setColorAt(0.5, WithAlpha(colour, alpha));
    grad.setColorAt(1, WithAlpha(Shaded(colour, 0.45), alpha));
    p.fillPath(area, grad);
    p.save();
    p.setClipPath(area);
    const QRectF box = area.boundingRect();
    for (int i = 0; i < 320; ++i) {
        const QPointF at(box.left() + Hash(seed, i * 2) * box.width(),
                         box.top() + Hash(seed, i * 2 + 1) * box.height());
        // Strokes hang straight down at the middle of the head and lean outwards towards the
        // sides, by 0.6 px at the cheek line over a drop of 1.6 px.
        const double lean = (at.x() - g.cx) / g.cheek * 0.6;
        const bool light = Hash(seed, i + 5000) < 0.45;
        p.setPen(QPen(WithAlpha(light ? Lit(colour, 0.35) : Shaded(colour, 0.5), 0.5 * alpha), 0.4,
                      Qt::SolidLine, Qt::RoundCap));
        p.drawLine(at, at + QPointF(lean, 1.6));
    }
    p.restore();
}

}  // namespace

// This draws what the head must hide in part, so it has to run before the head is painted, and
// PaintHair adds the front afterwards. Styles without a case here have nothing behind the head.
void PaintHairBehind(QPainter& p, const Operative& op, const HeadGeometry& g) {
    if (op.sex == Sex::Masked) {
        return;
    }
    const QColor hair(op.hair.colour);
    switch (op.hair.style) {
        case HairStyle::Long: {
            const QPainterPath back = LongBackPath(g, g.neckBaseY + 24, 5);
            p.fillPath(back, HairGradient(hair, g, 0.15));
            Flow(p, back, Shaded(hair, 0.2), 3);
            break;
        }
        case HairStyle::Bob: {
            const QPainterPath back = LongBackPath(g, g.jawY + 5, 2.5);
            p.fillPath(back, HairGradient(hair, g, 0.2));
            Flow(p, back, Shaded(hair, 0.2), 4);
            break;
        }
        case HairStyle::Ponytail: {
            // The tail hangs on the right alone. It starts 4 px inside the cheek line, so the head
            // covers its root and it seems to come from behind.
            QPainterPath tail(QPointF(g.cx + g.cheek - 4, g.top + 10));
            tail.cubicTo(g.cx + g.cheek + 10, g.top + 12, g.cx + g.cheek + 9, g.neckBaseY,
                         g.cx + g.cheek + 4, g.neckBaseY + 14);
            tail.cubicTo(g.cx + g.cheek + 2, g.neckBaseY + 4, g.cx + g.cheek + 1, g.eyeY,
                         g.cx + g.cheek - 4, g.eyeY - 4);
            tail.closeSubpath();
            QLinearGradient grad(QPointF(g.cx + g.cheek, g.top), QPointF(g.cx + g.cheek + 8, 120));
            grad.setColorAt(0, hair);
            grad.setColorAt(1, Shaded(hair, 0.5));
            p.fillPath(tail, grad);
            Flow(p, tail, hair, 5);
            break;
        }
        case HairStyle::Bun: {
            // The bun is centred 1 px above the skull and is 6.2 px in half height. It shows about
            // 7 px above the head, and the rest is left for the head and cap to cover.
            const QPointF c(g.cx + 2, g.top - 1);
            QRadialGradient grad(c + QPointF(-2, -2.5), 8);
            grad.setColorAt(0, Lit(hair, 0.3));
            grad.setColorAt(0.6, hair);
            grad.setColorAt(1, Shaded(hair, 0.5));
            p.fillPath(Ellipse(c, 7.5, 6.2), grad);
            p.setPen(QPen(WithAlpha(Lit(hair, 0.35), 0.4), 0.45));
            p.setBrush(Qt::NoBrush);
            for (int i = 0; i < 4; ++i) {
                // Qt measures arc angles in sixteenths of a degree, anticlockwise from the right.
                // The arcs run from 200 to 320 degrees, through the bottom of the bun, and shrink
                // with i so that they look like coiled hair.
                p.drawArc(QRectF(c.x() - 6 + i, c.y() - 5 + i * 0.8, 12 - i * 2, 9 - i), 200 * 16,
                          120 * 16);
            }
            break;
        }
        default:
            break;
    }
}

void PaintHair(QPainter& p, const Operative& op, const HeadGeometry& g) {
    const QColor hair(op.hair.colour);
    const QColor skin(op.face.skin);
    // Most styles end their sideburns here, just below the top of the ear. Pixie stops 2 px
    // higher, and Bob and Long stop at the eyes because their side locks carry on from there.
    const double sideY = g.earTop + 0.5;
    switch (op.hair.style) {
        case HairStyle::Bald:
        case HairStyle::Shaved:
        case HairStyle::Horseshoe: {
            // With a volume of 0 the shape lies directly on the skull. Shaved fills it with a
            // faint tint and dots, Horseshoe adds a band above each ear instead, and Bald goes
            // straight on to the shine.
            const QPainterPath scalp = CapPath(g, 0, g.hairlineY - 2, 3, sideY);
            if (op.hair.style == HairStyle::Shaved) {
                p.fillPath(scalp, WithAlpha(hair, 0.28));
                Stipple(p, scalp, hair, 0.35, 700, 21);
            }
            if (op.hair.style == HairStyle::Horseshoe) {
                for (int side : {-1, 1}) {
                    const double s = side;
                    QPainterPath band(QPointF(g.cx + s * (g.cheek - 2.6), sideY));
                    band.lineTo(g.cx + s * (g.cheek + 1.2), sideY);
                    band.cubicTo(g.cx + s * (g.cheek + 1.8), g.eyeY - 8, g.cx + s * (g.cheek + 1),
                                 g.eyeY - 14, g.cx + s * (g.cheek - 2), g.eyeY - 15.5);
                    band.cubicTo(g.cx + s * (g.cheek - 2.5), g.eyeY - 10, g.cx + s * (g.cheek - 3),
                                 g.eyeY - 4, g.cx + s * (g.cheek - 2.6), sideY);
                    p.fillPath(band, HairGradient(hair, g, 0.15));
                    Strands(p, band, hair, g, 60, 2, 0, 22 + side);
                }
            }
            // Light on the bare crown.
            p.save();
            // The shine goes on last, so it also brightens the stubble of a shaved head. The clip
            // keeps it on the head where its rectangle reaches past the outline.
            p.setClipPath(g.face);
            QRadialGradient shine(QPointF(g.cx - g.cheek * 0.35, g.top + 6), 8);
            shine.setColorAt(0, WithAlpha(Lit(skin, 0.7), 0.45));
            shine.setColorAt(1, WithAlpha(Lit(skin, 0.7), 0));
            p.fillRect(QRectF(g.cx - 30, g.top - 2, 40, 25), shine);
            p.restore();
            break;
        }
        case HairStyle::Buzz: {
            const QPainterPath cap = CapPath(g, 0.4, g.hairlineY, 2, sideY);
            // The fill is partly transparent so that the scalp shows through. The dark and light
            // dots use separate seeds; with one seed the 300 light dots would cover the first 300
            // dark ones.
            p.fillPath(cap, WithAlpha(hair, 0.62));
            Stipple(p, cap, Shaded(hair, 0.3), 0.5, 900, 23);
            Stipple(p, cap, Lit(hair, 0.3), 0.35, 300, 24);
            break;
        }
        case HairStyle::Crew:
        case HairStyle::Receding: {
            const bool recede = op.hair.style == HairStyle::Receding;
            // Both styles end at the same height at the temples, hairlineY + 4.5: 0 + 2.5 + 2 for
            // Crew and -3.5 + 6 + 2 for Receding. What recedes is the middle, which sits 3.5 px
            // higher.
            const QPainterPath cap = CapPath(
                g, recede ? 0.9 : 1.6, g.hairlineY - (recede ? 3.5 : 0), recede ? 6 : 2.5, sideY);
            p.fillPath(cap, HairGradient(hair, g));
            Strands(p, cap, hair, g, 260, 2.2, 0, 25);
            break;
        }
        case HairStyle::SidePart: {
            QPainterPath cap = CapPath(g, 2.8, g.hairlineY, 2, sideY);
            // A swept fringe that dips over the right of the forehead.
            QPainterPath sweep(QPointF(g.cx - g.cheek * 0.5, g.hairlineY - 3));
            sweep.cubicTo(g.cx - 2, g.hairlineY + 1, g.cx + g.cheek * 0.5, g.hairlineY + 4.5,
                          g.cx + g.cheek - 2.5, g.hairlineY + 5.5);
            sweep.lineTo(g.cx + g.cheek + 2, g.hairlineY - 6);
            sweep.lineTo(g.cx - g.cheek * 0.5, g.hairlineY - 8);
            sweep.closeSubpath();
            // Merging the fringe into the cap before filling gives both one gradient and one set
            // of strands, so no seam shows between them. The parting is stroked afterwards, or the
            // strands would cover it.
            cap = cap.united(sweep);
            p.fillPath(cap, HairGradient(hair, g, 0.3));
            Strands(p, cap, hair, g, 320, 4, 0.9, 26);
            QPainterPath part(QPointF(g.cx - g.cheek * 0.45, g.hairlineY - 1));
            part.quadTo(g.cx - g.cheek * 0.5, g.top + 4, g.cx - g.cheek * 0.3, g.top - 1);
            p.setPen(QPen(WithAlpha(Shaded(hair, 0.6), 0.8), 0.6));
            p.drawPath(part);
            break;
        }
        case HairStyle::SlickBack: {
            const QPainterPath cap = CapPath(g, 2.2, g.hairlineY - 1.5, 3.5, sideY);
            p.fillPath(cap, HairGradient(hair, g, 0.4));
            p.save();
            p.setClipPath(cap);
            // The lines are 1.3 px apart at the hairline, give or take the jitter, and 0.9 px
            // apart at the top, so they draw together towards the back of the head.
            for (int i = -15; i <= 15; ++i) {
                const double x = g.cx + i * 1.3 + Hash(50, i) * 0.8;
                QPainterPath comb(QPointF(x, g.hairlineY + 1));
                comb.quadTo(x + i * 0.35, g.top + 6, g.cx + i * 0.9, g.top - 4);
                const bool light = Hash(51, i) < 0.4;
                p.setPen(
                    QPen(WithAlpha(light ? Lit(hair, 0.4) : Shaded(hair, 0.5), light ? 0.2 : 0.25),
                         0.4));
                p.drawPath(comb);
            }
            p.restore();
            break;
        }
        case HairStyle::FlatTop: {
            // Clipped short at the sides, cut square on top.
            const QPainterPath sides = CapPath(g, 0.4, g.hairlineY, 2, sideY);
            p.fillPath(sides, WithAlpha(hair, 0.6));
            Stipple(p, sides, Shaded(hair, 0.3), 0.5, 700, 27);
            const double w = g.cheek - 2;
            const double flat = g.top - 2.6;
            // This opaque block lies over the half-transparent clipped sides, so it has to be
            // painted after them. Its upper corners are rounded over 5 px across and 4 px down,
            // and its lower edge arches up to about the hairline in the middle.
            QPainterPath top(QPointF(g.cx - w, g.hairlineY + 2));
            top.lineTo(g.cx - w - 0.3, flat + 4);
            top.quadTo(g.cx - w, flat, g.cx - w + 5, flat);
            top.lineTo(g.cx + w - 5, flat);
            top.quadTo(g.cx + w, flat, g.cx + w + 0.3, flat + 4);
            top.lineTo(g.cx + w, g.hairlineY + 2);
            top.quadTo(g.cx, g.hairlineY - 2.5, g.cx - w, g.hairlineY + 2);
            top.closeSubpath();
            p.fillPath(top, HairGradient(hair, g, 0.3));
            Strands(p, top, hair, g, 260, 2.2, 0, 28);
            break;
        }
        case HairStyle::Curly:
            PaintCurly(p, hair, g, g.female ? 5.5 : 3.2);
            break;
        case HairStyle::Undercut: {
            const QPainterPath sides = CapPath(g, 0.4, g.hairlineY, 2, sideY);
            p.fillPath(sides, WithAlpha(hair, 0.55));
            Stipple(p, sides, Shaded(hair, 0.3), 0.5, 700, 28);
            // The top starts 4 px inside the cheek line on both sides, which leaves the clipped
            // hair visible below it. It peaks slightly right of centre, the same way the strands
            // are swept.
            QPainterPath top(QPointF(g.cx - g.cheek + 4, g.hairlineY + 1.5));
            top.cubicTo(g.cx - g.cheek + 1, g.top + 2, g.cx - 8, g.top - 5, g.cx + 2, g.top - 5);
            top.cubicTo(g.cx + 11, g.top - 5, g.cx + g.cheek + 1, g.top + 2, g.cx + g.cheek - 4,
                        g.hairlineY + 1.5);
            top.quadTo(g.cx, g.hairlineY - 2.5, g.cx - g.cheek + 4, g.hairlineY + 1.5);
            p.fillPath(top, HairGradient(hair, g, 0.3));
            Strands(p, top, hair, g, 200, 4, 0.3, 29);
            break;
        }
        case HairStyle::Ponytail:
        case HairStyle::Bun: {
            const QPainterPath cap = CapPath(g, 1.0, g.hairlineY - 0.5, 5.5, sideY);
            p.fillPath(cap, HairGradient(hair, g, 0.32));
            p.save();
            p.setClipPath(cap);
            // Combed back from the hairline towards the tie at the back of the head.
            for (int i = -18; i <= 18; ++i) {
                // The lines start 8 px below the hairline, lower than the cap's edge at the
                // temples (-0.5 + 5.5 + 2 = 7), so each one enters from outside and the clip trims
                // it to the edge of the hair.
                QPainterPath pulled(QPointF(g.cx + i * 1.15, g.hairlineY + 8));
                pulled.quadTo(g.cx + i * 1.2, g.top + 6, g.cx + 3 + i * 0.3, g.top - 3);
                const bool light = Hash(52, i) < 0.4;
                p.setPen(QPen(WithAlpha(light ? Lit(hair, 0.35) : Shaded(hair, 0.45), 0.3), 0.4));
                p.drawPath(pulled);
            }
            p.restore();
            break;
        }
        case HairStyle::Bob:
        case HairStyle::Long: {
            const bool bob = op.hair.style == HairStyle::Bob;
            // The locks are painted before the cap, which then covers their upper ends. Drawn the
            // other way round, their tops would show as edges on the hair.
            PaintSideLocks(p, hair, g, bob ? g.jawY + 5 : g.neckBaseY + 18, bob ? 0 : 1);
            QPainterPath cap = CapPath(g, 3.5, g.hairlineY, 2, g.eyeY);
            if (bob) {
                // Fringe cut straight across, a little above the brows.
                QPainterPath fringe(QPointF(g.cx - g.cheek + 1, g.browY - 5.5));
                // The curve reaches halfway to its control point, so the fringe ends 5.5 px above
                // browY at the sides and 3.75 px above it in the middle.
                fringe.quadTo(g.cx, g.browY - 2, g.cx + g.cheek - 1, g.browY - 5.5);
                fringe.lineTo(g.cx + g.cheek, g.hairlineY - 6);
                fringe.lineTo(g.cx - g.cheek, g.hairlineY - 6);
                fringe.closeSubpath();
                cap = cap.united(fringe);
            }
            p.fillPath(cap, HairGradient(hair, g, 0.3));
            Strands(p, cap, hair, g, 320, 5, 0, 30);
            if (!bob) {
                QPainterPath part(QPointF(g.cx + 1, g.hairlineY));
                part.quadTo(g.cx + 1.5, g.top + 5, g.cx + 1, g.top - 2);
                p.setPen(QPen(WithAlpha(Shaded(hair, 0.7), 0.8), 0.5));
                p.drawPath(part);
            }
            break;
        }
        case HairStyle::Pixie: {
            QPainterPath cap = CapPath(g, 2.4, g.hairlineY, 2, sideY - 2);
            // Short fringe brushed to the left in points.
            QPainterPath fringe(QPointF(g.cx + g.cheek - 2, g.hairlineY - 4));
            // The fringe is drawn from right to left in five points. Their tips drop from 2.5 to
            // 6.1 px below the hairline and the notches from -0.5 to 1.5, so it gets longer to the
            // left. The last notch lies 27.5 px in from the right cheek; on a head with cheek
            // below about 14 the outline would double back on itself.
            for (int i = 0; i < 5; ++i) {
                const double x = g.cx + g.cheek - 4 - i * 5.5;
                fringe.lineTo(x, g.hairlineY + 2.5 + i * 0.9);
                fringe.lineTo(x - 1.5, g.hairlineY - 0.5 + i * 0.5);
            }
            fringe.lineTo(g.cx - g.cheek + 1, g.hairlineY + 2);
            fringe.lineTo(g.cx - g.cheek, g.hairlineY - 6);
            fringe.closeSubpath();
            cap = cap.united(fringe);
            p.fillPath(cap, HairGradient(hair, g, 0.2));
            Strands(p, cap, Shaded(hair, 0.2), g, 320, 3.5, -0.8, 32);
            break;
        }
    }
}

void PaintFacialHair(QPainter& p, const Operative& op, const HeadGeometry& g) {
    // A beardColour of 0 means that the beard takes the colour of the hair, so 0 cannot be used to
    // ask for a black beard.
    const QColor colour(op.hair.beardColour != 0 ? op.hair.beardColour : op.hair.colour);
    QPainterPath hole = MouthHole(g, g.female);
    switch (op.hair.beard) {
        case FacialHair::None:
            break;
        case FacialHair::Stubble: {
            QPainterPath area = BeardPath(g, 0);
            // The hole becomes an opening through the odd-even rule set on the next line. That has
            // to happen before the fill and before Stipple, which clips to the same path;
            // otherwise the dots would cover the lips.
            area.addPath(hole);
            area.setFillRule(Qt::OddEvenFill);
            // Stubble reads as a shadow on the skin more than as hair.
            const QColor shadow = Mix(Shaded(colour, 0.3), Shaded(QColor(op.face.skin), 0.55), 0.4);
            p.fillPath(area, WithAlpha(shadow, 0.2));
            Stipple(p, area, Shaded(colour, 0.35), 0.3, 700, 41);
            break;
        }
        case FacialHair::Moustache:
            FillFacialHair(p, MoustachePath(g, 0.8), colour, g, 0.95, 42);
            break;
        case FacialHair::Goatee: {
            FillFacialHair(p, GoateePath(g), colour, g, 0.95, 43);
            break;
        }
        case FacialHair::ShortBeard:
        case FacialHair::FullBeard: {
            const bool full = op.hair.beard == FacialHair::FullBeard;
            // A full beard hangs 4.5 px lower than a short one and is slightly more opaque.
            // FillFacialHair sets the fill rule itself, so adding the hole is enough here.
            QPainterPath area = BeardPath(g, full ? 6.5 : 2);
            area.addPath(hole);
            FillFacialHair(p, area, colour, g, full ? 0.97 : 0.9, 44);
            break;
        }
        case FacialHair::Chops:
            FillFacialHair(p, ChopsPath(g), colour, g, 0.95, 45);
            break;
    }
}

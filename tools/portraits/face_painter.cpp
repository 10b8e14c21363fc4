// The face: ears, skin with its light and shade, eyes, eyebrows, nose and mouth.
#include "paint_helpers.h"
#include "portrait_parts.h"

#include <cmath>

namespace {

// Shadows on the face are tinted with this dark brown instead of black. It is laid on through an
// alpha, so the skin colour underneath still shows through.
const QColor kShadow(40, 16, 8);

// The gradient is built as a circle of radius rx around the origin, and the vertical scale
// squashes it into an ellipse. With rx 6 and ry 4 the scale is 2/3, so the 12 by 12 square lands
// as 12 by 8. Translating before scaling keeps the centre where the caller put it. Beyond rx the
// gradient stays at alpha 0, so the corners of the square leave no mark. rx must not be zero.
void FillRadial(QPainter& p, QPointF centre, double rx, double ry, const QColor& colour,
                double alpha) {
    p.save();
    p.translate(centre);
    p.scale(1, ry / rx);
    QRadialGradient grad(QPointF(0, 0), rx);
    grad.setColorAt(0, WithAlpha(colour, alpha));
    grad.setColorAt(1, WithAlpha(colour, 0));
    p.fillRect(QRectF(-rx, -rx, 2 * rx, 2 * rx), grad);
    p.restore();
}

// Quadratic control point that makes the curve from a to b pass through m.
QPointF Through(QPointF a, QPointF m, QPointF b) {
    // At its halfway parameter a quadratic curve lies at (a + 2c + b) / 4; setting that equal to m
    // and solving for c gives this formula. For a (0,0), m (5,2) and b (10,0) the control point is
    // (5,4), twice as far from the chord as m.
    return 2 * m - (a + b) / 2;
}

// The upper lid runs from the inner to the outer corner and the lower lid runs back, so the two
// join end to end into the almond. The lids are also kept as open paths because PaintEye strokes
// each with its own pen, while the almond serves as fill and clip.
struct EyeShape {
    QPainterPath almond;
    QPainterPath upper;
    QPainterPath lower;
};

// side is -1 for the eye on the left of the picture and 1 for the right, which puts the inner
// corner next to the nose in both cases. As y grows downwards, the outer corner sits slightly
// higher than the inner one. A quadratic curve gets halfway to its control point, so the 2 * halfH
// offset makes the upper lid rise by about halfH, and the lower lid sinks by about 0.6 * halfH.
EyeShape MakeEye(QPointF c, double halfW, double halfH, int side) {
    const QPointF inner(c.x() - side * halfW, c.y() + 0.35);
    const QPointF outer(c.x() + side * halfW, c.y() - 0.25);
    const QPointF upCtrl(c.x() - side * 0.4, c.y() - 2 * halfH);
    const QPointF lowCtrl(c.x() + side * 0.3, c.y() + 1.2 * halfH);
    EyeShape e;
    e.upper.moveTo(inner);
    e.upper.quadTo(upCtrl, outer);
    e.lower.moveTo(outer);
    e.lower.quadTo(lowCtrl, inner);
    e.almond = e.upper;
    e.almond.quadTo(lowCtrl, inner);
    e.almond.closeSubpath();
    return e;
}

// This factor scales the height of the eye and leaves its width alone. Neutral and Smirk take the
// default and keep the eye fully open.
double EyeOpenness(const Operative& op) {
    switch (op.face.expression) {
        case Expression::Stern:
            return 0.82;
        case Expression::Smile:
            return 0.88;
        case Expression::Grin:
            return 0.78;
        default:
            return 1.0;
    }
}

void PaintEye(QPainter& p, const Operative& op, const HeadGeometry& g, int side) {
    const QColor skin(op.face.skin);
    const QPointF c(g.fx + side * g.eyeSep, g.eyeY);
    const double halfW = g.eyeHalfW;
    const double halfH = 1.95 * op.face.eyeSize * EyeOpenness(op) * (g.female ? 1.08 : 1.0);
    const EyeShape e = MakeEye(c, halfW, halfH, side);
    // Lid crease.
    p.setPen(QPen(WithAlpha(Shaded(skin, 0.55), 0.32), 0.5));
    if (op.face.eyeSize > 0.9) {
        p.drawPath(e.upper.translated(side * 0.2, -1.5));
    }
    p.fillPath(e.almond, Mix(QColor(238, 233, 226), skin, 0.18));
    // The iris, pupil and soft shadows are drawn as whole shapes and trimmed by this clip, which
    // is how the lids come to cover part of the iris. The order matters inside it: the lid's shade
    // goes over the iris, and the glint comes last so that the shade does not dull it.
    p.save();
    p.setClipPath(e.almond);
    FillRadial(p, QPointF(c.x() + side * halfW, c.y()), 2.5, 2.5, kShadow, 0.35);
    FillRadial(p, QPointF(c.x() - side * halfW, c.y()), 1.8, 1.8, kShadow, 0.25);
    // The iris grows with the height of the eye up to a cap. For a man with eyeSize 1, a neutral
    // face has halfH 1.95 and the radius stops at 1.9; a grin has halfH 1.52 and the radius is
    // about 1.6.
    const double r = std::min(halfH * 1.05, 1.9);
    const QPointF irisC(c.x() + side * 0.15, c.y() - 0.1);
    const QColor iris(op.face.iris);
    QRadialGradient ig(irisC, r);
    ig.setColorAt(0, Lit(iris, 0.2));
    ig.setColorAt(0.7, iris);
    ig.setColorAt(1, Shaded(iris, 0.55));
    p.setPen(Qt::NoPen);
    p.setBrush(ig);
    p.drawEllipse(irisC, r, r);
    p.setBrush(QColor(10, 8, 8));
    p.drawEllipse(irisC, r * 0.45, r * 0.45);
    // The upper lid shades the top of the eyeball.
    QLinearGradient lid(QPointF(0, c.y() - halfH), QPointF(0, c.y() - halfH + 1.6));
    lid.setColorAt(0, WithAlpha(kShadow, 0.55));
    lid.setColorAt(1, WithAlpha(kShadow, 0));
    p.fillRect(QRectF(c.x() - halfW, c.y() - halfH - 1, 2 * halfW, 3), lid);
    p.setBrush(QColor(255, 255, 255, 230));
    // The offset is not multiplied by side: both glints sit at the upper left, in keeping with the
    // light that the rest of the face is shaded for.
    p.drawEllipse(irisC + QPointF(-r * 0.42, -r * 0.42), r * 0.24, r * 0.24);
    p.restore();
    const QColor line = Mix(Shaded(skin, 0.8), QColor(20, 10, 8), 0.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(line, g.female ? 0.95 : 0.7, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(e.upper);
    if (g.female) {
        // This repeats the outer corner computed in MakeEye. If the corner moves there, it has to
        // move here too, or the lash comes away from the lid.
        const QPointF outer(c.x() + side * halfW, c.y() - 0.25);
        QPainterPath lash(outer);
        lash.quadTo(outer + QPointF(side * 0.7, -0.3), outer + QPointF(side * 1.3, -1.1));
        p.setPen(QPen(line, 0.7, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(lash);
    }
    p.setPen(QPen(WithAlpha(Shaded(skin, 0.5), 0.45), 0.4));
    p.drawPath(e.lower);
    if (op.face.age >= 1) {
        // Bags under the eyes.
        p.setPen(QPen(WithAlpha(Shaded(skin, 0.5), 0.22 * op.face.age), 0.45));
        p.drawPath(e.lower.translated(side * 0.3, 1.5));
    }
}

// The brow is a closed shape that runs outwards along its top edge and back along its bottom edge,
// with Through bending each edge over the peak. Its thickness follows t and tapers to a point at
// the outer end: with t at 2 it is 2 px tall at the inner end and 1.74 px at the peak.
void PaintBrow(QPainter& p, const Operative& op, const HeadGeometry& g, int side) {
    const double ex = g.fx + side * g.eyeSep;
    const double hw = g.eyeHalfW;
    const double t = op.hair.brow;
    double raise = 0;
    // A smirk lifts the left brow alone, while PaintMouth raises the right corner of the mouth, so
    // the expression runs diagonally across the face.
    if (op.face.expression == Expression::Smirk && side < 0) {
        raise = 0.9;
    }
    // A positive browTilt moves the inner end down, towards a frown, and a negative one moves it
    // up.
    const QPointF inner(ex - side * hw * 1.05, g.browY + op.hair.browTilt * 1.2 + 0.4 - raise);
    const QPointF peak(ex + side * hw * 0.35, g.browY - (g.female ? 1.5 : 0.8) - raise);
    const QPointF outer(ex + side * hw * 1.35, g.browY + 1.0 - raise * 0.6);
    QPainterPath brow(inner + QPointF(0, -t * 0.5));
    const QPointF peakTop = peak + QPointF(0, -t * 0.45);
    const QPointF peakBottom = peak + QPointF(0, t * 0.42);
    brow.quadTo(Through(inner + QPointF(0, -t * 0.5), peakTop, outer), outer);
    brow.quadTo(Through(outer, peakBottom, inner + QPointF(0, t * 0.5)),
                inner + QPointF(0, t * 0.5));
    brow.closeSubpath();
    QColor colour(op.hair.colour);
    // Fair brows still read against the skin: darken them towards the skin's shade.
    colour = Mix(colour, Shaded(QColor(op.face.skin), 0.55), 0.3);
    p.fillPath(brow, WithAlpha(colour, 0.93));
    p.save();
    p.setClipPath(brow);
    p.setPen(QPen(WithAlpha(Lit(colour, 0.25), 0.35), 0.3));
    for (int i = 0; i < 9; ++i) {
        const double u = i / 8.0;
        const QPointF a = inner + (outer - inner) * u + QPointF(0, t * 0.4);
        p.drawLine(a, a + QPointF(side * 1.4, -t * 0.8));
    }
    p.restore();
}

// The nose has no outline of its own: shade down the right of the bridge, a light line down the
// left, a shadow beneath and a highlight on the tip model it, and then the wings and nostrils are
// added. The bridge hangs from eyeY and the tip from noseY, so moving either one stretches the
// shading between them.
void PaintNose(QPainter& p, const Operative& op, const HeadGeometry& g) {
    const QColor skin(op.face.skin);
    const double nx = g.fx;
    const double hw = g.noseHalfW;
    const double ny = g.noseY;
    QPainterPath shade(QPointF(nx + 1.3, g.eyeY + 1));
    shade.cubicTo(nx + 1.9, g.eyeY + 6, nx + 2.2, ny - 5, nx + hw * 0.95, ny - 1.6);
    shade.lineTo(nx + hw * 0.3, ny - 0.6);
    shade.cubicTo(nx + 1.1, ny - 5, nx + 0.5, g.eyeY + 6, nx + 0.2, g.eyeY + 1);
    shade.closeSubpath();
    p.fillPath(shade, WithAlpha(Shaded(skin, 0.6), 0.28));
    p.setPen(QPen(WithAlpha(Lit(skin, 0.4), 0.22), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(nx - 0.5, g.eyeY + 2), QPointF(nx - 0.6, ny - 3.5));
    FillRadial(p, QPointF(nx + 0.7, ny + 0.8), hw * 1.1, 1.7, kShadow, 0.3);
    FillRadial(p, QPointF(nx - 0.5, ny - 2.4), hw * 0.6, hw * 0.5, Lit(skin, 0.5), 0.45);
    for (int side : {-1, 1}) {
        QPainterPath wing(QPointF(nx + side * hw * 0.92, ny - 2.9));
        wing.quadTo(nx + side * (hw + 0.5), ny - 0.2, nx + side * hw * 0.42, ny + 0.15);
        p.setPen(QPen(WithAlpha(Shaded(skin, 0.6), side > 0 ? 0.55 : 0.35), 0.6));
        p.drawPath(wing);
        p.setPen(Qt::NoPen);
        p.setBrush(WithAlpha(Shaded(skin, 0.7), 0.85));
        p.drawEllipse(QPointF(nx + side * hw * 0.43, ny - 0.2), hw * 0.22, 0.5);
    }
    p.setBrush(Qt::NoBrush);
}

QColor LipColour(const Operative& op, double strength) {
    const QColor skin(op.face.skin);
    return Mix(Shaded(skin, 0.12), QColor(165, 72, 74), strength);
}

}  // namespace

// Each ear is built outwards from x0, and multiplying the x offsets by s mirrors it. The root lies
// 1.8 px inside the cheek line, so that a face painted afterwards overlaps the join. The right ear
// gets darker stops because it faces away from the light.
void PaintEars(QPainter& p, const Operative& op, const HeadGeometry& g) {
    const QColor skin(op.face.skin);
    const double w = g.female ? 4.2 : 5.0;
    for (int side : {-1, 1}) {
        const double s = side;
        const double x0 = g.cx + s * (g.cheek - 1.8);
        const double top = g.earTop;
        const double bottom = g.earBottom;
        QPainterPath ear(QPointF(x0, top + 1.5));
        ear.cubicTo(x0 + s * w * 0.8, top - 2.5, x0 + s * (w + 1.2), top + 3, x0 + s * w,
                    top + (bottom - top) * 0.45);
        ear.cubicTo(x0 + s * (w - 0.5), bottom - 3, x0 + s * w * 0.55, bottom + 0.8, x0 + s * 1.2,
                    bottom);
        ear.lineTo(x0, bottom - 2);
        ear.closeSubpath();
        QLinearGradient grad(QPointF(x0, top), QPointF(x0 + s * w, bottom));
        grad.setColorAt(0, Shaded(skin, side < 0 ? 0.05 : 0.3));
        grad.setColorAt(1, Shaded(skin, side < 0 ? 0.2 : 0.45));
        p.fillPath(ear, grad);
        QPainterPath helix(QPointF(x0 + s * 1.0, top + 1.6));
        helix.cubicTo(x0 + s * (w - 0.4), top - 0.6, x0 + s * (w - 0.3), top + 5, x0 + s * w * 0.55,
                      bottom - 3.5);
        p.setPen(QPen(WithAlpha(Shaded(skin, 0.65), 0.55), 0.7));
        p.drawPath(helix);
        p.setPen(Qt::NoPen);
        p.setBrush(WithAlpha(Shaded(skin, 0.6), 0.35));
        p.drawEllipse(QPointF(x0 + s * 2.0, top + (bottom - top) * 0.55), 1.3, 2.4);
        p.setBrush(Qt::NoBrush);
    }
}

// The skin is filled first, and then light, shade, wrinkles and marks are layered over it under a
// clip to the face outline. The soft spots reach past the edge of the head in places, and without
// the clip they would stain the ears and the background.
void PaintFace(QPainter& p, const Operative& op, const HeadGeometry& g) {
    const QColor skin(op.face.skin);
    QRadialGradient grad(QPointF(g.fx - g.cheek * 0.4, g.eyeY - 10), g.cheek * 2.3);
    // Fair skin takes less of the highlight, or it would burn out to white.
    const double highlight = 0.16 - 0.1 * skin.lightnessF();
    // lightnessF runs from 0 to 1, so the highlight lies between 0.16 for the darkest skin and
    // 0.06 for the lightest; a lightness of 0.8 gives 0.08.
    grad.setColorAt(0, Lit(skin, highlight));
    grad.setColorAt(0.5, skin);
    grad.setColorAt(1, Shaded(skin, 0.3));
    p.fillPath(g.face, grad);
    p.save();
    p.setClipPath(g.face);
    // The rectangle is simply larger than the face and relies on the clip. Left of its starting
    // point the gradient stays at alpha 0, so the lit side of the face is unchanged by the fill.
    const QRectF all(0, 0, 97, 145);
    // The side turned away from the light.
    QLinearGradient side(QPointF(g.cx + g.cheek * 0.2, 0), QPointF(g.cx + g.cheek, 0));
    side.setColorAt(0, WithAlpha(Shaded(skin, 0.7), 0));
    side.setColorAt(1, WithAlpha(Shaded(skin, 0.7), 0.42));
    p.fillRect(all, side);
    // Eye sockets, cheekbones and the underside of the jaw.
    const double socket =
        0.2 + (op.face.expression == Expression::Stern ? 0.06 : 0) + 0.05 * op.face.age;
    // The sockets deepen with age and a stern look, and the right one is a little darker. A stern
    // face of age 2 gets 0.2 + 0.06 + 0.1 = 0.36 on the left and 0.42 on the right.
    for (int s : {-1, 1}) {
        FillRadial(p, QPointF(g.fx + s * (g.eyeSep + 0.4), g.eyeY - 1.2), g.eyeHalfW * 1.6, 3.6,
                   kShadow, socket + (s > 0 ? 0.06 : 0));
    }
    FillRadial(p, QPointF(g.fx - g.eyeSep - 1.5, g.eyeY + 7), 6, 4, Lit(skin, 0.6), 0.22);
    FillRadial(p, QPointF(g.fx + g.eyeSep + 3.5, g.eyeY + 12), 6, 6, kShadow, 0.16);
    FillRadial(p, QPointF(g.fx - 0.8, g.chinY - 4), 4.5, 3, Lit(skin, 0.5), 0.2);
    FillRadial(p, QPointF(g.fx - 1, g.hairlineY + 5), 9, 5, Lit(skin, 0.5), 0.18);
    if (g.female) {
        for (int s : {-1, 1}) {
            FillRadial(p, QPointF(g.fx + s * (g.eyeSep + 1.5), g.eyeY + 8.5), 5, 3.5,
                       QColor(210, 90, 90), 0.13);
        }
    }
    const QColor crease = WithAlpha(Shaded(skin, 0.6), 0.14 + 0.08 * op.face.age);
    // This pen stays in use for the laugh lines, the forehead lines and the lines beside the eyes.
    // Setting another pen between those steps would change the later ones.
    p.setPen(QPen(crease, 0.6));
    for (int s : {-1, 1}) {
        // Laugh lines from the nose to the corners of the mouth.
        QPainterPath fold(QPointF(g.fx + s * (g.noseHalfW + 1), g.noseY - 2));
        const double deep = op.face.expression == Expression::Grin ? 2.2 : 1.4;
        fold.quadTo(g.fx + s * (g.mouthHalfW + deep + 1), g.noseY + 2,
                    g.fx + s * (g.mouthHalfW + 1.2), g.mouthY + 2.5);
        p.drawPath(fold);
    }
    if (op.face.age >= 1) {
        // Age 1 gives two forehead lines and age 2 gives three. Each line sits 2.6 px above the
        // one before and is 2 px shorter, starting from a width of 16.
        for (int i = 0; i < op.face.age + 1; ++i) {
            QPainterPath line(QPointF(g.fx - 8 + i, g.browY - 5 - i * 2.6));
            line.quadTo(g.fx, g.browY - 6.5 - i * 2.6, g.fx + 8 - i, g.browY - 5 - i * 2.6);
            p.drawPath(line);
        }
    }
    if (op.face.age >= 2) {
        for (int s : {-1, 1}) {
            const double x = g.fx + s * (g.eyeSep + g.eyeHalfW + 1);
            // The three lines start 0.9 px apart and end 1.8 px apart, which makes them fan out
            // from the corner of the eye.
            for (int i = -1; i <= 1; ++i) {
                p.drawLine(QPointF(x, g.eyeY + i * 0.9), QPointF(x + s * 2.2, g.eyeY + i * 1.8));
            }
        }
    }
    if (op.marks & Freckles) {
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 46; ++i) {
            const double a = Hash(i, 11) * 2 * M_PI;
            // The square root spreads the dots evenly over the area: half the radius encloses a
            // quarter of the disc, so a hash of 0.25 has to map to 0.5. Without it the freckles
            // would crowd around the nose.
            const double r = std::sqrt(Hash(i, 12));
            const double x = g.fx + std::cos(a) * r * g.cheek * 0.78;
            const double y = g.eyeY + 6.5 + std::sin(a) * r * 4.2;
            p.setBrush(WithAlpha(Mix(Shaded(skin, 0.35), QColor(160, 80, 30), 0.4),
                                 0.35 + 0.3 * Hash(i, 13)));
            p.drawEllipse(QPointF(x, y), 0.38, 0.38);
        }
        p.setBrush(Qt::NoBrush);
    }
    if (op.marks & Scar) {
        const QPointF a(g.fx + g.eyeSep + 5, g.eyeY + 3);
        const QPointF b(g.fx + g.eyeSep + 2, g.eyeY + 12);
        // A wide dark stroke, shifted slightly down and to the right, goes under a thinner light
        // one, so the scar looks raised.
        p.setPen(QPen(WithAlpha(Shaded(skin, 0.5), 0.5), 1.1, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(a + QPointF(0.3, 0.2), b + QPointF(0.3, 0.2));
        p.setPen(QPen(Mix(Lit(skin, 0.3), QColor(230, 160, 160), 0.3), 0.6, Qt::SolidLine,
                      Qt::RoundCap));
        p.drawLine(a, b);
    }
    p.restore();
}

// Each brow follows its eye, so it lies over the eye's lid crease if the two meet. The mouth is
// not part of this call; PaintMouth has to be called separately.
void PaintFeatures(QPainter& p, const Operative& op, const HeadGeometry& g) {
    for (int side : {-1, 1}) {
        PaintEye(p, op, g, side);
        PaintBrow(p, op, g, side);
    }
    PaintNose(p, op, g);
}

// A lift raises a corner of the mouth by subtracting from y, so a negative one pulls it down. The
// lips, the teeth and the dark line between the lips share the same corners and lineCtrl, which is
// what keeps their edges together in every expression.
void PaintMouth(QPainter& p, const Operative& op, const HeadGeometry& g) {
    const QColor skin(op.face.skin);
    const double mx = g.fx;
    const double my = g.mouthY;
    const double hw = g.mouthHalfW;
    double liftL = 0, liftR = 0, open = 0;
    switch (op.face.expression) {
        case Expression::Smile:
            liftL = liftR = 1.1;
            break;
        case Expression::Grin:
            liftL = liftR = 1.5;
            open = 1.7;
            break;
        case Expression::Stern:
            liftL = liftR = -0.5;
            break;
        case Expression::Smirk:
            liftR = 1.2;
            liftL = -0.1;
            break;
        case Expression::Neutral:
            break;
    }
    const double ul = g.female ? 2.0 : 1.25;
    const double ll = g.female ? 2.5 : 1.9;
    const QPointF left(mx - hw, my - liftL);
    const QPointF right(mx + hw, my - liftR);
    // The middle of the mouth sinks as the corners rise. In a smile both corners go up 1.1 and the
    // middle lies 0.45 + 2.2 * 0.2 = 0.89 below mouthY, a bow nearly 2 px deep.
    const QPointF lineMid(mx, my + 0.45 + (liftL + liftR) * 0.2);
    const QPointF lineCtrl = Through(left, lineMid, right);
    const QColor lip = LipColour(op, g.female ? 0.5 : 0.25);

    // Philtrum above the lip.
    p.setPen(QPen(WithAlpha(Shaded(skin, 0.5), 0.14), 0.5));
    p.drawLine(QPointF(mx - 1.1, g.noseY + 1.2), QPointF(mx - 1.2, my - ul));
    p.drawLine(QPointF(mx + 1.1, g.noseY + 1.2), QPointF(mx + 1.2, my - ul));

    QPainterPath upper(left);
    upper.quadTo(QPointF(mx - hw * 0.55, my - ul * 0.9 - liftL * 0.5), QPointF(mx - 1.4, my - ul));
    upper.quadTo(QPointF(mx - 0.6, my - ul), QPointF(mx, my - ul + 0.45));
    upper.quadTo(QPointF(mx + 0.6, my - ul), QPointF(mx + 1.4, my - ul));
    upper.quadTo(QPointF(mx + hw * 0.55, my - ul * 0.9 - liftR * 0.5), right);
    upper.quadTo(lineCtrl, left);
    p.fillPath(upper, Shaded(lip, 0.12));

    // The teeth end and the lower lip begins on one curve, whose control point is shifted down by
    // 2.2 * open. A grin with open at 1.7 shifts it 3.74, which lowers the middle of the curve by
    // half as much, 1.87. With open at 0 the lower lip meets the upper one along the mouth line.
    const QPointF openShift(0, open);
    if (open > 0) {
        QPainterPath teeth(left);
        teeth.quadTo(lineCtrl, right);
        teeth.quadTo(lineCtrl + openShift * 2.2, left);
        p.fillPath(teeth, QColor(232, 226, 214));
        p.save();
        p.setClipPath(teeth);
        FillRadial(p, left, 2.6, 2.6, QColor(30, 10, 10), 0.8);
        FillRadial(p, right, 2.6, 2.6, QColor(30, 10, 10), 0.8);
        p.setPen(QPen(WithAlpha(QColor(120, 110, 100), 0.35), 0.3));
        for (double tx = -3; tx <= 3; tx += 1.5) {
            p.drawLine(QPointF(mx + tx * hw / 4.5, my - 2), QPointF(mx + tx * hw / 4.5, my + 3));
        }
        p.restore();
    }
    QPainterPath lower(left);
    lower.quadTo(lineCtrl + openShift * 2.2, right);
    lower.quadTo(QPointF(mx, my + ll * 2 + open * 1.6 - (liftL + liftR) * 0.2), left);
    QLinearGradient lg(QPointF(0, my), QPointF(0, my + ll + open));
    lg.setColorAt(0, lip);
    lg.setColorAt(1, Shaded(lip, 0.1));
    p.fillPath(lower, lg);
    FillRadial(p, QPointF(mx - 1, my + ll * 0.55 + open), hw * 0.35, 0.7, Lit(lip, 0.6), 0.4);
    FillRadial(p, QPointF(mx + 0.6, my + ll + open + 1.6), hw * 0.5, 1.3, kShadow, 0.28);

    QPainterPath line(left);
    line.quadTo(lineCtrl, right);
    p.setPen(QPen(Shaded(lip, 0.65), 0.55, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(line);
    // The small creases mark raised corners. A smile or grin gets both, a smirk gets the right
    // one, and stern and neutral mouths get none.
    if (liftL > 0.5 || liftR > 0.5) {
        p.setPen(QPen(WithAlpha(Shaded(skin, 0.6), 0.35), 0.45));
        if (liftL > 0.5) {
            p.drawLine(left + QPointF(-0.6, -0.4), left + QPointF(-0.9, 0.9));
        }
        if (liftR > 0.5) {
            p.drawLine(right + QPointF(0.6, -0.4), right + QPointF(0.9, 0.9));
        }
    }
}

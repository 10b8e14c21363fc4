// The backdrop, the shoulders in their dark clothing, the neck and the collar.
#include "paint_helpers.h"
#include "portrait_parts.h"

namespace {

// The key light comes from the upper left throughout the set.
const QPointF kLight(18, 20);

// Closed outline of neck foot, shoulders and chest, drawn from the left of the neck round to its
// right. The right half mirrors the left about g.cx, so a change to one curve needs the same
// change in the other. The bottom lies at 150, below the 145 that PaintBackground fills, which
// keeps that edge out of the picture. The other painters also use this path as their clip.
QPainterPath BodyPath(const HeadGeometry& g) {
    const double cx = g.cx;
    const double sw = g.shoulderHalfW;
    const double nw = g.neckHalfW + 2;
    const double y0 = g.neckBaseY - 2;
    QPainterPath path(QPointF(cx - nw, y0));
    path.cubicTo(cx - nw - 11, y0 + 4, cx - sw + 8, g.shoulderY - 9, cx - sw, g.shoulderY + 3);
    path.cubicTo(cx - sw - 3.5, g.shoulderY + 10, cx - sw - 5, 132, cx - sw - 5, 150);
    path.lineTo(cx + sw + 5, 150);
    path.cubicTo(cx + sw + 5, 132, cx + sw + 3.5, g.shoulderY + 10, cx + sw, g.shoulderY + 3);
    path.cubicTo(cx + sw - 8, g.shoulderY - 9, cx + nw + 11, y0 + 4, cx + nw, y0);
    path.closeSubpath();
    return path;
}

// The end points come from the head geometry and not from the shape being filled. Pieces painted
// separately in the same cloth (body, chest, neckline, shirt front) therefore take the same shade
// at the same point and join without a visible seam.
QLinearGradient ClothGradient(const QColor& cloth, const HeadGeometry& g) {
    QLinearGradient grad(QPointF(g.cx - g.shoulderHalfW, g.neckBaseY - 4),
                         QPointF(g.cx + g.shoulderHalfW * 0.8, 150));
    grad.setColorAt(0, Lit(cloth, 0.20));
    grad.setColorAt(0.45, cloth);
    grad.setColorAt(1, Shaded(cloth, 0.55));
    return grad;
}

// Everything is clipped to the body outline, so the plate and straps can't spill onto the
// backdrop; the save and restore pair keeps that clip and the pens from the caller.
void PaintVest(QPainter& p, const Operative& op, const HeadGeometry& g) {
    const QColor vest(op.kit.vest);
    const double cx = g.cx;
    p.save();
    p.setClipPath(BodyPath(g));
    // Front plate carrier across the chest, with rows of webbing.
    QPainterPath plate;
    plate.addRoundedRect(QRectF(cx - 27, g.neckBaseY + 22, 54, 40), 4, 4);
    QLinearGradient grad(QPointF(cx - 27, g.neckBaseY + 20), QPointF(cx + 27, 150));
    grad.setColorAt(0, Lit(vest, 0.12));
    grad.setColorAt(1, Shaded(vest, 0.5));
    p.fillPath(plate, grad);
    p.setPen(QPen(WithAlpha(Lit(vest, 0.3), 0.6), 0.5));
    p.drawLine(QPointF(cx - 26, g.neckBaseY + 22.6), QPointF(cx + 26, g.neckBaseY + 22.6));
    for (double y = g.neckBaseY + 27; y < 146; y += 4) {
        p.setPen(QPen(WithAlpha(Shaded(vest, 0.6), 0.8), 0.7));
        p.drawLine(QPointF(cx - 25, y), QPointF(cx + 25, y));
        // Seven short stitches cross each row, at -21, -14 and so on to 21 from the middle. The
        // limit of 24 lies between the last stitch and the next step at 28, so rounding can't add
        // or drop one.
        for (double x = cx - 21; x < cx + 24; x += 7) {
            p.drawLine(QPointF(x, y - 1.6), QPointF(x, y + 1.6));
        }
    }
    // Shoulder straps.
    for (int side : {-1, 1}) {
        QPainterPath strap;
        // Multiplying by side mirrors the strap. It is 9 wide at the shoulder (7 to 16 outside the
        // neck) and 9 wide at its foot (17 to 26 from the middle), and it ends 2 below the plate's
        // top edge, so that the two overlap.
        const double inner = cx + side * (g.neckHalfW + 7);
        const double outer = cx + side * (g.neckHalfW + 16);
        strap.moveTo(inner, g.neckBaseY - 1);
        strap.lineTo(outer, g.neckBaseY + 1);
        strap.lineTo(cx + side * 26, g.neckBaseY + 24);
        strap.lineTo(cx + side * 17, g.neckBaseY + 24);
        strap.closeSubpath();
        QLinearGradient sg(QPointF(inner, g.neckBaseY), QPointF(outer, g.neckBaseY + 24));
        // The left strap faces the light and starts brighter; the right one starts plain and falls
        // off further.
        sg.setColorAt(0, side < 0 ? Lit(vest, 0.18) : vest);
        sg.setColorAt(1, Shaded(vest, side < 0 ? 0.15 : 0.45));
        p.fillPath(strap, sg);
        p.setPen(QPen(WithAlpha(Shaded(vest, 0.7), 0.9), 0.5));
        p.drawPath(strap);
    }
    p.restore();
}

// Covers the foot of the neck with the clothing, below a line from the sides of the neck down
// to `frontY` at the middle.
void FillChest(QPainter& p, const QColor& cloth, const HeadGeometry& g, double sideY,
               double frontY) {
    const double cx = g.cx;
    const double nw = g.neckHalfW;
    // The shape reaches 14 beyond the neck on both sides, and the body clip set below trims
    // whatever rises over the shoulders.
    QPainterPath chest(QPointF(cx - nw - 14, sideY - 4));
    chest.lineTo(cx - nw - 2, sideY);
    // A quadratic curve passes halfway between its ends' height and its control point, so the
    // control point goes as far below frontY as sideY is above it. With the jacket's sideY at -3
    // and frontY at 4 from the neck base, the control point is at 11 and the curve's middle at 4.
    chest.quadTo(cx, frontY + (frontY - sideY), cx + nw + 2, sideY);
    chest.lineTo(cx + nw + 14, sideY - 4);
    chest.lineTo(cx + nw + 14, 150);
    chest.lineTo(cx - nw - 14, 150);
    chest.closeSubpath();
    p.save();
    p.setClipPath(BodyPath(g));
    p.fillPath(chest, ClothGradient(cloth, g));
    p.restore();
}

// Paints two mirrored wings, then the zip over the gap between them. `height` is how far the wings
// rise above the neck base and `puff` pushes their outer edges outwards, which makes the fleece
// collar bulkier. The wings aren't clipped to the body, because they stand above its outline.
// PaintCollar calls FillChest first, so that the neck's foot is already covered.
void PaintJacketCollar(QPainter& p, const QColor& cloth, const HeadGeometry& g, double height,
                       double puff) {
    const double cx = g.cx;
    const double nw = g.neckHalfW;
    const double y = g.neckBaseY;
    for (int side : {-1, 1}) {
        const double s = side;
        QPainterPath wing(QPointF(cx + s * (nw + 4 + puff), y - height));
        // The inner edge stops 1.3 short of the middle on either side, which leaves a gap of 2.6
        // for the zip.
        wing.cubicTo(cx + s * (nw + 1), y - height + 4, cx + s * 4, y - 1, cx + s * 1.3, y + 1.5);
        wing.lineTo(cx + s * 1.3, y + 8);
        wing.cubicTo(cx + s * 6, y + 6, cx + s * (nw + 6), y + 2, cx + s * (nw + 9 + puff), y - 3);
        wing.quadTo(cx + s * (nw + 8 + puff), y - height + 1, cx + s * (nw + 4 + puff), y - height);
        QLinearGradient grad(QPointF(cx + s * (nw + 8), y - height), QPointF(cx, y + 8));
        grad.setColorAt(0, side < 0 ? Lit(cloth, 0.28) : Shaded(cloth, 0.15));
        grad.setColorAt(1, side < 0 ? Lit(cloth, 0.05) : Shaded(cloth, 0.45));
        p.fillPath(wing, grad);
        // The collar's upper edge catches the light.
        QPainterPath edge(QPointF(cx + s * (nw + 4 + puff), y - height));
        // This repeats the wing's first curve; change both together or the highlight leaves the
        // collar's edge.
        edge.cubicTo(cx + s * (nw + 1), y - height + 4, cx + s * 4, y - 1, cx + s * 1.3, y + 1.5);
        p.setPen(QPen(WithAlpha(Lit(cloth, side < 0 ? 0.45 : 0.2), 0.8), 0.6));
        p.drawPath(edge);
    }
    // Zip down the front.
    p.setPen(QPen(Shaded(cloth, 0.6), 0.9));
    p.drawLine(QPointF(cx, y + 2), QPointF(cx, 146));
    p.setPen(QPen(WithAlpha(Lit(cloth, 0.4), 0.5), 0.35));
    // The teeth slope slightly, 0.3 over their width, and run down to 146, just past the picture's
    // lower edge.
    for (double zy = y + 3; zy < 146; zy += 1.2) {
        p.drawLine(QPointF(cx - 0.6, zy), QPointF(cx + 0.6, zy + 0.3));
    }
    // Painted last, so that the slider hides the teeth behind it.
    p.fillRect(QRectF(cx - 0.9, y + 3, 1.8, 3.5), Lit(cloth, 0.35));
}

// Fills the cloth below a curved opening and then strokes a band along that curve. The opening's
// lowest point is y + depth - 1, halfway between the ends at y - 2 and the control point at y +
// depth * 2: for a depth of 4.5 that is 3.5 below y. The fill stops 30 below y, so anything lower
// has to be painted by the caller.
void PaintNeckline(QPainter& p, const QColor& cloth, const HeadGeometry& g, double depth) {
    const double cx = g.cx;
    const double nw = g.neckHalfW;
    const double y = g.neckBaseY - 1;
    QPainterPath below(QPointF(cx - nw - 14, y - 6));
    below.lineTo(cx - nw - 3.5, y - 2);
    below.quadTo(cx, y + depth * 2, cx + nw + 3.5, y - 2);
    below.lineTo(cx + nw + 14, y - 6);
    below.lineTo(cx + nw + 14, y + 30);
    below.lineTo(cx - nw - 14, y + 30);
    below.closeSubpath();
    p.save();
    p.setClipPath(BodyPath(g));
    p.fillPath(below, ClothGradient(cloth, g));
    QPainterPath band(QPointF(cx - nw - 3.5, y - 2));
    // The same curve as the edge of the fill above; the two must stay equal for the band to sit on
    // the cloth's edge.
    band.quadTo(cx, y + depth * 2, cx + nw + 3.5, y - 2);
    p.setPen(QPen(Lit(cloth, 0.12), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(band);
    p.setPen(QPen(WithAlpha(Lit(cloth, 0.35), 0.7), 0.5));
    // Moved up by 0.9, the thin highlight lies just inside the upper edge of the band, whose half
    // width is 1.1.
    p.drawPath(band.translated(0, -0.9));
    p.restore();
}

// Layers from the inside out: undershirt, shirt front with a V-shaped opening, lapels, buttons.
// The front must follow the undershirt, since it covers all of the dark fill except what shows
// inside the V.
void PaintShirtCollar(QPainter& p, const QColor& cloth, const HeadGeometry& g) {
    const double cx = g.cx;
    const double nw = g.neckHalfW;
    const double y = g.neckBaseY;
    // A dark undershirt shows in the open neck.
    PaintNeckline(p, QColor(0x18, 0x18, 0x1a), g, 2.5);
    p.save();
    p.setClipPath(BodyPath(g));
    QPainterPath body(QPointF(cx - nw - 14, y - 8));
    body.lineTo(cx - nw - 1, y - 3);
    body.lineTo(cx, y + 14);
    body.lineTo(cx + nw + 1, y - 3);
    body.lineTo(cx + nw + 14, y - 8);
    body.lineTo(cx + nw + 14, 150);
    body.lineTo(cx - nw - 14, 150);
    body.closeSubpath();
    p.fillPath(body, ClothGradient(cloth, g));
    // The body clip ends here because the lapels start 8 above the neck base, higher than the body
    // outline beside the neck, and would lose their tips.
    p.restore();
    for (int side : {-1, 1}) {
        const double s = side;
        QPainterPath lapel(QPointF(cx + s * (nw + 3), y - 8));
        lapel.quadTo(cx + s * (nw - 1), y - 2, cx + s * 1.5, y + 12);
        lapel.lineTo(cx + s * 10, y + 15);
        lapel.quadTo(cx + s * (nw + 8), y + 6, cx + s * (nw + 10), y - 3);
        lapel.closeSubpath();
        QLinearGradient grad(QPointF(cx + s * (nw + 8), y - 8), QPointF(cx + s * 4, y + 15));
        grad.setColorAt(0, side < 0 ? Lit(cloth, 0.3) : Shaded(cloth, 0.05));
        grad.setColorAt(1, side < 0 ? Lit(cloth, 0.1) : Shaded(cloth, 0.35));
        p.fillPath(lapel, grad);
        p.setPen(QPen(WithAlpha(Shaded(cloth, 0.7), 0.8), 0.45));
        p.drawPath(lapel);
        // Shadow the collar throws on the chest.
        QPainterPath shadow(QPointF(cx + s * 10, y + 15));
        shadow.quadTo(cx + s * (nw + 8), y + 7, cx + s * (nw + 10), y - 2);
        p.setPen(QPen(WithAlpha(Shaded(cloth, 0.8), 0.5), 1.2));
        // The offset is not multiplied by s: with the light at the upper left, both shadows fall
        // to the right and down.
        p.drawPath(shadow.translated(0.4, 0.9));
    }
    // Buttons on the placket.
    p.setPen(Qt::NoPen);
    p.setBrush(Shaded(cloth, 0.5));
    // The first button sits 6 below the point of the V, which is at y + 14; the others follow
    // every 11.
    for (double by = y + 20; by < 146; by += 11) {
        p.drawEllipse(QPointF(cx, by), 0.9, 0.9);
    }
}

// Covers the neck with a tube from 4 below the chin to 4 below the neck base, flaring out at the
// foot. The half width is 1.2 more than the neck's, so that no skin shows beside it. FillChest
// goes first and the tube is laid over its upper edge.
void PaintTurtleneck(QPainter& p, const QColor& cloth, const HeadGeometry& g) {
    const double cx = g.cx;
    const double nw = g.neckHalfW + 1.2;
    const double top = g.chinY + 4;
    const double y = g.neckBaseY;
    FillChest(p, cloth, g, y - 2, y);
    QPainterPath tube(QPointF(cx - nw, top + 1));
    tube.quadTo(cx, top - 1.5, cx + nw, top + 1);
    tube.cubicTo(cx + nw + 0.5, y - 6, cx + nw + 2, y - 2, cx + nw + 10, y + 4);
    tube.lineTo(cx - nw - 10, y + 4);
    tube.cubicTo(cx - nw - 2, y - 2, cx - nw - 0.5, y - 6, cx - nw, top + 1);
    QLinearGradient grad(QPointF(cx - nw, top), QPointF(cx + nw, top));
    grad.setColorAt(0, Lit(cloth, 0.25));
    grad.setColorAt(0.5, Lit(cloth, 0.08));
    grad.setColorAt(1, Shaded(cloth, 0.4));
    p.fillPath(tube, grad);
    p.save();
    p.setClipPath(tube);
    // Folds of the rolled neck.
    for (int i = 0; i < 3; ++i) {
        // Folds start at 3.5, 7.1 and 10.7 below the top. Each runs 1 past the tube's top width on
        // both sides, and the tube clip trims the ends.
        const double fy = top + 3.5 + i * 3.6;
        QPainterPath fold(QPointF(cx - nw - 1, fy));
        fold.quadTo(cx, fy + 2.2, cx + nw + 1, fy);
        p.setPen(QPen(WithAlpha(Shaded(cloth, 0.7), 0.55), 0.8));
        p.drawPath(fold);
        p.setPen(QPen(WithAlpha(Lit(cloth, 0.35), 0.35), 0.5));
        p.drawPath(fold.translated(0, -0.8));
    }
    // The chin shades the top of the collar.
    QRadialGradient shade(QPointF(cx + 1, top - 1), g.jaw);
    shade.setColorAt(0, WithAlpha(QColor(0, 0, 0), 0.55));
    shade.setColorAt(1, WithAlpha(QColor(0, 0, 0), 0));
    // The strip ends 5 below the top, so the shade stays on the collar's upper part; the clip
    // keeps it within the tube.
    p.fillRect(QRectF(cx - nw - 2, top - 3, 2 * nw + 4, 8), shade);
    p.restore();
}

// Three flattened ellipses are stacked from the bottom up, each narrower and higher than the one
// before and painted over it, so the order of `rolls` matters. There is no body clip: the scarf
// lies on top of the shoulders and may pass their outline.
void PaintScarf(QPainter& p, const QColor& scarf, const HeadGeometry& g) {
    const double cx = g.cx;
    const double nw = g.neckHalfW;
    const double y = g.neckBaseY;
    struct Roll {
        double dx, dy, rx, ry;
    };
    const Roll rolls[] = {{0, 3, nw + 13, 8}, {-1, -2.5, nw + 9, 6.5}, {1.5, -6.5, nw + 5, 5}};
    int i = 0;
    for (const Roll& r : rolls) {
        const QPointF c(cx + r.dx, y + r.dy);
        // The bright centre is moved up and to the left, towards the light. With nw at 10 the
        // first roll has rx 23, which puts the centre 10.35 left of and 4.8 above the roll's own,
        // with a radius of 29.9.
        QRadialGradient grad(c + QPointF(-r.rx * 0.45, -r.ry * 0.6), r.rx * 1.3);
        grad.setColorAt(0, Lit(scarf, 0.2));
        grad.setColorAt(0.55, scarf);
        grad.setColorAt(1, Shaded(scarf, 0.6));
        const QPainterPath roll = Ellipse(c, r.rx, r.ry);
        p.fillPath(roll, grad);
        p.save();
        p.setClipPath(roll);
        // The woven check of the cloth.
        p.setPen(QPen(WithAlpha(Shaded(scarf, 0.6), 0.35), 0.45));
        // Two sets of diagonals cross at the roll's mid-height, from 40 left of its centre to 38
        // right of it. They reach 12 up and down, more than the largest ry of 8, and the clip cuts
        // them to the roll. A much wider roll would need a wider range.
        for (double d = -40; d < 40; d += 2.6) {
            p.drawLine(QPointF(c.x() + d - 12, c.y() - 12), QPointF(c.x() + d + 12, c.y() + 12));
            p.drawLine(QPointF(c.x() + d + 12, c.y() - 12), QPointF(c.x() + d - 12, c.y() + 12));
        }
        p.restore();
        QPainterPath crease(QPointF(c.x() - r.rx * 0.8, c.y() + r.ry * 0.25));
        // The control point drops a little further with each roll. For the first, with ry 8, the
        // curve's middle is 0.5625 * 8 = 4.5 below the centre.
        crease.quadTo(c.x(), c.y() + r.ry * (0.9 + 0.1 * i), c.x() + r.rx * 0.85,
                      c.y() + r.ry * 0.2);
        p.setPen(QPen(WithAlpha(Shaded(scarf, 0.75), 0.5), 0.7));
        p.drawPath(crease);
        ++i;
    }
}

// A unit patch on the upper arm: a khaki square with a chevron.
void PaintShoulderPatch(QPainter& p, const HeadGeometry& g) {
    p.save();
    // Moving the origin first makes the patch turn about its own centre, and everything below is
    // in coordinates around that centre. A negative angle turns counter-clockwise here, because y
    // grows downwards, which tilts the patch along the slope of the left shoulder.
    p.translate(g.cx - g.shoulderHalfW + 8.5, g.shoulderY + 8);
    p.rotate(-14);
    const QRectF r(-4.5, -3.8, 9, 7.6);
    QLinearGradient grad(r.topLeft(), r.bottomRight());
    grad.setColorAt(0, QColor(0x80, 0x77, 0x5c));
    grad.setColorAt(1, QColor(0x4c, 0x46, 0x36));
    QPainterPath patch;
    patch.addRoundedRect(r, 1.2, 1.2);
    p.fillPath(patch, grad);
    p.setPen(QPen(QColor(0x2a, 0x26, 0x1e), 0.5));
    p.drawPath(patch);
    p.setPen(QPen(QColor(0xb8, 0xae, 0x8a, 150), 0.3, Qt::DotLine));
    p.drawRoundedRect(r.adjusted(0.8, 0.8, -0.8, -0.8), 0.8, 0.8);
    p.setPen(QPen(QColor(0x26, 0x24, 0x1c), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath chevron(QPointF(-2.5, -0.8));
    chevron.lineTo(0, 1.6);
    chevron.lineTo(2.5, -0.8);
    p.drawPath(chevron);
    p.restore();
}

// Flapped pockets on the chest of a jacket or shirt.
void PaintChestPockets(QPainter& p, const QColor& cloth, const HeadGeometry& g) {
    // Each pocket is built from the bottom layer up: pouch, flap, the flap's shadow, button. Both
    // start 5.5 from the middle, which leaves the front free for a zip or buttons.
    for (int side : {-1, 1}) {
        const double s = side;
        const double inner = g.cx + s * 5.5;
        const double outer = g.cx + s * 18;
        const double top = g.neckBaseY + 15;
        // The pouch has no top line, since the flap laid over it hides that edge.
        QPainterPath pocket(QPointF(inner, top));
        pocket.lineTo(inner, top + 13);
        pocket.lineTo(outer, top + 13.5);
        pocket.lineTo(outer, top);
        p.setPen(QPen(WithAlpha(Shaded(cloth, 0.8), 0.7), 0.5));
        p.drawPath(pocket);
        // The flap overhangs the pouch by 0.5 at either side; s keeps the overhang pointing
        // outwards on both pockets.
        QPainterPath flap(QPointF(inner - s * 0.5, top - 0.5));
        flap.lineTo(outer + s * 0.5, top - 0.5);
        flap.lineTo(outer + s * 0.5, top + 4);
        flap.quadTo((inner + outer) / 2, top + 5.5, inner - s * 0.5, top + 4);
        flap.closeSubpath();
        p.fillPath(flap, side < 0 ? Lit(cloth, 0.12) : Shaded(cloth, 0.1));
        p.drawPath(flap);
        QPainterPath shadow(QPointF(outer, top + 4.6));
        shadow.quadTo((inner + outer) / 2, top + 6.3, inner, top + 4.6);
        p.setPen(QPen(WithAlpha(Shaded(cloth, 0.9), 0.5), 0.8));
        p.drawPath(shadow);
        p.setPen(Qt::NoPen);
        p.setBrush(Shaded(cloth, 0.45));
        p.drawEllipse(QPointF((inner + outer) / 2, top + 3.6), 0.8, 0.8);
        p.setBrush(Qt::NoBrush);
    }
}

}  // namespace

// Fills the whole 97 by 145 picture, so it has to run before the other parts. The glow is centred
// left of and above the middle, to match the key light. The lower right corner is about 126 from
// that centre, beyond the radius of 115, and takes the last, darkest colour.
void PaintBackground(QPainter& p, const Operative& op) {
    const QColor base(op.backdrop);
    QRadialGradient grad(QPointF(30, 38), 115);
    grad.setColorAt(0, Lit(base, 0.16));
    grad.setColorAt(0.55, base);
    grad.setColorAt(1, Shaded(base, 0.55));
    p.fillRect(QRectF(0, 0, 97, 145), grad);
}

// Lays down the clothing that the neck and collar go over. It has to come before PaintNeck,
// because the back of the collar painted at the end runs right across the neck's place, and
// PaintNeck must cover its middle.
void PaintBody(QPainter& p, const Operative& op, const HeadGeometry& g) {
    const QColor cloth(op.kit.cloth);
    const QPainterPath body = BodyPath(g);
    p.fillPath(body, ClothGradient(cloth, g));
    p.save();
    p.setClipPath(body);
    // Where the arms meet the chest, and a few folds.
    for (int side : {-1, 1}) {
        const double s = side;
        QPainterPath seam(QPointF(g.cx + s * (g.shoulderHalfW - 9), g.shoulderY - 5));
        seam.cubicTo(g.cx + s * (g.shoulderHalfW - 13), g.shoulderY + 8,
                     g.cx + s * (g.shoulderHalfW - 11), 135, g.cx + s * (g.shoulderHalfW - 10),
                     150);
        p.setPen(QPen(WithAlpha(Shaded(cloth, 0.8), 0.6), 1.4));
        p.drawPath(seam);
        p.setPen(QPen(WithAlpha(Lit(cloth, 0.3), side < 0 ? 0.3 : 0.12), 0.5));
        // -s moves the highlight towards the chest on both sides, beside the dark seam and not on
        // it.
        p.drawPath(seam.translated(-s * 1.1, 0));
        QPainterPath fold(QPointF(g.cx + s * (g.shoulderHalfW - 16), g.neckBaseY + 18));
        fold.quadTo(g.cx + s * 10, g.neckBaseY + 27, g.cx + s * 5, 150);
        p.setPen(QPen(WithAlpha(Shaded(cloth, 0.7), 0.25), 1.6));
        p.drawPath(fold);
    }
    // Rim of light along the left shoulder.
    p.setPen(QPen(WithAlpha(Lit(cloth, 0.6), 0.35), 1.2));
    // IntersectClip keeps the body clip and narrows it to the part more than 6 left of the middle.
    // A plain setClipRect would replace the body clip, and the rim could then spill onto the
    // backdrop.
    p.setClipRect(QRectF(0, 0, g.cx - 6, 145), Qt::IntersectClip);
    p.drawPath(body.translated(0.5, 0.6));
    p.restore();
    if (op.kit.collar == Collar::Jacket || op.kit.collar == Collar::Fleece) {
        // The back of the collar, seen beside the neck.
        const double h = op.kit.collar == Collar::Fleece ? 13 : 11;
        QPainterPath back;
        back.addRoundedRect(
            QRectF(g.cx - g.neckHalfW - 5, g.neckBaseY - h, 2 * g.neckHalfW + 10, h + 4), 3, 3);
        p.fillPath(back, Shaded(cloth, 0.45));
    }
}

// For a masked figure the neck takes the hat's colour in place of skin. Base shade, chin shadow
// and muscles are all clipped to g.neck. The lower end is left bare here; PaintCollar covers it
// later.
void PaintNeck(QPainter& p, const Operative& op, const HeadGeometry& g) {
    const QColor skin(op.sex == Sex::Masked ? op.kit.hatColour : op.face.skin);
    QLinearGradient grad(QPointF(g.cx - g.neckHalfW, 0), QPointF(g.cx + g.neckHalfW, 0));
    grad.setColorAt(0, Shaded(skin, 0.08));
    grad.setColorAt(0.5, Shaded(skin, 0.2));
    grad.setColorAt(1, Shaded(skin, 0.5));
    p.fillPath(g.neck, grad);
    p.save();
    p.setClipPath(g.neck);
    // The head throws a shadow on the throat.
    QRadialGradient shadow(QPointF(g.cx + 1.5, g.chinY - 1), g.jaw + 2);
    shadow.setColorAt(0, WithAlpha(QColor(20, 8, 4), 0.6));
    shadow.setColorAt(0.55, WithAlpha(QColor(20, 8, 4), 0.45));
    shadow.setColorAt(1, WithAlpha(QColor(20, 8, 4), 0));
    // The rectangle is only a generous area for the gradient to fill; the neck clip gives the
    // shadow its shape.
    p.fillRect(QRectF(g.cx - 30, g.jawY - 5, 60, 30), shadow);
    if (op.sex == Sex::Man) {
        // Neck muscles and the Adam's apple.
        p.setPen(QPen(WithAlpha(Shaded(skin, 0.6), 0.25), 1.0));
        for (int side : {-1, 1}) {
            QPainterPath muscle(QPointF(g.cx + side * (g.neckHalfW - 1.5), g.chinY + 1));
            muscle.quadTo(g.cx + side * 4, g.neckBaseY - 4, g.cx + side * 2.2, g.neckBaseY + 2);
            p.drawPath(muscle);
        }
        // A round gradient of radius 2.2 at the origin, which the scaling below turns into an
        // upright oval of about 1.3 by 2.6. The inner save and restore undo the scaling but keep
        // the neck clip.
        QRadialGradient apple(QPointF(0, 0), 2.2);
        apple.setColorAt(0, WithAlpha(Lit(skin, 0.2), 0.28));
        apple.setColorAt(1, WithAlpha(Lit(skin, 0.2), 0));
        p.save();
        p.translate(g.cx - 0.3, g.chinY + 7.5);
        p.scale(0.6, 1.2);
        p.fillRect(QRectF(-3, -3, 6, 6), apple);
        p.restore();
    }
    p.restore();
}

// Goes over the body and the neck, since each style hides the join between them in its own way.
// Pockets and patch follow the collar, so that they lie on top of the cloth it fills.
void PaintCollar(QPainter& p, const Operative& op, const HeadGeometry& g) {
    const QColor cloth(op.kit.cloth);
    switch (op.kit.collar) {
        case Collar::Jacket:
            FillChest(p, cloth, g, g.neckBaseY - 3, g.neckBaseY + 4);
            PaintJacketCollar(p, cloth, g, 10, 0);
            break;
        case Collar::Fleece:
            FillChest(p, cloth, g, g.neckBaseY - 3, g.neckBaseY + 4);
            // Only the wings and zip use the lighter colour; the chest keeps the plain cloth so
            // that it blends with the body.
            PaintJacketCollar(p, Lit(cloth, 0.1), g, 12, 1.5);
            break;
        case Collar::Tee:
            PaintNeckline(p, cloth, g, 4.5);
            break;
        case Collar::Shirt:
            PaintShirtCollar(p, cloth, g);
            break;
        case Collar::Turtleneck:
            PaintTurtleneck(p, cloth, g);
            break;
        case Collar::Scarf:
            // The scarf takes the hat's colour, not that of the clothing.
            PaintScarf(p, QColor(op.kit.hatColour), g);
            break;
    }
    // The marks are separate bits, so a figure can have pockets and a patch together, with
    // whichever collar it wears.
    if (op.marks & ChestPockets) {
        PaintChestPockets(p, cloth, g);
    }
    if (op.marks & ShoulderPatch) {
        PaintShoulderPatch(p, g);
    }
    // The vest goes over whatever is worn beneath it.
    if (op.kit.vest != 0) {
        PaintVest(p, op, g);
    }
}

// Kit worn on the head: caps, berets, knit caps, bush hats, headbands, radio headsets, glasses,
// and the balaclava with goggles.
#include "paint_helpers.h"
#include "portrait_parts.h"

namespace {

// Dims the face below a brim: the brim keeps the light off the eyes.
void BrimShadow(QPainter& p, const HeadGeometry& g, double fromY, double depth) {
    // The face clip replaces whatever clip the caller had, so save and restore bracket it to give
    // the caller's clip back.
    p.save();
    p.setClipPath(g.face);
    QLinearGradient grad(QPointF(0, fromY), QPointF(0, fromY + depth));
    grad.setColorAt(0, QColor(10, 4, 2, 160));
    grad.setColorAt(1, QColor(10, 4, 2, 0));
    // The fill starts 2 units above fromY, where the gradient holds its first colour, so the strip
    // next to the brim has full strength. It ends at fromY + depth, exactly where the alpha
    // reaches 0, so no lower edge shows. The clip trims the width to the face.
    p.fillRect(QRectF(0, fromY - 2, 97, depth + 2), grad);
    p.restore();
}

// Builds a closed dome, symmetrical about g.cx, that spans g.cheek + extra to each side and peaks
// at g.top - rise. The control points beside the peak lie at its height, so the two halves meet
// without a corner. The bottom edge bows upward: with its control point at bottomY - 2, its middle
// lies at bottomY - 1.
QPainterPath DomePath(const HeadGeometry& g, double bottomY, double extra, double rise) {
    const double cx = g.cx;
    const double w = g.cheek + extra;
    QPainterPath path(QPointF(cx - w, bottomY));
    path.cubicTo(cx - w - 0.4, g.top + 4 - rise, cx - w * 0.6, g.top - rise, cx, g.top - rise);
    path.cubicTo(cx + w * 0.6, g.top - rise, cx + w + 0.4, g.top + 4 - rise, cx + w, bottomY);
    path.quadTo(cx, bottomY - 2, cx - w, bottomY);
    path.closeSubpath();
    return path;
}

// Blends from lit through plain to shaded cloth along the line from `from` to `to`. Callers pass
// the picture's left side first, which keeps the light on the left for each piece of kit.
QLinearGradient HatGradient(const QColor& hat, QPointF from, QPointF to) {
    QLinearGradient grad(from, to);
    grad.setColorAt(0, Lit(hat, 0.25));
    grad.setColorAt(0.5, hat);
    grad.setColorAt(1, Shaded(hat, 0.5));
    return grad;
}

// Paints from back to front: crown, seams and patch, top button, shadow on the face, then the brim
// over them. `bottom` is the line where crown and brim meet, and the other heights hang on it.
void PaintCap(QPainter& p, const QColor& hat, const HeadGeometry& g) {
    const double cx = g.cx;
    const double bottom = g.browY - 6.5;
    const QPainterPath crown = DomePath(g, bottom, 1.8, 3.5);
    p.fillPath(crown,
               HatGradient(hat, QPointF(cx - g.cheek, g.top), QPointF(cx + g.cheek, bottom)));
    p.save();
    p.setClipPath(crown);
    // drawPath fills with the current brush as well as stroking, even on an open curve, so the
    // seams come out as plain lines only if the painter arrives with no brush set.
    p.setPen(QPen(WithAlpha(Shaded(hat, 0.7), 0.7), 0.5));
    for (int side : {-1, 1}) {
        // Both seams start at the dome's peak, g.top - 3.5, which matches the rise given to
        // DomePath. Change the two together.
        QPainterPath seam(QPointF(cx + side * 0.5, g.top - 3.5));
        seam.quadTo(cx + side * 6, g.top + 2, cx + side * 7.5, bottom);
        p.drawPath(seam);
    }
    // A patch on the front panel.
    QRectF patch(cx - 4, bottom - 10.5, 8, 5.5);
    p.fillRect(patch, Shaded(hat, 0.3));
    p.setPen(QPen(WithAlpha(Lit(hat, 0.3), 0.6), 0.4));
    p.drawRect(patch.adjusted(0.5, 0.5, -0.5, -0.5));
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(Shaded(hat, 0.3));
    // Drawn after the crown clip is lifted, because the button reaches g.top - 4, half a unit
    // above the crown's peak, and would lose its top.
    p.drawEllipse(QPointF(cx, g.top - 3.3), 1.2, 0.7);
    // Without this the open edge curves below would be filled with the button's colour.
    p.setBrush(Qt::NoBrush);
    // Comes before the brim so that the shadow falls on the face and not on the brim itself.
    BrimShadow(p, g, bottom, 9);
    QPainterPath brim(QPointF(cx - g.cheek - 1.5, bottom - 0.8));
    // A curve passes halfway between its ends and its control point: at the centre the front edge
    // lies at bottom + 4.6 and the back edge at bottom + 0.6, so the brim is 4 units deep there
    // and narrows to a point at each side.
    brim.quadTo(cx, bottom + 10, cx + g.cheek + 1.5, bottom - 0.8);
    brim.quadTo(cx, bottom + 2, cx - g.cheek - 1.5, bottom - 0.8);
    brim.closeSubpath();
    p.fillPath(brim,
               HatGradient(hat, QPointF(cx - g.cheek, bottom), QPointF(cx + g.cheek, bottom + 5)));
    // Repeats the brim's front curve, so both must change together. The dark line follows the edge
    // and the light one sits 1.2 units above it as a highlight.
    QPainterPath edge(QPointF(cx - g.cheek - 1.5, bottom - 0.8));
    edge.quadTo(cx, bottom + 10, cx + g.cheek + 1.5, bottom - 0.8);
    p.setPen(QPen(Shaded(hat, 0.65), 0.7));
    p.drawPath(edge);
    p.setPen(QPen(WithAlpha(Lit(hat, 0.4), 0.45), 0.4));
    p.drawPath(edge.translated(0, -1.2));
}

void PaintBeret(QPainter& p, const QColor& hat, const HeadGeometry& g) {
    const double cx = g.cx;
    // R and L here mean the sides of the picture, not of the wearer: bandR is the band's height at
    // the right of the picture, 4 units higher than bandL at the left. The wearer faces us, so the
    // low side is over the right ear.
    const double bandR = g.browY - 8.5;  // worn pulled down over the right ear
    const double bandL = g.browY - 4.5;
    QPainterPath crown(QPointF(cx + g.cheek + 1.3, bandR));
    // The outline runs from the high end of the band over the top, bulges past the head on the
    // left, hangs down to g.eyeY - 5.5 and returns along the band.
    crown.cubicTo(cx + g.cheek + 2.5, bandR - 6, cx + 6, g.top - 4, cx - 5, g.top - 3.5);
    crown.cubicTo(cx - g.cheek - 9, g.top - 3, cx - g.cheek - 12, g.eyeY - 11, cx - g.cheek - 8,
                  g.eyeY - 5.5);
    crown.quadTo(cx - g.cheek - 3, g.eyeY - 5, cx - g.cheek - 1.2, bandL);
    crown.quadTo(cx, bandL - 1, cx + g.cheek + 1.3, bandR);
    crown.closeSubpath();
    QRadialGradient grad(QPointF(cx - 8, g.top - 2), g.cheek * 2.2);
    grad.setColorAt(0, Lit(hat, 0.28));
    grad.setColorAt(0.5, hat);
    grad.setColorAt(1, Shaded(hat, 0.55));
    p.fillPath(crown, grad);
    p.save();
    p.setClipPath(crown);
    QPainterPath fold(QPointF(cx - g.cheek - 7, g.eyeY - 8));
    fold.cubicTo(cx - g.cheek - 2, g.top + 8, cx, g.top + 5, cx + g.cheek, bandR - 3);
    p.setPen(QPen(WithAlpha(Shaded(hat, 0.6), 0.5), 1.2));
    p.drawPath(fold);
    // Lifts the crown clip before the band is stroked. The band is centred on the crown's lower
    // edge, so the clip would cut away its outer half.
    p.restore();
    // Leather band along the lower edge.
    QPainterPath band(QPointF(cx - g.cheek - 1.2, bandL));
    // The same curve as the last stretch of the crown's outline, which keeps the leather exactly
    // on the cloth's edge.
    band.quadTo(cx, bandL - 1, cx + g.cheek + 1.3, bandR);
    p.setPen(QPen(Shaded(hat, 0.7), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(band);
    // Badge over the left eye.
    const QPointF badge(cx + g.cheek * 0.45, bandR - 3.2);
    QPainterPath shield(badge + QPointF(-2.2, -2.5));
    shield.lineTo(badge + QPointF(2.2, -2.5));
    shield.lineTo(badge + QPointF(2.2, 0.5));
    // The curve pulls the lower edge to a rounded tip 1.85 units below the badge's centre, halfway
    // between 0.5 and 3.2.
    shield.quadTo(badge + QPointF(0, 3.2), badge + QPointF(-2.2, 0.5));
    shield.closeSubpath();
    QLinearGradient metal(badge + QPointF(-2, -2.5), badge + QPointF(2, 2.5));
    metal.setColorAt(0, QColor(250, 230, 160));
    metal.setColorAt(1, QColor(150, 110, 40));
    p.fillPath(shield, metal);
    p.setPen(QPen(QColor(90, 60, 20), 0.35));
    p.drawPath(shield);
}

void PaintBeanie(QPainter& p, const QColor& hat, const HeadGeometry& g) {
    const double cx = g.cx;
    const double bottom = g.browY - 4.5;
    const QPainterPath dome = DomePath(g, bottom, 2.2, 3.5);
    p.fillPath(dome, HatGradient(hat, QPointF(cx - g.cheek, g.top), QPointF(cx + g.cheek, bottom)));
    p.save();
    p.setClipPath(dome);
    p.setPen(QPen(WithAlpha(Shaded(hat, 0.6), 0.45), 0.45));
    // Ribs converge on the crown's top. One that starts 10 units right of centre is bent out
    // towards 11 and ends 3 units right of centre. They end at g.top - 4, above the dome, and
    // start a little beyond its sides, so the clip does the trimming.
    for (double x = cx - g.cheek - 3; x < cx + g.cheek + 3; x += 1.6) {
        QPainterPath rib(QPointF(x, bottom));
        rib.quadTo(x + (x - cx) * 0.1, g.top + 4, cx + (x - cx) * 0.3, g.top - 4);
        p.drawPath(rib);
    }
    // The folded cuff.
    QPainterPath cuff(QPointF(cx - g.cheek - 2.6, bottom - 7));
    cuff.quadTo(cx, bottom - 9, cx + g.cheek + 2.6, bottom - 7);
    cuff.lineTo(cx + g.cheek + 2.6, bottom + 1);
    cuff.lineTo(cx - g.cheek - 2.6, bottom + 1);
    cuff.closeSubpath();
    p.fillPath(cuff, HatGradient(Lit(hat, 0.05), QPointF(cx - g.cheek, bottom - 8),
                                 QPointF(cx + g.cheek, bottom)));
    // Intersecting keeps the dome's clip in force as well; a plain setClipPath would replace it
    // and let the ribs run outside the dome.
    p.setClipPath(cuff, Qt::IntersectClip);
    p.setPen(QPen(WithAlpha(Shaded(hat, 0.7), 0.6), 0.55));
    // Cuff ribs are upright and closer together than the crown's, 1.3 units against 1.6, so the
    // cuff reads as a separate fold.
    for (double x = cx - g.cheek - 3; x < cx + g.cheek + 3; x += 1.3) {
        p.drawLine(QPointF(x, bottom - 9), QPointF(x, bottom + 1));
    }
    p.restore();
    QPainterPath fold(QPointF(cx - g.cheek - 2.2, bottom - 7.2));
    fold.quadTo(cx, bottom - 9.2, cx + g.cheek + 2.2, bottom - 7.2);
    p.setPen(QPen(WithAlpha(Lit(hat, 0.35), 0.6), 0.6));
    p.drawPath(fold);
    // The cuff barely stands out from the forehead, so its shadow is 3 units deep, against 9 for
    // the cap and 12 for the bush hat.
    BrimShadow(p, g, bottom, 3);
}

void PaintBoonie(QPainter& p, const QColor& hat, const HeadGeometry& g) {
    const double cx = g.cx;
    const double bandY = g.browY - 7;
    const QPointF brimC(cx, bandY + 1.5);
    const double brimRx = g.cheek + 12;
    const double brimRy = 6.5;
    // The shadow goes first, then the whole brim ellipse, then the crown, which hides the part of
    // the brim behind it.
    BrimShadow(p, g, bandY + 2, 12);
    const QPainterPath brim = Ellipse(brimC, brimRx, brimRy);
    QLinearGradient bg(QPointF(cx - brimRx, bandY), QPointF(cx + brimRx, bandY + brimRy));
    bg.setColorAt(0, Lit(hat, 0.22));
    bg.setColorAt(1, Shaded(hat, 0.5));
    p.fillPath(brim, bg);
    p.save();
    p.setClipPath(brim);
    p.setPen(QPen(WithAlpha(Shaded(hat, 0.6), 0.6), 0.4));
    // Four stitching rings, at 0.8, 0.72, 0.64 and 0.56 of the brim's size. Even the innermost
    // stays in view in front: at the centre it reaches bandY + 5.14, while the crown ends at bandY
    // + 2.25.
    for (double k = 0.8; k > 0.55; k -= 0.08) {
        p.drawEllipse(brimC, brimRx * k, brimRy * k);
    }
    p.restore();
    p.setPen(QPen(Shaded(hat, 0.6), 0.7));
    p.drawEllipse(brimC, brimRx, brimRy);
    // A soft crown, flat on top, above the brim.
    const double w = g.cheek + 1.5;
    QPainterPath crown(QPointF(cx - w - 0.5, bandY + 1));
    // The sides rise almost straight to g.top + 1 and turn within 4 units into a nearly level top,
    // unlike the round dome of the cap and the knit cap.
    crown.lineTo(cx - w, g.top + 1);
    crown.quadTo(cx - w + 0.5, g.top - 4, cx - w + 4, g.top - 4);
    crown.quadTo(cx, g.top - 5, cx + w - 4, g.top - 4);
    crown.quadTo(cx + w - 0.5, g.top - 4, cx + w, g.top + 1);
    crown.lineTo(cx + w + 0.5, bandY + 1);
    crown.quadTo(cx, bandY + 3.5, cx - w - 0.5, bandY + 1);
    crown.closeSubpath();
    p.fillPath(crown, HatGradient(hat, QPointF(cx - g.cheek, g.top), QPointF(cx + g.cheek, bandY)));
    QPainterPath band(QPointF(cx - g.cheek - 2, bandY - 1.5));
    band.quadTo(cx, bandY + 1, cx + g.cheek + 2, bandY - 1.5);
    p.setPen(QPen(Shaded(hat, 0.4), 2.2));
    p.drawPath(band);
    p.setPen(QPen(WithAlpha(Shaded(hat, 0.7), 0.5), 0.5));
    p.drawLine(QPointF(cx, g.top - 5), QPointF(cx + 0.5, bandY - 2));
}

// Lies flat on the forehead just under the hairline, so unlike the other headwear it casts no
// BrimShadow. Both long edges bow upward in the middle to follow the head.
void PaintHeadband(QPainter& p, const QColor& hat, const HeadGeometry& g) {
    const double cx = g.cx;
    const double y = g.hairlineY + 1.5;
    QPainterPath band(QPointF(cx - g.cheek - 0.8, y - 0.5));
    band.quadTo(cx, y - 3, cx + g.cheek + 0.8, y - 0.5);
    band.lineTo(cx + g.cheek + 0.6, y + 4);
    band.quadTo(cx, y + 1.8, cx - g.cheek - 0.6, y + 4);
    band.closeSubpath();
    p.fillPath(band, HatGradient(hat, QPointF(cx - g.cheek, y), QPointF(cx + g.cheek, y + 4)));
    for (int i = 0; i < 2; ++i) {
        QPainterPath tail(QPointF(cx + g.cheek + 0.5, y + 1));
        // The second tail hangs further out, lower and darker than the first: their outer tips are
        // at g.cheek + 3, y + 9 and g.cheek + 6.5, y + 11, with shading of 0.25 and 0.4.
        tail.quadTo(cx + g.cheek + 4 + i * 2, y + 3, cx + g.cheek + 3 + i * 3.5, y + 9 + i * 2);
        tail.lineTo(cx + g.cheek + 1 + i * 3.5, y + 9 + i * 2);
        tail.quadTo(cx + g.cheek + 2, y + 5, cx + g.cheek, y + 3.5);
        tail.closeSubpath();
        p.fillPath(tail, Shaded(hat, 0.25 + 0.15 * i));
    }
    p.setPen(QPen(WithAlpha(Shaded(hat, 0.6), 0.5), 0.4));
    for (int i = 1; i < 3; ++i) {
        QPainterPath crease(QPointF(cx - g.cheek, y + i * 1.3));
        crease.quadTo(cx, y - 2 + i * 1.4, cx + g.cheek, y + i * 1.3);
        p.drawPath(crease);
    }
}

}  // namespace

// Picks the painter for the hat and hands it the kit's colour. There is no default case, so a
// Headwear value without a case here paints nothing.
void PaintHeadwear(QPainter& p, const Operative& op, const HeadGeometry& g) {
    const QColor hat(op.kit.hatColour);
    switch (op.kit.hat) {
        case Headwear::None:
            break;
        case Headwear::Cap:
            PaintCap(p, hat, g);
            break;
        case Headwear::Beret:
            PaintBeret(p, hat, g);
            break;
        case Headwear::Beanie:
            PaintBeanie(p, hat, g);
            break;
        case Headwear::Boonie:
            PaintBoonie(p, hat, g);
            break;
        case Headwear::Headband:
            PaintHeadband(p, hat, g);
            break;
    }
}

void PaintHeadset(QPainter& p, const Operative& op, const HeadGeometry& g) {
    if (!op.kit.headset) {
        return;
    }
    const QColor kit(0x2c, 0x2e, 0x30);
    const double cupY = (g.earTop + g.earBottom) / 2;
    // How far the headband's arc rises above g.top to clear what is beneath it. The hat is tested
    // first, so flat-top hair under a cap gets 4.8, not 3.2. The cap and the knit cap peak at 3.5
    // and the bush hat at 4.5, all below 4.8.
    const double over = op.kit.hat != Headwear::None          ? 4.8
                        : op.hair.style == HairStyle::FlatTop ? 3.2
                                                              : 1.8;
    QPainterPath arc(QPointF(g.cx - g.cheek - 2.2, cupY - 4));
    arc.cubicTo(g.cx - g.cheek - 3.5, g.top - 1, g.cx - g.cheek * 0.6, g.top - over, g.cx,
                g.top - over);
    arc.cubicTo(g.cx + g.cheek * 0.6, g.top - over, g.cx + g.cheek + 3.5, g.top - 1,
                g.cx + g.cheek + 2.2, cupY - 4);
    p.setPen(QPen(kit, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(arc);
    p.setPen(QPen(WithAlpha(QColor(150, 150, 150), 0.45), 0.5));
    p.drawPath(arc.translated(-0.3, -0.6));
    // Boom microphone from the right ear cup to the corner of the mouth.
    const QPointF micAt(g.fx - g.mouthHalfW - 2.2, g.mouthY + 0.5);
    // The boom starts from the head's centre, g.cx, but ends relative to g.fx, from which the
    // eyes, nose and mouth are placed, so the microphone stays by the mouth when the two differ.
    QPainterPath boom(QPointF(g.cx - g.cheek - 2, cupY + 3));
    boom.cubicTo(g.cx - g.cheek - 1, g.mouthY + 2, micAt.x() - 5, g.mouthY + 2.5, micAt.x(),
                 micAt.y());
    p.setPen(QPen(kit, 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(boom);
    p.setPen(Qt::NoPen);
    p.setBrush(Shaded(kit, 0.3));
    p.drawEllipse(micAt, 1.9, 1.4);
    p.setBrush(WithAlpha(QColor(120, 120, 120), 0.5));
    p.drawEllipse(micAt + QPointF(-0.5, -0.4), 0.8, 0.5);
    // The cups come last because they cover the loose ends of the arc, at cupY - 4, and of the
    // boom, at cupY + 3; each cup reaches 6 units above and below cupY.
    for (int side : {-1, 1}) {
        QPainterPath cup;
        const QRectF r(g.cx + side * (g.cheek + 1.6) - 4, cupY - 6, 8, 12);
        cup.addRoundedRect(r, 3, 3.5);
        QLinearGradient grad(r.topLeft(), r.bottomRight());
        grad.setColorAt(0, Lit(kit, side < 0 ? 0.25 : 0.12));
        grad.setColorAt(1, Shaded(kit, 0.5));
        p.fillPath(cup, grad);
        p.setPen(QPen(WithAlpha(QColor(160, 160, 160), 0.35), 0.45));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(1.2, 1.5, -1.2, -1.5), 2, 2.5);
        p.setPen(Qt::NoPen);
    }
    // The painter is left without a brush, as painters that stroke open paths need it.
    p.setBrush(Qt::NoBrush);
}

void PaintGlasses(QPainter& p, const Operative& op, const HeadGeometry& g) {
    // Marks are bit flags, so glasses can be combined with other marks.
    if (!(op.marks & Glasses)) {
        return;
    }
    const QColor frame(0x2a, 0x26, 0x24);
    for (int side : {-1, 1}) {
        const double ex = g.fx + side * g.eyeSep;
        const QRectF lens(ex - g.eyeHalfW - 1.8, g.eyeY - 3.2, 2 * g.eyeHalfW + 3.6, 6.4);
        QPainterPath path;
        path.addRoundedRect(lens, 2.2, 2.2);
        // At an alpha of 30 out of 255 the glass is a faint tint, and eyes painted earlier show
        // through.
        p.fillPath(path, QColor(200, 220, 235, 30));
        p.save();
        p.setClipPath(path);
        p.setPen(QPen(QColor(255, 255, 255, 70), 1.2));
        p.drawLine(lens.topLeft() + QPointF(1.5, 4), lens.topLeft() + QPointF(5, -1));
        p.restore();
        // Set after restore, which brought back the pen from before the glint. The pen and the
        // empty brush also outlast the loop and draw the bridge.
        p.setPen(QPen(frame, 0.6));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        p.drawLine(QPointF(side < 0 ? lens.left() : lens.right(), g.eyeY - 1.5),
                   QPointF(g.cx + side * (g.cheek - 0.5), g.eyeY - 1));
    }
    // Joins the inner edges of the two lenses. With eyeSep 10 and eyeHalfW 4 they lie 4.2 units
    // either side of g.fx; eyeSep must exceed eyeHalfW + 1.8 or the lenses would overlap.
    QPainterPath bridge(QPointF(g.fx - g.eyeSep + g.eyeHalfW + 1.8, g.eyeY - 1.5));
    bridge.quadTo(g.fx, g.eyeY - 3, g.fx + g.eyeSep - g.eyeHalfW - 1.8, g.eyeY - 1.5);
    p.drawPath(bridge);
}

// Covers the whole face shape with cloth, so features painted before it disappear and nose and
// mouth are only hinted at by shading. The goggles go on top.
void PaintBalaclava(QPainter& p, const Operative& op, const HeadGeometry& g) {
    const QColor cloth(op.kit.hatColour);
    QPainterPath head = g.face;
    QRadialGradient grad(QPointF(g.cx - g.cheek * 0.4, g.eyeY - 12), g.cheek * 2.3);
    grad.setColorAt(0, Lit(cloth, 0.25));
    grad.setColorAt(0.5, cloth);
    grad.setColorAt(1, Shaded(cloth, 0.5));
    // A pen in the cloth's colour, half of its width outside the outline, makes the cloth stand 1
    // unit proud of the face.
    p.setPen(QPen(cloth, 2.0));
    p.setBrush(grad);
    p.drawPath(head);
    // Cleared before save, so the restores below come back to an empty brush, and the mouth and
    // the goggle outlines are stroked without a fill.
    p.setBrush(Qt::NoBrush);
    p.save();
    p.setClipPath(head);
    // Knit ribs and the shapes of nose and mouth under the cloth.
    p.setPen(QPen(WithAlpha(Shaded(cloth, 0.6), 0.35), 0.4));
    // Ribs spread slightly towards the chin: one 20 units from the centre at the top is 21 units
    // away at the bottom.
    for (double x = g.cx - g.cheek; x < g.cx + g.cheek; x += 1.4) {
        p.drawLine(QPointF(x, g.top), QPointF(x + (x - g.cx) * 0.05, g.chinY));
    }
    QRadialGradient nose(QPointF(g.fx - 0.8, g.noseY - 3), 4);
    nose.setColorAt(0, WithAlpha(Lit(cloth, 0.35), 0.6));
    nose.setColorAt(1, WithAlpha(Lit(cloth, 0.35), 0));
    // The glow fades to nothing 4 units from its centre, inside this rectangle, so the rectangle's
    // edges don't show.
    p.fillRect(QRectF(g.fx - 6, g.noseY - 8, 12, 10), nose);
    QRadialGradient under(QPointF(g.fx + 1.5, g.noseY + 1.5), 5);
    under.setColorAt(0, QColor(0, 0, 0, 110));
    under.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(g.fx - 5, g.noseY - 3, 12, 9), under);
    QPainterPath mouth(QPointF(g.fx - 5, g.mouthY));
    mouth.quadTo(g.fx, g.mouthY + 1.2, g.fx + 5, g.mouthY);
    p.setPen(QPen(WithAlpha(Shaded(cloth, 0.7), 0.6), 0.8));
    p.drawPath(mouth);
    QLinearGradient side(QPointF(g.cx + g.cheek * 0.2, 0), QPointF(g.cx + g.cheek, 0));
    side.setColorAt(0, QColor(0, 0, 0, 0));
    side.setColorAt(1, QColor(0, 0, 0, 110));
    // Left of the gradient's start the colour stays fully transparent, so filling the whole area
    // darkens just the right side of the cloth.
    p.fillRect(QRectF(0, 0, 97, 145), side);
    p.restore();

    // Goggle strap round the head, then the goggles.
    const QColor strap(0x3c, 0x42, 0x34);
    // Drawn once the face clip is gone, since the strap sticks out 1.2 units past the cheeks on
    // each side.
    QPainterPath band(QPointF(g.cx - g.cheek - 1.2, g.eyeY - 3.5));
    band.lineTo(g.cx + g.cheek + 1.2, g.eyeY - 3.5);
    band.lineTo(g.cx + g.cheek + 1.2, g.eyeY + 1.5);
    band.lineTo(g.cx - g.cheek - 1.2, g.eyeY + 1.5);
    band.closeSubpath();
    p.fillPath(band, HatGradient(strap, QPointF(g.cx - g.cheek, 0), QPointF(g.cx + g.cheek, 0)));
    const double gx = g.fx;
    const double w = g.cheek - 1.5;
    QPainterPath frame(QPointF(gx - w, g.eyeY - 3));
    frame.cubicTo(gx - w, g.eyeY - 8, gx - 6, g.eyeY - 8, gx, g.eyeY - 7.5);
    frame.cubicTo(gx + 6, g.eyeY - 8, gx + w, g.eyeY - 8, gx + w, g.eyeY - 3);
    frame.cubicTo(gx + w + 0.5, g.eyeY + 4, gx + w - 4, g.eyeY + 6.5, gx + 5, g.eyeY + 5.5);
    // The notch for the nose: the lower edge rises from g.eyeY + 5.5 to g.eyeY + 3.5 in the
    // middle.
    frame.quadTo(gx, g.eyeY + 1.5, gx - 5, g.eyeY + 5.5);
    frame.cubicTo(gx - w + 4, g.eyeY + 6.5, gx - w - 0.5, g.eyeY + 4, gx - w, g.eyeY - 3);
    frame.closeSubpath();
    const QColor rim(0x30, 0x32, 0x34);
    p.fillPath(frame, HatGradient(rim, QPointF(gx - w, g.eyeY - 8), QPointF(gx + w, g.eyeY + 6)));
    QTransform shrink;
    // The calls act on a point in reverse order: move the centre to the origin, scale, move back.
    // The centre stays put, a point 10 units beside it ends up 8.5 away and one 5 units above it
    // 3.6 away, which leaves the rim showing all round the lens.
    shrink.translate(gx, g.eyeY - 1);
    shrink.scale(0.85, 0.72);
    shrink.translate(-gx, -(g.eyeY - 1));
    const QPainterPath lens = shrink.map(frame);
    QLinearGradient lg(QPointF(gx - w, g.eyeY - 7), QPointF(gx + w * 0.6, g.eyeY + 5));
    lg.setColorAt(0, QColor(255, 214, 130));
    lg.setColorAt(0.35, QColor(214, 130, 40));
    lg.setColorAt(1, QColor(70, 30, 8));
    p.fillPath(lens, lg);
    p.save();
    p.setClipPath(lens);
    p.setPen(QPen(QColor(255, 250, 230, 110), 1.6));
    // Both glints run past the lens, and the clip cuts them to its shape.
    p.drawLine(QPointF(gx - w + 2, g.eyeY + 3), QPointF(gx - w + 9, g.eyeY - 8));
    p.setPen(QPen(QColor(255, 250, 230, 60), 0.8));
    p.drawLine(QPointF(gx - w + 5, g.eyeY + 4), QPointF(gx - w + 12, g.eyeY - 7));
    p.restore();
    p.setPen(QPen(WithAlpha(QColor(190, 190, 190), 0.4), 0.45));
    p.drawPath(frame.translated(-0.2, -0.3));
}

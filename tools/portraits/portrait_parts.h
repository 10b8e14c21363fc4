// The layers one portrait is painted from, back to front, and the head geometry they share.
// Coordinates are in portrait pixels (97 x 145); the painter is scaled for supersampling.
#pragma once

#include "operative.h"

#include <QPainter>
#include <QPainterPath>

struct HeadGeometry {
    double cx;  // midline of the head and body
    double fx;  // midline of the eyes, nose and mouth (moved by the head's slight turn)
    double top, hairlineY, browY, eyeY, noseY, mouthY, jawY, chinY;
    double cheek, jaw, chin;  // half widths of the face
    double eyeSep, eyeHalfW, noseHalfW, mouthHalfW;
    double earTop, earBottom;
    double neckHalfW, neckBaseY, shoulderHalfW, shoulderY;
    bool female;
    QPainterPath face;  // skin outline from the crown to the chin
    QPainterPath neck;
};

HeadGeometry MakeHeadGeometry(const Operative& op);

// body_painter.cpp
void PaintBackground(QPainter& p, const Operative& op);
void PaintBody(QPainter& p, const Operative& op, const HeadGeometry& g);
void PaintNeck(QPainter& p, const Operative& op, const HeadGeometry& g);
void PaintCollar(QPainter& p, const Operative& op, const HeadGeometry& g);

// face_painter.cpp
void PaintEars(QPainter& p, const Operative& op, const HeadGeometry& g);
void PaintFace(QPainter& p, const Operative& op, const HeadGeometry& g);
void PaintFeatures(QPainter& p, const Operative& op, const HeadGeometry& g);
void PaintMouth(QPainter& p, const Operative& op, const HeadGeometry& g);

// hair_painter.cpp
void PaintHairBehind(QPainter& p, const Operative& op, const HeadGeometry& g);
void PaintFacialHair(QPainter& p, const Operative& op, const HeadGeometry& g);
void PaintHair(QPainter& p, const Operative& op, const HeadGeometry& g);

// kit_painter.cpp
void PaintHeadwear(QPainter& p, const Operative& op, const HeadGeometry& g);
void PaintHeadset(QPainter& p, const Operative& op, const HeadGeometry& g);
void PaintGlasses(QPainter& p, const Operative& op, const HeadGeometry& g);
void PaintBalaclava(QPainter& p, const Operative& op, const HeadGeometry& g);

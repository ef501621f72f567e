#pragma once

#include <QPen>

#include "kernel/Typen.h"
#include "scene/SzenenTypen.h"

class QPainter;
class TGraphBoxAbbildung;

// The rotation sphere: a sphere about the centre of the display range,
// placed on the screen, onto which the end points of a mouse step are lifted;
// the rotation carrying the first lifted point onto the second turns the scene.
class TDrehSphaere {
public:
    // Centre by mode (0 midpoint of the bounding box, 1 mean, 2 midpoint of the
    // two points farthest apart) and radius = largest distance from it. Leaves
    // the sphere invalid until PlaceOnScreen.
    void FitToPoints(const TKoord3D* punkte, int anzahl, int modus);
    void PlaceOnScreen(const TGraphBoxAbbildung& box, int code, const TKoord3D& auge, Real abstand);
    // Rotation for a mouse step between two logical points.
    TMatrix4 DragRotation(const TLogPunkt& von, const TLogPunkt& nach) const;
    // The circle as an unfilled dotted ellipse; nothing while invalid.
    // The circle in the given pen; without one, dotted black one pixel wide.
    void DrawSphere(QPainter& painter) const;
    void DrawSphere(QPainter& painter, const QPen& stift) const;

    TKoord3D Zentrum;
    Real Radius = 0;
    TLogPunkt Bildzentrum;
    std::int32_t Bildradius = 0;
    int Projektionscode = 0;
    TKoord3D Augpunkt;
    Real Augabstand = 0;
    bool Gueltig = false;
};

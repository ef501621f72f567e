#pragma once

#include "kernel/Typen.h"
#include "scene/SzenenTypen.h"

// Tests on projected (logical) points used to order and pick scene pieces,
// and the two tie-break tests in world coordinates.

// Side of P with respect to the directed line A->B: +1 left, -1 right, 0 when
// P lies within 20 logical units of the line (or A = B).
inline int Orient(const TLogPunkt& A, const TLogPunkt& B, const TLogPunkt& P)
{
    const Real dx = Real(B.x) - A.x;
    const Real dy = Real(B.y) - A.y;
    const Real c = dx * (Real(P.y) - A.y) - dy * (Real(P.x) - A.x);
    if (c * c <= 400 * (dx * dx + dy * dy)) return 0;
    return c > 0 ? 1 : -1;
}

// Does the segment S1-S2 cross an edge of the polygon (closing edge included)?
bool SegmentKreuztKante(const TLogPunkt& S1, const TLogPunkt& S2, const TLogPunkt* ecken, int m);

// Point in polygon: every non-zero side must agree. With randAussen a point
// on (within 20 units of) an edge line counts as outside.
bool PunktImPolygon(const TLogPunkt& P, const TLogPunkt* ecken, int m, bool randAussen);

// Does an edge of polygon p cross an edge of polygon q?
bool KantenKreuzen(const TLogPunkt* p, int mp, const TLogPunkt* q, int mq);

// Tie-breaks in world x and y: Q inside the polygon (or on an edge not ending
// at its first vertex), and whether the segment S0-S1 meets two of its edges.
bool InnenWelt(const TKoord3D& Q, const TKoord3D* ecken, int m);
bool ZweiKantenWelt(const TKoord3D& S0, const TKoord3D& S1, const TKoord3D* ecken, int m);

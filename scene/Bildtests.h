#pragma once

#include <cstdint>

#include "kernel/Typen.h"
#include "scene/SzenenTypen.h"

// Tests on projected (logical) points used to order and pick scene pieces,
// and the two tie-break tests in world coordinates.

// Side of P with respect to the directed line A->B: +1 left, -1 right, 0 when
// P lies within 20 logical units of the line (or A = B).
inline int Orient(const TLogPunkt& A, const TLogPunkt& B, const TLogPunkt& P)
{
    // Within +-2^30 the test is done exactly in integers (the usual case, and
    // the fast one); farther points fall back to extended reals.
    constexpr std::uint32_t G = (1u << 30) - 1;
    auto klein = [](std::int32_t v) { return std::uint32_t(v) + G < 2 * G + 1; };  // |v| <= G
    if (klein(A.x) & klein(A.y) & klein(B.x) & klein(B.y) & klein(P.x) & klein(P.y)) {
        const std::int64_t ix = std::int64_t(B.x) - A.x, iy = std::int64_t(B.y) - A.y;
        const std::int64_t ic = ix * (std::int64_t(P.y) - A.y) - iy * (std::int64_t(P.x) - A.x);
        const __int128 c2 = __int128(ic) * ic;
        if (c2 <= 400 * (__int128(ix) * ix + __int128(iy) * iy)) return 0;
        return ic > 0 ? 1 : -1;
    }
    const Real dx = Real(B.x) - A.x;
    const Real dy = Real(B.y) - A.y;
    const Real c = dx * (Real(P.y) - A.y) - dy * (Real(P.x) - A.x);
    if (c * c <= 400 * (dx * dx + dy * dy)) return 0;
    return c > 0 ? 1 : -1;
}

// Overlap test of two polygons as the ordering uses it: an edge of q crosses
// an edge of p, or a reference point or a vertex of either lies inside the
// other (a point on an edge line counts as outside). Every side of a vertex
// against an edge line is computed once and serves both tests. With the
// interior sides of two regular polygons (see Regulaer; 0 otherwise) a
// separating edge line answers early (see Getrennt); the result is the same.
bool PolygoneUeberlappen(const TLogPunkt* p, int mp, const TLogPunkt& bezugP, const TLogPunkt* q, int mq,
                         const TLogPunkt& bezugQ, int innenP = 0, int innenQ = 0);

// Is the polygon convex with its vertices turning one way and a non-zero
// area (exact integer test, no tolerance)? Sets the side of its interior.
bool Regulaer(const TLogPunkt* p, int m, int& innenseite);

// For two regular polygons: is there an edge line of one with the whole other
// polygon and its reference point more than 20 units beyond it? Then
// PolygoneUeberlappen is false: an inside test needs a point on the inner
// side of every edge, and a crossing in the sense of KantenKreuzen needs a
// proper intersection or a vertex within 20 units of the other's edge.
bool Getrennt(const TLogPunkt* p, int mp, int innenP, const TLogPunkt& bezugP, const TLogPunkt* q, int mq, int innenQ,
              const TLogPunkt& bezugQ);

// Does the segment S1-S2 cross an edge of the polygon (closing edge included)?
bool SegmentKreuztKante(const TLogPunkt& S1, const TLogPunkt& S2, const TLogPunkt* ecken, int m);

// Point in polygon: every non-zero side must agree. With randAussen a point
// on (within 20 units of) an edge line counts as outside.
bool PunktImPolygon(const TLogPunkt& P, const TLogPunkt* ecken, int m, bool randAussen);

// Does an edge of polygon p cross an edge of polygon q?
bool KantenKreuzen(const TLogPunkt* p, int mp, const TLogPunkt* q, int mq);

// The edge lines of a projected polygon with the constants Orient needs,
// computed once per ordering: a polygon piece meets every other piece, and
// each meeting takes many sides against the same edges. Orient's integer
// path is only exact within +-(2^30 - 1), so the table is used only when
// all vertices (and the point tested) lie in that range; the functions below
// fall back to the plain tests otherwise and always give the same answers.
struct TKante {
    std::int64_t ax, ay, dx, dy;
    // floor(sqrt(400 * |B - A|^2)): for the integer c of Orient, c^2 <= 400 *
    // |B - A|^2 exactly when |c| <= schranke
    std::int64_t schranke;
};

struct TPolygonKanten {
    const TLogPunkt* ecken = nullptr;
    int m = 0;
    bool ganz = false;   // every vertex within +-(2^30 - 1)
    // Every vertex within +-2^24: then every side product of two such
    // polygons is below 2^51 and exact in doubles, two at a time.
    bool klein = false;
    int innenseite = 0;  // see Regulaer; 0 for a polygon that is not regular
    std::int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // bounding box
    alignas(16) double x[MaxEcken + 1] = {};  // the vertices as doubles, one spare for pairs
    alignas(16) double y[MaxEcken + 1] = {};
    // the edges' constants as doubles, by kind, for the sides of one point
    // against two edges at a time (see klein): the c of Orient is
    // kdx * y - kdy * x - k0, every term and sum an integer below 2^51
    alignas(16) double kdx[MaxEcken + 1] = {}, kdy[MaxEcken + 1] = {}, k0[MaxEcken + 1] = {},
                       kschranke[MaxEcken + 1] = {};
    TKante k[MaxEcken];
};

void KantenSetzen(TPolygonKanten& t, const TLogPunkt* ecken, int m);

inline bool ImGanzzahlbereich(const TLogPunkt& P)
{
    constexpr std::uint32_t G = (1u << 30) - 1;
    return (std::uint32_t(P.x) + G < 2 * G + 1) & (std::uint32_t(P.y) + G < 2 * G + 1);
}

// Orient(A, B, P) for the edge A->B of a table, P in the integer range.
inline int Seite(const TKante& k, const TLogPunkt& P)
{
    const std::int64_t c = k.dx * (std::int64_t(P.y) - k.ay) - k.dy * (std::int64_t(P.x) - k.ax);
    return int(c > k.schranke) - int(c < -k.schranke);  // without jumps: the sides follow no pattern
}

bool PunktImPolygon(const TLogPunkt& P, const TPolygonKanten& t, bool randAussen);
bool SegmentKreuztKante(const TLogPunkt& S1, const TLogPunkt& S2, const TPolygonKanten& t);
// A line piece S1-S2 with its reference point against a polygon, as the
// ordering tests it: PunktImPolygon(bezug, t, true) || PunktImPolygon(S1, t,
// true) || PunktImPolygon(S2, t, true) || SegmentKreuztKante(S1, S2, t), with
// the sides of S1 and S2 computed once.
bool LinieUeberlapptPolygon(const TLogPunkt& S1, const TLogPunkt& S2, const TLogPunkt& bezug, const TPolygonKanten& t);
// As PolygoneUeberlappen; with abkuerzen the interior sides of the tables
// allow the early answer of Getrennt.
bool PolygoneUeberlappen(const TPolygonKanten& p, const TLogPunkt& bezugP, const TPolygonKanten& q,
                         const TLogPunkt& bezugQ, bool abkuerzen);

// How near a line piece comes to the polygon when SegmentKreuztKante finds a
// crossing or a point of the piece lies strictly inside (randAussen): a
// bound in logical units, from the polygon's shortest edge, for a regular
// polygon whose edges are all 80 units or longer; -1 for any other polygon.
// A segment within 20 units of an edge line at a position inside the edge's
// range (in the edge's longer extent) lies within 20 / cos 45 units of it;
// an edge of length L with both ends within 20 units of the segment's line
// differs from it in direction by at most a = asin(40 / L), so the line lies
// within 20 / cos(45 + a) units of the edge across the edge's range; a
// proper crossing or one with a replaced vertex comes within 20 units.
int LinienAbstandsschranke(const TLogPunkt* ecken, int m, int innenseite);

// Tie-breaks in world x and y: Q inside the polygon (or on an edge not ending
// at its first vertex), and whether the segment S0-S1 meets two of its edges.
bool InnenWelt(const TKoord3D& Q, const TKoord3D* ecken, int m);
bool ZweiKantenWelt(const TKoord3D& S0, const TKoord3D& S1, const TKoord3D* ecken, int m);

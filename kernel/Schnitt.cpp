/*
 * Intersects two elements of the kinds point, segment, line and plane. Schneide rejects other
 * kinds and returns scIdentisch for coinciding elements. It then puts the pair into kind order and
 * passes it to a pair routine built on the three solvers for line with line, line with plane and
 * plane with plane, turning codes 4 and 5 back afterwards. The zero tests on cross and dot
 * products apply Eps without normalizing, so how close counts as zero grows with the lengths of
 * the vectors.
 */
#include "kernel/Schnitt.h"

#include "kernel/Lage.h"
#include "kernel/Toleranz.h"
#include "kernel/Vektor.h"

#include <utility>

namespace {

bool IstSchneidbar(int art)
{
    return IstPunktart(art) || art == GArt::Strecke || art == GArt::Gerade || art == GArt::Ebene;
}

TSchnittErgebnis Ergebnis(TSchnittCode code, const TKoord3D& punkt = Nullvektor)
{
    TSchnittErgebnis e;
    e.Code = code;
    e.Punkt = punkt;
    return e;
}

// Codes 4 and 5 name the first and the second element; after the pair was
// put in kind order they have to be turned back.
TSchnittCode Zurueckgetauscht(TSchnittCode code, bool getauscht)
{
    if (!getauscht) return code;
    if (code == scErstesImZweiten) return scZweitesImErsten;
    if (code == scZweitesImErsten) return scErstesImZweiten;
    return code;
}

TSchnittErgebnis PunktMit(const TKoord3D& P, const TGeometrie& g)
{
    bool enthalten = false;
    // Schneide catches coinciding points through SindIdentisch before coming here, so a point
    // meeting another point is always distinct from it.
    if (IstPunktart(g.Art))
        return Ergebnis(scKeinSchnitt);
    if (g.Art == GArt::Strecke || g.Art == GArt::Gerade)
        enthalten = PunktAufGerade(P, g.A, g.u, g.Art == GArt::Strecke);
    else
        enthalten = PunktInEbene(P, g.A, g.d1, g.d2);
    return enthalten ? Ergebnis(scErstesImZweiten, P) : Ergebnis(scKeinSchnitt);
}

// Two segments on one line. The line test alone would call every such pair
// "the first lies in the second", also when they lie apart or the second lies
// in the first; the ends' parameters on the first segment decide instead. A
// partial overlap has no code of its own and keeps "the first in the second".
TSchnittErgebnis KollineareStrecken(const TGeometrie& s, const TGeometrie& g)
{
    // These are the parameters of the second segment's ends on the first, inside it for t in [0,
    // 1]; aa must not be zero. Example: first from the origin to (2, 0, 0), second from (1, 0, 0)
    // to (3, 0, 0): t0 = 0.5, t1 = 1.5, so the last return gives code 4.
    const Real aa = Skalarprodukt(s.u, s.u);
    Real t0 = Skalarprodukt(g.A - s.A, s.u) / aa;
    Real t1 = Skalarprodukt(g.A + g.u - s.A, s.u) / aa;
    if (t0 > t1) std::swap(t0, t1);
    if (t0 >= -Eps && t1 <= 1 + Eps) return Ergebnis(scZweitesImErsten);
    if (t0 <= Eps && t1 >= 1 - Eps) return Ergebnis(scErstesImZweiten);
    if (t1 < -Eps || t0 > 1 + Eps) return Ergebnis(scKeinSchnitt);
    if (IstNull(t1)) return Ergebnis(scGefunden, s.A);
    if (IstNull(t0 - 1)) return Ergebnis(scGefunden, s.A + s.u);
    return Ergebnis(scErstesImZweiten);
}

TSchnittErgebnis StreckeMitStreckeOderGerade(const TGeometrie& s, const TGeometrie& g)
{
    // pruefeB is set only for a second segment, so only then does a collinear pair come back as
    // code 4. A second segment that the line meets outside its range already gives code 8.
    const TSchnittErgebnis e = SchnittGeradeGerade(s.A, s.u, g.A, g.u, g.Art == GArt::Strecke);
    if (e.Code == scErstesImZweiten) return KollineareStrecken(s, g);
    if (e.Code != scGefunden) return e;
    // The first call only checked the second element's range; now the segment's own.
    return SchnittGeradeGerade(g.A, g.u, s.A, s.u, true);
}

}  // namespace

bool SindIdentisch(const TGeometrie& g1, const TGeometrie& g2)
{
    if (IstPunktart(g1.Art) && IstPunktart(g2.Art)) return VGleich(g1.A, g2.A);
    if (g1.Art != g2.Art) return false;
    switch (g1.Art) {
    case GArt::Strecke: {
        const TKoord3D ende1 = g1.A + g1.u;
        const TKoord3D ende2 = g2.A + g2.u;
        return (VGleich(g1.A, g2.A) && VGleich(ende1, ende2)) || (VGleich(g1.A, ende2) && VGleich(ende1, g2.A));
    }
    case GArt::Gerade:
        return IstNullvektor(Vektorprodukt(g1.u, g2.u)) && IstNullvektor(Vektorprodukt(g1.u, g2.A - g1.A));
    case GArt::Ebene: {
        const TKoord3D nP = Vektorprodukt(g1.d1, g1.d2);
        const TKoord3D nQ = Vektorprodukt(g2.d1, g2.d2);
        return IstNullvektor(Vektorprodukt(nP, nQ)) && IstNull(Skalarprodukt(nP, g2.A - g1.A));
    }
    default:
        return false;
    }
}

TSchnittErgebnis SchnittGeradeGerade(const TKoord3D& PA, const TKoord3D& a, const TKoord3D& PB,
                                     const TKoord3D& b, bool pruefeB)
{
    if (!PunktInEbene(PA, PB, b, a)) return Ergebnis(scWindschief);
    const TKoord3D w = PB - PA;
    // With parallel directions, code 4 comes back only when w also runs along a and pruefeB is
    // set; otherwise, collinear or not, the code is 10.
    if (IstNullvektor(Vektorprodukt(a, b))) {
        if (pruefeB && IstNullvektor(Vektorprodukt(a, w))) return Ergebnis(scErstesImZweiten);
        return Ergebnis(scParallel);
    }
    const Real ab = Skalarprodukt(a, b);
    const Real aa = Skalarprodukt(a, a);
    // By the Lagrange identity e is -|a x b|², nonzero for non-parallel directions; the exact test
    // guards the division.
    const Real e = ab * ab - aa * Skalarprodukt(b, b);
    if (e == 0 || !IstNull(Spatprodukt(a, b, w))) return Ergebnis(scKeinSchnitt);
    // t solves PA + s*a = PB + t*b through the dot products with a and b. Example: PA at the
    // origin, a = (1, 0, 0), PB = (2, -1, 0), b = (0, 1, 0): ab = 0, aa = 1, e = -1, t = 1, point
    // (2, 0, 0).
    const Real t = (Skalarprodukt(w, b) * aa - Skalarprodukt(w, a) * ab) / e;
    const TKoord3D punkt = PB + t * b;
    if (pruefeB && !ImStreckenbereich(t)) return Ergebnis(scAusserhalbStrecke, punkt);
    return Ergebnis(scGefunden, punkt);
}

TSchnittErgebnis SchnittGeradeEbene(const TKoord3D& P, const TKoord3D& u, const TKoord3D& A,
                                    const TKoord3D& d1, const TKoord3D& d2, bool pruefeStrecke)
{
    const TKoord3D n = Vektorprodukt(d1, d2);
    const Real s = Skalarprodukt(u, n);
    if (IstNull(s)) return Ergebnis(PunktInEbene(P, A, d1, d2) ? scErstesImZweiten : scKeinSchnitt);
    // Example: P at the origin, u = (0, 0, 2), plane through (0, 0, 3) with d1 = E1, d2 = E2: s =
    // 2, t = 1.5, point (0, 0, 3); for a segment, code 9.
    const Real t = Skalarprodukt(n, A - P) / s;
    const TKoord3D punkt = P + t * u;
    if (pruefeStrecke && !ImStreckenbereich(t)) return Ergebnis(scEbeneAusserhalbStrecke, punkt);
    return Ergebnis(scGefunden, punkt);
}

TSchnittErgebnis SchnittEbeneEbene(const TKoord3D& P, const TKoord3D& d1, const TKoord3D& d2,
                                   const TKoord3D& Q, const TKoord3D& e1, const TKoord3D& e2)
{
    const TKoord3D nP = Vektorprodukt(d1, d2);
    const TKoord3D nQ = Vektorprodukt(e1, e2);
    if (IstNullvektor(Vektorprodukt(nP, nQ))) return Ergebnis(scKeinSchnitt);
    const TKoord3D w = Q - P;
    // Points P + l*d1 + m*d2 lie in the second plane when l*k + m*(nQ . d2) = nQ . w. Setting m =
    // 0 gives the point, and stepping m by 1 with l by -(nQ . d2)/k gives a direction orthogonal
    // to nQ.
    const Real k = Skalarprodukt(d1, nQ);
    TSchnittErgebnis e = Ergebnis(scGefunden);
    e.Art = GArt::Gerade;
    if (k != 0) {
        e.Punkt = P + (Skalarprodukt(nQ, w) / k) * d1;
        e.Richtung = d2 - (Skalarprodukt(nQ, d2) / k) * d1;
    } else {
        // d1 runs parallel to the second plane, so it is the direction of the common line.
        e.Richtung = d1;
        // d2 . nQ is not zero here: with d1 . nQ exactly 0 as well, the normals would be exactly
        // parallel, which the test above excludes.
        e.Punkt = P + (Skalarprodukt(nQ, w) / Skalarprodukt(d2, nQ)) * d2;
    }
    return e;
}

TSchnittErgebnis Schneide(const TGeometrie& g1, const TGeometrie& g2)
{
    if (!IstSchneidbar(g1.Art) || !IstSchneidbar(g2.Art)) return Ergebnis(scNichtSchneidbar);
    if (SindIdentisch(g1, g2)) return Ergebnis(scIdentisch);

    const bool getauscht = g1.Art > g2.Art;
    const TGeometrie& a = getauscht ? g2 : g1;
    const TGeometrie& b = getauscht ? g1 : g2;

    TSchnittErgebnis e;
    if (IstPunktart(a.Art))
        e = PunktMit(a.A, b);
    else if (a.Art == GArt::Strecke && b.Art != GArt::Ebene)
        e = StreckeMitStreckeOderGerade(a, b);
    else if (a.Art == GArt::Strecke || (a.Art == GArt::Gerade && b.Art == GArt::Ebene))
        e = SchnittGeradeEbene(a.A, a.u, b.A, b.d1, b.d2, a.Art == GArt::Strecke);
    else if (a.Art == GArt::Gerade)
        e = SchnittGeradeGerade(a.A, a.u, b.A, b.u, false);
    else
        e = SchnittEbeneEbene(a.A, a.d1, a.d2, b.A, b.d1, b.d2);
    e.Code = Zurueckgetauscht(e.Code, getauscht);
    return e;
}

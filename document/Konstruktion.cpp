/*
 * Computes the values of intersections and of constructed elements from the current definitions of
 * their inputs. Schnittbilden resolves both operands through a fresh TAufloeser and passes their
 * geometries to the kernel's Schneide. Konstruktionswert resolves up to three inputs by the kind
 * each construction needs and stops at the first input without a value. Only then does it build
 * the new line, plane, point or vector. The bisector helpers and the perpendiculars share
 * Lotfusspunkt and Mittelpunkt2, which other code also calls.
 */
#include "document/Konstruktion.h"

#include "kernel/Toleranz.h"
#include "kernel/Vektor.h"

namespace {

// A result that carries only a nonzero code and an empty geometry.
TAufgeloest keinErgebnis(TAuflCode code) { return {code, {}}; }

// The value of an element as an operand of an intersection: other kinds keep
// a zero value of their own kind, which the kernel refuses with outcome 1.
TAufgeloest schnittOperand(TAufloeser& aufl, const TDreiDBasisElement& e)
{
    switch (e.Elementart) {
    case DfrPunkt: return aufl.Punkt(&e);
    case DStrecke: return aufl.Strecke(&e);
    case DGerade: return aufl.Gerade(&e);
    case DEbene: return aufl.Ebene(&e);
    default: return {rcWertVorhanden, TGeometrie{e.Elementart, {}, {}, {}, {}}};
    }
}

// Bisector of two lines: d2 is turned to within 90° of d1, so the sum of the unit directions
// bisects the acute angle. Example: a through (0,0,0) along (1,0,0) and b through (0,0,2) along
// (0,1,0) give n = (0,0,1), F1 = (0,0,2) on b and F2 = (0,0,0) on a, so the result runs through
// (0,0,1) along (1,1,0).
TAufgeloest mittelgerade(const TGeometrie& a, const TGeometrie& b)
{
    const TKoord3D P = a.A, d1 = a.u, Q = b.A;
    TKoord3D d2 = b.u;
    if (Skalarprodukt(d1, d2) < 0)
        VNegiere(d2);
    const TKoord3D n = Vektorprodukt(d1, d2);
    // Exactly parallel lines give the line through the midpoint of the two anchors, along d1.
    if (IstExaktNullvektor(n))
        return {rcWertVorhanden, Geradengeometrie(Mittelpunkt2(P, Q), d1)};
    // F1 is the foot of the common perpendicular on the second line and F2 the foot on the first;
    // the bisector passes through their midpoint.
    const TLotfuss F1 = Lotfusspunkt(P, d1, Q, d2, n);
    const TLotfuss F2 = Lotfusspunkt(Q, d2, P, d1, n);
    if (F1.Code || F2.Code)
        return keinErgebnis(rcKeinLotfusspunkt);
    TKoord3D e1 = d1, e2 = d2;
    Normiere(e1);
    Normiere(e2);
    return {rcWertVorhanden, Geradengeometrie(Mittelpunkt2(F1.Punkt, F2.Punkt), e1 + e2)};
}

// Bisecting plane of two planes. e runs along their line of intersection. With N2 turned to within
// 90° of N, s is the sum of the unit normals, and the result, spanned by e and e×s, has its normal
// along s.
TAufgeloest mittelebene(const TGeometrie& a, const TGeometrie& b)
{
    const TKoord3D P = a.A, U = a.d1, V = a.d2;
    const TKoord3D Q = b.A, U2 = b.d1, V2 = b.d2;
    TKoord3D N = Vektorprodukt(U, V);
    TKoord3D N2 = Vektorprodukt(U2, V2);
    const TKoord3D e = Vektorprodukt(N, N2);
    // Exactly parallel planes give the plane through the midpoint of the anchors, with the first
    // plane's spans.
    if (IstExaktNullvektor(e))
        return {rcWertVorhanden, Ebenengeometrie(Mittelpunkt2(P, Q), U, V)};
    if (Skalarprodukt(N, N2) < 0)
        VNegiere(N2);
    Normiere(N);
    Normiere(N2);
    const TKoord3D s = N + N2;
    // A line of the second plane that meets the first one: along U' unless
    // U' runs parallel to the first plane, then along V'.
    const TKoord3D richtung = Skalarprodukt(U2, N) != 0 ? U2 : V2;
    // t solves (Q + t·richtung − P)·N = 0, so the point lies on both planes and therefore on their
    // line of intersection. The divisor cannot be zero: if both U2 and V2 were parallel to the
    // first plane, e would have been zero.
    const Real t = Skalarprodukt(P - Q, N) / Skalarprodukt(richtung, N);
    return {rcWertVorhanden, Ebenengeometrie(Q + t * richtung, e, Vektorprodukt(e, s))};
}

}  // namespace

TKoord3D Mittelpunkt2(const TKoord3D& a, const TKoord3D& b)
{
    return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
}

// m = d1×n is the normal of the plane through P spanned by d1 and n, and t solves (Q + t·d2 − P)·m
// = 0. The divisor is zero exactly when d2 runs within that plane's directions.
TLotfuss Lotfusspunkt(const TKoord3D& P, const TKoord3D& d1, const TKoord3D& Q, const TKoord3D& d2,
                      const TKoord3D& n)
{
    const TKoord3D m = Vektorprodukt(d1, n);
    const Real nenner = Skalarprodukt(d2, m);
    if (nenner == 0)
        return {rcKeinLotfusspunkt, {}};
    const Real t = Skalarprodukt(P - Q, m) / nenner;
    return {rcWertVorhanden, Q + t * d2};
}

bool PunktaufGerade(const TKoord3D& punkt, const TKoord3D& A, const TKoord3D& d)
{
    // With a zero d the cross product always vanishes, so every point counts as lying on the line.
    return IstExaktNullvektor(A - punkt) || IstExaktNullvektor(Vektorprodukt(d, A - punkt));
}

// Both operands are resolved before either code is read, and b's code is tested first; when
// neither has a value, the outcome therefore names the second.
TSchnittErgebnis Schnittbilden(const TDreiDBasisElement& a, const TDreiDBasisElement& b)
{
    TAufloeser aufl;
    const TAufgeloest wa = schnittOperand(aufl, a);
    const TAufgeloest wb = schnittOperand(aufl, b);
    TSchnittErgebnis ergebnis;
    if (wb.Code) {
        ergebnis.Code = scZweitesOhneWert;
        return ergebnis;
    }
    if (wa.Code) {
        ergebnis.Code = scErstesOhneWert;
        return ergebnis;
    }
    return Schneide(wa.Wert, wb.Wert);
}

// zwei takes member pointers, so one helper serves every pair of kinds. It resolves a, then b,
// through the one aufl and returns the first failing code without computing anything.
TAufgeloest Konstruktionswert(int entstehungsart, const TDreiDBasisElement* a, const TDreiDBasisElement* b,
                              const TDreiDBasisElement* c)
{
    TAufloeser aufl;
    auto zwei = [&](auto holeA, auto holeB, auto rechne) -> TAufgeloest {
        const TAufgeloest wa = (aufl.*holeA)(a);
        if (wa.Code)
            return keinErgebnis(wa.Code);
        const TAufgeloest wb = (aufl.*holeB)(b);
        if (wb.Code)
            return keinErgebnis(wb.Code);
        return rechne(wa.Wert, wb.Wert);
    };
    // vektoren resolves the first anzahl inputs as vectors. Entries of v beyond anzahl stay
    // default, and the arithmetic lambdas ignore them.
    auto vektoren = [&](int anzahl, auto rechne) -> TAufgeloest {
        const TDreiDBasisElement* eingaben[] = {a, b, c};
        TKoord3D v[3];
        for (int i = 0; i < anzahl; ++i) {
            const TAufgeloest w = aufl.Vektor(eingaben[i]);
            if (w.Code)
                return keinErgebnis(w.Code);
            v[i] = w.Wert.A;
        }
        return {rcWertVorhanden, Vektorgeometrie(rechne(v[0], v[1], v[2]))};
    };

    switch (entstehungsart) {
    case eaLotPE:
        // The perpendicular from a point to a plane runs along the plane's normal d1×d2.
        return zwei(&TAufloeser::Punkt, &TAufloeser::Ebene, [](const TGeometrie& p, const TGeometrie& eb) {
            return TAufgeloest{rcWertVorhanden, Geradengeometrie(p.A, Vektorprodukt(eb.d1, eb.d2))};
        });
    case eaLotPG:
        return zwei(&TAufloeser::Punkt, &TAufloeser::Gerade, [](const TGeometrie& p, const TGeometrie& g) {
            if (PunktaufGerade(p.A, g.A, g.u))
                return keinErgebnis(rcLotPunktAufGerade);
            // u×(u×(A−p)) is the part of A−p across u, reversed and scaled by |u|², so w points
            // from the line towards p. Example: p = (0,1,0) and a line through the origin along
            // (1,0,0) give w = (0,1,0). The exact test above keeps w from being zero.
            const TKoord3D w = Vektorprodukt(g.u, Vektorprodukt(g.u, g.A - p.A));
            return TAufgeloest{rcWertVorhanden, Geradengeometrie(p.A, w)};
        });
    case eaLotGG:
        return zwei(&TAufloeser::Gerade, &TAufloeser::Gerade, [](const TGeometrie& g, const TGeometrie& h) {
            // n is the common normal of both lines. The perpendicular passes through its foot F on
            // h, where h crosses the plane through g spanned by g.u and n, so it meets g as well.
            const TKoord3D n = Vektorprodukt(g.u, h.u);
            if (IstExaktNullvektor(n))
                return keinErgebnis(rcLotGeradenParallel);
            const TLotfuss F = Lotfusspunkt(g.A, g.u, h.A, h.u, n);
            if (F.Code)
                return keinErgebnis(F.Code);
            return TAufgeloest{rcWertVorhanden, Geradengeometrie(F.Punkt, n)};
        });
    case eaMittelpunkt:
        return zwei(&TAufloeser::Punkt, &TAufloeser::Punkt, [](const TGeometrie& p, const TGeometrie& q) {
            return TAufgeloest{rcWertVorhanden, Punktgeometrie(Mittelpunkt2(p.A, q.A))};
        });
    case eaSchwerpunkt: {
        // All three points are resolved first; the first failing one, in the order a, b, c, gives
        // the code.
        const TAufgeloest p[] = {aufl.Punkt(a), aufl.Punkt(b), aufl.Punkt(c)};
        for (const TAufgeloest& w : p)
            if (w.Code)
                return keinErgebnis(w.Code);
        // The centroid is the average of the three points.
        const Real eindrittel = 1.0L / 3.0L;
        return {rcWertVorhanden, Punktgeometrie((p[0].Wert.A + p[1].Wert.A + p[2].Wert.A) * eindrittel)};
    }
    case eaMittelgerade:
        return zwei(&TAufloeser::Gerade, &TAufloeser::Gerade, mittelgerade);
    case eaMittelEbene:
        return zwei(&TAufloeser::Ebene, &TAufloeser::Ebene, mittelebene);
    case eaAdd2:
        return vektoren(2, [](const TKoord3D& x, const TKoord3D& y, const TKoord3D&) { return x + y; });
    case eaAdd3:
        return vektoren(3, [](const TKoord3D& x, const TKoord3D& y, const TKoord3D& z) { return x + y + z; });
    case eaGegenvektor:
        return vektoren(1, [](const TKoord3D& x, const TKoord3D&, const TKoord3D&) { return -x; });
    case eaVProdukt:
        return vektoren(2, [](const TKoord3D& x, const TKoord3D& y, const TKoord3D&) { return Vektorprodukt(x, y); });
    default:
        // Any other origin kind has no construction here.
        return keinErgebnis(rcUnaufloesbar);
    }
}

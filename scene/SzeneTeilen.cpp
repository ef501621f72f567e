// Cutting line pieces and polygon pieces at planes, so that no two pieces
// pass through each other and a depth order between pieces exists.

#include <array>
#include <cmath>

#include "kernel/Vektor.h"
#include "scene/Szene.h"

namespace {

constexpr Real Tol = 1e-6L;

// A vertex list while a polygon is cut; longer than a piece can hold so that
// an overflow is noticed instead of written past the end.
struct TEckenliste {
    std::array<TKoord3D, 2 * MaxEcken + 4> e{};
    int n = 0;
    bool voll = false;

    void Anhaengen(const TKoord3D& p)
    {
        if (n < static_cast<int>(e.size())) e[n++] = p;
        else voll = true;
    }
};

}  // namespace

bool TGSzene::LinienstueckTeilen(int stueck, int ebenenObjekt)
{
    const TSzenenObjekt& ebene = Obj(ebenenObjekt);
    const int linie = Stk(stueck).Objekt;
    const TSzenenObjekt& o = Obj(linie);
    const Real nenner = Skalarprodukt(ebene.n, o.v);
    if (std::fabs(nenner) <= Tol) return true;  // parallel
    Real t = (ebene.d - Skalarprodukt(ebene.n, o.B)) / nenner;
    if (std::fabs(t) <= Tol) t = 0;
    const Real t1 = Stk(stueck).t1, t2 = Stk(stueck).t2;
    if (!(t1 + Tol < t && t + Tol < t2)) return true;
    const int neu = NeuesStueck(linie, TStueckart::Linie);
    if (neu == 0) return false;  // no room: the piece stays whole
    LinienstueckSetzen(Stk(stueck), t1, t);
    LinienstueckSetzen(Stk(neu), t, t2);
    return true;
}

void TGSzene::LinieTeilen(int linienObjekt, int ebenenObjekt, int abStueck)
{
    for (int k = abStueck; k <= Stueckzahl(); ++k) {
        if (Stk(k).Objekt != linienObjekt || Stk(k).Art != TStueckart::Linie) continue;
        if (!LinienstueckTeilen(k, ebenenObjekt)) return;
    }
}

void TGSzene::LinieAnAllenEbenenTeilen(int linienObjekt, int abStueck)
{
    for (int e = 1; e <= Objektzahl(); ++e) {
        const char art = Obj(e).Art;
        if (e != linienObjekt && (art == Objektart::Ebene || art == Objektart::Koordinatenebene)) LinieTeilen(linienObjekt, e, abStueck);
    }
}

void TGSzene::PolygonTeilen(int stueck, int ebenenObjekt)
{
    const TSzenenObjekt& ebene = Obj(ebenenObjekt);
    const TKoord3D& n = ebene.n;
    const TSzenenStueck& s = Stk(stueck);
    const int m = s.Eckenzahl;
    if (m < 3) return;

    TEckenliste listen[2];
    int aktuell = 0;
    bool aufEbene = false;
    Real richtung = 0;  // n . (edge) of the edge that ended on the plane
    for (int i = 0; i < m; ++i) {
        const TKoord3D& Vi = s.Ecken[i];
        const TKoord3D kante = s.Ecken[(i + 1) % m] - Vi;
        listen[aktuell].Anhaengen(Vi);
        if (aufEbene) {
            const Real b = Skalarprodukt(n, kante);
            if (richtung * b > Tol) {  // the polygon passes through the plane at Vi
                aktuell = 1 - aktuell;
                listen[aktuell].Anhaengen(Vi);
            }
            if (std::fabs(b) > Tol) aufEbene = false;
            continue;
        }
        const Real nenner = Skalarprodukt(n, kante);
        if (std::fabs(nenner) <= Tol) continue;
        Real lambda = (ebene.d - Skalarprodukt(n, Vi)) / nenner;
        if (std::fabs(lambda) <= Tol) lambda = 0;
        if (!(lambda > Tol && lambda <= 1 + 1e-10L)) continue;
        if (std::fabs(lambda - 1) <= Tol) {
            aufEbene = true;
            richtung = nenner;
            if (i == m - 1) listen[aktuell].Anhaengen(s.Ecken[0]);
        } else {
            const TKoord3D X = Vi + lambda * kante;
            listen[1].Anhaengen(X);
            listen[0].Anhaengen(X);
            aktuell = 1 - aktuell;
        }
    }

    if (listen[1].n == 0) return;
    // A part that a piece cannot hold, or that has no area, ends the cutting
    // of this piece: it stays whole.
    for (const TEckenliste& l : listen)
        if (l.voll || l.n > MaxEcken || l.n < 3) return;
    const int neu = NeuesStueck(s.Objekt, TStueckart::Flaeche);
    if (neu == 0) return;
    TSzenenStueck& alt = Stk(stueck);
    TSzenenStueck& teil = Stk(neu);
    for (int k = 0; k < listen[0].n; ++k) alt.Ecken[k] = listen[0].e[k];
    alt.Eckenzahl = listen[0].n;
    for (int k = 0; k < listen[1].n; ++k) teil.Ecken[k] = listen[1].e[k];
    teil.Eckenzahl = listen[1].n;
    BezugSetzen(alt);
    BezugSetzen(teil);
}

void TGSzene::FruehereStueckeTeilen(int ebenenObjekt, int ersteNeues)
{
    for (int k = 1; k < ersteNeues; ++k) {
        if (Stk(k).Art == TStueckart::Flaeche) PolygonTeilen(k, ebenenObjekt);
        else if (Stk(k).Art == TStueckart::Linie) LinienstueckTeilen(k, ebenenObjekt);
    }
}

// Back-to-front order of the projected pieces: pairwise visibility relations
// and rounds that place every piece after those it covers.

#include <algorithm>
#include <cmath>
#include <limits>

#include "kernel/Projektion.h"
#include "kernel/Toleranz.h"
#include "kernel/Vektor.h"
#include "scene/Bildtests.h"
#include "scene/Szene.h"

namespace {

constexpr Real Tol = 1e-6L;

int Vorz(Real t) { return t > 0 ? 1 : t < 0 ? -1 : 0; }

// The view direction, fetched once: Vergleich needs it for thousands of pairs.
const TKoord3D& Sicht()
{
    static const TKoord3D D = Blickrichtung();
    return D;
}

// Parameter t at which Q + t*D meets the plane n.X = d (D the view
// direction); 0 when the view runs parallel to the plane or Q lies in it.
// Positive: Q lies in front of the plane.
Real Tiefe(const TKoord3D& Q, const TKoord3D& n, Real d, const TKoord3D& D)
{
    const Real nD = Skalarprodukt(n, D);
    if (std::fabs(nD) <= Tol) return 0;
    const Real t = (d - Skalarprodukt(n, Q)) / nD;
    return std::fabs(t) <= Tol ? 0 : t;
}

// Two polygon pieces whose projections overlap: q in front of p's plane
// (1) or behind it (-1), by the depth of q's reference point; pieces of
// parallel planes through one another by their objects.
int FlaechenRichtung(const TSzenenStueck& q, const TSzenenObjekt& oq, const TSzenenStueck& p, const TSzenenObjekt& op)
{
    const Real t = Tiefe(q.Bezug, op.n, op.d, Sicht());
    if (t == 0 && IstExaktNullvektor(Vektorprodukt(oq.n, op.n))) return q.Objekt < p.Objekt ? 1 : -1;
    return Vorz(t);
}

// A piece of a plane's edge and a polygon piece of that plane: is the
// edge one of the polygon's projected edges (in either direction)?
bool KanteDesPolygons(const TSzenenStueck& kante, const TSzenenStueck& polygon)
{
    const TLogPunkt* pe = polygon.Proj.data();
    const int pm = polygon.Eckenzahl;
    for (int i = 0; i < pm; ++i) {
        const TLogPunkt& A = pe[i];
        const TLogPunkt& B = pe[i + 1 < pm ? i + 1 : 0];
        if ((kante.Proj[0] == A && kante.Proj[1] == B) || (kante.Proj[0] == B && kante.Proj[1] == A)) return true;
    }
    return false;
}

bool SegmenteKreuzenEcht(const TLogPunkt& A1, const TLogPunkt& A2, const TLogPunkt& B1, const TLogPunkt& B2)
{
    return Orient(A1, A2, B1) * Orient(A1, A2, B2) < 0 && Orient(B1, B2, A1) * Orient(B1, B2, A2) < 0;
}

// The two extreme points of a polygon that projects to a segment.
void Extrempunkte(const TSzenenStueck& s, TLogPunkt& A, TLogPunkt& B)
{
    A = s.Proj[0];
    B = s.Proj[1];
    for (int k = 2; k < s.Eckenzahl; ++k) {
        const TLogPunkt& V = s.Proj[k];
        const Real dx = Real(B.x) - A.x, dy = Real(B.y) - A.y;
        const Real l2 = dx * dx + dy * dy;
        if (l2 == 0) {
            B = V;
            continue;
        }
        const Real t = ((Real(V.x) - A.x) * dx + (Real(V.y) - A.y) * dy) / l2;
        if (t < 0) A = V;
        else if (t > 1) B = V;
    }
}

// Pieces whose projected boxes, each widened by its margin, do not overlap
// are never related by Compare. The margin covers the 20-unit tolerance of
// Orient, which reaches farther out at sharp corners (20 / sin(angle/2), at
// most 78 for corners of 30 degrees or more) and, in the segment test, along
// polygon edges that are almost collinear with a segment (at most 32 for edges
// of 400 units or more). Beyond these bounds -- polygons with sharp corners,
// planes seen edge-on, segments of no projected length, and against line
// pieces polygons with short edges -- a piece is compared with everything.
constexpr Real Rand = 100;

// Two regular polygons, neither seen edge-on, meet in Vergleich only through
// PolygoneUeberlappen, and each of its positive answers puts the two within
// 20 units of each other: a point strictly inside every edge of a regular
// polygon lies inside it; two edges whose end points lie beyond 20 units on
// opposite sides of each other's lines cross; where an end point within 20
// units of the other edge's line is replaced by the vertex after it, the
// point of that line nearest to it lies on the other edge (its end points
// are more than 20 units on either side), and only one end point is ever
// replaced. A reference point lies within one unit of its polygon's box
// (rounding after the projection of the mean of three vertices).
constexpr std::int64_t RandEng = 24;
// RandEng along a diagonal, in units of x + y or x - y: 24 * sqrt(2) < 34.
constexpr std::int64_t RandEngDiagonal = 34;

// A line piece of some projected length and a regular polygon not seen
// edge-on: a plane edge only meets the edges of its own polygon, any other
// line piece comes within LinienAbstandsschranke of the polygon when they
// overlap. Two units are added: the piece's reference point lies within one
// unit of its box (rounding), and one unit to spare.

bool Spitz(const TSzenenStueck& s)
{
    const int m = s.Eckenzahl;
    constexpr Real CosGrenze = 0.86602540378443864676L;  // 30 degrees
    for (int i = 0; i < m; ++i) {
        const TLogPunkt& A = s.Proj[(i + m - 1) % m];
        const TLogPunkt& B = s.Proj[i];
        const TLogPunkt& C = s.Proj[(i + 1) % m];
        const Real ux = Real(A.x) - B.x, uy = Real(A.y) - B.y;
        const Real vx = Real(C.x) - B.x, vy = Real(C.y) - B.y;
        const Real lu = ux * ux + uy * uy, lv = vx * vx + vy * vy;
        if (lu == 0 || lv == 0) return true;
        if ((ux * vx + uy * vy) / std::sqrt(lu * lv) > CosGrenze) return true;
    }
    return false;
}

bool KurzeKante(const TSzenenStueck& s)
{
    for (int i = 0; i < s.Eckenzahl; ++i) {
        const TLogPunkt& A = s.Proj[i];
        const TLogPunkt& B = s.Proj[(i + 1) % s.Eckenzahl];
        const Real dx = Real(B.x) - A.x, dy = Real(B.y) - A.y;
        if (dx * dx + dy * dy < 400.0L * 400.0L) return true;
    }
    return false;
}

}  // namespace
void TGSzene::KantenansichtBestimmen()
{
    const TKoord3D D = Blickrichtung();
    const Real bD = Betrag(D);
    for (TSzenenObjekt& o : objekte_) {
        o.Kantenansicht = false;
        if (o.Art != Objektart::Ebene && o.Art != Objektart::Koordinatenebene) continue;
        const Real bn = Betrag(o.n);
        o.Kantenansicht = bn > 0 && std::fabs(Skalarprodukt(o.n, D)) / (bn * bD) < 0.02L;
    }
}

int TGSzene::Compare(int a, int b) const { return Vergleich(a, b, false); }

// With abkuerzen (Order), the projected edges come from the tables set up
// once per ordering, and two regular polygons that an edge line separates are
// found unrelated without the full overlap test; the result is the same.
int TGSzene::Vergleich(int a, int b, bool abkuerzen) const
{
    const TSzenenStueck* q = &Stueck(a);
    const TSzenenStueck* p = &Stueck(b);
    int r = 1;
    if (p->Art != TStueckart::Flaeche && q->Art == TStueckart::Flaeche) {
        std::swap(p, q);
        r = -1;
    }
    if (q->Art == TStueckart::Flaeche && Objekt(q->Objekt).Kantenansicht) {
        std::swap(p, q);
        r = -r;
    }
    if (q->Objekt == p->Objekt) return 0;
    const TSzenenObjekt& oq = Objekt(q->Objekt);
    const TSzenenObjekt& op = Objekt(p->Objekt);
    if (q->Art == TStueckart::Linie && p->Art == TStueckart::Linie) {
        const TKoord3D D = Sicht();
        if (oq.Art == Objektart::Rand || op.Art == Objektart::Rand) return 0;
        if (!SegmenteKreuzenEcht(q->Proj[0], q->Proj[1], p->Proj[0], p->Proj[1])) return 0;
        const TKoord3D n = Vektorprodukt(op.v, oq.v);
        if (IstExaktNullvektor(n)) return 0;
        return Vorz(Tiefe(oq.B, n, Skalarprodukt(n, op.B), D));
    }
    if (p->Art != TStueckart::Flaeche) return 0;

    const TLogPunkt* pe = p->Proj.data();
    const int pm = p->Eckenzahl;

    if (oq.Art == Objektart::Rand) return oq.Besitzer == p->Objekt && KanteDesPolygons(*q, *p) ? r : 0;

    if (op.Kantenansicht) {
        if (q->Art != TStueckart::Flaeche || oq.Kantenansicht) return 0;
        TLogPunkt A, B;
        Extrempunkte(*p, A, B);
        const bool ueberlappt =
            abkuerzen ? SegmentKreuztKante(A, B, Kanten(q)) || PunktImPolygon(p->BezugProj, Kanten(q), false)
                      : SegmentKreuztKante(A, B, q->Proj.data(), q->Eckenzahl) ||
                            PunktImPolygon(p->BezugProj, q->Proj.data(), q->Eckenzahl, false);
        if (!ueberlappt) return 0;
        return -r * Vorz(Tiefe(p->Bezug, oq.n, oq.d, Sicht()));
    }

    const TKoord3D D = Sicht();
    if (q->Art == TStueckart::Flaeche) {
        const TLogPunkt* qe = q->Proj.data();
        const int qm = q->Eckenzahl;
        const bool ueberlappt = abkuerzen
                                    ? PolygoneUeberlappen(Kanten(p), p->BezugProj, Kanten(q), q->BezugProj, true)
                                    : PolygoneUeberlappen(pe, pm, p->BezugProj, qe, qm, q->BezugProj);
        if (!ueberlappt) return 0;
        return r * FlaechenRichtung(*q, oq, *p, op);
    }
    if (q->Art == TStueckart::Linie) {
        bool ueberlappt;
        if (abkuerzen) {
            ueberlappt = LinieUeberlapptPolygon(q->Proj[0], q->Proj[1], q->BezugProj, Kanten(p));
        } else {
            ueberlappt = PunktImPolygon(q->BezugProj, pe, pm, true) || PunktImPolygon(q->Proj[0], pe, pm, true) ||
                         PunktImPolygon(q->Proj[1], pe, pm, true) || SegmentKreuztKante(q->Proj[0], q->Proj[1], pe, pm);
        }
        if (!ueberlappt) return 0;
        const Real t = Tiefe(q->Bezug, op.n, op.d, D);
        if (t == 0 && std::fabs(Skalarprodukt(op.n, D)) > Tol) {  // the line piece lies in the plane
            return ZweiKantenWelt(q->Ecken[0], q->Ecken[1], p->Ecken.data(), pm) ||
                           InnenWelt(q->Bezug, p->Ecken.data(), pm)
                       ? r
                       : 0;
        }
        return r * Vorz(t);
    }
    // a point
    if (!(abkuerzen ? PunktImPolygon(q->Proj[0], Kanten(p), false) : PunktImPolygon(q->Proj[0], pe, pm, false)))
        return 0;
    const Real t = Tiefe(q->Ecken[0], op.n, op.d, D);
    if (t == 0 && std::fabs(Skalarprodukt(op.n, D)) > Tol) return InnenWelt(q->Ecken[0], p->Ecken.data(), pm) ? r : 0;
    return r * Vorz(t);
}

void TGSzene::Order() { Schachteln(false); }

void TGSzene::OrderVollstaendig() { Schachteln(true); }

void TGSzene::Schachteln(bool vollstaendig)
{
    KantenansichtBestimmen();
    const int n = Stueckzahl();

    // Boxes and margins in integers: the pair loop below runs for every pair.
    constexpr std::int64_t Weit = std::int64_t(1) << 40;  // larger than any logical distance
    struct TBox {
        std::int64_t x0, y0, x1, y1;
        std::int64_t rand;          // against points and polygons
        std::int64_t randLinie;     // against line pieces
        bool linie;
        bool eng;                   // a regular polygon not seen edge-on: see RandEng
        std::int64_t randEngLinie;  // such a polygon against line pieces of some length, else Weit
        bool engLinie;              // a line piece of some projected length
        std::int64_t u0, u1, v0, v1;  // ranges of x + y and x - y over the vertices
    };
    std::array<TBox, MaxStuecke> box;
    for (int i = 0; i < n; ++i) {
        const TSzenenStueck& s = stuecke_[i];
        const bool linie = s.Art == TStueckart::Linie;
        const std::int64_t u = std::int64_t(s.Proj[0].x) + s.Proj[0].y, v = std::int64_t(s.Proj[0].x) - s.Proj[0].y;
        TBox b{s.Proj[0].x, s.Proj[0].y, s.Proj[0].x, s.Proj[0].y, std::int64_t(Rand), std::int64_t(Rand), linie,
               false, Weit, false, u, u, v, v};
        for (int k = 1; k < s.Eckenzahl; ++k) {
            b.x0 = std::min<std::int64_t>(b.x0, s.Proj[k].x);
            b.x1 = std::max<std::int64_t>(b.x1, s.Proj[k].x);
            b.y0 = std::min<std::int64_t>(b.y0, s.Proj[k].y);
            b.y1 = std::max<std::int64_t>(b.y1, s.Proj[k].y);
            const std::int64_t uk = std::int64_t(s.Proj[k].x) + s.Proj[k].y;
            const std::int64_t vk = std::int64_t(s.Proj[k].x) - s.Proj[k].y;
            b.u0 = std::min(b.u0, uk);
            b.u1 = std::max(b.u1, uk);
            b.v0 = std::min(b.v0, vk);
            b.v1 = std::max(b.v1, vk);
        }
        if (linie && s.Proj[0] == s.Proj[1]) b.rand = b.randLinie = Weit;
        b.engLinie = linie && s.Proj[0] != s.Proj[1];
        if (s.Art == TStueckart::Flaeche) {
            if (Objekt(s.Objekt).Kantenansicht || Spitz(s)) b.rand = b.randLinie = Weit;
            else if (KurzeKante(s)) b.randLinie = Weit;
        }
        if (s.Art == TStueckart::Flaeche) {
            KantenSetzen(kanten_[i], s.Proj.data(), s.Eckenzahl);
            b.eng = kanten_[i].innenseite != 0 && !Objekt(s.Objekt).Kantenansicht;
            const int schranke = b.eng ? LinienAbstandsschranke(s.Proj.data(), s.Eckenzahl, kanten_[i].innenseite) : -1;
            if (schranke >= 0) b.randEngLinie = schranke + 2;
        }
        box[i] = b;
    }
    auto getrennt = [&](int i, int j) {
        const TBox& a = box[i];
        const TBox& b = box[j];
        // the margin by the first rule that applies, chosen without jumps:
        // the kinds of neighbouring pairs follow no pattern a branch could learn
        std::int64_t r = (b.linie ? a.randLinie : a.rand) + (a.linie ? b.randLinie : b.rand);
        r = (b.engLinie & (a.randEngLinie != Weit)) ? a.randEngLinie : r;
        r = (a.engLinie & (b.randEngLinie != Weit)) ? b.randEngLinie : r;
        r = (a.eng & b.eng) ? RandEng : r;
        // Two such polygons more than RandEng apart along a diagonal are
        // apart as well: a gap of RandEngDiagonal in x + y or x - y is one
        // of more than RandEng units.
        if ((a.x1 + r < b.x0) | (b.x1 + r < a.x0) | (a.y1 + r < b.y0) | (b.y1 + r < a.y0)) return true;
        return (a.eng & b.eng) && ((a.u1 + RandEngDiagonal < b.u0) | (b.u1 + RandEngDiagonal < a.u0) |
                                   (a.v1 + RandEngDiagonal < b.v0) | (b.v1 + RandEngDiagonal < a.v0));
    };

    for (int i = 0; i < n; ++i) relation_[i].reset();
    auto paar = [&](int i, int j) {  // i < j
        const int c = Vergleich(i + 1, j + 1, !vollstaendig);
        if (c == 1) relation_[i][j] = true;
        else if (c == -1) relation_[j][i] = true;
    };
    if (vollstaendig) {
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j) paar(i, j);
        Runden();
        return;
    }

    // A piece of a plane edge is related to nothing but the polygon pieces
    // of its own plane (Vergleich answers 0 for every other partner), and
    // the edges make about half of all pieces: they only meet those.
    struct TSpanne {
        std::int64_t von, bis;    // left and right end of the box, widened by its reach
        std::int64_t unten, oben;  // the same in y
        int stueck;
        int objekt;  // pieces of one object are never related (Vergleich)
        bool eng;    // as in TBox: two such pieces take getrennt's first rule
    };
    std::array<TSpanne, MaxStuecke> sonstige;  // pieces that are not plane edges
    std::array<int, MaxStuecke> kanten;        // pieces of plane edges
    std::array<int, MaxStuecke> polygone;      // polygon pieces, grouped by object
    std::array<int, MaxObjekte + 2> polygonbeginn{};  // object k's pieces: [beginn[k], beginn[k + 1])
    int ns = 0, nk = 0;
    for (int i = 0; i < n; ++i) {
        const TSzenenStueck& s = stuecke_[i];
        if (s.Art == TStueckart::Flaeche) ++polygonbeginn[s.Objekt + 1];
        if (s.Art == TStueckart::Linie && Objekt(s.Objekt).Art == Objektart::Rand) {
            kanten[nk++] = i;
        } else {
            // No pair's margin in getrennt exceeds the sum of the two
            // pieces' reaches: boxes whose widened x ranges are apart are
            // apart in getrennt, and a sweep over x skips them.
            const TBox& b = box[i];
            std::int64_t reichweite = std::max({b.rand, b.randLinie, RandEng});
            if (b.randEngLinie != Weit) reichweite = std::max(reichweite, b.randEngLinie);
            sonstige[ns++] = {b.x0 - reichweite, b.x1 + reichweite, b.y0 - reichweite, b.y1 + reichweite,
                              i,           s.Objekt,         b.eng};
        }
    }
    for (int k = 1; k < MaxObjekte + 2; ++k) polygonbeginn[k] += polygonbeginn[k - 1];
    {
        std::array<int, MaxObjekte + 2> naechster = polygonbeginn;
        for (int i = 0; i < n; ++i)
            if (stuecke_[i].Art == TStueckart::Flaeche) polygone[naechster[stuecke_[i].Objekt]++] = i;
    }
    std::sort(sonstige.begin(), sonstige.begin() + ns,
              [](const TSpanne& a, const TSpanne& b) { return a.von < b.von || (a.von == b.von && a.stueck < b.stueck); });
    // Pairs with a piece that is not eng: the sweep over the widened boxes.
    // An eng piece only meets the pieces after it that are not: weit lists
    // their places in sonstige, naechsterWeit[a] the first of them after a.
    std::array<int, MaxStuecke> weit;
    std::array<int, MaxStuecke + 1> naechsterWeit;
    int nw = 0;
    for (int a = 0; a < ns; ++a)
        if (!sonstige[a].eng) weit[nw++] = a;
    naechsterWeit[ns] = nw;
    for (int a = ns - 1, w = nw; a >= 0; --a) {
        naechsterWeit[a] = w;
        if (!sonstige[a].eng) --w;
    }
    auto weitesPaar = [&](const TSpanne& sa, const TSpanne& sb) {
        // widened boxes apart in y are apart in getrennt as well
        if ((sb.objekt == sa.objekt) | (sb.unten > sa.oben) | (sa.unten > sb.oben)) return;
        const int i = sa.stueck, j = sb.stueck;
        if (getrennt(i, j)) return;
        if (i < j) paar(i, j);
        else paar(j, i);
    };
    for (int a = 0; a < ns; ++a) {
        const TSpanne& sa = sonstige[a];
        if (sa.eng) {
            for (int w = naechsterWeit[a]; w < nw && sonstige[weit[w]].von <= sa.bis; ++w)
                weitesPaar(sa, sonstige[weit[w]]);
        } else {
            for (int b = a + 1; b < ns && sonstige[b].von <= sa.bis; ++b) weitesPaar(sa, sonstige[b]);
        }
    }
    // Pairs of two eng pieces (most of them: polygons of planes) have the
    // narrow margin RandEng: a sweep of their own over the unwidened boxes,
    // each pair tested within RandEng in x and y and along both diagonals.
    struct TEngBox {
        std::int64_t x0, x1, y0, y1, u0, u1, v0, v1;
        int stueck, objekt;
    };
    std::array<TEngBox, MaxStuecke> eng;
    int ne = 0;
    for (int a = 0; a < ns; ++a) {
        if (!sonstige[a].eng) continue;
        const TBox& b = box[sonstige[a].stueck];
        eng[ne++] = {b.x0, b.x1 + RandEng, b.y0, b.y1, b.u0, b.u1, b.v0, b.v1, sonstige[a].stueck, sonstige[a].objekt};
    }
    std::sort(eng.begin(), eng.begin() + ne,
              [](const TEngBox& a, const TEngBox& b) { return a.x0 < b.x0 || (a.x0 == b.x0 && a.stueck < b.stueck); });
    for (int a = 0; a < ne; ++a) {
        const TEngBox& ea = eng[a];
        for (int b = a + 1; b < ne && eng[b].x0 <= ea.x1; ++b) {
            const TEngBox& eb = eng[b];
            // apart in x: only eb can lie beyond ea (eb.x0 >= ea.x0), which the loop ends at
            if ((eb.objekt == ea.objekt) | (ea.y1 + RandEng < eb.y0) | (eb.y1 + RandEng < ea.y0) |
                (ea.u1 + RandEngDiagonal < eb.u0) | (eb.u1 + RandEngDiagonal < ea.u0) |
                (ea.v1 + RandEngDiagonal < eb.v0) | (eb.v1 + RandEngDiagonal < ea.v0))
                continue;
            // Vergleich(i + 1, j + 1) takes its branch of two polygons
            // for two such pieces, without its choice of the case
            const int i = std::min(ea.stueck, eb.stueck), j = std::max(ea.stueck, eb.stueck);
            const TSzenenStueck& q = stuecke_[i];
            const TSzenenStueck& p = stuecke_[j];
            if (!PolygoneUeberlappen(kanten_[j], p.BezugProj, kanten_[i], q.BezugProj, true)) continue;
            const int c = FlaechenRichtung(q, Objekt(q.Objekt), p, Objekt(p.Objekt));
            if (c == 1) relation_[i][j] = true;
            else if (c == -1) relation_[j][i] = true;
        }
    }
    for (int a = 0; a < nk; ++a) {
        const int i = kanten[a];
        const int besitzer = Objekt(stuecke_[i].Objekt).Besitzer;
        if (besitzer < 1 || besitzer > MaxObjekte) continue;
        // Vergleich's answer for the pair, either way round: the edge
        // follows the polygon when it is one of the polygon's edges
        for (int b = polygonbeginn[besitzer]; b < polygonbeginn[besitzer + 1]; ++b) {
            const int j = polygone[b];
            if (KanteDesPolygons(stuecke_[i], stuecke_[j])) relation_[i][j] = true;
        }
    }
    Runden();
}

void TGSzene::Runden()
{
    const int n = Stueckzahl();
    // wartend[k]: the pieces i with relation(i, k), found from the few set
    // bits instead of a scan of all pieces for every placed one
    std::array<std::bitset<MaxStuecke>, MaxStuecke> wartend;
    for (int i = 0; i < n; ++i) wartend[i].reset();
    for (int i = 0; i < n; ++i) {
        wartezahl_[i] = static_cast<int>(relation_[i].count());
        verbleibend_[i] = true;
        for (std::size_t k = relation_[i]._Find_first(); k < MaxStuecke; k = relation_[i]._Find_next(k))
            wartend[k][i] = true;
    }
    geordnet_ = 0;
    // A round places the pieces that wait for none: points first, then line
    // pieces, then polygons, each kind in index order. Those whose last
    // waiting ends in a round are gathered, by kind, for the next one.
    static_assert(int(TStueckart::Punkt) == 0 && int(TStueckart::Linie) == 1 && int(TStueckart::Flaeche) == 2);
    std::array<std::array<int, MaxStuecke>, 3> bereit;
    std::array<int, 3> zahl{};
    for (int i = 0; i < n; ++i)
        if (wartezahl_[i] == 0) {
            const int art = static_cast<int>(stuecke_[i].Art);
            bereit[art][zahl[art]++] = i;
        }
    while (true) {
        const int rundenbeginn = geordnet_;
        for (int art = 0; art < 3; ++art) {
            std::sort(bereit[art].begin(), bereit[art].begin() + zahl[art]);
            for (int k = 0; k < zahl[art]; ++k) folge_[geordnet_++] = bereit[art][k] + 1;
            zahl[art] = 0;
        }
        if (geordnet_ == rundenbeginn) break;  // all placed, or a cycle of relations
        for (int k = rundenbeginn; k < geordnet_; ++k) {
            const int platziert = folge_[k] - 1;
            verbleibend_[platziert] = false;
            const auto& w = wartend[platziert];
            for (std::size_t i = w._Find_first(); i < MaxStuecke; i = w._Find_next(i))
                if (--wartezahl_[i] == 0) {
                    const int art = static_cast<int>(stuecke_[i].Art);
                    bereit[art][zahl[art]++] = int(i);
                }
        }
    }
    // The pieces of a cycle follow in index order, so every piece is drawn once.
    int pos = geordnet_;
    for (int i = 0; i < n; ++i)
        if (verbleibend_[i]) folge_[pos++] = i + 1;
}

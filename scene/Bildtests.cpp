#include "scene/Bildtests.h"

#include <algorithm>
#include <cmath>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

enum class Lage { Vor, Innen, Hinter };

// Where P lies along the edge E1->E2, measured in the edge's longer extent.
Lage LageAufKante(const TLogPunkt& E1, const TLogPunkt& E2, const TLogPunkt& P)
{
    const Real dx = Real(E2.x) - E1.x;
    const Real dy = Real(E2.y) - E1.y;
    const Real t = std::fabs(dx) > std::fabs(dy) ? (Real(P.x) - E1.x) / dx : (Real(P.y) - E1.y) / dy;
    if (t <= 1e-10L) return Lage::Vor;
    if (t >= 1 - 1e-10L) return Lage::Hinter;
    return Lage::Innen;
}

}  // namespace

bool SegmentKreuztKante(const TLogPunkt& S1, const TLogPunkt& S2, const TLogPunkt* ecken, int m)
{
    for (int i = 0; i < m; ++i) {
        const TLogPunkt& E1 = ecken[i];
        TLogPunkt E2 = ecken[(i + 1) % m];
        const int o1 = Orient(E1, E2, S1);
        const int o2 = Orient(E1, E2, S2);
        const int o3 = Orient(S1, S2, E1);
        int o4 = Orient(S1, S2, E2);
        if (o4 == 0 && o1 * o2 * o3 != 0) {
            E2 = ecken[(i + 2) % m];
            o4 = Orient(S1, S2, E2);
        }
        if (o1 * o2 < 0 && o3 * o4 < 0) return true;
        if ((o1 == 0 && o2 == 0) || (o3 == 0 && o4 == 0)) {
            // An edge of no length has no positions along it.
            if (E1 == E2) continue;
            const Lage l1 = LageAufKante(E1, E2, S1);
            const Lage l2 = LageAufKante(E1, E2, S2);
            if (l1 == Lage::Innen || l2 == Lage::Innen || l1 != l2) return true;
        }
    }
    return false;
}

bool PunktImPolygon(const TLogPunkt& P, const TLogPunkt* ecken, int m, bool randAussen)
{
    int letzte = 0;
    for (int i = 0; i < m; ++i) {
        const int o = Orient(ecken[i], ecken[(i + 1) % m], P);
        if (o == 0) {
            if (randAussen) return false;
            continue;
        }
        if (letzte != 0 && o != letzte) return false;
        letzte = o;
    }
    return true;
}

bool KantenKreuzen(const TLogPunkt* p, int mp, const TLogPunkt* q, int mq)
{
    for (int i = 0; i < mp; ++i) {
        const TLogPunkt& P1 = p[i];
        for (int j = 0; j < mq; ++j) {
            const TLogPunkt& Q1 = q[j];
            TLogPunkt P2 = p[(i + 1) % mp];
            TLogPunkt Q2 = q[(j + 1) % mq];
            const int b1 = Orient(P1, P2, Q1);
            int b2 = Orient(P1, P2, Q2);
            const int e1 = Orient(Q1, Q2, P1);
            int e2 = Orient(Q1, Q2, P2);
            if (b2 == 0 && b1 * e1 * e2 != 0) {
                Q2 = q[(j + 2) % mq];
                b2 = Orient(P1, P2, Q2);
            }
            if (e2 == 0 && b1 * b2 * e1 != 0) {
                P2 = p[(i + 2) % mp];
                e2 = Orient(Q1, Q2, P2);
            }
            if (b1 * b2 < 0 && e1 * e2 < 0) return true;
        }
    }
    return false;
}

namespace {

using TSeitentabelle = int[MaxEcken][MaxEcken];

// A vertex lies inside a convex polygon when its side numbers against all
// edges (read with the given stride) agree and none is 0: the boundary
// counts as outside.
bool EckeInnen(const int* seiten, int anzahl, int abstand)
{
    int letzte = 0;
    for (int k = 0; k < anzahl; ++k) {
        const int o = seiten[k * abstand];
        if (o == 0 || (letzte != 0 && o != letzte)) return false;
        letzte = o;
    }
    return true;
}

// Edges of p and q crossing, as KantenKreuzen decides it, read from the side
// tables: seiteP[i][j] is the side of q's vertex j against p's edge i,
// seiteQ[j][i] the side of p's vertex i against q's edge j.
bool KantenKreuzenAusTabellen(const TSeitentabelle& seiteP, const TSeitentabelle& seiteQ, const TLogPunkt* p,
                              int mp, const TLogPunkt* q, int mq)
{
    for (int i = 0; i < mp; ++i) {
        for (int j = 0; j < mq; ++j) {
            const int b1 = seiteP[i][j];
            int b2 = seiteP[i][(j + 1) % mq];
            const int e1 = seiteQ[j][i];
            int e2 = seiteQ[j][(i + 1) % mp];
            bool q2Ersetzt = false;
            if (b2 == 0 && b1 * e1 * e2 != 0) {
                b2 = seiteP[i][(j + 2) % mq];
                q2Ersetzt = true;
            }
            if (e2 == 0 && b1 * b2 * e1 != 0) {
                // against the line from Q1 to the (possibly replaced) Q2
                e2 = q2Ersetzt ? Orient(q[j], q[(j + 2) % mq], p[(i + 2) % mp]) : seiteQ[j][(i + 2) % mp];
            }
            if (b1 * b2 < 0 && e1 * e2 < 0) return true;
        }
    }
    return false;
}

}  // namespace

bool PolygoneUeberlappen(const TLogPunkt* p, int mp, const TLogPunkt& bezugP, const TLogPunkt* q, int mq,
                         const TLogPunkt& bezugQ, int innenP, int innenQ)
{
    if (PunktImPolygon(bezugQ, p, mp, true) || PunktImPolygon(bezugP, q, mq, true)) return true;
    if (innenP != 0 && innenQ != 0 && Getrennt(p, mp, innenP, bezugP, q, mq, innenQ, bezugQ)) return false;
    // seiteP[i][j]: side of q's vertex j against p's edge i; seiteQ[j][i]:
    // side of p's vertex i against q's edge j
    int seiteP[MaxEcken][MaxEcken];
    int seiteQ[MaxEcken][MaxEcken];
    for (int i = 0; i < mp; ++i)
        for (int j = 0; j < mq; ++j) seiteP[i][j] = Orient(p[i], p[(i + 1) % mp], q[j]);
    for (int j = 0; j < mq; ++j)
        for (int i = 0; i < mp; ++i) seiteQ[j][i] = Orient(q[j], q[(j + 1) % mq], p[i]);
    // a vertex inside the other polygon, then edges crossing
    for (int j = 0; j < mq; ++j)
        if (EckeInnen(&seiteP[0][j], mp, MaxEcken)) return true;
    for (int i = 0; i < mp; ++i)
        if (EckeInnen(&seiteQ[0][i], mq, MaxEcken)) return true;
    return KantenKreuzenAusTabellen(seiteP, seiteQ, p, mp, q, mq);
}

bool Regulaer(const TLogPunkt* p, int m, int& innenseite)
{
    innenseite = 0;
    if (m < 3) return false;
    constexpr std::int32_t G = (1 << 30) - 1;
    __int128 flaeche = 0;
    for (int i = 0; i < m; ++i) {
        if (p[i].x <= -G || p[i].x >= G || p[i].y <= -G || p[i].y >= G) return false;
        const TLogPunkt& a = p[i];
        const TLogPunkt& b = p[(i + 1) % m];
        flaeche += __int128(std::int64_t(a.x) * b.y) - __int128(std::int64_t(b.x) * a.y);
    }
    if (flaeche == 0) return false;
    const int s = flaeche > 0 ? 1 : -1;
    for (int i = 0; i < m; ++i) {
        const TLogPunkt& a = p[i];
        const TLogPunkt& b = p[(i + 1) % m];
        const std::int64_t dx = std::int64_t(b.x) - a.x, dy = std::int64_t(b.y) - a.y;
        for (int j = 0; j < m; ++j) {
            const std::int64_t c = dx * (std::int64_t(p[j].y) - a.y) - dy * (std::int64_t(p[j].x) - a.x);
            if ((s > 0 && c < 0) || (s < 0 && c > 0)) return false;
        }
    }
    innenseite = s;
    return true;
}

namespace {

// Some edge line of p has all of q and q's reference point beyond it.
bool KanteTrennt(const TLogPunkt* p, int mp, int innenP, const TLogPunkt* q, int mq, const TLogPunkt& bezugQ)
{
    // Both polygons are regular, so their coordinates lie within +-2^30 and
    // the sides of their vertices are exact in 64-bit integers.
    for (int i = 0; i < mp; ++i) {
        const TLogPunkt& a = p[i];
        const TLogPunkt& b = p[(i + 1) % mp];
        if (Orient(a, b, bezugQ) != -innenP) continue;
        const std::int64_t dx = std::int64_t(b.x) - a.x, dy = std::int64_t(b.y) - a.y;
        const __int128 grenze = 400 * (__int128(dx) * dx + __int128(dy) * dy);
        int j = 0;
        for (; j < mq; ++j) {
            const std::int64_t c = dx * (std::int64_t(q[j].y) - a.y) - dy * (std::int64_t(q[j].x) - a.x);
            if (__int128(c) * c <= grenze || (c > 0 ? 1 : -1) != -innenP) break;
        }
        if (j == mq) return true;
    }
    return false;
}

}  // namespace

bool Getrennt(const TLogPunkt* p, int mp, int innenP, const TLogPunkt& bezugP, const TLogPunkt* q, int mq, int innenQ,
              const TLogPunkt& bezugQ)
{
    return KanteTrennt(p, mp, innenP, q, mq, bezugQ) || KanteTrennt(q, mq, innenQ, p, mp, bezugP);
}

bool InnenWelt(const TKoord3D& Q, const TKoord3D* ecken, int m)
{
    const Real Dx = Q.x - ecken[0].x, Dy = Q.y - ecken[0].y;
    for (int i = 0; i < m; ++i) {
        const TKoord3D& Ea = ecken[i];
        const TKoord3D& Eb = ecken[(i + 1) % m];
        const Real kx = Eb.x - Ea.x, ky = Eb.y - Ea.y;
        const Real qx = Q.x - Ea.x, qy = Q.y - Ea.y;
        const Real e = kx * Dy - ky * Dx;
        const Real f = qx * Dy - qy * Dx;
        const Real g = kx * qy - ky * qx;
        if (std::fabs(e) <= 1e-6L) {
            if (std::fabs(f) <= 1e-6L && std::fabs(g) <= 1e-6L) {
                Real lage;
                if (kx != 0) lage = qx / kx;
                else if (ky != 0) lage = qy / ky;
                else if (Eb.z != Ea.z) lage = (Q.z - Ea.z) / (Eb.z - Ea.z);
                else continue;
                if (1e-6L < lage && lage < 1 - 1e-6L) return true;
            }
            continue;
        }
        const Real mm = f / e;
        const Real o = g / e;
        if (0 < mm && mm <= 1 + 1e-10L && o <= 1e-10L) return true;
    }
    return false;
}

bool ZweiKantenWelt(const TKoord3D& S0, const TKoord3D& S1, const TKoord3D* ecken, int m)
{
    const Real ax = S1.x - S0.x, ay = S1.y - S0.y;
    int zahl = 0;
    for (int i = 0; i < m; ++i) {
        const TKoord3D& Ea = ecken[i];
        const TKoord3D& Eb = ecken[(i + 1) % m];
        const Real bx = Eb.x - Ea.x, by = Eb.y - Ea.y;
        const Real det = bx * (S0.y - S1.y) - by * (S0.x - S1.x);
        if (std::fabs(det) <= 1e-6L) continue;
        // S0 + l*(S1 - S0) = Ea + m*(Eb - Ea), solved in x and y
        const Real cx = Ea.x - S0.x, cy = Ea.y - S0.y;
        const Real l = (by * cx - bx * cy) / det;
        const Real mm = (ay * cx - ax * cy) / det;
        if (1e-6L < mm && mm <= 1 + 1e-10L && -1e-10L <= l && l <= 1 + 1e-10L)
            if (++zahl >= 2) return true;
    }
    return false;
}

namespace {

// floor(sqrt(400 * (dx^2 + dy^2))), exactly.
std::int64_t Schranke(std::int64_t dx, std::int64_t dy)
{
    constexpr std::int64_t G = std::int64_t(1) << 27;
    if (dx > -G && dx < G && dy > -G && dy < G) {
        // below 2^64 unsigned: a double root, corrected by a step either way
        const std::uint64_t grenze = 400 * std::uint64_t(dx * dx + dy * dy);
        std::uint64_t r = std::uint64_t(std::sqrt(double(grenze)));
        while (r * r > grenze) --r;
        while ((r + 1) * (r + 1) <= grenze) ++r;
        return std::int64_t(r);
    }
    const __int128 grenze = 400 * (__int128(dx) * dx + __int128(dy) * dy);
    std::int64_t r = std::int64_t(std::sqrt(static_cast<long double>(grenze)));
    while (__int128(r) * r > grenze) --r;
    while (__int128(r + 1) * (r + 1) <= grenze) ++r;
    return r;
}

TKante KanteAus(const TLogPunkt& A, const TLogPunkt& B)
{
    TKante k;
    k.ax = A.x;
    k.ay = A.y;
    k.dx = std::int64_t(B.x) - A.x;
    k.dy = std::int64_t(B.y) - A.y;
    k.schranke = Schranke(k.dx, k.dy);
    return k;
}

// Within +-2^24 (see TPolygonKanten::klein).
constexpr std::int32_t Klein = 1 << 24;

bool ImKleinbereich(const TLogPunkt& P) { return P.x >= -Klein && P.x <= Klein && P.y >= -Klein && P.y <= Klein; }

// Bit j of the result is bit (j + k) % m of x (m >= 3, k = 1 or 2).
std::uint32_t Weiter(std::uint32_t x, int k, int m)
{
    return ((x >> k) | (x << (m - k))) & ((1u << m) - 1);
}

#ifdef __SSE2__
// The sides of a point against every edge of t as masks, bit i for edge i:
// pos for Seite 1, neg for -1. Exact in doubles for t.klein and a point
// within +-2^24 (see klein). A side is not 0 where |c| exceeds the bound,
// and its sign is c's sign bit (c = -0 only where |c| does not).
[[gnu::always_inline]] inline void PunktSeiten(const TPolygonKanten& t, double x, double y, std::uint32_t& pos,
                                               std::uint32_t& neg)
{
    const __m128d px = _mm_set1_pd(x), py = _mm_set1_pd(y), vorzeichen = _mm_set1_pd(-0.0);
    std::uint32_t nz = 0, sg = 0;
    for (int i = 0; i < t.m; i += 2) {
        const __m128d c = _mm_sub_pd(
            _mm_sub_pd(_mm_mul_pd(_mm_load_pd(t.kdx + i), py), _mm_mul_pd(_mm_load_pd(t.kdy + i), px)),
            _mm_load_pd(t.k0 + i));
        nz |= std::uint32_t(_mm_movemask_pd(_mm_cmplt_pd(_mm_load_pd(t.kschranke + i), _mm_andnot_pd(vorzeichen, c))))
              << i;
        sg |= std::uint32_t(_mm_movemask_pd(c)) << i;
    }
    nz &= (1u << t.m) - 1;
    pos = nz & ~sg;
    neg = nz & sg;
}

[[gnu::always_inline]] inline void PunktSeiten(const TPolygonKanten& t, const TLogPunkt& P, std::uint32_t& pos,
                                               std::uint32_t& neg)
{
    PunktSeiten(t, double(P.x), double(P.y), pos, neg);
}
#endif

}  // namespace

void KantenSetzen(TPolygonKanten& t, const TLogPunkt* ecken, int m)
{
    t.ecken = ecken;
    t.m = m;
    t.ganz = true;
    t.klein = false;
    t.innenseite = 0;
    if (m <= 0) return;
    t.x0 = t.x1 = ecken[0].x;
    t.y0 = t.y1 = ecken[0].y;
    for (int i = 0; i < m; ++i) {
        t.ganz = t.ganz && ImGanzzahlbereich(ecken[i]);
        t.x0 = std::min(t.x0, ecken[i].x);
        t.x1 = std::max(t.x1, ecken[i].x);
        t.y0 = std::min(t.y0, ecken[i].y);
        t.y1 = std::max(t.y1, ecken[i].y);
    }
    if (!t.ganz) return;  // differences could leave 64 bits; the plain tests serve
    t.klein = true;
    for (int i = 0; i < m; ++i) {
        t.klein = t.klein && ImKleinbereich(ecken[i]);
        t.x[i] = ecken[i].x;
        t.y[i] = ecken[i].y;
    }
    t.x[m] = t.y[m] = 0;
    for (int i = 0; i < m; ++i) {
        t.k[i] = KanteAus(ecken[i], ecken[(i + 1) % m]);
        t.k0[i] = double(t.k[i].dx * t.k[i].ay - t.k[i].dy * t.k[i].ax);  // within 2^62: vertices in the integer range
        t.kdx[i] = double(t.k[i].dx);
        t.kdy[i] = double(t.k[i].dy);
        t.kschranke[i] = double(t.k[i].schranke);  // below 2^53 for edges in the integer range
    }
    t.kdx[m] = t.kdy[m] = t.k0[m] = t.kschranke[m] = 0;
    if (!Regulaer(ecken, m, t.innenseite)) t.innenseite = 0;
}

bool PunktImPolygon(const TLogPunkt& P, const TPolygonKanten& t, bool randAussen)
{
    // A point strictly inside every edge of a regular polygon lies inside
    // it, hence inside its box: a point outside the box is never inside.
    if (randAussen & (t.innenseite != 0) & ((P.x < t.x0) | (P.x > t.x1) | (P.y < t.y0) | (P.y > t.y1))) return false;
    if (!t.ganz || !ImGanzzahlbereich(P)) return PunktImPolygon(P, t.ecken, t.m, randAussen);
#ifdef __SSE2__
    if (t.klein && ImKleinbereich(P)) {
        // the sides against all edges at once: inside when no two disagree,
        // and with randAussen none is 0
        std::uint32_t pos, neg;
        PunktSeiten(t, P, pos, neg);
        const std::uint32_t alle = (1u << t.m) - 1;
        return randAussen ? (pos == alle || neg == alle) : (pos == 0 || neg == 0);
    }
#endif
    int letzte = 0;
    for (int i = 0; i < t.m; ++i) {
        const int o = Seite(t.k[i], P);
        if (o == 0) {
            if (randAussen) return false;
            continue;
        }
        if (letzte != 0 && o != letzte) return false;
        letzte = o;
    }
    return true;
}

#ifdef __SSE2__
namespace {

// SegmentKreuztKante for t.klein (m >= 3) and S1, S2 within +-2^24, given the
// sides of S1 and S2 against t's edges: the loop of the plain test with
// every side as a bit, o1, o2 of the segment's ends against the edges, o3,
// o4 of the vertices against the segment.
[[gnu::always_inline]] inline bool SegmentKreuztKanteKlein(const TLogPunkt& S1, const TLogPunkt& S2,
                                                           const TPolygonKanten& t, std::uint32_t p1, std::uint32_t n1,
                                                           std::uint32_t p2, std::uint32_t n2)
{
    const int m = t.m;
    const std::int64_t sdx = std::int64_t(S2.x) - S1.x, sdy = std::int64_t(S2.y) - S1.y;
    const double schranke = double(Schranke(sdx, sdy));
    const __m128d dx = _mm_set1_pd(double(sdx)), dy = _mm_set1_pd(double(sdy)),
                  k0 = _mm_set1_pd(double(sdx * S1.y - sdy * S1.x)), grenze = _mm_set1_pd(schranke),
                  vorzeichen = _mm_set1_pd(-0.0);
    std::uint32_t nz = 0, sg = 0;
    for (int j = 0; j < m; j += 2) {
        const __m128d c =
            _mm_sub_pd(_mm_sub_pd(_mm_mul_pd(dx, _mm_load_pd(t.y + j)), _mm_mul_pd(dy, _mm_load_pd(t.x + j))), k0);
        nz |= std::uint32_t(_mm_movemask_pd(_mm_cmplt_pd(grenze, _mm_andnot_pd(vorzeichen, c)))) << j;
        sg |= std::uint32_t(_mm_movemask_pd(c)) << j;
    }
    const std::uint32_t alle = (1u << m) - 1;
    nz &= alle;
    const std::uint32_t vp = nz & ~sg, vn = nz & sg;
    // o4 is vertex i + 1's side, or vertex i + 2's where that is 0 (the
    // loop replaces it only when o1, o2 and o3 are not 0, which a crossing
    // needs anyway)
    const std::uint32_t w1p = Weiter(vp, 1, m), w1n = Weiter(vn, 1, m);
    const std::uint32_t null4 = alle & ~(w1p | w1n);
    const std::uint32_t o4p = w1p | (null4 & Weiter(vp, 2, m)), o4n = w1n | (null4 & Weiter(vn, 2, m));
    if (((p1 & n2) | (n1 & p2)) & ((vp & o4n) | (vn & o4p))) return true;
    // where the loop looks along the edge: o1 = o2 = 0 or o3 = o4 = 0
    std::uint32_t laengs = (alle & ~(p1 | n1 | p2 | n2)) | (alle & ~(vp | vn) & null4);
    while (laengs != 0) {
        const int i = __builtin_ctz(laengs);
        laengs &= laengs - 1;
        const TLogPunkt& E1 = t.ecken[i];
        const TLogPunkt& E2 = t.ecken[i + 1 < m ? i + 1 : 0];
        if (E1 == E2) continue;
        const Lage l1 = LageAufKante(E1, E2, S1);
        const Lage l2 = LageAufKante(E1, E2, S2);
        if (l1 == Lage::Innen || l2 == Lage::Innen || l1 != l2) return true;
    }
    return false;
}

}  // namespace
#endif

bool SegmentKreuztKante(const TLogPunkt& S1, const TLogPunkt& S2, const TPolygonKanten& t)
{
    if (!t.ganz || !ImGanzzahlbereich(S1) || !ImGanzzahlbereich(S2)) return SegmentKreuztKante(S1, S2, t.ecken, t.m);
    const int m = t.m;
#ifdef __SSE2__
    if (t.klein && m >= 3 && ImKleinbereich(S1) && ImKleinbereich(S2)) {
        std::uint32_t p1, n1, p2, n2;
        PunktSeiten(t, S1, p1, n1);
        PunktSeiten(t, S2, p2, n2);
        return SegmentKreuztKanteKlein(S1, S2, t, p1, n1, p2, n2);
    }
#endif
    const TKante s = KanteAus(S1, S2);
    for (int i = 0; i < m; ++i) {
        const TLogPunkt& E1 = t.ecken[i];
        TLogPunkt E2 = t.ecken[(i + 1) % m];
        const int o1 = Seite(t.k[i], S1);
        const int o2 = Seite(t.k[i], S2);
        const int o3 = Seite(s, E1);
        int o4 = Seite(s, E2);
        if (o4 == 0 && o1 * o2 * o3 != 0) {
            E2 = t.ecken[(i + 2) % m];
            o4 = Seite(s, E2);
        }
        if (o1 * o2 < 0 && o3 * o4 < 0) return true;
        if ((o1 == 0 && o2 == 0) || (o3 == 0 && o4 == 0)) {
            if (E1 == E2) continue;
            const Lage l1 = LageAufKante(E1, E2, S1);
            const Lage l2 = LageAufKante(E1, E2, S2);
            if (l1 == Lage::Innen || l2 == Lage::Innen || l1 != l2) return true;
        }
    }
    return false;
}

bool LinieUeberlapptPolygon(const TLogPunkt& S1, const TLogPunkt& S2, const TLogPunkt& bezug, const TPolygonKanten& t)
{
#ifdef __SSE2__
    if (t.klein && t.m >= 3 && ImKleinbereich(S1) && ImKleinbereich(S2) && ImKleinbereich(bezug)) {
        // the sides of S1 and S2 serve the points inside and the crossings
        std::uint32_t p1, n1, p2, n2, pb, nb;
        PunktSeiten(t, S1, p1, n1);
        PunktSeiten(t, S2, p2, n2);
        PunktSeiten(t, bezug, pb, nb);
        const std::uint32_t alle = (1u << t.m) - 1;
        if ((pb == alle) | (nb == alle) | (p1 == alle) | (n1 == alle) | (p2 == alle) | (n2 == alle)) return true;
        return SegmentKreuztKanteKlein(S1, S2, t, p1, n1, p2, n2);
    }
#endif
    return PunktImPolygon(bezug, t, true) || PunktImPolygon(S1, t, true) || PunktImPolygon(S2, t, true) ||
           SegmentKreuztKante(S1, S2, t);
}

namespace {

// The sides of m points against every edge of a table, one bit per point:
// pos[i] bit j when point j lies more than 20 units left of edge i, neg[i]
// when more than 20 units right (Seite 1 and -1); neither bit for Seite 0.
// All points lie in the integer range.
struct TSeitenmasken {
    std::uint32_t pos[MaxEcken];
    std::uint32_t neg[MaxEcken];
    // the points on one side of every edge: pos (neg) of all rows together
    std::uint32_t allePos, alleNeg;

    int operator()(int i, int j) const { return int((pos[i] >> j) & 1u) - int((neg[i] >> j) & 1u); }
};

// The reference point's side against edge i of t (Seite or Orient).
int BezugSeite(const TPolygonKanten& t, int i, const TLogPunkt& bezug)
{
    return ImGanzzahlbereich(bezug) ? Seite(t.k[i], bezug) : Orient(t.ecken[i], t.ecken[(i + 1) % t.m], bezug);
}

// Sets the masks of o's vertices against t's edges. With trennbar (both
// polygons regular) it stops at the first edge line that separates, as
// KanteTrennt would find it (o's vertices and reference point beyond
// it, on the side away from t's interior), and answers true; the masks are
// then incomplete.
bool SeitenmaskenSetzen(const TPolygonKanten& t, const TPolygonKanten& o, TSeitenmasken& s, bool trennbar = false,
                        const TLogPunkt& bezug = TLogPunkt{})
{
    const int m = o.m;
    const std::uint32_t alleO = (1u << m) - 1;
    s.allePos = s.alleNeg = alleO;
    auto trennt = [&](int i) {
        return trennbar && (t.innenseite > 0 ? s.neg[i] : s.pos[i]) == alleO &&
               BezugSeite(t, i, bezug) == -t.innenseite;
    };
    const TLogPunkt* e = o.ecken;
    for (int i = 0; i < t.m; ++i) {
        const TKante& k = t.k[i];
        std::uint32_t pm = 0, nm = 0;
        for (int j = 0; j < m; ++j) {
            const std::int64_t c = k.dx * (std::int64_t(e[j].y) - k.ay) - k.dy * (std::int64_t(e[j].x) - k.ax);
            pm |= std::uint32_t(c > k.schranke) << j;
            nm |= std::uint32_t(c < -k.schranke) << j;
        }
        s.pos[i] = pm;
        s.neg[i] = nm;
        s.allePos &= pm;
        s.alleNeg &= nm;
        if (trennt(i)) return true;
    }
    return false;
}

#ifdef __SSE2__
// The masks of o's vertices and, as bit o.m, of the point bezug against
// t's edges, for t and o klein and bezug within +-2^24: every side exact in
// doubles, two points at a time, without a jump per edge. M is o.m (0: any
// count). Answers whether some edge line has all of them beyond it, on the
// side away from t's interior (for a regular t the separating line of
// KanteTrennt).
template <int M>
[[gnu::always_inline]] inline bool SeitenmaskenKleinSetzen(const TPolygonKanten& t, const TPolygonKanten& o,
                                                           const TLogPunkt& bezug, TSeitenmasken& s)
{
    constexpr int Schritte = M > 0 ? M / 2 + 1 : (MaxEcken + 2) / 2;  // pairs of the o.m + 1 points
    const int m = M > 0 ? M : o.m;
    __m128d px[Schritte], py[Schritte];
    if constexpr (M > 0) {
        for (int j = 0; j < M / 2; ++j) {
            px[j] = _mm_load_pd(o.x + 2 * j);
            py[j] = _mm_load_pd(o.y + 2 * j);
        }
        if constexpr (M % 2 == 1) {
            px[M / 2] = _mm_set_pd(bezug.x, o.x[M - 1]);
            py[M / 2] = _mm_set_pd(bezug.y, o.y[M - 1]);
        } else {
            px[M / 2] = _mm_set_sd(bezug.x);
            py[M / 2] = _mm_set_sd(bezug.y);
        }
    } else {
        alignas(16) double x[2 * Schritte] = {}, y[2 * Schritte] = {};
        for (int j = 0; j < m; ++j) {
            x[j] = o.x[j];
            y[j] = o.y[j];
        }
        x[m] = bezug.x;
        y[m] = bezug.y;
        for (int j = 0; j < Schritte; ++j) {
            px[j] = _mm_load_pd(x + 2 * j);
            py[j] = _mm_load_pd(y + 2 * j);
        }
    }
    const std::uint32_t alle = (2u << m) - 1;
    std::uint32_t allePos = alle, alleNeg = alle, trennt = 0;
    const bool innenPositiv = t.innenseite > 0;
    for (int i = 0; i < t.m; ++i) {
        const __m128d dx = _mm_set1_pd(t.kdx[i]), dy = _mm_set1_pd(t.kdy[i]), k0 = _mm_set1_pd(t.k0[i]);
        const __m128d oben = _mm_set1_pd(t.kschranke[i]), unten = _mm_set1_pd(-t.kschranke[i]);
        std::uint32_t pm = 0, nm = 0;
        for (int j = 0; j < Schritte; ++j) {
            const __m128d c = _mm_sub_pd(_mm_sub_pd(_mm_mul_pd(dx, py[j]), _mm_mul_pd(dy, px[j])), k0);
            pm |= std::uint32_t(_mm_movemask_pd(_mm_cmpgt_pd(c, oben))) << (2 * j);
            nm |= std::uint32_t(_mm_movemask_pd(_mm_cmplt_pd(c, unten))) << (2 * j);
        }
        pm &= alle;
        nm &= alle;
        s.pos[i] = pm;
        s.neg[i] = nm;
        allePos &= pm;
        alleNeg &= nm;
        trennt |= std::uint32_t((innenPositiv ? nm : pm) == alle);
    }
    s.allePos = allePos;
    s.alleNeg = alleNeg;
    return trennt != 0;
}

bool SeitenmaskenKleinSetzen(const TPolygonKanten& t, const TPolygonKanten& o, const TLogPunkt& bezug,
                             TSeitenmasken& s)
{
    switch (o.m) {
    case 3: return SeitenmaskenKleinSetzen<3>(t, o, bezug, s);
    case 4: return SeitenmaskenKleinSetzen<4>(t, o, bezug, s);
    case 5: return SeitenmaskenKleinSetzen<5>(t, o, bezug, s);
    case 6: return SeitenmaskenKleinSetzen<6>(t, o, bezug, s);
    default: return SeitenmaskenKleinSetzen<0>(t, o, bezug, s);
    }
}
#endif

// A point of the other polygon strictly inside: some column with all sides
// non-zero and equal.
bool EineInnen(const TSeitenmasken& s) { return (s.allePos | s.alleNeg) != 0; }

// KantenKreuzenAusTabellen from the masks. Edge i of p and edge j of q can
// only cross where q's vertex j lies on a side of edge i and vertex j + 1 or
// j + 2 (its replacement) on the other, and p's vertex i on a side of edge
// j: only those pairs go through the full rule.
bool KantenKreuzenAusMasken(const TSeitenmasken& sp, const TSeitenmasken& sq, const TLogPunkt* p, int mp,
                            const TLogPunkt* q, int mq)
{
    for (int i = 0; i < mp; ++i) {
        const std::uint32_t pos = sp.pos[i], neg = sp.neg[i];
        std::uint32_t kandidaten = (pos & (Weiter(neg, 1, mq) | Weiter(neg, 2, mq))) |
                                   (neg & (Weiter(pos, 1, mq) | Weiter(pos, 2, mq)));
        const int i1 = i + 1 < mp ? i + 1 : i + 1 - mp;
        const int i2 = i + 2 < mp ? i + 2 : i + 2 - mp;
        while (kandidaten != 0) {
            const int j = __builtin_ctz(kandidaten);
            kandidaten &= kandidaten - 1;
            const int e1 = sq(j, i);
            if (e1 == 0) continue;
            const int j1 = j + 1 < mq ? j + 1 : j + 1 - mq;
            const int j2 = j + 2 < mq ? j + 2 : j + 2 - mq;
            const int b1 = sp(i, j);
            int b2 = sp(i, j1);
            int e2 = sq(j, i1);
            bool q2Ersetzt = false;
            if (b2 == 0 && b1 * e1 * e2 != 0) {
                b2 = sp(i, j2);
                q2Ersetzt = true;
            }
            if (e2 == 0 && b1 * b2 * e1 != 0) e2 = q2Ersetzt ? Orient(q[j], q[j2], p[i2]) : sq(j, i2);
            if (b1 * b2 < 0 && e1 * e2 < 0) return true;
        }
    }
    return false;
}

}  // namespace

#ifdef __SSE2__
namespace {

// PolygoneUeberlappen for two klein tables and reference points within
// +-2^24, every side exact in doubles. The sides of q's vertices (and bezugQ)
// are kept by p's edges, those of p's vertices (and bezugP) by vertex: each
// pair of edges is then tested for all of q's edges at once, bit by bit.
bool UeberlappenKlein(const TPolygonKanten& p, const TLogPunkt& bezugP, const TPolygonKanten& q,
                      const TLogPunkt& bezugQ, bool trennbar)
{
    TSeitenmasken sp;  // bit j of row i: q's vertex j against p's edge i; bit q.m: bezugQ
    if (SeitenmaskenKleinSetzen(p, q, bezugQ, sp) & trennbar) return false;
    if (EineInnen(sp)) return true;
    // row i: p's vertex i against q's edges, bit j for edge j; row p.m: bezugP
    std::uint32_t ep[MaxEcken + 1], en[MaxEcken + 1];
    const int mp = p.m, mq = q.m;
    const std::uint32_t alleQ = (1u << mq) - 1;
    std::uint32_t aussen = alleQ, innen = 0;
    const bool innenPositiv = q.innenseite > 0;
    for (int i = 0; i <= mp; ++i) {
        const bool bezug = i == mp;
        PunktSeiten(q, bezug ? double(bezugP.x) : p.x[i], bezug ? double(bezugP.y) : p.y[i], ep[i], en[i]);
        aussen &= innenPositiv ? en[i] : ep[i];
        innen |= std::uint32_t(ep[i] == alleQ) | std::uint32_t(en[i] == alleQ);
    }
    if (trennbar & (aussen != 0)) return false;  // q's edge line beyond which all of p lies
    if (innen) return true;
    // Edge i of p and edge j of q cross (KantenKreuzen) when q's vertices j
    // and j + 1 lie on opposite sides of edge i and p's vertices i and i + 1
    // on opposite sides of edge j; a vertex j + 1 (i + 1) with side 0 is
    // replaced by j + 2 (i + 2), but never both: the replacement of j + 1
    // needs i + 1's side to be non-zero.
    std::uint32_t kreuzen = 0;
    for (int i = 0; i < mp; ++i) {
        const int i1 = i + 1 < mp ? i + 1 : i + 1 - mp;
        const int i2 = i + 2 < mp ? i + 2 : i + 2 - mp;
        const std::uint32_t b1p = sp.pos[i] & alleQ, b1n = sp.neg[i] & alleQ;
        const std::uint32_t b2p = Weiter(b1p, 1, mq), b2n = Weiter(b1n, 1, mq);
        const std::uint32_t b2null = alleQ & ~(b2p | b2n);
        const std::uint32_t bp = b2p | (b2null & Weiter(b1p, 2, mq)), bn = b2n | (b2null & Weiter(b1n, 2, mq));
        const std::uint32_t e2null = alleQ & ~(ep[i1] | en[i1]);
        const std::uint32_t e2p = ep[i1] | (e2null & ep[i2]), e2n = en[i1] | (e2null & en[i2]);
        kreuzen |= ((b1p & bn) | (b1n & bp)) & ((ep[i] & e2n) | (en[i] & e2p)) & ~(b2null & e2null);
    }
    return kreuzen != 0;
}

}  // namespace
#endif

bool PolygoneUeberlappen(const TPolygonKanten& p, const TLogPunkt& bezugP, const TPolygonKanten& q,
                         const TLogPunkt& bezugQ, bool abkuerzen)
{
    if (!p.ganz || !q.ganz || p.m < 3 || q.m < 3)
        return PolygoneUeberlappen(p.ecken, p.m, bezugP, q.ecken, q.m, bezugQ, abkuerzen ? p.innenseite : 0,
                                   abkuerzen ? q.innenseite : 0);
#ifdef __SSE2__
    if (p.klein && q.klein && ImKleinbereich(bezugP) && ImKleinbereich(bezugQ))
        return UeberlappenKlein(p, bezugP, q, bezugQ, abkuerzen && p.innenseite != 0 && q.innenseite != 0);
#endif
    if (PunktImPolygon(bezugQ, p, true) || PunktImPolygon(bezugP, q, true)) return true;
    // Every answer below is the plain test's: a separating edge line rules out
    // every kind of overlap (see Getrennt), the others are its own parts.
    const bool trennbar = abkuerzen && p.innenseite != 0 && q.innenseite != 0;
    TSeitenmasken sp;  // q's vertices against p's edges
    if (SeitenmaskenSetzen(p, q, sp, trennbar, bezugQ)) return false;
    if (EineInnen(sp)) return true;
    TSeitenmasken sq;  // p's vertices against q's edges
    if (SeitenmaskenSetzen(q, p, sq, trennbar, bezugP)) return false;
    if (EineInnen(sq)) return true;
    return KantenKreuzenAusMasken(sp, sq, p.ecken, p.m, q.ecken, q.m);
}

int LinienAbstandsschranke(const TLogPunkt* ecken, int m, int innenseite)
{
    if (innenseite == 0 || m < 3) return -1;
    long double kuerzeste2 = -1;
    for (int i = 0; i < m; ++i) {
        const long double dx = (long double)ecken[(i + 1) % m].x - ecken[i].x;
        const long double dy = (long double)ecken[(i + 1) % m].y - ecken[i].y;
        const long double l2 = dx * dx + dy * dy;
        if (kuerzeste2 < 0 || l2 < kuerzeste2) kuerzeste2 = l2;
    }
    if (kuerzeste2 < 80.0L * 80) return -1;
    // 20 / cos(45 + a) with sin a = s = 40 / L <= 1/2, which is at least
    // 20 / cos 45: cos(45 + a) = (cos a - sin a) / sqrt 2, without the
    // trigonometric functions (this runs for every polygon in every frame)
    const long double s = 40 / std::sqrt(kuerzeste2);
    const long double schranke = 20 * std::sqrt(2.0L) / (std::sqrt(1 - s * s) - s);
    return int(std::ceil(schranke)) + 1;  // one more against rounding in the bound itself
}

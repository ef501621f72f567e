#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "scene/Bildtests.h"

namespace {

// A random convex polygon: points on an ellipse, in order, rounded to
// logical units.
std::vector<TLogPunkt> Vieleck(std::mt19937& z, int groesse)
{
    std::uniform_real_distribution<double> u(0, 1);
    const int m = 3 + int(z() % 6);
    const double cx = u(z) * 30000, cy = u(z) * 30000;
    const double a = 50 + u(z) * groesse, b = 50 + u(z) * groesse, dreh = u(z) * 6.3;
    std::vector<double> w(m);
    for (double& x : w) x = u(z) * 6.283;
    std::sort(w.begin(), w.end());
    if (z() % 2) std::reverse(w.begin(), w.end());
    std::vector<TLogPunkt> p;
    for (double t : w) {
        const double x = a * std::cos(t), y = b * std::sin(t);
        p.push_back({int(std::lround(cx + x * std::cos(dreh) - y * std::sin(dreh))),
                     int(std::lround(cy + x * std::sin(dreh) + y * std::cos(dreh)))});
    }
    return p;
}

TLogPunkt Bezug(const std::vector<TLogPunkt>& p)
{
    // summed in doubles: the corners may lie near the 32-bit limit
    return {int(std::lround((double(p[0].x) + p[1].x + p[2].x) / 3.0)),
            int(std::lround((double(p[0].y) + p[1].y + p[2].y) / 3.0))};
}

TEST(Bildtests, OrientHasA20UnitTolerance)
{
    const TLogPunkt A{0, 0}, B{1000, 0};
    EXPECT_EQ(Orient(A, B, {500, 20}), 0);
    EXPECT_EQ(Orient(A, B, {500, 21}), 1);
    EXPECT_EQ(Orient(A, B, {500, -21}), -1);
    EXPECT_EQ(Orient(A, A, {500, 900}), 0);
    // far points take the extended-real path and agree
    const TLogPunkt F1{-2000000000, 0}, F2{2000000000, 0};
    EXPECT_EQ(Orient(F1, F2, {0, 21}), 1);
    EXPECT_EQ(Orient(F1, F2, {0, -20}), 0);
}

TEST(Bildtests, PointInPolygonBoundaryRules)
{
    const TLogPunkt q[4] = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
    EXPECT_TRUE(PunktImPolygon({500, 500}, q, 4, true));
    EXPECT_TRUE(PunktImPolygon({500, 10}, q, 4, false));
    EXPECT_FALSE(PunktImPolygon({500, 10}, q, 4, true));
    EXPECT_FALSE(PunktImPolygon({500, -30}, q, 4, false));
}

TEST(Bildtests, RegularMeansExactlyConvex)
{
    int s = 0;
    const TLogPunkt q[4] = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
    EXPECT_TRUE(Regulaer(q, 4, s));
    EXPECT_EQ(s, 1);
    const TLogPunkt verkehrt[4] = {{0, 0}, {0, 1000}, {1000, 1000}, {1000, 0}};
    EXPECT_TRUE(Regulaer(verkehrt, 4, s));
    EXPECT_EQ(s, -1);
    const TLogPunkt eingedellt[4] = {{0, 0}, {1000, 0}, {500, 100}, {0, 1000}};
    EXPECT_FALSE(Regulaer(eingedellt, 4, s));
    const TLogPunkt flach[3] = {{0, 0}, {500, 0}, {1000, 0}};
    EXPECT_FALSE(Regulaer(flach, 3, s));
}

// The shortcut of the ordering may only ever say "separate" where the full
// overlap test finds no overlap.
TEST(Bildtests, SeparatedPolygonsNeverOverlap)
{
    std::mt19937 z(99);
    int getrennt = 0, ueberlappend = 0;
    for (int n = 0; n < 200000; ++n) {
        const int groesse = n % 3 == 0 ? 30 : n % 3 == 1 ? 3000 : 20000;
        auto p = Vieleck(z, groesse);
        auto q = Vieleck(z, groesse);
        if (n % 4 == 0) {  // move q next to p so that the two nearly touch
            const int dx = p[0].x - q[0].x + int(z() % 81) - 40, dy = p[0].y - q[0].y + int(z() % 81) - 40;
            for (TLogPunkt& v : q) v = {v.x + dx, v.y + dy};
        }
        int ip = 0, iq = 0;
        if (!Regulaer(p.data(), int(p.size()), ip) || !Regulaer(q.data(), int(q.size()), iq)) continue;
        const bool trennt = Getrennt(p.data(), int(p.size()), ip, Bezug(p), q.data(), int(q.size()), iq, Bezug(q));
        const bool ueber =
            PolygoneUeberlappen(p.data(), int(p.size()), Bezug(p), q.data(), int(q.size()), Bezug(q));
        ASSERT_FALSE(trennt && ueber) << "case " << n;
        getrennt += trennt;
        ueberlappend += ueber;
    }
    EXPECT_GT(getrennt, 1000);
    EXPECT_GT(ueberlappend, 1000);
}

// The shared side table gives the same answer as the separate tests.
TEST(Bildtests, OverlapEqualsTheSeparateTests)
{
    std::mt19937 z(5);
    for (int n = 0; n < 50000; ++n) {
        const int groesse = n % 2 ? 100 : 8000;
        auto p = Vieleck(z, groesse);
        auto q = Vieleck(z, groesse);
        if (n % 3 == 0) {
            const int dx = p[1].x - q[0].x + int(z() % 61) - 30, dy = p[1].y - q[0].y + int(z() % 61) - 30;
            for (TLogPunkt& v : q) v = {v.x + dx, v.y + dy};
        }
        const int mp = int(p.size()), mq = int(q.size());
        bool einzeln = KantenKreuzen(p.data(), mp, q.data(), mq) || PunktImPolygon(Bezug(q), p.data(), mp, true) ||
                       PunktImPolygon(Bezug(p), q.data(), mq, true);
        for (const TLogPunkt& v : q) einzeln = einzeln || PunktImPolygon(v, p.data(), mp, true);
        for (const TLogPunkt& v : p) einzeln = einzeln || PunktImPolygon(v, q.data(), mq, true);
        ASSERT_EQ(PolygoneUeberlappen(p.data(), mp, Bezug(p), q.data(), mq, Bezug(q)), einzeln) << "case " << n;
    }
}

// The edge tables of the ordering answer exactly as the plain tests, for
// convex and dented polygons, near and far from the origin (beyond 2^30 the
// tables hand over to the plain tests).
TEST(Bildtests, EdgeTablesGiveThePlainAnswers)
{
    std::mt19937 z(2024);
    int tabelle = 0, weit = 0, ueber = 0, punkteInnen = 0, kreuzend = 0;
    for (int n = 0; n < 40000; ++n) {
        const int groesse = n % 3 == 0 ? 40 : n % 3 == 1 ? 2000 : 15000;
        auto p = Vieleck(z, groesse);
        auto q = Vieleck(z, groesse);
        if (n % 3 == 0) {  // q next to p
            const int dx = p[0].x - q[0].x + int(z() % 81) - 40, dy = p[0].y - q[0].y + int(z() % 81) - 40;
            for (TLogPunkt& v : q) v = {v.x + dx, v.y + dy};
        }
        if (n % 5 == 1) p[z() % p.size()] = {p[0].x + int(z() % 4001) - 2000, p[0].y + int(z() % 4001) - 2000};
        if (n % 7 == 2) p.insert(p.begin() + 1, p[1]);  // an edge of no length
        const int verschiebung = n % 11 == 3 ? 1100000000 : n % 13 == 4 ? -1073741800 : 0;
        for (TLogPunkt& v : p) v.x += verschiebung;
        for (TLogPunkt& v : q) v.x += verschiebung;
        const int mp = int(p.size()), mq = int(q.size());
        TPolygonKanten tp, tq;
        KantenSetzen(tp, p.data(), mp);
        KantenSetzen(tq, q.data(), mq);
        (tp.ganz && tq.ganz ? tabelle : weit)++;
        for (bool abkuerzen : {false, true}) {
            const bool erwartet = PolygoneUeberlappen(p.data(), mp, Bezug(p), q.data(), mq, Bezug(q));
            ASSERT_EQ(PolygoneUeberlappen(tp, Bezug(p), tq, Bezug(q), abkuerzen), erwartet) << "case " << n;
            ueber += erwartet;
        }
        for (const TLogPunkt& v : q) {
            for (bool rand : {false, true}) {
                const bool erwartet = PunktImPolygon(v, p.data(), mp, rand);
                ASSERT_EQ(PunktImPolygon(v, tp, rand), erwartet) << "case " << n;
                punkteInnen += erwartet;
            }
        }
        for (int j = 0; j < mq; ++j) {
            const TLogPunkt& S1 = q[j];
            const TLogPunkt& S2 = j + 1 < mq ? q[j + 1] : Bezug(p);
            const bool erwartet = SegmentKreuztKante(S1, S2, p.data(), mp);
            ASSERT_EQ(SegmentKreuztKante(S1, S2, tp), erwartet) << "case " << n << " edge " << j;
            kreuzend += erwartet;
        }
    }
    EXPECT_GT(tabelle, 20000);
    EXPECT_GT(weit, 3000);
    EXPECT_GT(ueber, 5000);
    EXPECT_GT(punkteInnen, 5000);
    EXPECT_GT(kreuzend, 5000);
}

// A line piece against a polygon table, as the ordering tests it, answers as
// the plain tests: segments along edges (within the 20-unit band, so that
// the tests look along the edge), through vertices, of no length, crossing
// and beside, near and far from the origin.
TEST(Bildtests, LinePieceAgainstATableGivesThePlainAnswer)
{
    std::mt19937 z(4711);
    int ueber = 0, nichtUeber = 0, entlang = 0;
    for (int n = 0; n < 40000; ++n) {
        auto p = Vieleck(z, n % 2 ? 300 : 6000);
        if (n % 7 == 2) p.insert(p.begin() + 1, p[1]);  // an edge of no length
        const int m = int(p.size());
        auto nahe = [&](const TLogPunkt& P, int r) {
            return TLogPunkt{P.x + int(z() % (2 * r + 1)) - r, P.y + int(z() % (2 * r + 1)) - r};
        };
        const TLogPunkt& E1 = p[n % m];
        const TLogPunkt& E2 = p[(n + 1) % m];
        TLogPunkt S1, S2;
        switch (n % 5) {
        case 0:  // along an edge, ends before, on or beyond the edge's ends
            S1 = nahe({E1.x + (E1.x - E2.x) * int(z() % 3) / 4, E1.y + (E1.y - E2.y) * int(z() % 3) / 4}, 25);
            S2 = nahe({E2.x + (E2.x - E1.x) * int(z() % 3) / 4 - (E2.x - E1.x) * int(z() % 2) / 2,
                       E2.y + (E2.y - E1.y) * int(z() % 3) / 4 - (E2.y - E1.y) * int(z() % 2) / 2},
                      25);
            break;
        case 1:  // from a vertex anywhere
            S1 = nahe(E1, 30);
            S2 = nahe(p[(n + 2) % m], 4000);
            break;
        case 2:  // of no length
            S1 = S2 = nahe(E1, 40);
            break;
        case 3:  // between two vertices
            S1 = nahe(E1, 30);
            S2 = nahe(p[(n + 2) % m], 30);
            break;
        default:  // anywhere near
            S1 = nahe(E1, 3000);
            S2 = nahe(E2, 3000);
            break;
        }
        TLogPunkt bezug{int((std::int64_t(S1.x) + S2.x) / 2), int((std::int64_t(S1.y) + S2.y) / 2)};
        if (n % 3 == 0) bezug = nahe(bezug, 200);
        const int verschiebung = n % 11 == 3 ? 16777000 : n % 13 == 4 ? -1073741000 : 0;
        for (TLogPunkt* v : {&S1, &S2, &bezug}) v->x += verschiebung;
        for (TLogPunkt& v : p) v.x += verschiebung;
        TPolygonKanten t;
        KantenSetzen(t, p.data(), m);
        const bool erwartet = PunktImPolygon(bezug, p.data(), m, true) || PunktImPolygon(S1, p.data(), m, true) ||
                              PunktImPolygon(S2, p.data(), m, true) || SegmentKreuztKante(S1, S2, p.data(), m);
        ASSERT_EQ(LinieUeberlapptPolygon(S1, S2, bezug, t), erwartet) << "case " << n;
        (erwartet ? ueber : nichtUeber)++;
        entlang += n % 5 == 0 && erwartet && !PunktImPolygon(S1, p.data(), m, true) &&
                   !PunktImPolygon(S2, p.data(), m, true) && !PunktImPolygon(bezug, p.data(), m, true);
    }
    EXPECT_GT(ueber, 5000);
    EXPECT_GT(nichtUeber, 5000);
    EXPECT_GT(entlang, 1000);  // found along an edge or by a crossing alone
}

// Two regular polygons that overlap come within 20 units of each other: the
// ordering skips pairs whose boxes lie farther apart. Thin polygons have sharp
// corners, where the 20-unit bands of two edges reach farthest.
TEST(Bildtests, OverlappingRegularPolygonsComeWithin20Units)
{
    std::mt19937 z(31);
    int ueberlappend = 0, grenznah = 0;
    std::int64_t groessterAbstand = 0;
    for (int n = 0; n < 200000; ++n) {
        auto p = Vieleck(z, n % 2 ? 300 : 5000);
        auto q = Vieleck(z, n % 3 ? 300 : 5000);
        if (n % 4 == 0)  // thin: flattened along x
            for (TLogPunkt& v : p) v.y = p[0].y + (v.y - p[0].y) / 40;
        // q just beside p
        const int dx = p[n % p.size()].x - q[0].x + int(z() % 121) - 60;
        const int dy = p[n % p.size()].y - q[0].y + int(z() % 121) - 60;
        for (TLogPunkt& v : q) v = {v.x + dx, v.y + dy};
        int ip = 0, iq = 0;
        if (!Regulaer(p.data(), int(p.size()), ip) || !Regulaer(q.data(), int(q.size()), iq)) continue;
        if (!PolygoneUeberlappen(p.data(), int(p.size()), Bezug(p), q.data(), int(q.size()), Bezug(q))) continue;
        ++ueberlappend;
        auto box = [](const std::vector<TLogPunkt>& v, std::int64_t& x0, std::int64_t& y0, std::int64_t& x1,
                      std::int64_t& y1) {
            x0 = x1 = v[0].x;
            y0 = y1 = v[0].y;
            for (const TLogPunkt& w : v) {
                x0 = std::min<std::int64_t>(x0, w.x);
                x1 = std::max<std::int64_t>(x1, w.x);
                y0 = std::min<std::int64_t>(y0, w.y);
                y1 = std::max<std::int64_t>(y1, w.y);
            }
        };
        std::int64_t px0, py0, px1, py1, qx0, qy0, qx1, qy1;
        box(p, px0, py0, px1, py1);
        box(q, qx0, qy0, qx1, qy1);
        const std::int64_t abstand = std::max({qx0 - px1, px0 - qx1, qy0 - py1, py0 - qy1, std::int64_t(0)});
        ASSERT_LE(abstand, 20) << "case " << n;
        groessterAbstand = std::max(groessterAbstand, abstand);
        grenznah += abstand > 0;
    }
    EXPECT_GT(ueberlappend, 20000);
    EXPECT_GT(grenznah, 10) << groessterAbstand;  // pairs that overlap without touching boxes
    EXPECT_GT(groessterAbstand, 10);
}

// A line piece that overlaps a regular polygon (a point strictly inside, or a
// crossing in the sense of SegmentKreuztKante) comes within
// LinienAbstandsschranke of it: the ordering skips pairs whose boxes lie
// farther apart. Segments along an edge, slightly tilted, come nearest to the
// bound.
TEST(Bildtests, LinePiecesOverlappingARegularPolygonComeWithinTheBound)
{
    std::mt19937 z(8);
    std::uniform_real_distribution<double> u(0, 1);
    int ueberlappend = 0, grenznah = 0;
    std::int64_t groessterAbstand = 0;
    for (int n = 0; n < 300000; ++n) {
        auto p = Vieleck(z, n % 3 == 0 ? 250 : 6000);
        const int m = int(p.size());
        int innen = 0;
        if (!Regulaer(p.data(), m, innen)) continue;
        const int schranke = LinienAbstandsschranke(p.data(), m, innen);
        if (schranke < 0) continue;
        ASSERT_GE(schranke, 29);
        TLogPunkt S1, S2;
        const TLogPunkt& E1 = p[n % m];
        const TLogPunkt& E2 = p[(n + 1) % m];
        if (n % 2) {  // along an edge, both ends within about 25 units of the edge's ends
            const double a1 = E1.x + u(z) * 50 - 25, b1 = E1.y + u(z) * 50 - 25;
            const double a2 = E2.x + u(z) * 50 - 25, b2 = E2.y + u(z) * 50 - 25;
            const double t1 = u(z) * 2 - 0.5, t2 = u(z) * 2 - 0.5;
            S1 = {int(std::lround(a1 + (a2 - a1) * t1)), int(std::lround(b1 + (b2 - b1) * t1))};
            S2 = {int(std::lround(a1 + (a2 - a1) * t2)), int(std::lround(b1 + (b2 - b1) * t2))};
        } else {  // near a vertex, any direction
            const double w = u(z) * 6.283, l = 10 + u(z) * 3000;
            S1 = {E1.x + int(z() % 161) - 80, E1.y + int(z() % 161) - 80};
            S2 = {S1.x + int(std::lround(l * std::cos(w))), S1.y + int(std::lround(l * std::sin(w)))};
        }
        if (S1 == S2) continue;
        const TLogPunkt mitte{int(std::lround((S1.x + S2.x) / 2.0)), int(std::lround((S1.y + S2.y) / 2.0))};
        const bool ueber = PunktImPolygon(mitte, p.data(), m, true) || PunktImPolygon(S1, p.data(), m, true) ||
                           PunktImPolygon(S2, p.data(), m, true) || SegmentKreuztKante(S1, S2, p.data(), m);
        if (!ueber) continue;
        ++ueberlappend;
        std::int64_t x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (const TLogPunkt& v : p) {
            x0 = std::min<std::int64_t>(x0, v.x);
            x1 = std::max<std::int64_t>(x1, v.x);
            y0 = std::min<std::int64_t>(y0, v.y);
            y1 = std::max<std::int64_t>(y1, v.y);
        }
        const std::int64_t sx0 = std::min(S1.x, S2.x), sx1 = std::max(S1.x, S2.x);
        const std::int64_t sy0 = std::min(S1.y, S2.y), sy1 = std::max(S1.y, S2.y);
        const std::int64_t abstand = std::max({sx0 - x1, x0 - sx1, sy0 - y1, y0 - sy1, std::int64_t(0)});
        ASSERT_LE(abstand, schranke) << "case " << n;
        groessterAbstand = std::max(groessterAbstand, abstand);
        grenznah += abstand > 0;
    }
    EXPECT_GT(ueberlappend, 20000);
    EXPECT_GT(grenznah, 100) << groessterAbstand;
    EXPECT_GT(groessterAbstand, 15);
}

// The side against a table edge is Orient's side, also right at the 20-unit
// tolerance and for the longest edges of the integer range.
TEST(Bildtests, TableSideEqualsOrientAtTheTolerance)
{
    std::mt19937 z(77);
    const std::int32_t G = (1 << 30) - 1;
    int null = 0, nichtNull = 0;
    for (int n = 0; n < 20000; ++n) {
        const bool lang = n % 2 == 0;
        const std::int32_t w = lang ? G : 30000;
        auto koord = [&] { return std::int32_t(std::int64_t(z() % (2 * std::uint64_t(w) + 1)) - w); };
        TLogPunkt ecken[3] = {{koord(), koord()}, {koord(), koord()}, {koord(), koord()}};
        TPolygonKanten t;
        KantenSetzen(t, ecken, 3);
        ASSERT_TRUE(t.ganz);
        // points about 20 units off the edge line, on either side
        const double dx = double(ecken[1].x) - ecken[0].x, dy = double(ecken[1].y) - ecken[0].y;
        const double l = std::sqrt(dx * dx + dy * dy);
        if (l == 0) continue;
        for (int k = 0; k < 8; ++k) {
            const double a = double(z() % 1000) / 1000, d = (k % 2 ? 1 : -1) * (19 + double(z() % 2000) / 1000);
            const double px = ecken[0].x + a * dx - d * dy / l, py = ecken[0].y + a * dy + d * dx / l;
            if (std::fabs(px) > G || std::fabs(py) > G) continue;
            const TLogPunkt P{int(std::lround(px)), int(std::lround(py))};
            const int o = Orient(ecken[0], ecken[1], P);
            ASSERT_EQ(Seite(t.k[0], P), o) << "case " << n;
            (o == 0 ? null : nichtNull)++;
        }
    }
    EXPECT_GT(null, 10000);
    EXPECT_GT(nichtNull, 10000);
}

}  // namespace

/*
 * Builds TGSzene objects inside the sphere range set by SetRange: points, lines and segments
 * clipped to that range, planes drawn as rectangles with four edge objects, axes with ticks,
 * coordinate planes and point-form helper lines. It then checks the setters and the rotation.
 * Objects and pieces are numbered from 1, and each Add returns the new number. An Add returns 0
 * when the geometry lies outside or has no direction, -1 when capacity or its arguments rule it
 * out, and -2 when a plane's spanning vectors are parallel. Each plane or line that is added cuts
 * earlier pieces, so an object's piece count changes as later objects arrive.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "kernel/Matrix.h"
#include "kernel/Vektor.h"
#include "kernel/Toleranz.h"
#include "kernel/Zahlhilfen.h"
#include "scene/Szene.h"

namespace {

// Range radius for the fixture. The tests below show lines clipped at 1.2R = 4.8 and plane
// rectangles bounded by 1.3R = 5.2.
constexpr Real R = 4;

// Counts the pieces, indexed 1 to Stueckzahl, that belong to objekt, optionally only those of one
// kind.
int PieceCount(const TGSzene& s, int objekt, std::optional<TStueckart> art = std::nullopt)
{
    int n = 0;
    for (int k = 1; k <= s.Stueckzahl(); ++k)
        if (s.Stueck(k).Objekt == objekt && (!art || s.Stueck(k).Art == *art)) ++n;
    return n;
}

class Szene : public ::testing::Test {
protected:
    TGSzene szene;
    // Every test starts from a range centred at the origin with radius R = 4.
    void SetUp() override { szene.SetRange(Nullvektor, R); }
};

TEST_F(Szene, PointRangeIsTheCubeDiagonal)
{
    // |(4, 4, 4)| = 4·√3 ≈ 6.93, which equals the bound R·√3. A point on the bound is accepted,
    // and one beyond it returns 0 without making an object or piece.
    EXPECT_EQ(szene.AddPoint({R, R, R}), 1);                // exactly R*sqrt(3)
    EXPECT_EQ(szene.AddPoint({R, R, R + 1e-9L}), 0);        // slightly farther
    EXPECT_EQ(szene.Objektzahl(), 1);
    EXPECT_EQ(szene.Stueckzahl(), 1);
    // The next accepted point is number 1 again, so SetRange starts the object list afresh. (14,
    // 4, 4) lies exactly 4·√3 from (10, 0, 0) and is accepted. The origin is 10 away and is
    // rejected.
    szene.SetRange({10, 0, 0}, R);                          // range about the centre C
    EXPECT_EQ(szene.AddPoint({10 + R, R, R}), 1);
    EXPECT_EQ(szene.AddPoint({0, 0, 0}), 0);
}

TEST_F(Szene, LinesAreClippedToTheSphere)
{
    // With B at the origin and v = (2, 0, 0), the sphere of radius 4.8 gives t from -2.4 to 2.4.
    // The label anchor lies at B + tmax·v, which is x = 4.8.
    const int g = szene.AddLine({0, 0, 0}, {2, 0, 0});
    ASSERT_EQ(g, 1);
    EXPECT_NEAR(double(szene.Objekt(g).tmin), -2.4, 1e-12);  // sphere radius 1.2R about the origin
    EXPECT_NEAR(double(szene.Objekt(g).tmax), 2.4, 1e-12);
    EXPECT_NEAR(double(szene.Objekt(g).Beschriftungsanker.x), 4.8, 1e-12);
    // tangent: D = 0
    EXPECT_EQ(szene.AddLine({0, 0, 1.2L * R}, {1, 0, 0}), 0);
    // a line without direction
    EXPECT_EQ(szene.AddLine({0, 0, 0}, {0, 0, 0}), 0);
    // segment on a line through the sphere, parameter range wholly outside
    EXPECT_EQ(szene.AddSegment({0, 0, 0}, {1, 0, 0}, 10, 6), 0);
    // The parameter range [1, 10] is clipped only at its far end, to tmax = 4.8, because t = 1
    // already lies inside.
    const int s = szene.AddSegment({0, 0, 0}, {1, 0, 0}, 10, 1);
    ASSERT_GT(s, 0);
    EXPECT_EQ(szene.Objekt(s).tmin, 1);
    EXPECT_NEAR(double(szene.Objekt(s).tmax), 4.8, 1e-12);
    // Only g and s exist, since every rejected call made no object.
    EXPECT_EQ(szene.Objektzahl(), 2);
}

TEST_F(Szene, PlaneRectangleAroundTheFootOfThePerpendicular)
{
    // The plane z = 0 passes through the centre, so the foot of the perpendicular is the origin.
    const int e = szene.AddPlane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    ASSERT_EQ(e, 1);
    EXPECT_EQ(szene.Objektzahl(), 5);  // the plane and its four edges
    ASSERT_EQ(szene.Stueckzahl(), 5);
    const TSzenenStueck& r = szene.Stueck(1);
    ASSERT_EQ(r.Art, TStueckart::Flaeche);
    ASSERT_EQ(r.Eckenzahl, 4);
    // Half-sides of the rectangle: h1 = 1.3·4·√2/3 ≈ 2.45 along the first spanning vector and h2 =
    // 1.3·4·2/3 ≈ 3.47 along the second. Corners 0 and 2 are opposite.
    const Real h1 = 1.3L * R * std::sqrt(2.0L) / 3, h2 = 1.3L * R * 2 / 3;
    EXPECT_NEAR(double(r.Ecken[0].x), double(h1), 1e-12);  // along x
    EXPECT_NEAR(double(r.Ecken[0].y), double(h2), 1e-12);  // along y
    EXPECT_NEAR(double(r.Ecken[2].x), double(-h1), 1e-12);
    EXPECT_NEAR(double(r.Ecken[2].y), double(-h2), 1e-12);
    // Objects 2 to 5 are the plane's edges: kind 'R', owned by the plane and not pickable.
    for (int k = 2; k <= 5; ++k) {
        EXPECT_EQ(szene.Objekt(k).Art, 'R');
        EXPECT_EQ(szene.Objekt(k).Besitzer, e);
        EXPECT_FALSE(szene.Objekt(k).Pickbar);
    }
    // label anchors of the first and third edge: two opposite corners
    EXPECT_TRUE(VGleich(szene.Objekt(2).Beschriftungsanker, r.Ecken[1]));
    EXPECT_TRUE(VGleich(szene.Objekt(4).Beschriftungsanker, r.Ecken[3]));
    // The second plane gets a different fill colour, so the colour depends on how many planes came
    // before.
    EXPECT_EQ(szene.Objekt(e).Fuellfarbe, FarbeAusRGB(253, 173, 159));
    EXPECT_EQ(szene.AddPlane({0, 0, 1}, {1, 0, 0}, {0, 1, 0}), 6);
    EXPECT_EQ(szene.Objekt(6).Fuellfarbe, FarbeAusRGB(253, 225, 159));
}

TEST_F(Szene, PlaneFailures)
{
    // (2, 4, 6) = 2·(1, 2, 3), so the spanning vectors are parallel. The result is -2.
    EXPECT_EQ(szene.AddPlane({0, 0, 0}, {1, 2, 3}, {2, 4, 6}), -2);
    // A plane at a distance of exactly 1.3R is already rejected with 0.
    EXPECT_EQ(szene.AddPlane({0, 0, 1.3L * R}, {1, 0, 0}, {0, 1, 0}), 0);  // distance >= 1.3R
    EXPECT_EQ(szene.Objektzahl(), 0);
    EXPECT_EQ(szene.Stueckzahl(), 0);
}

TEST_F(Szene, ObjectCapacity)
{
    // 96 points are made. A plane needs five objects, so 96 + 5 would pass the limit of 100 and
    // both plane kinds return -1.
    for (int i = 1; i <= 96; ++i) ASSERT_EQ(szene.AddPoint({0, 0, Real(i) / 100}), i);
    EXPECT_EQ(szene.AddPlane({0, 0, 0}, {1, 0, 0}, {0, 1, 0}), -1);  // 96 exist
    EXPECT_EQ(szene.AddCoordinatePlane('X', 1, -1, 1, -1), -1);
    // Single-object adds still fit, up to the hundredth.
    for (int i = 97; i <= 100; ++i) ASSERT_EQ(szene.AddPoint({0, 0, 0}), i);  // the hundredth is accepted
    // At 100 objects every kind of add returns -1.
    EXPECT_EQ(szene.AddPoint({0, 0, 0}), -1);
    EXPECT_EQ(szene.AddLine({0, 0, 0}, {1, 0, 0}), -1);
    EXPECT_EQ(szene.AddSegment({0, 0, 0}, {1, 0, 0}, 1, 0), -1);
    EXPECT_EQ(szene.AddAxis('X', 4, -4), -1);
    EXPECT_EQ(szene.Objektzahl(), 100);
}

TEST_F(Szene, PieceCapacityIsNeverExceeded)
{
    // many crossing planes cut each other into far more than 250 parts
    int n = 0;
    // 19 planes through the origin with different normals, each cutting all the others.
    for (int i = 0; i < 19; ++i) {
        const Real a = i * 0.33L;
        n += szene.AddPlane({0, 0, 0}, {std::cos(a), std::sin(a), 0.2L}, {-std::sin(a), std::cos(a), 1}) > 0;
    }
    EXPECT_EQ(n, 19);
    // All 19 planes are accepted, yet the pieces stop at MaxStuecke.
    EXPECT_EQ(szene.Stueckzahl(), MaxStuecke);
    for (int k = 1; k <= szene.Stueckzahl(); ++k) {
        // Every piece kept is still a valid polygon: at least 3 corners for faces, 2 for the other
        // pieces, and at most MaxEcken.
        EXPECT_GE(szene.Stueck(k).Eckenzahl, szene.Stueck(k).Art == TStueckart::Flaeche ? 3 : 2);
        EXPECT_LE(szene.Stueck(k).Eckenzahl, MaxEcken);
    }
    // 19 planes × 5 objects = 95, so the point becomes object 96. The full piece list gets nothing
    // new.
    EXPECT_EQ(szene.AddPoint({0, 0, 0}), 96);  // the object is made without a piece
    EXPECT_EQ(szene.Stueckzahl(), MaxStuecke);
}

TEST_F(Szene, LinesAreSplitAtPlanes)
{
    const int e1 = szene.AddPlane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});  // z = 0
    szene.AddPlane({0, 0, 1}, {1, 0, 0}, {0, 1, 0});                 // z = 1
    // A vertical line through (0.1, 0.2, 0) crosses z = 0 and z = 1, which gives three pieces.
    const int g = szene.AddLine({0.1L, 0.2L, 0}, {0, 0, 1});
    EXPECT_EQ(PieceCount(szene, g), 3);
    // a line lying in a plane: the parallel test splits nothing
    const int h = szene.AddLine({0, 0, 1}, {1, 1, 0});
    EXPECT_EQ(PieceCount(szene, h), 1);
    // pieces keep their parameter ranges adjacent
    Real summe = 0;
    // The pieces' ranges t2 - t1 add up to the whole clipped range, with no gap and no overlap.
    for (int k = 1; k <= szene.Stueckzahl(); ++k)
        if (szene.Stueck(k).Objekt == g) summe += szene.Stueck(k).t2 - szene.Stueck(k).t1;
    EXPECT_NEAR(double(summe), double(szene.Objekt(g).tmax - szene.Objekt(g).tmin), 1e-12);
    // a plane added later splits the earlier line (algorithm of earlier pieces)
    szene.AddPlane({0, 0, -1}, {1, 0, 0}, {0, 1, 0});
    EXPECT_EQ(PieceCount(szene, g), 4);
    EXPECT_EQ(PieceCount(szene, e1, TStueckart::Flaeche), 1);  // parallel planes do not cut each other
}

TEST_F(Szene, CrossingPlanesBecomeFourPieces)
{
    // The planes x = 0 and y = 0 cross along the z-axis, so each is split into two faces.
    const int a = szene.AddPlane({0, 0, 0}, {0, 1, 0}, {0, 0, 1});  // x = 0
    const int b = szene.AddPlane({0, 0, 0}, {1, 0, 0}, {0, 0, 1});  // y = 0
    EXPECT_EQ(PieceCount(szene, a, TStueckart::Flaeche), 2);
    EXPECT_EQ(PieceCount(szene, b, TStueckart::Flaeche), 2);
    for (int k = 1; k <= szene.Stueckzahl(); ++k) {
        const TSzenenStueck& s = szene.Stueck(k);
        if (s.Art != TStueckart::Flaeche) continue;
        // every part lies on one side of the other plane
        const int andere = s.Objekt == a ? b : a;
        const TSzenenObjekt& o = szene.Objekt(andere);
        int plus = 0, minus = 0;
        for (int i = 0; i < s.Eckenzahl; ++i) {
            // n·X - d is the corner's signed distance. Corners within 1e-9 of the cut line count
            // for neither side.
            const Real w = Skalarprodukt(o.n, s.Ecken[i]) - o.d;
            plus += w > 1e-9L;
            minus += w < -1e-9L;
        }
        EXPECT_TRUE(plus == 0 || minus == 0) << "piece " << k;
    }
    // the edges of one plane are cut by the other
    EXPECT_EQ(PieceCount(szene, a + 1), 1);  // K1->K2 lies at y = -h2, away from y = 0
    int kantenStuecke = 0;
    // Of a's four edges, two run parallel to y = 0 and stay whole, and two cross it and split in
    // two: 1 + 1 + 2 + 2 = 6.
    for (int k = a + 1; k <= a + 4; ++k) kantenStuecke += PieceCount(szene, k);
    EXPECT_EQ(kantenStuecke, 6);
}

TEST_F(Szene, SegmentArrowheadsHaveWidthInEveryDirection)
{
    // The expected tip, left barb and right barb of the arrowhead.
    struct Fall { TKoord3D v; TKoord3D links; TKoord3D rechts; };
    const Fall faelle[] = {
        {{2, 0, 0}, {1.4L, -0.15L, 0}, {1.4L, 0.15L, 0}},   // barbs beside the shaft in y
        {{0, 0, 2}, {0, -0.15L, 1.4L}, {0, 0.15L, 1.4L}},
        {{0, 2, 0}, {-0.15L, 1.4L, 0}, {0.15L, 1.4L, 0}},   // along y: in x instead
    };
    // Clear between the cases, so that each segment is object 1.
    for (const Fall& f : faelle) {
        szene.Clear();
        const int s = szene.AddSegment(Nullvektor, f.v, 1, 0);
        ASSERT_GT(s, 0);
        const TSzenenObjekt& o = szene.Objekt(s);
        // The tip lies at t = 1, which is v itself. The barbs sit at 0.7 of the length (1.4 of 2)
        // and 0.15 to each side. For a shaft along y the side offset goes in x instead.
        EXPECT_TRUE(VGleich(o.Pfeil[0], f.v));
        EXPECT_TRUE(VGleich(o.Pfeil[1], f.links));
        EXPECT_TRUE(VGleich(o.Pfeil[2], f.rechts));
    }
}

TEST_F(Szene, AxisTicksAndAnchors)
{
    const int x = szene.AddAxis('X', 4, -1);
    ASSERT_EQ(x, 1);
    EXPECT_EQ(szene.AddAxis('Y', 1, 1), -1);  // max <= min
    const TSzenenObjekt& o = szene.Objekt(x);
    EXPECT_EQ(o.Beschriftung, QStringLiteral("x"));
    EXPECT_EQ(o.Stiftfarbe, FarbeAusRGB(255, 0, 0));
    EXPECT_TRUE(o.Pfeilspitze);
    // The tip is at the axis end 4, the barbs lie 0.3 back and ±0.1 in y, and the label anchor
    // sits 0.3 beside the tip.
    EXPECT_TRUE(VGleich(o.Pfeil[0], {4, 0, 0}));
    EXPECT_TRUE(VGleich(o.Pfeil[1], {3.7L, -0.1L, 0}));
    EXPECT_TRUE(VGleich(o.Pfeil[2], {3.7L, 0.1L, 0}));
    EXPECT_TRUE(VGleich(o.Beschriftungsanker, {4, 0.3L, 0}));

    // With 3 the ticks lie at -1, 0, 1, 2, 3. Marken holds two points per tick, a base and a top
    // 0.1 off the axis, so Marken[9] is the top of the fifth tick.
    szene.SetAxisScale(x, 3);
    EXPECT_EQ(o.Markenzahl, 5);  // -1, 0, 1, 2, 3
    EXPECT_EQ(o.ErsteMarke, -1);
    EXPECT_TRUE(VGleich(o.Marken[0], {-1, 0, 0}));
    EXPECT_TRUE(VGleich(o.Marken[1], {-1, 0.1L, 0}));
    EXPECT_TRUE(VGleich(o.Marken[3], o.Marken[2]));  // the tick at 0 is invisible
    EXPECT_TRUE(VGleich(o.Marken[9], {3, 0.1L, 0}));
    // With 1 only a single tick remains, and it starts at 1.
    szene.SetAxisScale(x, 1);
    EXPECT_EQ(o.Markenzahl, 1);
    EXPECT_EQ(o.ErsteMarke, 1);
    // Scale 0 switches the scale off and removes every tick.
    szene.SetAxisScale(x, 0);
    EXPECT_FALSE(o.Skala);
    EXPECT_EQ(o.Markenzahl, 0);

    const int y = szene.AddAxis('Y', 4, -4);
    szene.SetAxisScale(y, 4);  // every 2: -4 ... 2 (Int(3.8/2)*2 = 2)
    EXPECT_EQ(szene.Objekt(y).Markenzahl, 4);
    // The top of the first tick at y = -4 is offset in x, because the axis runs along y.
    EXPECT_TRUE(VGleich(szene.Objekt(y).Marken[1], {0.1L, -4, 0}));
    EXPECT_TRUE(VGleich(szene.Objekt(y).Beschriftungsanker, {0.3L, 4, 0}));
}

TEST_F(Szene, AxisTicksStayBoundedOnAbsurdAxes)
{
    // From a range of ±1e7 the ticks would fill gigabytes; beyond ±1e12 the
    // count no longer fits an int.
    for (const Real ende : {Real(1e7), Real(1e12), Real(1e30)}) {
        // A fresh scene, without the fixture's range.
        TGSzene s;
        const int x = s.AddAxis('X', ende, -ende);
        ASSERT_GT(x, 0);
        s.SetAxisScale(x, 2);
        // The tick count is capped at MaxAchsenmarken, and Marken keeps two points per tick.
        EXPECT_EQ(s.Objekt(x).Markenzahl, TGSzene::MaxAchsenmarken);
        EXPECT_EQ(s.Objekt(x).Marken.size(), 2u * TGSzene::MaxAchsenmarken);
    }
}

TEST_F(Szene, CoordinatePlanes)
{
    // Its corners (0, 4, -3) and (0, 4, 3) show that this coordinate plane spans y ±4 and z ±3. It
    // has kind 'K', no pen, and five objects like a plane.
    const int k = szene.AddCoordinatePlane('Y', 3, -3, 4, -4);
    ASSERT_EQ(k, 1);
    EXPECT_EQ(szene.Objekt(k).Art, 'K');
    EXPECT_EQ(szene.Objekt(k).Fuellfarbe, FarbeAusRGB(200, 210, 200));
    EXPECT_EQ(szene.Objekt(k).Stiftstil, Stiftstil::Keiner);
    EXPECT_TRUE(VGleich(szene.Stueck(1).Ecken[0], {0, 4, -3}));
    EXPECT_TRUE(VGleich(szene.Stueck(1).Ecken[1], {0, 4, 3}));
    EXPECT_EQ(szene.Objektzahl(), 5);
    EXPECT_EQ(szene.AddCoordinatePlane('X', 1, 1, 2, 1), -1);  // a <= b
    EXPECT_EQ(szene.AddCoordinatePlane('X', 2, 1, 1, 1), -1);  // d <= e
    // a coordinate plane counts for the colours of later planes
    const int e = szene.AddPlane({1, 0, 0}, {0, 1, 0}, {0, 0, 1});
    EXPECT_EQ(szene.Objekt(e).Fuellfarbe, FarbeAusRGB(253, 225, 159));
}

TEST_F(Szene, SettersActOnTheirKindsOnly)
{
    const int p = szene.AddPoint({1, 1, 1});
    const int e = szene.AddPlane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    // Transparency acts on planes only. The point ignores it, and the plane's 9 is stored as 5.
    szene.SetTransparency(p, 3);
    szene.SetTransparency(e, 9);
    EXPECT_EQ(szene.Objekt(e).Transparenz, 5);
    // Labels show whole element names ("Eckpunkt_12" and "Eckpunkt_13" must
    // differ); longer texts are cut at the names' 12 characters.
    szene.SetLabel(p, QStringLiteral("Eckpunkt_12"), 3, 0x123456);
    EXPECT_EQ(szene.Objekt(p).Beschriftung, QStringLiteral("Eckpunkt_12"));
    szene.SetLabel(p, QStringLiteral("ABCDEFGHIJKLMN"), 3, 0x123456);
    EXPECT_EQ(szene.Objekt(p).Beschriftung, QStringLiteral("ABCDEFGHIJKL"));
    // Label size 3 gives 0.035.
    EXPECT_EQ(double(szene.Objekt(p).Beschriftungsgroesse), double(0.035L));
    // A plane's label goes to its first edge, object e + 1. The plane's own label stays empty.
    szene.SetLabel(e, QStringLiteral("E1"), 0, 0x654321);  // goes to the first edge
    EXPECT_EQ(szene.Objekt(e + 1).Beschriftung, QStringLiteral("E1"));
    EXPECT_TRUE(szene.Objekt(e).Beschriftung.isEmpty());
    szene.ShowLabel(e, true);
    EXPECT_TRUE(szene.Objekt(e + 1).BeschriftungSichtbar);
    // Colour and width reach all four edges, but their style stays Voll, whatever style is passed.
    szene.SetPen(e, 0x0000FF, 7, 1);
    for (int k = e + 1; k <= e + 4; ++k) {
        EXPECT_EQ(szene.Objekt(k).Stiftfarbe, 0x0000FFu);
        EXPECT_EQ(szene.Objekt(k).Stiftbreite, 7);
        EXPECT_EQ(szene.Objekt(k).Stiftstil, Stiftstil::Voll);  // the edges keep their style
    }
    // A point ignores the white border.
    szene.SetWhiteBorder(p, true);
    EXPECT_FALSE(szene.Objekt(p).WeisserRand);
    // Out-of-range numbers are ignored and add nothing, so the count stays at 6: the point, the
    // plane and its four edges.
    szene.SetPen(999, 0, 1, 0);   // beyond the count: ignored
    szene.HideObject(999);
    szene.ShowObject(-3);
    EXPECT_EQ(szene.Objektzahl(), 6);
}

TEST_F(Szene, PointFormsMakeCoordinateLines)
{
    const int p = szene.AddPoint({1, 2, 3});
    szene.SetPen(p, FarbeAusRGB(0, 0, 200), 1, 0);
    // Size 0 is ignored, so no helper lines are made.
    szene.SetPointForm(p, 2, 0);  // size <= 0: ignored
    EXPECT_EQ(szene.Objektzahl(), 1);
    // Form 2 makes nine helper lines right after the point, objects 2 to 10, and shows only the
    // first three.
    szene.SetPointForm(p, 2, 1);
    const int box = szene.Objekt(p).ErsteBoxLinie;
    ASSERT_EQ(box, 2);
    EXPECT_EQ(szene.Objektzahl(), 10);
    for (int k = 0; k < 9; ++k) EXPECT_EQ(szene.ObjektSichtbar(box + k), k < 3) << k;
    EXPECT_TRUE(VGleich(szene.Objekt(box).B, {1, 2, 3}));
    // The first line runs from the point to (0, 2, 3). The ninth ends at (1, 0, 0).
    EXPECT_TRUE(VGleich(szene.Objekt(box).B + szene.Objekt(box).v, {0, 2, 3}));
    EXPECT_TRUE(VGleich(szene.Objekt(box + 8).B + szene.Objekt(box + 8).v, {1, 0, 0}));
    // The helper lines use two shades, both different from the pen colour.
    const TFarbe hell = szene.Objekt(box).Stiftfarbe, heller = szene.Objekt(box + 3).Stiftfarbe;
    EXPECT_NE(hell, heller);
    EXPECT_NE(hell, FarbeAusRGB(0, 0, 200));
    // Form 3 reuses the nine lines and shows all of them.
    szene.SetPointForm(p, 3, 1);
    EXPECT_EQ(szene.Objektzahl(), 10);  // made once
    for (int k = 0; k < 9; ++k) EXPECT_TRUE(szene.ObjektSichtbar(box + k));
    // Form 4 makes three more lines starting at 11 and hides the nine box lines.
    szene.SetPointForm(p, 4, 1);
    const int weg = szene.Objekt(p).ErsteWegLinie;
    ASSERT_EQ(weg, 11);
    for (int k = 0; k < 9; ++k) EXPECT_FALSE(szene.ObjektSichtbar(box + k));
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(szene.ObjektSichtbar(weg + k));
    // Form 0 hides the path lines too.
    szene.SetPointForm(p, 0, 1);
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(szene.ObjektSichtbar(weg + k));
    // SetPen recolours the lines
    szene.SetPen(p, FarbeAusRGB(200, 0, 0), 1, 0);
    EXPECT_NE(szene.Objekt(box).Stiftfarbe, hell);
    EXPECT_EQ(szene.Objekt(weg).Stiftfarbe, szene.Objekt(box).Stiftfarbe);
}

TEST_F(Szene, RotationAccumulatesAndMovesTheGeometry)
{
    const int e = szene.AddPlane({0, 0, 1}, {1, 0, 0}, {0, 1, 0});
    const int g = szene.AddSegment({1, 0, 0}, {0, 1, 0}, 1, 0);
    const TMatrix4 M1 = DrehmatrixZ(0.3L);
    const TMatrix4 M2 = Drehmatrix({1, 2, 0}, {1, 1, 0}, 0.7L);
    // Rotations compose with the later one on the left, M2·M1.
    szene.Rotate(M1);
    szene.Rotate(M2);
    const TMatrix4 erwartet = MatMult(M2, M1);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(double(szene.GetRotation().m[i][j]), double(erwartet.m[i][j]), 1e-15);
    // the plane keeps n.X = d with d >= 0 on its moved pieces
    const TSzenenObjekt& o = szene.Objekt(e);
    // After the rotation the plane still satisfies n·X = d with d ≥ 0, and each of its pieces'
    // corners lies on it within 1e-12.
    EXPECT_GE(o.d, 0);
    for (int k = 1; k <= szene.Stueckzahl(); ++k) {
        if (szene.Stueck(k).Objekt != e) continue;
        for (int i = 0; i < szene.Stueck(k).Eckenzahl; ++i)
            EXPECT_NEAR(double(Skalarprodukt(o.n, szene.Stueck(k).Ecken[i]) - o.d), 0, 1e-12);
    }
    // The segment's tip (1, 1, 0) moves with the rotation. Both the arrow and B + tmax·v reach it.
    const TKoord3D spitze = MatPunkt(erwartet, {1, 1, 0});
    EXPECT_TRUE(VGleich(szene.Objekt(g).Pfeil[0], spitze));
    EXPECT_TRUE(VGleich(szene.Objekt(g).B + szene.Objekt(g).tmax * szene.Objekt(g).v, spitze));
    // The reset gives the identity, whose off-diagonal entries are 0.
    szene.ResetRotation();
    EXPECT_EQ(szene.GetRotation().m[0][1], 0);
    // Clear keeps the rotation
    szene.Rotate(M1);
    // Clear empties the objects and the projection but keeps the rotation.
    szene.Clear();
    EXPECT_EQ(szene.GetRotation().m[0][1], M1.m[0][1]);
    EXPECT_EQ(szene.Objektzahl(), 0);
    EXPECT_FALSE(szene.Projiziert());
}

}  // namespace

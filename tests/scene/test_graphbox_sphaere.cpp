/*
 * Tests how TGraphBoxAbbildung maps a world window onto a logical page whose longer side is 30000
 * units, clamps far points, centres the page on a device and sizes output, and how TDrehSphaere
 * fits a sphere to points, places it on screen, turns drags into rotations and draws its circle.
 * The Sphaere fixture builds a document window of half-size 4, fits a sphere to two opposite cube
 * corners, shrinks it by √2 and places it on screen. Each sphere test starts from that placed
 * sphere or fits its own.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "kernel/Matrix.h"
#include "kernel/Vektor.h"
#include "scene/Drehsphaere.h"
#include "SzenenHilfe.h"

namespace {

TEST(GraphBox, WorldWindowMapsTheLongerSideTo30000)
{
    TGraphBoxAbbildung box;
    // Two wide, one high: the longer side gets 30000, 15000 per world unit, so the height is
    // 15000; its sign may be negative, hence the abs.
    ASSERT_TRUE(box.SetWorldWindow({2, 1, 0, 0}));  // corners in any order
    EXPECT_EQ(box.Seitenrechteck().Breite(), 30000);
    EXPECT_EQ(std::abs(box.Seitenrechteck().Hoehe()), 15000);
    EXPECT_EQ(box.Sichtgroesse(), 15000);
    // (1, 0.5) times 15000 per unit gives (15000, 7500).
    EXPECT_EQ(box.WorldToLogical({1, 0.5L}), (TLogPunkt{15000, 7500}));
    EXPECT_EQ(box.WorldToLogical({0, 1}), (TLogPunkt{0, 15000}));  // y grows upward
    EXPECT_NEAR(double(box.LogicalToWorldX(15000)), 1, 1e-15);
    EXPECT_NEAR(double(box.LogicalToWorldY(15000)), 1, 1e-15);
    EXPECT_NEAR(double(box.WeltProLogischX()), 1.0 / 15000, 1e-18);

    // Two wide, six high: the height takes 30000 and the width 2 / 6 * 30000 = 10000.
    ASSERT_TRUE(box.SetWorldWindow({-1, -3, 1, 3}));
    EXPECT_EQ(box.Seitenrechteck().Breite(), 10000);
    EXPECT_EQ(std::abs(box.Seitenrechteck().Hoehe()), 30000);
}

TEST(GraphBox, EmptyWindowIsRefusedAndChangesNothing)
{
    TGraphBoxAbbildung box;
    ASSERT_TRUE(box.SetWorldWindow({0, 0, 4, 4}));
    // Zero width, then zero height; both refusals leave the old 4 x 4 mapping, so (4, 4) still
    // lands on (30000, 30000).
    EXPECT_FALSE(box.SetWorldWindow({1, 1, 1, 5}));
    EXPECT_FALSE(box.SetWorldWindow({1, 2, 5, 2}));
    EXPECT_EQ(box.WorldToLogical({4, 4}), (TLogPunkt{30000, 30000}));
}

TEST(GraphBox, FarPointsAreLimited)
{
    TGraphBoxAbbildung box;
    box.SetWorldWindow({0, 0, 1, 1});
    // Coordinates far outside the window stop at ±LogGrenze in each axis separately.
    EXPECT_EQ(box.WorldToLogical({1e12L, -1e12L}), (TLogPunkt{LogGrenze, -LogGrenze}));
    EXPECT_EQ(box.WorldToLogical({-1e30L, 1e30L}), (TLogPunkt{-LogGrenze, LogGrenze}));
}

TEST(GraphBox, ScreenTransformCentresThePage)
{
    TGraphBoxAbbildung box;
    box.SetWorldWindow({0, 0, 1, 1});
    // On 1000 x 800 the square page scales to 800 and is centred with 100 px either side; logical
    // y 30000 is the device top.
    const QTransform T = box.LogischZuGeraet(1000, 800);
    EXPECT_EQ(T.map(QPointF(0, 30000)), QPointF(100, 0));  // top-left
    EXPECT_EQ(T.map(QPointF(30000, 0)), QPointF(900, 800));
}

TEST(GraphBox, OutputSizeKeepsTheAspectRatio)
{
    TGraphBoxAbbildung box;
    box.SetWorldWindow({0, 0, 2, 1});
    box.Ausgaberechteck = {0, 0, 10000, 7500};
    int b = 0, h = 0;
    // Output area 10000 x 7500: a 2:1 source fills the width, giving 10000 x 5000.
    box.Ausgabegroesse(box.Seitenrechteck(), 600, 300, b, h);  // 2:1 source
    EXPECT_EQ(b, 10000);
    EXPECT_EQ(h, 5000);
    // A 1:3 source is bound by the height 7500, giving 7500 / 3 = 2500 wide.
    box.Ausgabegroesse({0, 0, 1000, 3000}, 600, 300, b, h);  // 1:3 source
    EXPECT_EQ(h, 7500);
    EXPECT_EQ(b, 2500);
}

class Sphaere : public ::testing::Test {
protected:
    TGraphBoxAbbildung box;
    TDrehSphaere k;
    static constexpr Real R = 4;
    void SetUp() override
    {
        DokumentFenster(box, R);
        const TKoord3D ecken[2] = {{R, -R, -R}, {-R, R, R}};
        // Mode 1 with two opposite corners; the sphere stays invalid until PlaceOnScreen. The
        // corners lie 2R√3 apart, and 543 expects R√3 / √2 after the division by √2.
        k.FitToPoints(ecken, 2, 1);
        EXPECT_FALSE(k.Gueltig);
        k.Radius /= std::sqrt(2.0L);
        k.PlaceOnScreen(box, 0, Nullvektor, 0);
    }
    // Angle of a rotation from its trace, trace = 1 + 2 cos θ; the clamp keeps rounding from
    // pushing acos outside its domain.
    static Real Drehwinkel(const TMatrix4& M)
    {
        const Real spur = M.m[0][0] + M.m[1][1] + M.m[2][2];
        return std::acos(std::clamp((spur - 1) / 2, -1.0L, 1.0L));
    }
};

TEST_F(Sphaere, DocumentSphere)
{
    EXPECT_TRUE(k.Gueltig);
    EXPECT_TRUE(VGleich(k.Zentrum, Nullvektor));
    EXPECT_NEAR(double(k.Radius), double(R * std::sqrt(3.0L) / std::sqrt(2.0L)), 1e-15);
    EXPECT_EQ(k.Bildzentrum, box.WorldToLogical({0, 0}));
    // Logical radius expected from the world radius; the tolerance of 2 units allows for rounding
    // to integer logical points.
    const Real erwartet = 1.02L * k.Radius / (2 * std::sqrt(2.0L) / std::sqrt(10.0L)) / box.WeltProLogischY();
    EXPECT_NEAR(double(k.Bildradius), double(erwartet), 2);
}

TEST_F(Sphaere, FitModes)
{
    const TKoord3D p[4] = {{0, 0, 0}, {4, 0, 0}, {0, 2, 0}, {1, 1, 1}};
    TDrehSphaere s;
    // Mode 0 takes the box centre: x 0..4, y 0..2, z 0..1 give (2, 1, 0.5). Mode 1 takes the mean,
    // (5/4, 3/4, 1/4).
    s.FitToPoints(p, 4, 0);
    EXPECT_TRUE(VGleich(s.Zentrum, {2, 1, 0.5L}));
    s.FitToPoints(p, 4, 1);
    EXPECT_TRUE(VGleich(s.Zentrum, {1.25L, 0.75L, 0.25L}));
    // Mode 2 takes the midpoint of the farthest pair, √20 apart, so the radius is √5.
    s.FitToPoints(p, 4, 2);
    EXPECT_TRUE(VGleich(s.Zentrum, {2, 1, 0}));  // (4,0,0) and (0,2,0)
    EXPECT_NEAR(double(s.Radius), std::sqrt(5.0), 1e-15);
}

TEST_F(Sphaere, DragCases)
{
    const TLogPunkt c = k.Bildzentrum;
    const int r = k.Bildradius;
    // zero length: identity
    const TMatrix4 null = k.DragRotation({c.x + 100, c.y + 50}, {c.x + 100, c.y + 50});
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(double(null.m[i][j]), i == j ? 1 : 0, 1e-15);
    // centre to the circle: a quarter turn carrying the viewer axis onto y
    const TMatrix4 viertel = k.DragRotation(c, {c.x + r, c.y});
    EXPECT_NEAR(double(Drehwinkel(viertel)), double(Pi / 2), 1e-9);
    EXPECT_TRUE(VGleich(MatPunkt(viertel, E1), E2));
    // outside to outside: a turn about the x axis through the centre
    const TMatrix4 aussen = k.DragRotation({c.x + 2 * r, c.y}, {c.x, c.y + 2 * r});
    EXPECT_TRUE(VGleich(MatPunkt(aussen, E1), E1));
    EXPECT_TRUE(VGleich(MatPunkt(aussen, E2), E3));
    // opposite points outside: no point reflection
    const TMatrix4 gegen = k.DragRotation({c.x + 2 * r, c.y}, {c.x - 2 * r, c.y});
    EXPECT_TRUE(VGleich(MatPunkt(gegen, {1, 2, 3}), {1, 2, 3}));
}

TEST_F(Sphaere, DragAboutAnOffCentreSphereKeepsItsCentre)
{
    const TKoord3D p[2] = {{1, 1, 1}, {3, 3, 3}};
    TDrehSphaere s;
    s.FitToPoints(p, 2, 0);
    s.PlaceOnScreen(box, 0, Nullvektor, 0);
    // Mode 0 centres this sphere at (2, 2, 2); the drag must turn about that centre, which stays
    // fixed while the origin moves.
    const TMatrix4 M = s.DragRotation({s.Bildzentrum.x + 100, s.Bildzentrum.y}, {s.Bildzentrum.x, s.Bildzentrum.y + 300});
    EXPECT_TRUE(VGleich(MatPunkt(M, {2, 2, 2}), {2, 2, 2}));
    EXPECT_FALSE(VGleich(MatPunkt(M, {0, 0, 0}), {0, 0, 0}));
}

TEST_F(Sphaere, DrawsADottedCircleOnlyWhenValid)
{
    AnwendungSicherstellen();
    QImage bild(200, 200, QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        QPainter p(&bild);
        p.setTransform(box.LogischZuGeraet(200, 200));
        TDrehSphaere ungueltig;
        // A default sphere is not valid and must leave the image without any black pixel.
        ungueltig.DrawSphere(p);
    }
    int schwarz = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) schwarz += (bild.pixel(x, y) & 0xFFFFFF) == 0;
    EXPECT_EQ(schwarz, 0);
    {
        QPainter p(&bild);
        p.setTransform(box.LogischZuGeraet(200, 200));
        k.DrawSphere(p);
    }
    const QPointF rand = box.LogischZuGeraet(200, 200).map(QPointF(k.Bildzentrum.x + k.Bildradius, k.Bildzentrum.y));
    const QPointF mitte = box.LogischZuGeraet(200, 200).map(QPointF(k.Bildzentrum.x, k.Bildzentrum.y));
    // The centre stays white; the circle is sampled in a 3 x 7 window around its rightmost point,
    // since a dotted line can have a gap exactly there.
    EXPECT_EQ(bild.pixel(int(mitte.x()), int(mitte.y())) & 0xFFFFFF, 0xFFFFFFu);
    int aufKreis = 0;
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -1; dx <= 1; ++dx) aufKreis += (bild.pixel(int(rand.x()) + dx, int(rand.y()) + dy) & 0xFFFFFF) == 0;
    EXPECT_GT(aufKreis, 0);
}

}  // namespace

/*
 * Tests the drawing order that TGSzene::Order builds from projected pieces. Pieces drawn later are
 * nearer the viewer, and Compare(a, b) returns 1 when piece a lies in front of b and -1 when it
 * lies behind. The fixture resets the scene and window in SetUp, and Fertig must run Project
 * before Order. Position and ErstesStueck turn object numbers into piece numbers and piece numbers
 * into places in Zeichenfolge. The tests cover planes, cut lines and edge-on planes, check a
 * ray-cast against rendered pixels, and check that the pruned order equals OrderVollstaendig on
 * random scenes.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "kernel/Matrix.h"
#include "kernel/Vektor.h"
#include "scene/Bildtests.h"
#include "SzenenHilfe.h"

namespace {

// Half-size of the scene range and of the document window that SetUp sets up.
constexpr Real R = 4;

class Ordnen : public ::testing::Test {
protected:
    TGSzene szene;
    TGraphBoxAbbildung box;
    void SetUp() override
    {
        AnwendungSicherstellen();
        szene.SetRange(Nullvektor, R);
        DokumentFenster(box, R);
    }
    void Fertig()
    {
        szene.Project(box);
        szene.Order();
    }
    // Scans the drawing order for piece stueck and returns its 1-based place in the order, or 0
    // when the piece is never placed.
    int Position(int stueck) const
    {
        for (int k = 1; k <= szene.Stueckzahl(); ++k)
            if (szene.Zeichenfolge(k) == stueck) return k;
        return 0;
    }
    // Returns the lowest-numbered piece of object objekt, or 0 if the object produced no piece.
    int ErstesStueck(int objekt) const
    {
        for (int k = 1; k <= szene.Stueckzahl(); ++k)
            if (szene.Stueck(k).Objekt == objekt) return k;
        return 0;
    }
};

// The plane x = 0 faces the viewer with its +x side; both points project
// onto the centre of its rectangle.
TEST_F(Ordnen, PointInFrontOfAPlaneIsDrawnAfterIt)
{
    const int e = szene.AddPlane({0, 0, 0}, {0, 1, 0}, {0, 0, 1});
    const int vorn = szene.AddPoint({1, 0.35355339L, 0.35355339L});
    const int hinten = szene.AddPoint({-1, -0.35355339L, -0.35355339L});
    Fertig();
    const int pe = Position(ErstesStueck(e));
    EXPECT_GT(Position(ErstesStueck(vorn)), pe);
    EXPECT_LT(Position(ErstesStueck(hinten)), pe);
    // Both call orders are checked, because Compare must give opposite signs when its arguments
    // are swapped.
    EXPECT_EQ(szene.Compare(ErstesStueck(vorn), ErstesStueck(e)), 1);
    EXPECT_EQ(szene.Compare(ErstesStueck(e), ErstesStueck(vorn)), -1);
    EXPECT_EQ(szene.Compare(ErstesStueck(hinten), ErstesStueck(e)), -1);
}

TEST_F(Ordnen, LineThroughAPlaneIsCutAndOrderedOnBothSides)
{
    const int e = szene.AddPlane({0, 0, 0}, {0, 1, 0}, {0, 0, 1});
    // The line meets the plane x = 0 at (0, 0.1, 0.2) and runs along +x, so it is cut there; a
    // piece's Bezug.x tells which side of the plane it lies on.
    const int g = szene.AddLine({0, 0.1L, 0.2L}, {1, 0.2L, 0.1L});
    Fertig();
    int vor = 0, nach = 0;
    for (int k = 1; k <= szene.Stueckzahl(); ++k) {
        if (szene.Stueck(k).Objekt != g) continue;
        const bool vorne = szene.Stueck(k).Bezug.x > 0;
        const int c = szene.Compare(k, ErstesStueck(e));
        EXPECT_EQ(c, vorne ? 1 : -1);
        (vorne ? vor : nach)++;
    }
    // The cut must leave exactly one piece on each side of the plane.
    EXPECT_EQ(vor, 1);
    EXPECT_EQ(nach, 1);
}

TEST_F(Ordnen, PlaneEdgesFollowTheirOwnRectangle)
{
    const int e = szene.AddPlane({0, 0, 0}, {0, 1, 0}, {0, 0, 1});
    Fertig();
    // Objects e+1 to e+4 are the plane's four edges, and each edge must be in front of its own
    // rectangle.
    for (int k = e + 1; k <= e + 4; ++k) EXPECT_EQ(szene.Compare(ErstesStueck(k), ErstesStueck(e)), 1) << k;
}

// Ray casting: the front-most plane at a logical point, compared with what
// the order makes visible, for two crossing opaque planes in many views.
TEST_F(Ordnen, CrossingPlanesAreOrderedCorrectlyFromManyViews)
{
    const TFarbe farben[2] = {FarbeAusRGB(255, 0, 0), FarbeAusRGB(0, 0, 255)};
    // The fixed seed makes the twelve random views the same on every run.
    std::mt19937 zufall(7);
    std::uniform_real_distribution<double> winkel(-3.1, 3.1);
    for (int ansicht = 0; ansicht < 12; ++ansicht) {
        szene.SetRange(Nullvektor, R);
        const int a = szene.AddPlane({0, 0, 0}, {0, 1, 0}, {0, 0, 1});
        const int b = szene.AddPlane({0.5L, 0, 0}, {1, 0, 0.3L}, {0, 0.4L, 1});
        szene.SetFill(a, farben[0], KeineSchraffur);
        szene.SetFill(b, farben[1], KeineSchraffur);
        // Hiding the edges leaves only the two rectangles to order, so every sampled pixel shows a
        // fill colour.
        for (int k = 1; k <= 4; ++k) {  // the edges are not ordered against other planes
            szene.HideObject(a + k);
            szene.HideObject(b + k);
        }
        int eStuecke = 0;
        for (int k = 1; k <= szene.Stueckzahl(); ++k) eStuecke += szene.Stueck(k).Art == TStueckart::Flaeche;
        // Two crossing planes must leave four polygon pieces before any pixel is judged.
        ASSERT_EQ(eStuecke, 4);
        szene.ResetRotation();
        szene.Rotate(Drehmatrix(Nullvektor, {winkel(zufall), winkel(zufall), winkel(zufall)}, winkel(zufall)));
        Fertig();
        const TBild bild(szene, box, 300, 300);
        const TKoord3D D = Blickrichtung();
        int geprueft = 0;
        // Samples every seventh pixel from 5 to 299, a 43 x 43 grid of 1849 probes.
        for (int py = 5; py < 300; py += 7) {
            for (int px = 5; px < 300; px += 7) {
                // Maps the pixel centre back through the picture transform to a logical point.
                const QPointF l = bild.T.inverted().map(QPointF(px + 0.5, py + 0.5));
                const TLogPunkt lp{int(std::lround(l.x())), int(std::lround(l.y()))};
                // front-most piece containing the point, well inside
                int bester = 0;
                Real besteTiefe = 0;
                bool unklar = false;
                for (int k = 1; k <= szene.Stueckzahl(); ++k) {
                    const TSzenenStueck& s = szene.Stueck(k);
                    if (s.Art != TStueckart::Flaeche) continue;
                    bool innen = true, rand = false;
                    int vz = 0;
                    // A point lies inside a convex piece when c has the same sign for every edge.
                    // A point within 400 logical units of any edge's line marks the sample as near
                    // a border.
                    for (int i = 0; i < s.Eckenzahl; ++i) {
                        const TLogPunkt& A = s.Proj[i];
                        const TLogPunkt& B = s.Proj[(i + 1) % s.Eckenzahl];
                        const Real dx = B.x - A.x, dy = B.y - A.y;
                        const Real c = dx * (lp.y - A.y) - dy * (lp.x - A.x);
                        const Real len = std::sqrt(dx * dx + dy * dy);
                        if (len > 0 && std::fabs(c) / len < 400) rand = true;
                        const int o = c > 0 ? 1 : -1;
                        if (vz != 0 && o != vz) innen = false;
                        vz = o;
                    }
                    if (!innen) continue;
                    // Near a border, rasterising could go either way, so the whole sample is
                    // skipped rather than judged.
                    if (rand) {
                        unklar = true;
                        break;
                    }
                    const TSzenenObjekt& o = szene.Objekt(s.Objekt);
                    // world point on the plane that projects to lp: X0 + t*D
                    const TKoord3D X0{0, box.LogicalToWorldX(lp.x), box.LogicalToWorldY(lp.y)};
                    // Solves n·(X0 + t·D) = d for t, which gives the depth of the plane point
                    // along the view direction.
                    const Real t = (o.d - Skalarprodukt(o.n, X0)) / Skalarprodukt(o.n, D);
                    // smaller t: nearer to the viewer
                    if (bester == 0 || t < besteTiefe) {
                        bester = s.Objekt;
                        besteTiefe = t;
                    }
                }
                if (unklar || bester == 0) continue;
                ++geprueft;
                // Alpha is masked off, and the pixel must show the fill of the nearest plane found
                // by the ray cast.
                const bool ok = (bild.bild.pixel(px, py) & 0xFFFFFF) == Rgb(farben[bester == a ? 0 : 1]);
                EXPECT_TRUE(ok) << "view " << ansicht << " pixel " << px << "," << py << " logical " << lp.x << "," << lp.y << " pixel colour " << std::hex << (bild.bild.pixel(px, py) & 0xFFFFFF) << std::dec << " expected object " << bester;
                // When SZENE_DEBUG is set, a failure dumps every piece's projected corners, the
                // drawing order and the picture.
                if (!ok && getenv("SZENE_DEBUG")) {
                    for (int k = 1; k <= szene.Stueckzahl(); ++k) {
                        const TSzenenStueck& s = szene.Stueck(k);
                        std::printf("piece %d obj %d kind %d pos?:", k, s.Objekt, int(s.Art));
                        for (int i = 0; i < s.Eckenzahl; ++i) std::printf(" (%d,%d)", s.Proj[i].x, s.Proj[i].y);
                        std::printf("\n");
                    }
                    for (int k = 1; k <= szene.Stueckzahl(); ++k) std::printf("%d ", szene.Zeichenfolge(k));
                    std::printf(" geordnet %d\n", szene.Geordnet());
                    bild.bild.save("/tmp/szene_debug.png");
                }
            }
        }
        // At least 50 of the 1849 probes must be judged, so that a view full of borders cannot
        // pass without any check.
        EXPECT_GT(geprueft, 50);
    }
}

TEST_F(Ordnen, EdgeOnPlaneIsOrderedByItsSegment)
{
    // normal (-1, 2*sqrt2, 0) is perpendicular to the view direction
    const int kante = szene.AddPlane({0, 0, 0}, {0, 0, 1}, {2.828427125L, 1, 0});
    const int hinten = szene.AddPlane({-4, 0, 0}, {0, 1, 0}, {0, 0, 1});
    Fertig();
    // Only the plane whose normal is perpendicular to the view is flagged as seen edge on.
    EXPECT_TRUE(szene.Objekt(kante).Kantenansicht);
    EXPECT_FALSE(szene.Objekt(hinten).Kantenansicht);
    EXPECT_EQ(szene.Compare(ErstesStueck(kante), ErstesStueck(hinten)), 1);
    EXPECT_EQ(szene.Compare(ErstesStueck(hinten), ErstesStueck(kante)), -1);

    // SetRange empties the scene, so the second case starts from a fresh scene with the same
    // window.
    szene.SetRange(Nullvektor, R);
    const int k2 = szene.AddPlane({0, 0, 0}, {0, 0, 1}, {2.828427125L, 1, 0});
    const int vorn = szene.AddPlane({4, 0, 0}, {0, 1, 0}, {0, 0, 1});
    Fertig();
    EXPECT_EQ(szene.Compare(ErstesStueck(k2), ErstesStueck(vorn)), -1);
    EXPECT_GT(Position(ErstesStueck(vorn)), Position(ErstesStueck(k2)));
}

// A full scene of planes, lines, segments and points in a random view.
void ZufallsSzene(TGSzene& s, std::mt19937& z, int minEbenen = 2, int maxEbenen = 7)
{
    std::uniform_real_distribution<double> w(-1, 1);
    auto v = [&] { return TKoord3D{w(z), w(z), w(z)}; };
    s.SetRange(Nullvektor, R);
    s.AddAxis('X', 4, -4);
    s.AddAxis('Y', 4, -4);
    s.AddAxis('Z', 4, -4);
    s.AddCoordinatePlane('X', 4, -4, 4, -4);
    // Picks a plane count in [minEbenen, maxEbenen]. For example, with 2 and 7 it draws z() % 6,
    // giving 2 to 7.
    const int ebenen = minEbenen + int(z() % unsigned(maxEbenen - minEbenen + 1));
    for (int i = 0; i < ebenen; ++i) s.AddPlane(3 * v(), v(), v());
    for (int i = 0; i < 6; ++i) s.AddLine(2 * v(), v());
    for (int i = 0; i < 6; ++i) s.AddSegment(3 * v(), 2 * v(), 1, 0);
    for (int i = 0; i < 10; ++i) s.AddPoint(4 * v());
    s.ResetRotation();
    // Every value comes from z, so two generators in the same state build identical scenes.
    s.Rotate(Drehmatrix(Nullvektor, v(), 3 * w(z)));
}

TEST_F(Ordnen, PrunedOrderEqualsTheFullPairwiseComparison)
{
    struct TFall {
        unsigned saat;
        int szenen, minEbenen, maxEbenen;
    };
    // few planes; many planes, whose edges and crossings make most pieces
    const TFall faelle[] = {{12345, 150, 2, 7}, {777, 40, 10, 16}};
    for (const TFall& f : faelle) {
        std::mt19937 zufall(f.saat);
        TGSzene voll;
        for (int n = 0; n < f.szenen; ++n) {
            // The generator state is copied before building, so voll gets the same scene and
            // zufall advances only once per scene.
            const auto start = zufall;
            ZufallsSzene(szene, zufall, f.minEbenen, f.maxEbenen);
            auto kopie = start;
            ZufallsSzene(voll, kopie, f.minEbenen, f.maxEbenen);
            szene.Project(box);
            voll.Project(box);
            szene.Order();
            voll.OrderVollstaendig();
            ASSERT_EQ(szene.Stueckzahl(), voll.Stueckzahl());
            const int m = szene.Stueckzahl();
            // The pruned order must agree with the full comparison on the relation of every
            // ordered pair, not only on the final order.
            for (int i = 1; i <= m; ++i)
                for (int j = 1; j <= m; ++j)
                    ASSERT_EQ(szene.Relation(i, j), voll.Relation(i, j)) << "seed " << f.saat << " scene " << n << " pair " << i << "," << j;
            // The drawing order must be a permutation of 1..m: m distinct values whose smallest is
            // 1 and largest is m.
            std::set<int> gesehen;
            for (int k = 1; k <= m; ++k) {
                ASSERT_EQ(szene.Zeichenfolge(k), voll.Zeichenfolge(k));
                gesehen.insert(szene.Zeichenfolge(k));
            }
            // every piece once, also when a cycle leaves some unplaced
            EXPECT_EQ(int(gesehen.size()), m);
            EXPECT_EQ(*gesehen.begin(), 1);
            EXPECT_EQ(*gesehen.rbegin(), m);
        }
    }
}

TEST_F(Ordnen, RoundsPlacePointsThenLinesThenPolygons)
{
    // unrelated pieces: all are free in the first round
    const int e = szene.AddPlane({0, 0, 3}, {1, 0, 0}, {0, 1, 0});
    const int g = szene.AddSegment({-2, 0, -3}, {0, 0.5L, 0}, 1, 0);
    const int p = szene.AddPoint({0, -4, -4});
    Fertig();
    // Geordnet equal to Stueckzahl means every piece was placed and no cycle was left.
    EXPECT_EQ(szene.Geordnet(), szene.Stueckzahl());
    // Within one round, points are placed first, then segments, then polygons.
    EXPECT_EQ(szene.Zeichenfolge(1), ErstesStueck(p));
    EXPECT_EQ(szene.Zeichenfolge(2), ErstesStueck(g));
    EXPECT_EQ(szene.Stueck(szene.Zeichenfolge(3)).Objekt, e);
    // the plane's edges wait for their rectangle: the next round
    for (int k = 4; k <= 7; ++k) EXPECT_EQ(szene.Objekt(szene.Stueck(szene.Zeichenfolge(k)).Objekt).Besitzer, e);
}

}  // namespace


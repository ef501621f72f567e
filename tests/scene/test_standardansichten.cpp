#include "document/Ansichtslage.h"
#include "kernel/Matrix.h"
#include "kernel/Projektion.h"
#include "kernel/Vektor.h"
#include "scene/Standardansichten.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using S = TStandardansicht;

// The picture of an axis direction under the rotation.
TKoord2D Bild(const TMatrix4& m, const TKoord3D& achse)
{
    return Schraegbild(BildVektor(m, achse));
}

double Winkel(const TKoord2D& p)
{
    return static_cast<double>(std::atan2(p.y, p.x) * 180 / std::numbers::pi_v<Real>);
}

double Laenge(const TKoord2D& p)
{
    return static_cast<double>(std::hypot(p.x, p.y));
}

void IstDrehung(const TMatrix4& m)
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const Real p = m.m[0][i] * m.m[0][j] + m.m[1][i] * m.m[1][j] + m.m[2][i] * m.m[2][j];
            EXPECT_NEAR(static_cast<double>(p), i == j ? 1.0 : 0.0, 1e-12);
        }
    const auto& a = m.m;
    const Real det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                     a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    EXPECT_NEAR(static_cast<double>(det), 1.0, 1e-12);
}

TEST(Standardansichten, SchraegbildIstDasSchulbuchBildOhneDrehung)
{
    const TMatrix4 m = Standarddrehung(S::Schraegbild);
    // x to the front left at 45 degrees, half the unit along the diagonal.
    EXPECT_NEAR(Winkel(Bild(m, E1)), -135, 1e-9);
    EXPECT_NEAR(Laenge(Bild(m, E1)), 0.5, 1e-7);
    EXPECT_NEAR(Winkel(Bild(m, E2)), 0, 1e-9);
    EXPECT_NEAR(Laenge(Bild(m, E2)), 1, 1e-12);
    EXPECT_NEAR(Winkel(Bild(m, E3)), 90, 1e-9);
    EXPECT_NEAR(Laenge(Bild(m, E3)), 1, 1e-12);
}

TEST(Standardansichten, AusgangslageIstDieStartdrehung)
{
    EXPECT_TRUE(GleicheDrehung(Standarddrehung(S::Ausgangslage), Startdrehung()));
    EXPECT_NEAR(static_cast<double>(Drehwinkel(Einheitsmatrix, Startdrehung())), 20, 1e-9);
}

// The axis looked along is a point; the other two go right and up, each
// about 3.2 degrees off and turned towards each other by the same angle (the
// least-squares nearest turn), their units equally long.
TEST(Standardansichten, AchsenansichtenZeigenDieAchseAlsPunkt)
{
    const struct {
        const char* name;
        S ansicht;
        TKoord3D zumBetrachter, rechts, oben;
    } faelle[] = {
        {"Draufsicht", S::Draufsicht, E3, E2, -E1},
        {"Vorderansicht", S::Vorderansicht, E1, E2, E3},
        {"Seitenansicht", S::Seitenansicht, -E2, E1, E3},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const TMatrix4 m = Standarddrehung(f.ansicht);
        IstDrehung(m);
        EXPECT_LT(Laenge(Bild(m, f.zumBetrachter)), 1e-7);
        const TKoord2D rechts = Bild(m, f.rechts), oben = Bild(m, f.oben);
        const double abRechts = Winkel(rechts), abOben = Winkel(oben) - 90;
        EXPECT_LT(std::fabs(abRechts), 3.5);
        EXPECT_LT(std::fabs(abOben), 3.5);
        EXPECT_NEAR(abRechts, -abOben, 1e-6);
        EXPECT_NEAR(Laenge(rechts) / Laenge(oben), 1, 1e-9);
        // Seen from the right side: the direction to the viewer goes against
        // the projection's (x of the picture space points to the viewer).
        EXPECT_GT(static_cast<double>(BildVektor(m, f.zumBetrachter).x), 0.89);
    }
}

TEST(Standardansichten, ZwischendrehungGehtDenKuerzestenWeg)
{
    const TMatrix4 von = Einheitsmatrix;
    const TMatrix4 nach = DrehmatrixZ(std::numbers::pi_v<Real> / 2);
    EXPECT_TRUE(GleicheDrehung(Zwischendrehung(von, nach, 0), von));
    EXPECT_TRUE(GleicheDrehung(Zwischendrehung(von, nach, 1), nach));
    const TMatrix4 halb = Zwischendrehung(von, nach, 0.5L);
    IstDrehung(halb);
    EXPECT_TRUE(GleicheDrehung(halb, DrehmatrixZ(std::numbers::pi_v<Real> / 4)));
    // From a view to any other: the steps cover the angle evenly.
    for (S ziel : {S::Draufsicht, S::Vorderansicht, S::Seitenansicht, S::Schraegbild}) {
        const TMatrix4 a = Startdrehung(), b = Standarddrehung(ziel);
        const Real ganz = Drehwinkel(a, b);
        EXPECT_LE(ganz, 180);
        const TMatrix4 mitte = Zwischendrehung(a, b, 0.25L);
        IstDrehung(mitte);
        EXPECT_NEAR(static_cast<double>(Drehwinkel(a, mitte)), static_cast<double>(ganz / 4), 1e-6);
    }
}

}  // namespace

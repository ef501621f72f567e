/*
 * Tests how curve points are dragged and snapped. VerschiebeKurve moves every point by the step of
 * the grabbed one, SetzePunkt places a single point, and RasteAllePunkte snaps the points the mode
 * uses, each with a snap mode from Rasten.h. StehtSchon reports whether an earlier point already
 * occupies a point's spot.
 */
#include "curves/Ziehen.h"

#include "curves/Rasten.h"

#include <gtest/gtest.h>

using namespace bogenzeit;

namespace {

Kurve Parabel()
{
    Kurve k;
    k.Modus = 2;
    // The points (0|0), (1|1) and (-1|1) give the parabola y = x².
    k.PunktX = {0, 1, -1};
    k.PunktY = {0, 1, 1};
    k.BerechneKoeff();
    return k;
}

}  // namespace

TEST(Ziehen, MovingTheWholeCurveWithIntegerSnapKeepsEveryPointOnIntegers)
{
    Kurve k = Parabel();
    // Grab (1, 1) and pull it to (1.6, 2.3): the step (0.6, 1.3) rounds per point.
    VerschiebeKurve(k, 1, 1.6, 2.3, EinrastenGanz);
    // Each point gets the step and is then rounded on its own: (0|0)→(0.6|1.3)→(1|1),
    // (1|1)→(1.6|2.3)→(2|2), (-1|1)→(-0.4|2.3)→(0|2).
    const double x[] = {1, 2, 0};
    const double y[] = {1, 2, 2};
    for (int i = 0; i <= 2; ++i) {
        EXPECT_EQ(k.PunktX[i], x[i]) << i;
        EXPECT_EQ(k.PunktY[i], y[i]) << i;
    }
}

TEST(Ziehen, MovingWithoutSnapShiftsTheCurveExactly)
{
    Kurve k = Parabel();
    // Pulling the vertex (0|0) to (0.25|-0.5) shifts y = x² exactly, so the value at 1.25 is 1 -
    // 0.5 = 0.5.
    VerschiebeKurve(k, 0, 0.25, -0.5, KeinEinrasten);
    ASSERT_EQ(k.BerechneKoeff(), Berechnung::Ok);
    EXPECT_NEAR(k.Wert(0.25), -0.5, 1e-12);
    EXPECT_NEAR(k.Wert(1.25), 0.5, 1e-12);
}

TEST(Ziehen, SettingAPointSnapsItsCoordinates)
{
    Kurve k = Parabel();
    // On the tenth grid 0.26 snaps to 0.3 and 1.04 snaps to 1.0.
    SetzePunkt(k, 2, 0.26, 1.04, EinrastenZehntel);
    EXPECT_NEAR(k.PunktX[2], 0.3, 1e-12);
    EXPECT_NEAR(k.PunktY[2], 1.0, 1e-12);
    EXPECT_EQ(k.PunktX[0], 0);  // the others stay
}

TEST(Ziehen, SnappingAllPointsTouchesOnlyTheUsedOnes)
{
    Kurve k;
    k.Modus = 1;
    // Mode 1 snaps only the first two points here, so the third keeps 2.7. A value of 2.5 ends at
    // 2, which shows that halves do not always round up.
    k.PunktX = {0.4, 1.6, 2.7, 0, 0, 0};
    k.PunktY = {-0.5, 2.5, 3.3, 0, 0, 0};
    RasteAllePunkte(k, EinrastenGanz);
    EXPECT_EQ(k.PunktX[0], 0);
    EXPECT_EQ(k.PunktY[0], -0.0);
    EXPECT_EQ(k.PunktX[1], 2);
    EXPECT_EQ(k.PunktY[1], 2);
    EXPECT_EQ(k.PunktX[2], 2.7);
}

TEST(Ziehen, StehtSchonLooksOnlyAtTheEarlierPoints)
{
    Kurve k;
    k.Modus = 3;
    // Point 2 shares its x with point 1 but has a different y, and point 3 repeats point 0.
    k.PunktX = {0, 1, 1, 0};
    k.PunktY = {0, 1, 2, 0};
    EXPECT_FALSE(StehtSchon(k, 0));
    EXPECT_FALSE(StehtSchon(k, 1));
    EXPECT_FALSE(StehtSchon(k, 2));  // the same x alone is no point already set
    EXPECT_TRUE(StehtSchon(k, 3));
}

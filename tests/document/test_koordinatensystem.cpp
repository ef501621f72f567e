/*
 * Checks the coordinate-system helpers by feeding them fixed settings and comparing every
 * resulting field. CorrectAxisRange runs through a table of axis ends. Darstellungsbereichanpassen
 * derives the half-width R, the cube corners and the plane spans from the three axes.
 * NeuesDokumentKoordinatensystem builds settings from TEinstellungen, and AchsenSkalieren zooms
 * after Darstellungsbereichanpassen has set R. Each test builds its own CoordinateSystemSettings,
 * so no state passes between tests.
 */
#include "document/Koordinatensystem.h"

#include <gtest/gtest.h>
#include <limits>

TEST(CorrectAxisRange, WendetDieRegelnDerReiheNachAn)
{
    const Real nan = std::numeric_limits<Real>::quiet_NaN();
    const Real inf = std::numeric_limits<Real>::infinity();
    struct Fall {
        Real a, b;
        Real erwartetA, erwartetB;
        bool korrigiert;
    };
    // Each row gives the ends before the call, the ends expected after it and whether the call
    // reports a correction. Ends are clamped to ±256, so {-2, 300} keeps -2 and becomes -2..256.
    // The cases {0, 2}, {5, 2}, {-1, 1} and {nan, nan} are reset to -1..3, while {-3, 0.5} only
    // has its upper end raised to 1.
    const Fall faelle[] = {
        {-2.2L, 11, -2.2L, 11, false},
        {-1, 3, -1, 3, false},
        {-256, 256, -256, 256, false},
        {0, 2, -1, 3, true},
        {-3, 0.5L, -3, 1, true},
        {5, 2, -1, 3, true},
        {-1, 1, -1, 3, true},
        {-0.5L, 0.5L, -1, 3, true},
        {-2, 300, -2, 256, true},
        {-300, 2, -256, 2, true},
        {-300, 300, -256, 256, true},
        {-256, -100, -256, 1, true},
        {254, 300, -1, 256, true},
        {nan, nan, -1, 3, true},
        {-inf, inf, -256, 256, true},
    };
    for (const Fall& f : faelle) {
        // The call takes the ends by reference, so copies are corrected and compared and the table
        // stays constant.
        Real a = f.a, b = f.b;
        EXPECT_EQ(CorrectAxisRange(a, b), f.korrigiert) << double(f.a) << ".." << double(f.b);
        EXPECT_EQ(a, f.erwartetA) << double(f.a) << ".." << double(f.b);
        EXPECT_EQ(b, f.erwartetB) << double(f.a) << ".." << double(f.b);
    }
}

TEST(Darstellungsbereichanpassen, HalbeWeiteIstDasGroessteAchsenende)
{
    CoordinateSystemSettings ks;
    ks.Achse[AchseX] = {-3, 5, true};
    ks.Achse[AchseY] = {-1, 2, true};
    ks.Achse[AchseZ] = {-9, 4, false};   // hidden axes count as well
    Darstellungsbereichanpassen(ks);
    // R is the largest absolute end over all three axes: 9 from the hidden z axis beats 5 from x,
    // so R = 9 and the corners are (-9, -9, -9) and (9, 9, 9).
    EXPECT_EQ(ks.R, 9);
    EXPECT_EQ(ks.UntereEcke, (TKoord3D{-9, -9, -9}));
    EXPECT_EQ(ks.ObereEcke, (TKoord3D{9, 9, 9}));

    struct Spanne {
        TKoordEbenenIndex ebene;
        Real eu, eo, zu, zo;
    };
    // Each plane takes its first span from one axis and its second from the next in x, y, z order:
    // xy from x and y, yz from y and z, zx from z and x.
    const Spanne erwartet[] = {
        {EbeneXY, -3, 5, -1, 2},
        {EbeneYZ, -1, 2, -9, 4},
        {EbeneZX, -9, 4, -3, 5},
    };
    for (const Spanne& s : erwartet) {
        const TKoordEbene& e = ks.Ebene[s.ebene];
        EXPECT_EQ(e.ErsteUnten, s.eu) << s.ebene;
        EXPECT_EQ(e.ErsteOben, s.eo) << s.ebene;
        EXPECT_EQ(e.ZweiteUnten, s.zu) << s.ebene;
        EXPECT_EQ(e.ZweiteOben, s.zo) << s.ebene;
    }
}

TEST(NeuesDokumentKoordinatensystem, UebernimmtDieEinstellungen)
{
    const CoordinateSystemSettings ks = NeuesDokumentKoordinatensystem(TEinstellungen{});
    for (const TAchse& achse : ks.Achse) {
        // Default settings give each axis the lower end -0.2 times its upper end 11, that is -2.2,
        // and R equals the upper end.
        EXPECT_EQ(achse.Unten, -0.2L * 11);
        EXPECT_EQ(achse.Oben, 11);
        EXPECT_TRUE(achse.Zeichnen);
    }
    EXPECT_EQ(ks.R, 11);
    EXPECT_EQ(ks.ObereEcke, (TKoord3D{11, 11, 11}));
    for (const TKoordEbene& e : ks.Ebene) {
        EXPECT_EQ(e.ErsteUnten, -0.2L * 11);
        EXPECT_EQ(e.ZweiteOben, 11);
        EXPECT_EQ(e.Transparenz, 1);
    }
    EXPECT_EQ(ks.AchsenFarbe, FarbeAusRGB(255, 100, 100));
    EXPECT_EQ(ks.Skalierung, 4);
    EXPECT_TRUE(ks.Achsenbeschriftung);
    EXPECT_TRUE(ks.GleicheGrenzen);
    EXPECT_EQ(ks.Ebene[EbeneXY].Farbe, FarbeAusRGB(255, 224, 224));
    EXPECT_EQ(ks.Ebene[EbeneYZ].Farbe, FarbeAusRGB(224, 255, 224));
    EXPECT_EQ(ks.Ebene[EbeneZX].Farbe, FarbeAusRGB(224, 224, 255));
    EXPECT_TRUE(ks.Ebene[EbeneXY].Zeichnen);
    EXPECT_FALSE(ks.Ebene[EbeneYZ].Zeichnen);
    EXPECT_FALSE(ks.Ebene[EbeneZX].Zeichnen);

    TEinstellungen e;
    e.AchsenLaenge = 20;
    e.Skalierung = 0;
    e.KoordEbenenTransparenz = 3;
    e.ZeichneXYEbene = false;
    e.ZeichneYZEbene = true;
    e.ZeichneZXEbene = true;
    const CoordinateSystemSettings eigen = NeuesDokumentKoordinatensystem(e);
    // An axis length of 20 gives the lower end -0.2 · 20 = -4; scaling 0 and transparency 3 are
    // passed through unchanged.
    EXPECT_EQ(eigen.Achse[AchseZ].Unten, -4);
    EXPECT_EQ(eigen.R, 20);
    EXPECT_EQ(eigen.Skalierung, 0);
    EXPECT_FALSE(eigen.Ebene[EbeneXY].Zeichnen);
    EXPECT_TRUE(eigen.Ebene[EbeneYZ].Zeichnen);
    EXPECT_TRUE(eigen.Ebene[EbeneZX].Zeichnen);
    EXPECT_EQ(eigen.Ebene[EbeneZX].Transparenz, 3);
}

TEST(AchsenSkalieren, ZoomenHaeltBeiDenGrenzenDesHalbbereichs)
{
    struct Fall { Real oben; Real faktor; bool geaendert; Real neuesR; };
    // A factor above 1 enlarges the range and is refused once the upper end exceeds 256. A factor
    // below 1 shrinks it and is refused once the upper end is under 5. A refused call returns
    // false and leaves R at the old upper end.
    const Fall faelle[] = {
        {11, 1.189L, true, 11 * 1.189L},
        {256, 1.189L, true, 256 * 1.189L},   // at 256 one more step is allowed
        {257, 1.189L, false, 257},
        {257, 0.84L, true, 257 * 0.84L},
        {5, 0.84L, true, 5 * 0.84L},
        {4.9L, 0.84L, false, 4.9L},
        {4.9L, 1.189L, true, 4.9L * 1.189L},
    };
    for (const Fall& f : faelle) {
        CoordinateSystemSettings ks;
        for (TAchse& a : ks.Achse) {
            // Lower ends at -oben/5 keep R equal to oben after Darstellungsbereichanpassen, so the
            // zoom limits are tested against known values.
            a.Unten = -f.oben / 5;
            a.Oben = f.oben;
        }
        Darstellungsbereichanpassen(ks);
        EXPECT_EQ(AchsenSkalieren(ks, f.faktor), f.geaendert) << static_cast<double>(f.oben);
        EXPECT_NEAR(static_cast<double>(ks.R), static_cast<double>(f.neuesR), 1e-12);
        // The lower ends scale by the same factor, so they stay at -R/5, and the upper corner
        // follows R.
        EXPECT_NEAR(static_cast<double>(ks.Achse[1].Unten), static_cast<double>(-f.neuesR / 5), 1e-12);
        EXPECT_EQ(ks.ObereEcke.z, ks.R);
    }
}

/*
 * Tests the view state kept in TAnsichtslage. Zooming changes the axis ranges and the scale R
 * without an undo step or a change mark. The ranges from before the first zoom are kept as
 * Dokumentbereich, so resetting restores them exactly. Setting a coordinate system drops that kept
 * range. Also tested are zooming around a fixed point, clamping the shift, building a rotation
 * from nine numbers, and recognising the start state.
 */
#include "document/Ansichtslage.h"
#include "document/Dokument.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

std::array<std::array<Real, 2>, 3> Achsen(const TDokument& d)
{
    std::array<std::array<Real, 2>, 3> a;
    // Each axis is reduced to its lower and upper end, so ranges can be compared as plain arrays.
    for (int i = 0; i < 3; ++i) a[i] = {d.Koordinatensystem().Achse[i].Unten, d.Koordinatensystem().Achse[i].Oben};
    return a;
}

TEST(Ansichtslage, ZoomIstKeinSchrittUndStrgNullFuehrtGenauZurueck)
{
    TDokument dok;
    const auto vorher = Achsen(dok);
    // Before any zoom there is nothing to reset, so the reset reports false.
    EXPECT_FALSE(dok.DarstellungsbereichZuruecksetzen());
    ASSERT_TRUE(dok.BereichVergroessern());
    ASSERT_TRUE(dok.BereichVerkleinern());
    ASSERT_TRUE(dok.BereichVerkleinern());
    // 1.189 * 0.84 is no 1: only the kept ends bring the range back exactly.
    EXPECT_NE(Achsen(dok), vorher);
    // The kept range is the one from before the first zoom, not the product of the factors.
    EXPECT_EQ(dok.Ansichtslage().Dokumentbereich, vorher);
    EXPECT_FALSE(dok.Geaendert());
    EXPECT_FALSE(dok.RueckgaengigMoeglich());

    QSignalSpy ansicht(&dok, &TDokument::AnsichtGeaendert);
    EXPECT_TRUE(dok.DarstellungsbereichZuruecksetzen());
    // A reset emits AnsichtGeaendert exactly once.
    EXPECT_EQ(ansicht.count(), 1);
    EXPECT_EQ(Achsen(dok), vorher);
    // The reset also sets the scale R back to its start value of 11.
    EXPECT_EQ(dok.Koordinatensystem().R, 11);
    EXPECT_TRUE(IstStartlage(dok.Ansichtslage()));
    EXPECT_FALSE(dok.Geaendert());
    EXPECT_FALSE(dok.DarstellungsbereichZuruecksetzen());
}

TEST(Ansichtslage, EinNeuesKoordinatensystemIstDerNeueBereich)
{
    TDokument dok;
    dok.BereichVergroessern();
    CoordinateSystemSettings ks = dok.Koordinatensystem();
    ks.Achse[0].Oben = 20;
    dok.KoordinatensystemSetzen(ks);
    // Setting the coordinate system clears the kept range, so the new axes become the baseline for
    // later resets.
    EXPECT_FALSE(dok.Ansichtslage().Dokumentbereich);
    const auto gesetzt = Achsen(dok);
    dok.BereichVerkleinern();
    dok.DarstellungsbereichZuruecksetzen();
    EXPECT_EQ(Achsen(dok), gesetzt);
    // Undo of the dialog's step brings its range back as the document's own.
    dok.BereichVerkleinern();
    dok.Rueckgaengig();
    EXPECT_FALSE(dok.Ansichtslage().Dokumentbereich);
}

TEST(Ansichtslage, ZoomUmEinenPunktLaesstIhnAmOrt)
{
    TDokument dok;
    const Real R = dok.Koordinatensystem().R;
    // The window's centre is the shift times R; a point's place in the
    // window is its distance from the centre in units of R.
    const auto ort = [&](const TKoord2D& p) {
        const TAnsichtslage& l = dok.Ansichtslage();
        const Real r = dok.Koordinatensystem().R;
        // The result is the offset from the window centre in units of R.
        return TKoord2D{(p.x - l.VerschiebungX * r) / r, (p.y - l.VerschiebungY * r) / r};
    };
    const TKoord2D fest{3, -2};
    const TKoord2D vorher = ort(fest);
    ASSERT_TRUE(dok.ZoomenUm(TDokument::Verkleinerung, fest));
    // Zooming out multiplies R by 0.84.
    EXPECT_NEAR(static_cast<double>(dok.Koordinatensystem().R), static_cast<double>(R * 0.84L), 1e-12);
    const TKoord2D nachher = ort(fest);
    EXPECT_NEAR(static_cast<double>(nachher.x), static_cast<double>(vorher.x), 1e-12);
    EXPECT_NEAR(static_cast<double>(nachher.y), static_cast<double>(vorher.y), 1e-12);
    // The menu's zoom keeps the window's centre where it is.
    const TKoord2D mitte{dok.Ansichtslage().VerschiebungX * dok.Koordinatensystem().R,
                         dok.Ansichtslage().VerschiebungY * dok.Koordinatensystem().R};
    dok.BereichVergroessern();
    // The menu zoom keeps the old centre at window position (0|0).
    EXPECT_NEAR(static_cast<double>(ort(mitte).x), 0, 1e-12);
    EXPECT_NEAR(static_cast<double>(ort(mitte).y), 0, 1e-12);
    // Strg+0 centres again.
    dok.DarstellungsbereichZuruecksetzen();
    EXPECT_EQ(dok.Ansichtslage().VerschiebungX, 0);
    EXPECT_EQ(dok.Ansichtslage().VerschiebungY, 0);
}

TEST(Ansichtslage, VerschiebungBleibtBeschraenkt)
{
    // Inputs that would push the shift far out are clamped to ±MaxVerschiebung in each coordinate
    // separately.
    const TKoord2D q = VerschiebungNachZoom(10, 0, 0, 0.01L, {1e6, -1e6});
    EXPECT_EQ(q.x, MaxVerschiebung);
    EXPECT_EQ(q.y, -MaxVerschiebung);
}

TEST(Ansichtslage, DrehungAusZahlen)
{
    const Real nan = std::numeric_limits<Real>::quiet_NaN();
    const Real c = std::cos(0.3L), s = std::sin(0.3L);
    const struct {
        const char* name;
        Real z[9];
        bool gilt;
    } faelle[] = {
        {"Drehung", {c, -s, 0, s, c, 0, 0, 0, 1}, true},
        {"gerundet", {0.9553, -0.2955, 0, 0.2955, 0.9553, 0, 0, 0, 1.0000001L}, true},
        {"Spiegelung", {1, 0, 0, 0, 1, 0, 0, 0, -1}, false},
        {"Nullzeile", {1, 0, 0, 0, 0, 0, 0, 0, 1}, false},
        {"zwei gleiche Zeilen", {1, 0, 0, 1, 0, 0, 0, 0, 1}, false},
        {"viel zu lang", {10, 0, 0, 0, 1, 0, 0, 0, 1}, false},
        {"keine Zahl", {nan, 0, 0, 0, 1, 0, 0, 0, 1}, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // m starts as the identity and is read only when the call succeeds.
        TMatrix4 m = Einheitsmatrix;
        ASSERT_EQ(DrehungAusZahlen(f.z, m), f.gilt);
        if (!f.gilt) continue;
        // Orthonormal rows.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                const Real p = m.m[i][0] * m.m[j][0] + m.m[i][1] * m.m[j][1] + m.m[i][2] * m.m[j][2];
                EXPECT_NEAR(static_cast<double>(p), i == j ? 1.0 : 0.0, 1e-15);
            }
        // The repaired matrix stays within 1e-4 of the input, so accepting rounded values changes
        // them only slightly.
        for (int i = 0; i < 9; ++i) EXPECT_NEAR(static_cast<double>(m.m[i / 3][i % 3]), static_cast<double>(f.z[i]), 1e-4);
    }
}

TEST(Ansichtslage, StartlageUndIhreAbweichungen)
{
    TAnsichtslage lage;
    EXPECT_TRUE(IstStartlage(lage));
    lage.VerschiebungY = 0.5;
    EXPECT_FALSE(IstStartlage(lage));
    lage = {};
    lage.Drehung = Einheitsmatrix;
    // Any rotation that is set, even the identity, ends the start state, and so does an all-zero
    // kept range.
    EXPECT_FALSE(IstStartlage(lage));
    lage = {};
    lage.Dokumentbereich = std::array<std::array<Real, 2>, 3>{};
    EXPECT_FALSE(IstStartlage(lage));
}

}  // namespace

// A typed equation on the interaction model: the curve type by degree, the
// defining points at whole or half units inside the picture, one undo step,
// and a curve that drags like any other.
#include "curves/Gleichungsleser.h"
#include "curves/Kurvenmodell.h"

#include <QSignalSpy>
#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>

using namespace bogenzeit;

namespace {

// Parses the text and returns its coefficients even when parsing failed. The failure is only
// recorded, with the text attached, so a bad equation appears as a failed expectation instead of
// stopping the test.
std::array<double, 5> Koeff(const char* text)
{
    const Gleichungslesung l = LiesGleichung(QString::fromUtf8(text));
    EXPECT_EQ(l.Fehler, Lesefehler::Keiner) << text;
    return l.Koeff;
}

struct Fall {
    const char* name;
    const char* gleichung;
    int dx;  // the picture moved by this many pixels first
    // The scale handed to MassstabSetzen, applied before the shift. At 50 the 800-pixel-wide
    // picture spans 16 units, the −8 to 8 of the cases below.
    int massstab;
    // The mode the typed equation must produce. It is also the index of the last defining point,
    // so the loops run up to and including it.
    int modus;
    std::vector<double> x;  // the expected x-values; empty: only the rules checked
};

class GleichungImModell : public testing::TestWithParam<Fall> {
protected:
    TKurvenmodell m;
    // Every case starts from an 800 × 600 picture. The expected x-values and the WeltX(0) and
    // WeltX(800) bounds assume this width.
    void SetUp() override { m.BildgroesseSetzen(800, 600); }
};

TEST_P(GleichungImModell, PlacesThePointsInsideThePicture)
{
    const Fall& f = GetParam();
    m.MassstabSetzen(f.massstab);
    m.BildVerschieben(f.dx, 0);
    const std::array<double, 5> koeff = Koeff(f.gleichung);
    // Asserted, because the checks below read the points of the curve the equation was meant to
    // set.
    ASSERT_TRUE(m.GleichungSetzen(koeff));

    const Kurve& k = m.AktuelleKurve();
    EXPECT_EQ(k.Modus, f.modus);
    EXPECT_EQ(m.Knopf(), Kurvenart(f.modus));
    EXPECT_TRUE(m.KurveDa());
    // Setting an equation leaves no round of point-setting open.
    EXPECT_FALSE(m.PunkteSetzen());
    const Abbildung& a = m.Bildabbildung();
    for (int i = 0; i <= k.Modus; ++i) {
        const double x = k.PunktX[i];
        // Multiplying x by twice the value of Gitterteilung turns a point on a whole or half grid
        // step into an integer. The check then compares that product with its own rounding.
        const double halbschritte = x * 2 * Gitterteilung(800, a);
        EXPECT_EQ(halbschritte, std::round(halbschritte)) << "point " << i << " not on a whole or half grid step";
        // The points lie strictly inside the world range between the left and right picture edges.
        EXPECT_GT(x, a.WeltX(0));
        EXPECT_LT(x, a.WeltX(800));
        if (i > 0) {
            // The x-values rise strictly, so no two points share an x.
            EXPECT_GT(x, k.PunktX[i - 1]);
        }
        if (!f.x.empty()) {
            EXPECT_DOUBLE_EQ(x, f.x[i]) << "point " << i;
        }
    }
    // The curve through the points is the typed polynomial.
    for (int p = 0; p <= 4; ++p)
        EXPECT_NEAR(p <= k.Modus ? k.Koeff[p] : 0.0, koeff[p], 1e-9) << "x^" << p;
}

// The default picture shows x from −8 to 8 and y from −6 to 6.
INSTANTIATE_TEST_SUITE_P(
    Faelle, GleichungImModell,
    testing::Values(
        Fall{"cubic_close_in", "x^3 - 3x", 0, 50, 3, {-1.5, -0.5, 0.5, 1.5}},
        Fall{"parabola_spread", "x^2", 0, 50, 2, {-2, 0, 2}},
        Fall{"line_as_three_points", "2x + 1", 0, 50, 2, {-1.5, 0, 1.5}},
        Fall{"constant", "3", 0, 50, 2, {-6, 0, 6}},
        Fall{"quartic", "x^4 - 2x^2", 0, 50, 4, {-1, -0.5, 0, 0.5, 1}},
        Fall{"moved_picture", "(x-10)^2", -500, 50, 2, {}},
        Fall{"zoomed_in", "1/3x^3 - x", 0, 400, 3, {}},
        Fall{"zoomed_out", "-0,5x² + 2x + 1", 0, 10, 2, {}}),
    [](const testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

class GleichungSchritt : public testing::Test {
protected:
    TKurvenmodell m;
    void SetUp() override { m.BildgroesseSetzen(800, 600); }
};

TEST_F(GleichungSchritt, IsOneStepToUndo)
{
    m.Normalparabel();
    const Kurve vorher = m.AktuelleKurve();
    ASSERT_TRUE(m.GleichungSetzen(Koeff("x^3 - 3x")));
    const Kurve getippt = m.AktuelleKurve();
    // The typed curve counts as an unsaved change.
    EXPECT_TRUE(m.Geaendert());
    m.Rueckgaengig();
    // One undo restores both the curve from before and the normal-parabola button.
    EXPECT_EQ(m.AktuelleKurve(), vorher);
    EXPECT_EQ(m.Knopf(), Kurvenart::Normalparabel);
    m.Wiederholen();
    EXPECT_EQ(m.AktuelleKurve(), getippt);
}

TEST_F(GleichungSchritt, TheCurveDragsAfterwards)
{
    ASSERT_TRUE(m.GleichungSetzen(Koeff("x^2")));
    const Kurve getippt = m.AktuelleKurve();
    // The typed x² has its third point at (2, 4), as parabola_spread shows. Hovering there before
    // pressing grabs it, and the drag to (2, 2) reshapes the curve.
    m.Bewegen(2, 4, false);
    m.Druecken(2, 4);
    m.Bewegen(2, 2, true);
    m.BeendeZiehen();
    EXPECT_DOUBLE_EQ(m.AktuelleKurve().PunktY[2], 2);
    EXPECT_NE(m.AktuelleKurve().Koeff, getippt.Koeff);
    m.Rueckgaengig();
    // One undo takes back the whole drag and leaves the typed curve.
    EXPECT_EQ(m.AktuelleKurve(), getippt);
}

TEST_F(GleichungSchritt, EndsARoundOfSettingPoints)
{
    m.NeueKurvenart(3);
    // A round for mode 3 is open, with one point set, when the equation arrives.
    m.Druecken(1, 1);
    ASSERT_TRUE(m.GleichungSetzen(Koeff("x^4")));
    // The typed quartic ends the round, with the arrow pointer and mode 4.
    EXPECT_FALSE(m.PunkteSetzen());
    EXPECT_EQ(m.Zeigerform(), Zeiger::Pfeil);
    EXPECT_EQ(m.AktuelleKurve().Modus, 4);
    m.Rueckgaengig();
    // Undo reopens the round with its single point.
    EXPECT_TRUE(m.PunkteSetzen());
    EXPECT_EQ(m.GesetztePunkte(), 1);
}

TEST_F(GleichungSchritt, IsToldOnce)
{
    QSignalSpy bild(&m, &TKurvenmodell::BildGeaendert);
    QSignalSpy zustand(&m, &TKurvenmodell::ZustandGeaendert);
    ASSERT_TRUE(m.GleichungSetzen(Koeff("x^2 - 1")));
    // Although several parts of the state change, each signal fires once.
    EXPECT_EQ(bild.count(), 1);
    EXPECT_EQ(zustand.count(), 1);
}

TEST_F(GleichungSchritt, RefusesCoefficientsThatOverflowAndChangesNothing)
{
    m.Normalparabel();
    const Kurve vorher = m.AktuelleKurve();
    const bool konnte = m.KannRueckgaengig();
    m.MassstabSetzen(1);  // x out to ±400: every y but f(0) overflows
    QSignalSpy meldungen(&m, &TKurvenmodell::Fehlermeldung);
    // DBL_MAX·x⁴ overflows at every x but 0 in this picture, so the equation is refused with one
    // message.
    EXPECT_FALSE(m.GleichungSetzen({0, 0, 0, 0, DBL_MAX}));
    EXPECT_EQ(meldungen.count(), 1);
    EXPECT_EQ(m.AktuelleKurve(), vorher);
    // Besides the curve, the undo availability is unchanged, so the refusal records no step.
    EXPECT_EQ(m.KannRueckgaengig(), konnte);
}

}  // namespace

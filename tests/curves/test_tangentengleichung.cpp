// The tangent's equation as the reading mode writes it beside the point.
#include "curves/Kurvenbild.h"
#include "curves/Lesetexte.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

using namespace bogenzeit;

namespace {

// y = a2·x² + a1·x + a0 through three points (mode 2).
Kurve Parabel(double a2, double a1, double a0)
{
    Kurve k;
    k.Modus = 2;
    for (int i = 0; i < 3; ++i) {
        const double x = i - 1.0;
        k.PunktX[i] = x;
        k.PunktY[i] = a2 * x * x + a1 * x + a0;
    }
    k.BerechneKoeff();
    return k;
}

struct Fall {
    const char* name;
    double a2, a1, a0;
    double x;
    const char* text;
};

class TangentengleichungTest : public testing::TestWithParam<Fall> {};

TEST_P(TangentengleichungTest, WritesSlopeAndIntercept)
{
    const Fall& f = GetParam();
    EXPECT_EQ(Tangentengleichung(Parabel(f.a2, f.a1, f.a0), f.x, QLatin1Char(',')), QString::fromUtf8(f.text));
}

// f(x) = x²: at x0 the tangent is 2·x0·x − x0².
INSTANTIATE_TEST_SUITE_P(
    Faelle, TangentengleichungTest,
    testing::Values(
        Fall{"rising_with_negative_intercept", 1, 0, 0, 0.98, "t(x) = 1,96x − 0,96"},
        Fall{"rising_with_positive_intercept", 0, 1.96, 1.04, 3, "t(x) = 1,96x + 1,04"},
        Fall{"falling", 1, 0, 0, -2, "t(x) = −4,00x − 4,00"},
        Fall{"horizontal", 1, 0, 3, 0, "t(x) = 3,00"},
        Fall{"horizontal_negative", -1, 0, -2, 0, "t(x) = −2,00"},
        Fall{"through_the_origin", 0, -0.5, 0, 1, "t(x) = −0,50x"},
        Fall{"zero", 1, 0, 0, 0, "t(x) = 0,00"},
        Fall{"rounding_to_zero_is_left_out", 0, 2, 0.001, 1, "t(x) = 2,00x"}),
    [](const testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

// The text stands across the tangent from the curve and beside the line,
// so neither runs through it: for y = x² (bending upwards) below the
// tangent, right of the point where it rises and left where it falls; for
// y = −x² above it, the other way round.
struct Lage {
    const char* name;
    double a2;
    double x;
    bool rechts;
    bool unten;
};

class TangentenfigurTest : public testing::TestWithParam<Lage> {};

TEST_P(TangentenfigurTest, PutsTheEquationWhereNothingElseIs)
{
    const Lage& f = GetParam();
    Abbildung abb;
    abb.Zentriere(400, 400);
    const QFont schrift;
    const Kurve k = Parabel(f.a2, 0, 0);
    const Figur figur = Tangentenfigur(k, abb, f.x, Darstellung(), QLatin1Char('.'), schrift);
    const Figurteil* text = nullptr;
    for (const Figurteil& t : figur.Teile)
        if (t.art == Figurteil::Text)
            text = &t;
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Inhalt, Tangentengleichung(k, f.x, QLatin1Char('.')));
    const QPoint punkt(abb.BildX(f.x), abb.BildY(k.Wert(f.x)));
    const QFontMetrics masse(schrift);
    const QRect flaeche(text->Mitte.x(), text->Mitte.y() - masse.ascent(), text->Textgroesse.width(), masse.height());
    EXPECT_EQ(flaeche.left() > punkt.x(), f.rechts);
    EXPECT_EQ(flaeche.right() < punkt.x(), !f.rechts);
    EXPECT_EQ(flaeche.top() > punkt.y(), f.unten);
    EXPECT_EQ(flaeche.bottom() < punkt.y(), !f.unten);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, TangentenfigurTest,
    testing::Values(Lage{"up_rising", 1, 1, true, true}, Lage{"up_falling", 1, -1, false, true},
                    Lage{"down_rising", -1, -1, false, false}, Lage{"down_falling", -1, 1, true, false}),
    [](const testing::TestParamInfo<Lage>& info) { return std::string(info.param.name); });

}  // namespace

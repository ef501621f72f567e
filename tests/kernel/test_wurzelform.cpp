#include "kernel/Wurzelform.h"

#include "kernel/Messung.h"
#include "kernel/Vektor.h"
#include "kernel/Zahlen.h"
#include "kernel/Zahlhilfen.h"

#include "ZahlenausgabeWahl.h"

#include <cmath>
#include <limits>

namespace {

Real W(Real n) { return std::sqrt(n); }

// Values → the exact form, or "" for a refusal.
TEST(Wurzelform, WerteUndIhreTexte)
{
    const struct {
        Real x;
        int maxNenner;
        const char* text;
    } faelle[] = {
        {8 / W(3), 100, "8/3·√3"},
        {8 * W(3), 100, "8·√3"},
        {Real(64) / 3, 100, "64/3"},
        {-W(2), 100, "-√2"},
        {W(2), 100, "√2"},
        {4, 100, "4"},
        {-4, 100, "-4"},
        {0, 100, "0"},
        {2.5L, 100, "5/2"},
        {W(2) / 2, 100, "1/2·√2"},
        {-W(6) / 3, 100, "-1/3·√6"},
        // Square factors leave the root: √8 = 2·√2, √12/5 = 2/5·√3, √1000 = 10·√10.
        {W(8), 100, "2·√2"},
        {W(12) / 5, 100, "2/5·√3"},
        {W(1000), 100, "10·√10"},
        {W(997), 100, "√997"},
        // Radicands beyond 1000 are refused, also with a square factor.
        {W(1001), 100, ""},
        {2 * W(1001), 100, ""},
        {W(1002), 100, ""},
        // Denominators within "Maximaler Nenner" only.
        {Real(1) / 101, 100, ""},
        {Real(1) / 101, 101, "1/101"},
        {W(5) / 7, 7, "1/7·√5"},
        {W(5) / 7, 6, ""},
        {Real(64) / 3, 2, ""},
        // Irrational values that are no such roots.
        {Pi, 100, ""},
        {2 * Pi, 100, ""},
        {std::exp(Real(1)), 100, ""},
        {std::cbrt(Real(2)), 100, ""},
        {W(2) + W(3), 100, ""},
        // A decimal with seven digits is no fraction with a small denominator.
        {0.1234567L, 100, ""},
        {std::numeric_limits<Real>::quiet_NaN(), 100, ""},
        {std::numeric_limits<Real>::infinity(), 100, ""},
        {2e9L, 100, ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        SCOPED_TRACE(static_cast<double>(f.x));
        const TWurzelform w = Wurzelform(f.x, f.maxNenner);
        if (!*f.text) {
            EXPECT_FALSE(w.gefunden) << WurzelformText(w).toStdString();
            continue;
        }
        ASSERT_TRUE(w.gefunden);
        EXPECT_EQ(WurzelformText(w), QString::fromUtf8(f.text));
        EXPECT_LE(w.Nenner, f.maxNenner);
        EXPECT_LE(w.Radikand, GroessterRadikand);
    }
}

// A value read back from a file with 15 significant digits keeps its form.
TEST(Wurzelform, NachDerDateiMitFuenfzehnStellen)
{
    const Real x = std::stold(FormatG(15, 8 / W(3)).replace(QLatin1Char(','), QLatin1Char('.')).toStdString());
    ASSERT_NE(x, 8 / W(3));
    EXPECT_EQ(WurzelformText(Wurzelform(x, 100)), QString::fromUtf8("8/3·√3"));
}

class ExakteForm : public MitTrenner {};
MIT_BEIDEN_TRENNERN(ExakteForm);

TEST_P(ExakteForm, VorDemGerundetenWert)
{
    Zahlenausgabe().MaxNenner = 100;
    const struct {
        Real x;
        const char* aus;   // setting off: the text as today
        const char* an;
    } faelle[] = {
        {8 / W(3), "4.62", "8/3·√3 ≈ 4.62"},
        {-8 / W(3), "-4.62", "-8/3·√3 ≈ -4.62"},
        {8 * W(3), "13.86", "8·√3 ≈ 13.86"},
        {Real(64) / 3, "21.33", "64/3 ≈ 21.33"},
        // Texts that already say the value exactly stay.
        {4, "4", "4"},
        {0.5L, "0.5", "0.5"},
        {2.25L, "2.25", "2.25"},
        {0, "0", "0"},
        // Refused values keep the decimal alone.
        {Pi, "3.14", "3.14"},
        {W(1001), "31.64", "31.64"},
        {Real(1) / 101, "0.01", "0.01"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.aus);
        const QString gerundet = ZahlGerundet(2, f.x);
        ASSERT_EQ(gerundet, Mit(f.aus));
        Zahlenausgabe().WurzelnExakt = false;
        EXPECT_EQ(MitExakterForm(f.x, gerundet), Mit(f.aus));
        Zahlenausgabe().WurzelnExakt = true;
        EXPECT_EQ(MitExakterForm(f.x, gerundet), Mit(f.an));
    }
    // A fraction the display already shows is exact.
    Zahlenausgabe().AlsBrueche = true;
    EXPECT_EQ(MitExakterForm(Real(1) / 3, ZahlText(Real(1) / 3)), QStringLiteral("1/3"));
    // The maximal denominator is the one of the settings.
    Zahlenausgabe().MaxNenner = 2;
    EXPECT_EQ(MitExakterForm(Real(64) / 3, ZahlGerundet(2, Real(64) / 3)), Mit("21.33"));
}

// The measurement messages of the worksheet's tetrahedron A(4|0|0), B(0|4|0),
// C(0|0|4), apex S(4|4|4), plane E: x + y + z = 4.
TEST_P(ExakteForm, InDenMessmeldungen)
{
    Zahlenausgabe().MaxNenner = 100;
    const TKoord3D A{4, 0, 0}, B{0, 4, 0}, C{0, 0, 4}, S{4, 4, 4};
    const auto texte = [&]() -> std::vector<QString> {
        return {
            AbstandPunktEbene("S", S, "E", A, B - A, C - A).Text,
            FlaecheDreieck("D1", A, B, C).Text,
            VolumenPyramide("DP1", S, A, B, C).Text,
            LaengeStrecke("S1", A, B).Text,
            AbstandPunkte("A", A, "S", S).Text,
        };
    };
    Zahlenausgabe().WurzelnExakt = false;
    EXPECT_EQ(texte(), (std::vector<QString>{
                           Mit("\r\nAbstand (S , E) = 4.62 LE\r\n\r\n"),
                           Mit("\r\nFläche (D1) = 13.86 FE\r\n\r\n"),
                           Mit("\r\nVolumen (DP1) = 21.33 VE\r\n\r\n"),
                           Mit("\r\nLänge (S1) = 5.66 LE\r\n\r\n"),
                           Mit("\r\nAbstand (A , S) = 5.66 LE\r\n\r\n"),
                       }));
    Zahlenausgabe().WurzelnExakt = true;
    EXPECT_EQ(texte(), (std::vector<QString>{
                           Mit("\r\nAbstand (S , E) = 8/3·√3 ≈ 4.62 LE\r\n\r\n"),
                           Mit("\r\nFläche (D1) = 8·√3 ≈ 13.86 FE\r\n\r\n"),
                           Mit("\r\nVolumen (DP1) = 64/3 ≈ 21.33 VE\r\n\r\n"),
                           Mit("\r\nLänge (S1) = 4·√2 ≈ 5.66 LE\r\n\r\n"),
                           Mit("\r\nAbstand (A , S) = 4·√2 ≈ 5.66 LE\r\n\r\n"),
                       }));
}

}  // namespace

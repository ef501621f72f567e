/*
 * Checks the measurement functions, which return a value and a text with CRLF line breaks and the
 * units LE, FE or VE. It also checks Messen, which chooses a measurement from the selected objects
 * and returns nothing when they do not fit. The fixture saves the global number settings, sets the
 * decimal separator under test and four digits, and restores everything in TearDown. T() rewrites
 * the expected texts for the current separator.
 */
#include "kernel/Messung.h"

#include "kernel/Zahlenausgabe.h"

#include <gtest/gtest.h>

namespace {

// Every test runs with both decimal separators; the state is restored after.
class Messung : public ::testing::TestWithParam<char> {
protected:
    void SetUp() override
    {
        // The settings are saved before they are changed; TearDown writes them back for the
        // following tests.
        gemerkt = Zahlenausgabe();
        Zahlenausgabe().Dezimaltrenner = QLatin1Char(GetParam());
        Zahlenausgabe().Stellen = 4;
    }
    void TearDown() override { Zahlenausgabe() = gemerkt; }

    // Writes the expected text with the separator under test in place of ','.
    static QString T(const char* text)
    {
        QString s = QString::fromUtf8(text);
        // Commas are replaced first and the name separator is put in afterwards, so "a|;|b"
        // becomes "a , b" with a comma under both separators.
        s.replace(QLatin1Char(','), QLatin1Char(GetParam()));
        s.replace(QStringLiteral("|;|"), QStringLiteral(" , "));  // keeps the name separator
        return s;
    }

    TZahlenausgabe gemerkt;
};

TMessobjekt Obj(const char* name, std::initializer_list<TKoord3D> werte)
{
    TMessobjekt o;
    o.Name = QString::fromUtf8(name);
    int i = 0;
    // The values go into W[0], W[1] and so on in the order given.
    for (const TKoord3D& w : werte) o.W[i++] = w;
    return o;
}

}  // namespace

// Runs every TEST_P twice, once with ',' and once with '.'.
INSTANTIATE_TEST_SUITE_P(Trenner, Messung, ::testing::Values(',', '.'));

TEST_P(Messung, Winkel)
{
    // The angle between (1,0,0) and (1,1,0) is 45 degrees, and the text also shows the dot product
    // 1.
    const TMessergebnis v = WinkelVektoren("a", {1, 0, 0}, "b", {1, 1, 0});
    EXPECT_NEAR(double(v.Wert), 45, 1e-12);
    EXPECT_EQ(v.Text, T("\r\nWinkel (a|;|b) = 45°\r\n\r\na ° b = 1"));
    // With Stellen = 4, the dot product 1.23456 is shown as 1,235.
    EXPECT_EQ(WinkelVektoren("u", {1, 0, 0}, "w", {1.23456L, 5, 0}).Text.section(QStringLiteral(" = "), -1),
              T("1,235"));

    struct Fall { TKoord3D u, d1, d2; const char* text; };
    // The line-plane angle is signed: swapping the span vectors turns the normal and gives -90.
    // For (1,0,2) the angle is atan(2), which is about 63.43 degrees.
    const Fall faelle[] = {
        {{1, 0, 0}, {1, 0, 0}, {0, 1, 0}, "\r\nWinkel (g|;|E) = 0°\r\n\r\n"},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, "\r\nWinkel (g|;|E) = 90°\r\n\r\n"},
        {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}, "\r\nWinkel (g|;|E) = -90°\r\n\r\n"},
        {{1, 0, 1}, {1, 0, 0}, {0, 1, 0}, "\r\nWinkel (g|;|E) = 45°\r\n\r\n"},
        {{1, 0, 2}, {1, 0, 0}, {0, 1, 0}, "\r\nWinkel (g|;|E) = 63,43°\r\n\r\n"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(WinkelGeradeEbene("g", f.u, "E", f.d1, f.d2).Text, T(f.text));

    // lines are not folded to 90 degrees at most
    EXPECT_EQ(WinkelGeraden("g", {1, 0, 0}, "h", {-1, 1, 0}).Text, T("\r\nWinkel (g|;|h) = 135°\r\n\r\n"));
    EXPECT_EQ(WinkelEbenen("E", {1, 0, 0}, {0, 1, 0}, "F", {0, 1, 0}, {0, 0, 1}).Text,
              T("\r\nWinkel (E|;|F) = 90°\r\n\r\n"));
}

TEST_P(Messung, Laengen)
{
    // A 3-4-5 triangle, so the distance is 5. (1,2,2) lies sqrt(2^2 + 2^2), about 2.83, from the
    // x-axis.
    EXPECT_EQ(AbstandPunkte("P", {0, 0, 0}, "Q", {3, 4, 0}).Text, T("\r\nAbstand (P|;|Q) = 5 LE\r\n\r\n"));
    EXPECT_EQ(AbstandPunktGerade("P", {1, 2, 2}, "g", {5, 0, 0}, {2, 0, 0}).Text,
              T("\r\nAbstand (P|;|g) = 2,83 LE\r\n\r\n"));

    struct EbenenFall { TKoord3D P, X, d1, d2; Real abstand; };
    // The distance is signed along the normal d1 x d2. Plane z = 1 with normal E3 gives 5 - 1 = 4
    // and -5 - 1 = -6. For the plane through the origin, E2 x E1 = -E3 gives -5.
    const EbenenFall ebenen[] = {
        {{0, 0, 5}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}, 4},
        {{0, 0, -5}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}, -6},
        {{0, 0, 5}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}, 4},  // normal turned away from the origin either way
        {{0, 0, 5}, {7, 7, 0}, {0, 1, 0}, {1, 0, 0}, -5},  // through the origin: the normal's sign decides
    };
    for (const EbenenFall& f : ebenen)
        EXPECT_NEAR(double(AbstandPunktEbene("P", f.P, "E", f.X, f.d1, f.d2).Wert), double(f.abstand), 1e-12);
    EXPECT_EQ(AbstandPunktEbene("P", {0, 0, -5}, "E", {0, 0, 1}, {1, 0, 0}, {0, 1, 0}).Text,
              T("\r\nAbstand (P|;|E) = -6 LE\r\n\r\n"));

    struct GeradenFall { TKoord3D X1, u1, X2, u2; Real abstand; };
    // Skew case: the common normal is along z, and the lines sit at z = 1 and z = -2, so the
    // distance is 3.
    const GeradenFall geraden[] = {
        {{0, 0, 0}, {1, 0, 0}, {5, 2, 0}, {-3, 0, 0}, 2},   // parallel
        {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, 0},    // intersecting
        {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}, 1},    // skew
        {{1, 1, 1}, {1, 1, 0}, {0, 0, -2}, {1, -1, 0}, 3},  // skew, not along the axes
    };
    for (const GeradenFall& f : geraden)
        EXPECT_NEAR(double(AbstandGeraden("g", f.X1, f.u1, "h", f.X2, f.u2).Wert), double(f.abstand), 1e-12);

    // |(1,2,2)| = 3, and the diagonal of the unit cube is sqrt(3), about 1.73.
    EXPECT_EQ(BetragVektor("V3", {1, 2, 2}).Text, T("\r\nBetrag (V3) = 3 LE\r\n\r\n"));
    EXPECT_EQ(LaengeStrecke("S1", {1, 1, 1}, {2, 2, 2}).Text, T("\r\nLänge (S1) = 1,73 LE\r\n\r\n"));
}

TEST_P(Messung, Flaechen)
{
    // Right triangles: legs 1 and 1 give 0.5, and legs 4 and 3 give 6. |(2,0,0) x (1,1.5,0)| = 3.
    EXPECT_EQ(FlaechePunkte("A", {0, 0, 0}, "B", {1, 0, 0}, "C", {0, 1, 0}).Text,
              T("\r\nFläche (A|;|B|;|C) = 0,5 FE\r\n\r\n"));
    EXPECT_EQ(FlaecheDreieck("D1", {0, 0, 0}, {4, 0, 0}, {0, 0, 3}).Text, T("\r\nFläche (D1) = 6 FE\r\n\r\n"));
    EXPECT_EQ(FlaecheVektoren("a", {2, 0, 0}, "b", {1, 1.5L, 0}).Text, T("\r\n| a x b | = 3"));
}

TEST_P(Messung, Volumen)
{
    // The unit tetrahedron has volume 1/6, shown as 0,17. The pyramids have base area 2 and height
    // 3, so 2 * 3 / 3 = 2.
    EXPECT_EQ(VolumenPunkte("A", {0, 0, 0}, "B", {1, 0, 0}, "C", {0, 1, 0}, "D", {0, 0, 1}).Text,
              T("\r\nVolumen (A|;|B|;|C|;|D) = 0,17 VE\r\n\r\n"));
    // apex below the base: the volume stays positive
    EXPECT_EQ(VolumenPunktDreieck("P", {0, 0, -3}, "D", {0, 0, 0}, {2, 0, 0}, {0, 2, 0}).Text,
              T("\r\nVolumen (P|;|D) = 2 VE\r\n\r\n"));
    EXPECT_EQ(VolumenPyramide("DP", {0, 0, 3}, {0, 0, 0}, {2, 0, 0}, {0, 2, 0}).Text,
              T("\r\nVolumen (DP) = 2 VE\r\n\r\n"));
    // The pyramid volume is |det| / 6 and the spat volume is |det|; the labels are padded so the
    // "=" signs line up.
    EXPECT_EQ(VolumenVektoren("a", {1, 0, 0}, "b", {0, 1, 0}, "c", {0, 0, 1}).Text,
              T("\r\nPyramidenvolumen (a|;|b|;|c) = 0,17 VE   \r\n\r\n"
                "        Spatvolumen (a|;|b|;|c) = 1 VE\r\n\r\n"
                "       Determinante (a|;|b|;|c) = 1\r\n\r\n"));
    // a left-handed triple shows the absolute value of the determinant
    EXPECT_EQ(VolumenVektoren("a", {0, 1, 0}, "b", {2, 0, 0}, "c", {0, 0, 1.5L}).Text.section(QStringLiteral(" = "), -1),
              T("3\r\n\r\n"));
}

TEST_P(Messung, AuswahlBestimmtDieMessung)
{
    TMessauswahl zweiVektoren;
    zweiVektoren.Vektoren = {Obj("a", {{1, 0, 0}}), Obj("b", {{1, 1, 0}})};
    // Messen's result tests false when the selection does not fit the chosen measurement.
    ASSERT_TRUE(Messen(TMessart::Winkel, zweiVektoren));
    EXPECT_NEAR(double(Messen(TMessart::Winkel, zweiVektoren)->Wert), 45, 1e-12);
    // For two vectors, Flaeche gives |a x b| = |(0,0,1)| = 1.
    EXPECT_EQ(Messen(TMessart::Flaeche, zweiVektoren)->Text, T("\r\n| a x b | = 1"));
    EXPECT_FALSE(Messen(TMessart::Laenge, zweiVektoren));
    EXPECT_FALSE(Messen(TMessart::Volumen, zweiVektoren));

    TMessauswahl zweiGeraden;
    zweiGeraden.Geraden = {Obj("g", {{0, 0, 0}, {1, 0, 0}}), Obj("h", {{0, 0, 1}, {0, 1, 0}})};
    // g is the x-axis and h runs along y through (0,0,1), so the angle is 90 and the distance is
    // 1.
    EXPECT_NEAR(double(Messen(TMessart::Winkel, zweiGeraden)->Wert), 90, 1e-12);
    EXPECT_NEAR(double(Messen(TMessart::Laenge, zweiGeraden)->Wert), 1, 1e-12);

    TMessauswahl punktUndDreieck;
    punktUndDreieck.Punkte = {Obj("P", {{0, 0, 3}})};
    punktUndDreieck.Dreiecke = {Obj("D", {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}})};
    EXPECT_EQ(Messen(TMessart::Volumen, punktUndDreieck)->Text, T("\r\nVolumen (P|;|D) = 2 VE\r\n\r\n"));
    EXPECT_FALSE(Messen(TMessart::Flaeche, punktUndDreieck));

    TMessauswahl pyramide;
    pyramide.Pyramiden = {Obj("DP", {{0, 0, 3}, {0, 0, 0}, {2, 0, 0}, {0, 2, 0}})};
    EXPECT_NEAR(double(Messen(TMessart::Volumen, pyramide)->Wert), 2, 1e-12);

    TMessauswahl punktEbene;
    punktEbene.Punkte = {Obj("P", {{0, 0, 5}})};
    punktEbene.Ebenen = {Obj("E", {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}})};
    // A point and a plane measure the signed distance: (0,0,5) to z = 1 is 4.
    EXPECT_NEAR(double(Messen(TMessart::Laenge, punktEbene)->Wert), 4, 1e-12);

    TMessauswahl geradeEbene;
    geradeEbene.Geraden = {Obj("g", {{0, 0, 0}, {0, 0, 1}})};
    geradeEbene.Ebenen = punktEbene.Ebenen;
    EXPECT_NEAR(double(Messen(TMessart::Winkel, geradeEbene)->Wert), 90, 1e-12);

    TMessauswahl leer;
    // An empty selection yields nothing for every kind of measurement.
    for (TMessart art : {TMessart::Winkel, TMessart::Laenge, TMessart::Flaeche, TMessart::Volumen})
        EXPECT_FALSE(Messen(art, leer));

    TMessauswahl zehnPunkte;
    // Ten points fit no volume measurement, so nothing is returned.
    zehnPunkte.Punkte.assign(10, Obj("P", {{0, 0, 0}}));
    EXPECT_FALSE(Messen(TMessart::Volumen, zehnPunkte));
}

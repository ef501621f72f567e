// The curve from conditions, the fixed tangent and the shaded area on the
// interaction model; the conditions in the curve file.
#include "curves/Bedingungen.h"
#include "curves/Flaeche.h"
#include "curves/Kurvenbild.h"
#include "curves/KurvenDatei.h"
#include "curves/Kurvenmodell.h"
#include "curves/Lesetexte.h"

#include <QFile>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace bogenzeit;

namespace {

Bruch B(std::int64_t p, std::int64_t q = 1)
{
    return Bruch::Aus(p, q);
}

// Origin symmetric cubic with maximum H(1|2): −x³ + 3x.
Steckbrief Hochpunktkubik()
{
    return Steckbrief{3, {{Bedingungsart::SymmetrischUrsprung, B(0), B(0)},
                          {Bedingungsart::Wert, B(1), B(2)},
                          {Bedingungsart::Extremum, B(1), B(0)}}};
}

class BedingungsmodellTest : public testing::Test {
protected:
    TKurvenmodell m;
    void SetUp() override { m.BildgroesseSetzen(800, 600); }
};

}  // namespace

TEST_F(BedingungsmodellTest, TheSolvedCurveIsOneStepAndKeepsItsConditions)
{
    m.Normalparabel();
    ASSERT_TRUE(m.BedingungenSetzen(Hochpunktkubik()));
    const Kurve& k = m.AktuelleKurve();
    EXPECT_EQ(k.Modus, 3);
    EXPECT_TRUE(m.KurveDa());
    for (double x : {-2.0, -0.5, 0.0, 1.0, 1.7})
        EXPECT_NEAR(k.Wert(x), -x * x * x + 3 * x, 1e-12);
    EXPECT_EQ(m.Bedingungen(), Hochpunktkubik());
    m.SchreibweiseSetzen(Schreibweise{false, true, false, false});
    EXPECT_EQ(m.Gleichung(), QStringLiteral("f(x) = −x³ + 3x"));

    // A drag keeps the conditions; some no longer hold.
    const int punkt = 1;
    const double x = k.PunktX[punkt], y = k.PunktY[punkt];
    m.DeformierenSetzen(true);
    m.Druecken(x, y);
    m.Bewegen(x, y + 1, true);
    m.BeendeZiehen();
    EXPECT_EQ(m.Bedingungen(), Hochpunktkubik());
    EXPECT_FALSE(Erfuellt(m.Bedingungen().Liste[1], m.AktuelleKurve()) && Erfuellt(m.Bedingungen().Liste[2], m.AktuelleKurve()));

    // Undo: the drag, then the conditions' curve, back to the normal parabola without conditions.
    m.Rueckgaengig();
    EXPECT_NEAR(m.AktuelleKurve().Wert(1), 2, 1e-12);
    m.Rueckgaengig();
    EXPECT_EQ(m.AktuelleKurve().Modus, 1);
    EXPECT_TRUE(m.Bedingungen().Leer());
    m.Wiederholen();
    EXPECT_EQ(m.Bedingungen(), Hochpunktkubik());

    // A new curve type drops them; Esc brings them back with the old curve.
    m.NeueKurvenart(2);
    EXPECT_TRUE(m.Bedingungen().Leer());
    m.PunkteSetzenAbbrechen();
    EXPECT_EQ(m.Bedingungen(), Hochpunktkubik());
    // A typed equation drops them.
    m.GleichungSetzen({0, 0, 1, 0, 0});
    EXPECT_TRUE(m.Bedingungen().Leer());
}

TEST_F(BedingungsmodellTest, ConditionsThatAdmitNoCurveChangeNothingAndSayWhy)
{
    m.Normalparabel();
    const Kurve vorher = m.AktuelleKurve();
    QSignalSpy meldungen(&m, &TKurvenmodell::Fehlermeldung);
    const Steckbrief widerspruch{2, {{Bedingungsart::Wert, B(1), B(1)}, {Bedingungsart::Wert, B(1), B(3)}}};
    EXPECT_FALSE(m.BedingungenSetzen(widerspruch));
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0][0].toString().contains(QStringLiteral("widerspricht")));
    EXPECT_EQ(m.AktuelleKurve(), vorher);
    EXPECT_TRUE(m.Bedingungen().Leer());
}

TEST_F(BedingungsmodellTest, TheConditionsAreSavedAfterTheNumbersAndReadBack)
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("h.kur"));
    ASSERT_TRUE(m.BedingungenSetzen(Hochpunktkubik()));
    ASSERT_TRUE(m.Speichern(datei).Ok);
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> zeilen = f.readAll().split('\n');
    // 1 + 3·4 lines of numbers as before, then the section.
    ASSERT_GE(zeilen.size(), 13 + 5);
    EXPECT_EQ(zeilen[0], "3\r");
    EXPECT_EQ(zeilen[13], "[Bedingungen]\r");
    EXPECT_EQ(zeilen[14], "Grad 3\r");
    EXPECT_EQ(zeilen[15], "SymmetrischUrsprung\r");
    EXPECT_EQ(zeilen[16], "Wert 1 2\r");
    EXPECT_EQ(zeilen[17], "Extremum 1\r");

    TKurvenmodell geladen;
    ASSERT_TRUE(geladen.Laden(datei).Ok);
    EXPECT_EQ(geladen.Bedingungen(), Hochpunktkubik());
    EXPECT_EQ(geladen.AktuelleKurve(), m.AktuelleKurve());

    // A file of the numbers alone loads without conditions, and loading it
    // drops the conditions of the curve before.
    Kurve k;
    k.Normalparabel();
    const QString alt = ordner.filePath(QStringLiteral("alt.kur"));
    ASSERT_TRUE(KurveSpeichern(k, alt, QLatin1Char('.')).Ok);
    ASSERT_TRUE(geladen.Laden(alt).Ok);
    EXPECT_TRUE(geladen.Bedingungen().Leer());
}

TEST_F(BedingungsmodellTest, AnUnreadableSectionRefusesTheFileAndOtherLinesAreIgnored)
{
    QTemporaryDir ordner;
    auto schreibe = [&](const char* name, const QByteArray& inhalt) {
        QFile f(ordner.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        return f.fileName();
    };
    const QByteArray zahlen = "1\r\n1\r\n0\r\n0\r\n1\r\n0\r\n1\r\n";
    Kurve k;
    Steckbrief s;
    // Anything after the numbers that is no section stays unread, as always.
    EXPECT_TRUE(KurveLaden(k, schreibe("rest.kur", zahlen + "irgendwas\r\n"), &s).Ok);
    EXPECT_TRUE(s.Leer());
    const DateiErgebnis kaputt = KurveLaden(k, schreibe("kaputt.kur", zahlen + "[Bedingungen]\r\nGrad 3\r\nHochpunkt 1\r\n"), &s);
    EXPECT_FALSE(kaputt.Ok);
    EXPECT_TRUE(kaputt.Meldung.contains(QStringLiteral("Zeile 9"))) << kaputt.Meldung.toStdString();
    // A later section of another kind ends the conditions.
    EXPECT_TRUE(KurveLaden(k, schreibe("mehr.kur", zahlen + "[Bedingungen]\r\nGrad 2\r\nWert 0 0\r\n[Anderes]\r\nx y z\r\n"), &s).Ok);
    EXPECT_EQ(s.Grad, 2);
    EXPECT_EQ(s.Liste.size(), 1u);
}

TEST_F(BedingungsmodellTest, AClickFixesTheTangentAndEscTakesItAway)
{
    m.Normalparabel();
    m.LesemodusStarten(Lesemodus::Tangente);
    m.LesestelleSetzen(1);
    m.Druecken(1, 5);  // anywhere: the tangent at the reading position stays
    EXPECT_TRUE(m.TangenteFest());
    EXPECT_DOUBLE_EQ(m.FesteTangentenstelle(), 1);
    m.Bewegen(-2, 0, false);
    EXPECT_DOUBLE_EQ(m.FesteTangentenstelle(), 1);
    EXPECT_DOUBLE_EQ(m.Lesestelle(), -2);
    // The first Esc ends the reading mode, the fixed tangent stays; the second takes it away.
    m.Abbrechen();
    EXPECT_EQ(m.Lesen(), Lesemodus::Keiner);
    EXPECT_TRUE(m.TangenteFest());
    m.Abbrechen();
    EXPECT_FALSE(m.TangenteFest());
    // Outside the tangent mode a click fixes nothing.
    m.LesemodusStarten(Lesemodus::Ablesen);
    m.Druecken(0, 0);
    EXPECT_FALSE(m.TangenteFest());
}

TEST_F(BedingungsmodellTest, TheShadedAreaStaysUntilEscOrANewCurve)
{
    m.Normalparabel();
    m.FlaecheSetzen(0, 2);
    EXPECT_TRUE(m.FlaecheZeigen());
    m.Abbrechen();
    EXPECT_FALSE(m.FlaecheZeigen());
    m.FlaecheSetzen(-1, 1);
    m.GleichungSetzen({0, 4, -1, 0, 0});
    EXPECT_FALSE(m.FlaecheZeigen());
}

TEST(Normalengleichung, IsPerpendicularToTheTangent)
{
    struct Fall {
        double x;
        const char* text;
    };
    Kurve k;
    k.Normalparabel();  // x²
    const Fall faelle[] = {
        {1, "n(x) = −0,50x + 1,50"},   // slope 2, through (1|1)
        {-0.5, "n(x) = 1,00x + 0,75"}, // slope −1, through (−0,5|0,25)
        {0, "x = 0,00"},               // horizontal tangent: a vertical normal
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Normalengleichung(k, f.x, QLatin1Char(',')), QString::fromUtf8(f.text)) << f.x;
}

TEST(Integraltext, ExactWhereBoundsAndCurveAreFractions)
{
    auto parabel = [](double a2, double a1, double a0) {
        Kurve k;
        k.Modus = 2;
        for (int i = 0; i < 3; ++i) {
            k.PunktX[size_t(i)] = i;
            k.PunktY[size_t(i)] = a2 * i * i + a1 * i + a0;
        }
        k.BerechneKoeff();
        return k;
    };
    struct Fall {
        const char* name;
        Kurve kurve;
        const char* von;
        const char* bis;
        const char* text;
    };
    const Fall faelle[] = {
        {"arch", parabel(-1, 4, 0), "0", "4", "∫₀⁴ (−x² + 4x) dx = 32/3 ≈ 10,67\nFläche = 32/3 ≈ 10,67"},
        {"below_the_axis_counts", parabel(1, 0, -1), "-1", "2", "∫₋₁² (x² − 1) dx = 0\nFläche = 8/3 ≈ 2,67"},
        {"fractional_bounds", parabel(1, 0, 0), "1/2", "3/2", "∫ von 1/2 bis 3/2 (x²) dx = 13/12 ≈ 1,08\nFläche = 13/12 ≈ 1,08"},
        {"irrational_zero_inside", parabel(1, 0, -2), "0", "2", "∫₀² (x² − 2) dx = −4/3 ≈ −1,33\nFläche ≈ 2,44"},
        {"decimal_bound", parabel(1, 0, 0), "0", "0,5", "∫ von 0 bis 1/2 (x²) dx = 1/24 ≈ 0,04\nFläche = 1/24 ≈ 0,04"},
        {"no_number", parabel(1, 0, 0), "0", "zwei", ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Integraltext(f.kurve, QString::fromUtf8(f.von), QString::fromUtf8(f.bis), QLatin1Char(',')).toStdString(),
                  std::string(f.text))
            << f.name;
}

TEST(Flaechenfigur, ShadesAboveAndBelowTheAxisApart)
{
    Kurve k;
    k.Modus = 2;
    k.PunktX = {-1, 0, 1};
    k.PunktY = {0, -1, 0};
    k.BerechneKoeff();  // x² − 1
    Abbildung abb;
    abb.Zentriere(400, 400);
    const Figur figur = Flaechenfigur(k, abb, -1, 2);
    ASSERT_EQ(figur.Teile.size(), 2u);  // split at the zero x = 1
    EXPECT_EQ(figur.Teile[0].Farbe, FlaecheUnten);
    EXPECT_EQ(figur.Teile[1].Farbe, FlaecheOben);
    EXPECT_EQ(figur.Teile[0].Punkte.boundingRect().left(), abb.BildX(-1));
    EXPECT_EQ(figur.Teile[1].Punkte.boundingRect().right(), abb.BildX(2));
    EXPECT_TRUE(Flaechenfigur(k, abb, 1, 1).leer());
}

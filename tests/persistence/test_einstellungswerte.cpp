/*
 * Tests the conversion between stored settings and the values shown for editing. It covers line
 * widths as spin values, a full show-and-take-back round trip, clamping of the coordinate-plane
 * transparency, and parsing of the maximum denominator, where a refusal takes no value at all.
 */
#include "persistence/Einstellungswerte.h"

#include <gtest/gtest.h>

namespace {

TEST(Einstellungswerte, BreitenAlsSpinwertUndZurueck)
{
    // Widths from 75 to 150 in steps of 25 map to spin values 2 to 5.
    const std::pair<int, int> faelle[] = {{75, 2}, {100, 3}, {125, 4}, {150, 5}};
    for (const auto& [breite, spin] : faelle) {
        EXPECT_EQ(BreiteAlsSpinwert(breite), spin) << breite;
        EXPECT_EQ(SpinwertAlsBreite(spin), breite) << spin;
    }
    // Widths between the steps show the step below.
    EXPECT_EQ(BreiteAlsSpinwert(110), 3);
}

TEST(Einstellungswerte, ZeigenUndUebernehmenErgebenDieEinstellungen)
{
    TEinstellungen e;
    e.NameSichtbar = false;
    e.PunktForm = 2;
    e.DickpunktDicke = 4;
    e.DickgeradenDicke = 100;
    e.MitWeissrand = true;
    e.EbenenRandDicke = 125;
    e.EbenenTransparenz = 3;
    e.HilfslinienStrichart = 2;
    e.HilfslinienEinzeichnen = false;
    e.Skalierung = 1;
    e.AchsenLaenge = 20;
    e.KoordEbenenTransparenz = 2;
    e.ZeichneYZEbene = true;
    TZahlenausgabe z;
    z.AlsBrueche = false;
    z.MaxNenner = 64;
    z.Stellen = 5;
    z.WurzelnExakt = true;

    // MitWeissrand true shows as item 0 and HilfslinienEinzeichnen false as item 1. The widths 100
    // and 125 show as spin values 3 and 4.
    const TEinstellungswerte w = EinstellungswerteZeigen(e, z);
    EXPECT_EQ(w.NameSichtbarEintrag, 1);   // item 1 = "nicht sichtbar"
    EXPECT_EQ(w.WeisslinieEintrag, 0);
    EXPECT_EQ(w.HilfslinienEintrag, 1);
    EXPECT_EQ(w.GeradenDicke, 3);
    EXPECT_EQ(w.EbenenRand, 4);
    EXPECT_EQ(w.MaxNenner, QStringLiteral("64"));
    EXPECT_TRUE(w.WurzelnExakt);

    TEinstellungen e2;
    TZahlenausgabe z2;
    // An empty return means no warning. Fresh settings must then hold every value set above.
    EXPECT_TRUE(EinstellungswerteUebernehmen(w, e2, z2).isEmpty());
    EXPECT_EQ(e2.NameSichtbar, false);
    EXPECT_EQ(e2.PunktForm, 2);
    EXPECT_EQ(e2.DickpunktDicke, 4);
    EXPECT_EQ(e2.DickgeradenDicke, 100);
    EXPECT_EQ(e2.EbenenRandDicke, 125);
    EXPECT_EQ(e2.EbenenTransparenz, 3);
    EXPECT_EQ(e2.HilfslinienStrichart, 2);
    EXPECT_EQ(e2.HilfslinienEinzeichnen, false);
    EXPECT_EQ(e2.Skalierung, 1);
    EXPECT_EQ(e2.AchsenLaenge, 20);
    EXPECT_EQ(e2.KoordEbenenTransparenz, 2);
    EXPECT_EQ(e2.ZeichneYZEbene, true);
    EXPECT_EQ(z2.AlsBrueche, false);
    EXPECT_EQ(z2.MaxNenner, 64);
    EXPECT_EQ(z2.Stellen, 5);
    EXPECT_TRUE(z2.WurzelnExakt);
}

TEST(Einstellungswerte, KoordinatenebenenTransparenzBleibtImBereich)
{
    TEinstellungen e;
    e.KoordEbenenTransparenz = 9;
    // 9 is clamped to 4 and -1 to 0, so the shown transparency stays within 0 to 4.
    EXPECT_EQ(EinstellungswerteZeigen(e, TZahlenausgabe{}).KoordTransparenz, 4);
    e.KoordEbenenTransparenz = -1;
    EXPECT_EQ(EinstellungswerteZeigen(e, TZahlenausgabe{}).KoordTransparenz, 0);
}

TEST(Einstellungswerte, MaximalerNenner)
{
    struct Fall {
        const char* text;
        int nenner;   // 0: refused
    };
    // Positive integers, with blanks around them, are accepted. Zero, negative numbers, trailing
    // letters, decimals and empty text are refused.
    const Fall faelle[] = {{"100", 100}, {" 7 ", 7}, {"1", 1}, {"abc", 0}, {"", 0}, {"0", 0}, {"-5", 0},
                           {"12x", 0}, {"2,5", 0}};
    for (const Fall& f : faelle) {
        TEinstellungen e;
        TZahlenausgabe z;
        z.MaxNenner = 33;
        TEinstellungswerte w = EinstellungswerteZeigen(e, z);
        // Two other fields are changed as well, so a refusal can be seen to block them. Width spin
        // 5 would give 150.
        w.GeradenDicke = 5;
        w.Stellen = 6;
        w.MaxNenner = QString::fromLatin1(f.text);
        const QString warnung = EinstellungswerteUebernehmen(w, e, z);
        if (f.nenner) {
            EXPECT_TRUE(warnung.isEmpty()) << f.text;
            EXPECT_EQ(z.MaxNenner, f.nenner) << f.text;
            EXPECT_EQ(e.DickgeradenDicke, 150) << f.text;
        } else {
            // Nothing at all is taken, and the warning names the field.
            EXPECT_TRUE(warnung.startsWith(QStringLiteral("Maximaler Nenner: \"") + QString::fromLatin1(f.text)))
                << f.text;
            EXPECT_EQ(z.MaxNenner, 33) << f.text;
            // 75 is the width a fresh TEinstellungen holds, left as it was after the refusal.
            EXPECT_EQ(e.DickgeradenDicke, 75) << f.text;
            EXPECT_EQ(z.Stellen, TZahlenausgabe{}.Stellen) << f.text;
        }
    }
}

}  // namespace

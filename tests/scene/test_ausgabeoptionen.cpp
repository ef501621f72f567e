/*
 * Checks how the output size options handle entries in centimetres and the output rectangle.
 * Centimetre values become whole thousandths of a centimetre, raised to at least 1000 and capped
 * at a given maximum. The dialog's text entries are either all taken into the options and the
 * graph box, or refused with the offending field named and nothing changed. The current options
 * can be shown back as text, and a screen size can be taken over from pixels and pixel pitch. A
 * last test fits the output rectangle onto a paper size.
 */
#include "kernel/Zahlenausgabe.h"
#include "scene/Ausgabeoptionen.h"
#include "scene/GraphBox.h"

#include <gtest/gtest.h>

namespace {

TEST(Ausgabeoptionen, ZentimeterWerdenBegrenzt)
{
    // Each case holds an entry in centimetres, the upper limit, and the expected result in
    // thousandths of a centimetre.
    struct Fall {
        Real cm, hoechstens;
        int erwartet;
    };
    // Traced: 25 capped at 19 gives 19000; 0.5 and -3 are both raised to 1000, so 1 cm is the
    // floor; 13 against 12.85 gives 12850; 1.23456 rounds to 1235.
    for (const Fall f : {Fall{25, 19, 19000}, Fall{0.5L, 19, 1000}, Fall{10, 19, 10000}, Fall{7.5L, 12.85L, 7500},
                         Fall{13, 12.85L, 12850}, Fall{-3, 12.85L, 1000}, Fall{1.23456L, 19, 1235}}) {
        SCOPED_TRACE(double(f.cm));
        EXPECT_EQ(ZentimeterBegrenzt(f.cm, f.hoechstens), f.erwartet);
    }
}

TEST(Ausgabeoptionen, OkNimmtDieEintraegeOderNenntDasFeld)
{
    // The separator is shared state read by the parsing, so it is set before each test that
    // depends on it: with a comma, "7,5" parses and "8.5" is refused.
    Zahlenausgabe().Dezimaltrenner = QLatin1Char(',');
    struct Fall {
        const char *breite, *hoehe, *x, *y;
        int b, h;             // taken size, or -1 when refused
        const char* feld;     // named in the warning
    };
    // A height of "20" is taken as 12850, the height limit, and a width of "0,5" is raised to
    // 1000, the same rules as ZentimeterBegrenzt.
    const Fall faelle[] = {
        {"25", "7,5", "1", "1", 19000, 7500, nullptr},
        {"0,5", "20", "2", "0,5", 1000, 12850, nullptr},
        {"abc", "5", "1", "1", -1, -1, "Breite"},
        {"8", "", "1", "1", -1, -1, "Höhe"},
        {"8", "5", "1", "x", -1, -1, "y-Richtung"},
        {"8.5", "5", "1", "1", -1, -1, "Breite"},   // not the system syntax
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.breite);
        // MitSphaere starts true, and the entry carries false, so an accepted entry is seen to
        // turn it off while a refused one leaves it on.
        TAusgabeoptionen opt;
        opt.MitSphaere = true;
        TGraphBoxAbbildung box;
        TAusgabeEingabe e{QString::fromUtf8(f.breite), QString::fromUtf8(f.hoehe), QString::fromUtf8(f.x),
                          QString::fromUtf8(f.y), true, false};
        const auto fehler = AusgabeUebernehmen(e, opt, box);
        // On refusal the options and box keep their defaults: width 10000, frame off, rectangle
        // {10, 10, 110, 70}.
        if (f.b < 0) {
            ASSERT_TRUE(fehler.has_value());
            EXPECT_TRUE(fehler->contains(QString::fromUtf8(f.feld))) << fehler->toStdString();
            // Nothing changed.
            EXPECT_EQ(opt.Breite, 10000);
            EXPECT_TRUE(opt.MitSphaere);
            EXPECT_FALSE(box.AusgabeRahmen);
            EXPECT_EQ(box.Ausgaberechteck, (TLogRechteck{10, 10, 110, 70}));
        } else {
            ASSERT_FALSE(fehler.has_value());
            EXPECT_EQ(opt.Breite, f.b);
            EXPECT_EQ(opt.Hoehe, f.h);
            EXPECT_FALSE(opt.MitSphaere);
            EXPECT_TRUE(box.AusgabeRahmen);
            // An accepted size also sets the output rectangle from the origin to the taken width
            // and height.
            EXPECT_EQ(box.Ausgaberechteck, (TLogRechteck{0, 0, f.b, f.h}));
        }
    }
}

TEST(Ausgabeoptionen, AnzeigeUndVorgaben)
{
    Zahlenausgabe().Dezimaltrenner = QLatin1Char(',');
    TAusgabeoptionen opt;
    TGraphBoxAbbildung box;
    // A scale of 2.5 must appear as "2,5", with the comma set above.
    box.SkalierungX = 2.5L;
    TAusgabeEingabe e = AusgabeEingabeZeigen(opt, box);
    EXPECT_EQ(e.Breite, "10");
    EXPECT_EQ(e.Hoehe, "7,5");
    EXPECT_EQ(e.XRichtung, "2,5");
    EXPECT_EQ(e.YRichtung, "1");
    EXPECT_FALSE(e.Rahmen);
    EXPECT_TRUE(e.MitSphaere);
    // Shows the largest allowed size in the entry: 19000 and 12850 thousandths come out as "19"
    // and "12,85".
    AusgabeGroesseZeigen(e, AusgabeMaxBreite, AusgabeMaxHoehe);
    EXPECT_EQ(e.Breite, "19");
    EXPECT_EQ(e.Hoehe, "12,85");
    // 600 x 400 pixels of 265 thousandths of a millimetre: 15.9 cm x 10.6 cm.
    int b = 0, h = 0;
    // The sizes come back through the two reference arguments.
    AusgabeWieAmBildschirm(600, 400, 265, 265, b, h);
    EXPECT_EQ(b, 15900);
    EXPECT_EQ(h, 10600);
}

TEST(Ausgabeoptionen, DruckrechteckAufDemPapier)
{
    struct Fall {
        TLogRechteck ausgabe;
        Real pw, ph, nw, nh;
        TLogRechteck erwartet;
    };
    // Worked: in the first case the height 12850 is kept and the width follows the natural aspect,
    // 12850 × 4000 / 3000 = 17133; a paper width of 200 gives the cut at 20000.
    const Fall faelle[] = {
        // Fits: the aspect of the natural size decides the shorter side.
        {{0, 0, 19000, 12850}, 200, 287, 4000, 3000, {0, 0, 17133, 12850}},
        {{0, 0, 10000, 7500}, 200, 287, 1000, 1000, {0, 0, 7500, 7500}},
        // Beyond the paper: right and bottom cut at the edges.
        {{0, 0, 30000, 30000}, 200, 287, 1000, 1000, {0, 0, 20000, 20000}},
        // A left edge beyond the paper moves to 90 %.
        {{25000, 0, 30000, 5000}, 200, 287, 1000, 1000, {18000, 0, 20000, 2000}},
    };
    for (const Fall& f : faelle) {
        const TLogRechteck r = Druckrechteck(f.ausgabe, f.pw, f.ph, f.nw, f.nh);
        // Prints all four edges on failure, since the rectangle type has no printer of its own.
        EXPECT_EQ(r, f.erwartet) << r.links << " " << r.oben << " " << r.rechts << " " << r.unten;
    }
}

}  // namespace

/*
 * Checks Bildwert, which maps one element by a carrier element under a given origin kind and
 * returns the image with an error flag, a code and a warning. The tests trace point, axis and
 * plane reflections, a stretch whose factor is stored on the carrier, orthogonal projections that
 * reduce the image's kind, and parallel projections whose direction comes from the carrier.
 * Failures of the projection direction carry a warning text naming the element. Other failures set
 * only the flag and a code.
 */
#include "document/Bildwert.h"

#include "Vergleich.h"
#include "testbau/Aufbau.h"

#include <gtest/gtest.h>

namespace {

class BildwertTest : public ::testing::Test {
protected:
    TListe liste;
    TAufbau a{liste};
};

TEST_F(BildwertTest, PunkteUndVektorenUnterSpiegelungenUndStreckung)
{
    TfrPunkt* O = a.Punkt(0, 0, 0);
    O->Name = "Q";
    TfrPunkt* Z = a.Punkt(1, 2, 3);
    // The first argument is the carrier, here Z at (1,2,3). Reflecting the origin O in it gives
    // 2·Z − O = (2,4,6).
    const TBildwert p = Bildwert(*Z, eaPSpiegelung, *O);
    EXPECT_FALSE(p.Fehler);
    EXPECT_EQ(p.Bild.Art, DfrPunkt);
    EXPECT_TRUE(Nahe(p.Bild.A, {2, 4, 6}));

    // The axis direction (2,0,0) need not be a unit vector. The point (0,1,0) reflects to
    // (0,−1,0).
    const TBildwert achse = Bildwert(*a.Gerade({}, {2, 0, 0}), eaASpiegelung, *a.Punkt(0, 1, 0));
    EXPECT_FALSE(achse.Fehler);
    EXPECT_TRUE(Nahe(achse.Bild.A, {0, -1, 0}));

    TfrPunkt* S = a.Punkt(1, 0, 0);
    // The stretch factor is read from the centre's mapping roles, not passed to Bildwert.
    S->Abbildungsrollen.Streckungsfaktor = 2;
    // S + 2·(P − S) = (1,0,0) + 2·(1,1,0) = (3,2,0).
    EXPECT_TRUE(Nahe(Bildwert(*S, eaStreckung, *a.Punkt(2, 1, 0)).Bild.A, {3, 2, 0}));
    // A vector is only scaled, so the centre does not enter: (1,1,1) becomes (2,2,2).
    const TBildwert v = Bildwert(*S, eaStreckung, *a.Vektor(1, 1, 1));
    EXPECT_EQ(v.Bild.Art, DVektor);
    EXPECT_TRUE(Nahe(v.Bild.A, {2, 2, 2}));
}

TEST_F(BildwertTest, GeradeAnEbeneGespiegelt)
{
    TEbene* xy = a.Ebene({}, {1, 0, 0}, {0, 1, 0});
    // Reflecting in the xy-plane negates z. The point (0,0,1) becomes (0,0,−1) and the direction
    // (1,0,1) becomes (1,0,−1).
    const TBildwert g = Bildwert(*xy, eaESpiegelung, *a.Gerade({0, 0, 1}, {1, 0, 1}));
    EXPECT_FALSE(g.Fehler);
    EXPECT_EQ(g.Bild.Art, DGerade);
    EXPECT_TRUE(Nahe(g.Bild.A, {0, 0, -1}));
    EXPECT_TRUE(Nahe(g.Bild.u, {1, 0, -1}));
}

TEST_F(BildwertTest, ProjektionFlachtAbOhneFehler)
{
    TEbene* xy = a.Ebene({}, {1, 0, 0}, {0, 1, 0});
    // A line perpendicular to the plane projects to a single point, so the image's kind changes to
    // a point and no error is reported.
    const TBildwert lot = Bildwert(*xy, eaO_Projektion, *a.Gerade({1, 2, 1}, {0, 0, 2}));
    EXPECT_FALSE(lot.Fehler);
    EXPECT_EQ(lot.Bild.Art, DfrPunkt);
    EXPECT_TRUE(Nahe(lot.Bild.A, {1, 2, 0}));

    // A vector normal to the plane projects to the null vector. This is still not an error.
    const TBildwert v = Bildwert(*xy, eaO_Projektion, *a.Vektor(0, 0, 1));
    EXPECT_FALSE(v.Fehler);
    EXPECT_EQ(v.Bild.Art, DVektor);
    EXPECT_TRUE(Nahe(v.Bild.A, {0, 0, 0}));
}

TEST_F(BildwertTest, ParallelprojektionUndIhreRichtung)
{
    TEbene* xy = a.Ebene({}, {1, 0, 0}, {0, 1, 0});
    TfrPunkt* X = a.Punkt(0, 0, 1);
    X->Name = "Q";
    // The warning names the mapped element X by its name "Q" and breaks the line with "\r\n".
    const QString warnung = QStringLiteral("Das Element Q kann nicht\r\nabgebildet werden!");
    struct Fall {
        TDreiDBasisElement* richtung;
        TAuflCode code;
    };
    const Fall faelle[] = {
        {a.Vektor(0, 0, 0), rcProjektionsrichtungNull},
        {a.Vektor(1, 1, 0), rcProjektionsrichtungParallel},
        {nullptr, rcUnaufloesbar},
    };
    for (const Fall& f : faelle) {
        // The direction is taken from the carrier's Projektionsvektor: a null vector, one parallel
        // to the plane, or none at all.
        xy->Abbildungsrollen.Projektionsvektor = f.richtung;
        const TBildwert b = Bildwert(*xy, eaP_Projektion, *X);
        EXPECT_TRUE(b.Fehler);
        EXPECT_EQ(b.Code, f.code);
        EXPECT_EQ(b.Warnung, warnung);
    }

    xy->Abbildungsrollen.Projektionsvektor = a.Vektor(1, 0, -1);
    const TBildwert b = Bildwert(*xy, eaP_Projektion, *X);
    EXPECT_FALSE(b.Fehler);
    EXPECT_TRUE(b.Warnung.isEmpty());
    // Along (1,0,−1), X = (0,0,1) reaches z = 0 at t = 1, which gives (1,0,0).
    EXPECT_TRUE(Nahe(b.Bild.A, {1, 0, 0}));
}

TEST_F(BildwertTest, AndereFehlerBleibenStill)
{
    TfrPunkt* P = a.Punkt(1, 1, 1);
    // Two equal points make the carrier plane fail. The code passes through, but no warning is
    // written.
    TEbene* kaputt = a.Ebene(TEbene::fEPPP, {P, P, a.Punkt(0, 0, 0)});
    const TBildwert traeger = Bildwert(*kaputt, eaESpiegelung, *a.Punkt(0, 0, 5));
    EXPECT_TRUE(traeger.Fehler);
    EXPECT_EQ(traeger.Code, rcEbenePunkteKollinear);
    EXPECT_TRUE(traeger.Warnung.isEmpty());

    TEbene* xy = a.Ebene({}, {1, 0, 0}, {0, 1, 0});
    xy->Abbildungsrollen.Projektionsvektor = a.Vektor(0, 0, 1);
    // The mapped element itself fails here, with two equal points on a line. The flag and code are
    // set, and the warning stays empty.
    const TBildwert element = Bildwert(*xy, eaP_Projektion, *a.GeradePP(P, P));
    EXPECT_TRUE(element.Fehler);
    EXPECT_EQ(element.Code, rcGeradePunkteGleich);
    EXPECT_TRUE(element.Warnung.isEmpty());

    EXPECT_TRUE(Bildwert(*P, eaESpiegelung, *a.Punkt(0, 0, 0)).Fehler);   // a point cannot be a mirror plane
    // A carrier of the wrong kind, or a kind with no mapping, yields only the error flag.
    EXPECT_TRUE(Bildwert(*P, eaSchnitt, *a.Punkt(0, 0, 0)).Fehler);
    EXPECT_TRUE(Bildwert(*P, eaPSpiegelung, *a.Strecke(P, a.Punkt(0, 0, 0))).Fehler);
}

}  // namespace

/*
 * Checks the texts that describe how an element arose (Entstehungstext) and how it is defined
 * (Festlegungstext). The fixture changes the global number output to fractions with denominators
 * up to 100 and restores it in TearDown. It creates points A, B and C plus named lines, a plane
 * and vectors. For each origin kind, a helper appends a new point "N", fills its origin record
 * directly and returns the resulting text. No mapping is computed. The definition test builds
 * elements in every form through TAufbau and compares each element's text.
 */
#include "document/Beschreibung.h"

#include "Vergleich.h"
#include "kernel/Zahlenausgabe.h"
#include "testbau/Aufbau.h"

#include <gtest/gtest.h>

namespace {

class BeschreibungTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Zahlenausgabe() is global state. It is saved here and written back in TearDown so the
        // fraction setting does not reach other tests.
        gesichert = Zahlenausgabe();
        Zahlenausgabe().AlsBrueche = true;
        Zahlenausgabe().MaxNenner = 100;
        // A, B and C are appended first, so they fill slots 1 to 3, which P(i) reads.
        for (const char* n : {"A", "B", "C"})
            benannt(a.Punkt(0, 0, 0), n);
        g = benannt(a.Gerade({}, {1, 0, 0}), "g1");
        h = benannt(a.Gerade({}, {0, 1, 0}), "h");
        E = benannt(a.Ebene({}, {1, 0, 0}, {0, 1, 0}), "E1");
        v = benannt(a.Vektor(1, 0, 0), "v");
        w = benannt(a.Vektor(0, 1, 0), "w");
    }
    void TearDown() override { Zahlenausgabe() = gesichert; }

    // Sets the display name and returns the same pointer with its type kept, so a call can be used
    // inline where a TGerade* or TEbene* is needed.
    template <class T>
    T* benannt(T* e, const char* name)
    {
        e->Name = QString::fromUtf8(name);
        return e;
    }
    TDreiDBasisElement* P(int i) { return liste.Element(i); }   // A, B, C

    // Each call appends another point named "N" to the list. Operands fill Entstehungselemente
    // from index 0 in the order given, and art is narrowed to the byte the record stores.
    QString entstehung(int art, TDreiDBasisElement* o, std::initializer_list<TDreiDBasisElement*> ops, Real wert = 0)
    {
        TfrPunkt* n = benannt(a.Punkt(0, 0, 0), "N");
        n->Entstehung.Entstehungsart = static_cast<std::uint8_t>(art);
        n->Entstehung.Originalelement = o;
        std::size_t i = 0;
        for (TDreiDBasisElement* op : ops)
            n->Entstehung.Entstehungselemente[i++] = op;
        n->Entstehung.Entstehungswert = wert;
        return Entstehungstext(*n);
    }

    TZahlenausgabe gesichert;
    TListe liste;
    TAufbau a{liste};
    TGerade* g = nullptr;
    TGerade* h = nullptr;
    TEbene* E = nullptr;
    TVektor* v = nullptr;
    TVektor* w = nullptr;
};

TEST_F(BeschreibungTest, EntstehungJeArt)
{
    struct Fall {
        QString text;
        const char* erwartet;
    };
    TDreiDBasisElement* A = P(1);
    TDreiDBasisElement* B = P(2);
    TDreiDBasisElement* C = P(3);
    // The factor of a stretch is printed in decimals even though fractions are on. It sits in a
    // five-character field, so 2 becomes " 2.00" with a leading space, while "-0.50" and "12.50"
    // fill the field and join the word directly.
    const Fall faelle[] = {
        {entstehung(eaSchnitt, nullptr, {g, E}), "N = g1 geschnitten mit E1"},
        {entstehung(eaASpiegelung, A, {g}), "N = A gespiegelt an der Achse g1"},
        {entstehung(eaPSpiegelung, A, {B}), "N = A gespiegelt am Punkt B"},
        {entstehung(eaESpiegelung, A, {E}), "N = A gespiegelt an der Ebene E1"},
        {entstehung(eaStreckung, A, {B}, 2), "N = A gestreckt vom Punkt B aus mit dem Faktor 2.00"},
        {entstehung(eaStreckung, A, {B}, -0.5L), "N = A gestreckt vom Punkt B aus mit dem Faktor-0.50"},
        {entstehung(eaStreckung, A, {B}, 12.5L), "N = A gestreckt vom Punkt B aus mit dem Faktor12.50"},
        {entstehung(eaO_Projektion, A, {E}), "N = A senkrecht projiziert auf die Ebene E1"},
        {entstehung(eaP_Projektion, A, {E, v}), "N = A projiziert auf die Ebene E1 in Richtung v"},
        {entstehung(eaLotPE, nullptr, {A, E}), "N ist das Lot von A auf E1"},
        {entstehung(eaLotPG, nullptr, {A, g}), "N ist das Lot von A auf g1"},
        {entstehung(eaLotGG, nullptr, {g, h}), "N ist das gemeinsame Lot von g1 und h"},
        {entstehung(eaMittelpunkt, nullptr, {A, B}), "N ist der Mittelpunkt von A und B"},
        {entstehung(eaSchwerpunkt, nullptr, {A, B, C}), "N ist der Schwerpunkt der Punkte A, B und C"},
        {entstehung(eaMittelgerade, nullptr, {g, h}), "N ist die Mittelgerade von g1 und h"},
        {entstehung(eaMittelEbene, nullptr, {E, E}), "N ist die Mittelebene von E1 und E1"},
        {entstehung(eaAdd2, nullptr, {v, w}), "N = v + w"},
        {entstehung(eaAdd3, nullptr, {v, w, v}), "N = v + w + v"},
        {entstehung(eaGegenvektor, nullptr, {v}), "N = -v"},
        {entstehung(eaVProdukt, nullptr, {v, w}), "N = v x w"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(f.text, QString::fromUtf8(f.erwartet));
    // These kinds produce an empty text even when an original, operands and a value are all set.
    for (int art : {eaKeine, eaDrehung, eaTranslation, eaTeilPunkt, eaSMult, eaAntragen})
        EXPECT_EQ(entstehung(art, A, {B, C}, 2), "") << art;
}

TEST_F(BeschreibungTest, FestlegungJeArtUndForm)
{
    TDreiDBasisElement* A = P(1);
    TDreiDBasisElement* B = P(2);
    TDreiDBasisElement* C = P(3);
    // The arrow is built before the table, so it can be both an operand of V5 and a row of its
    // own.
    TPfeil* pf = benannt(a.PfeilPP(A, B), "Pf1");
    TDreieck* d = a.Dreieck(A, B, C, "D1");
    TPyramide3* py = a.Pyramide(d, C, "DP1");
    struct Fall {
        TDreiDBasisElement* e;
        const char* erwartet;
    };
    // P1 shows 0.5 as "1/2" because SetUp turned fractions on. Elements given by plain numbers
    // (vector, line, plane, normal form) print just their kind name, without operands.
    const Fall faelle[] = {
        {benannt(a.Punkt(0.5L, 2, -1), "P1"), "P1 = (1/2  ;  2  ;  -1)"},
        {benannt(a.PunktPV(A, v), "P2"), "P2 = P( A , v )"},
        {benannt(a.Vektor(1, 2, 3), "V1"), "V1 = Vektor"},
        {benannt(a.Vektor2P(A, B), "V2"), "V2 = Vektor( A , B )"},
        {benannt(a.VektorAus(g), "V3"), "V3 = Vektor( g1 )"},
        {benannt(a.VektorAus(E), "V4"), "V4 = Vektor( E1 )"},
        {benannt(a.VektorAus(pf), "V5"), "V5 = Vektor( Pf1 )"},
        {pf, "Pf1 = Pfeil( A , B )"},
        {benannt(a.PfeilPV(A, v), "Pf2"), "Pf2 = Pfeil( A , v )"},
        {benannt(a.Strecke(B, A), "S1"), "S1 = Strecke( B , A )"},
        {g, "g1 = Gerade"},
        {benannt(a.GeradePP(A, B), "g2"), "g2 = Gerade( A , B )"},
        {benannt(a.GeradePV(A, v), "g3"), "g3 = Gerade( A , v )"},
        {d, "D1 = Dreieck( A , B , C )"},
        {py, "DP1 = Pyramide( D1 , C )"},
        {E, "E1 = Ebene"},
        {benannt(a.EbeneNOR({0, 0, 1}, 2), "E2"), "E2 = Ebene"},
        {benannt(a.Ebene(TEbene::fEPPP, {A, B, C}), "E3"), "E3 = Ebene( A , B , C )"},
        {benannt(a.Ebene(TEbene::fEPVV, {A, v, w}), "E4"), "E4 = Ebene( A , v , w )"},
        {benannt(a.Ebene(TEbene::fEPG, {A, g}), "E5"), "E5 = Ebene( A , g1 )"},
        {benannt(a.Ebene(TEbene::fEGG, {g, h}), "E6"), "E6 = Ebene( g1 , h )"},
        {benannt(a.Ebene(TEbene::fEPV, {A, v}), "E7"), "E7 = Ebene( A , v )"},
        {benannt(a.Ebene(TEbene::fEGV, {g, w}), "E8"), "E8 = Ebene( g1 , w )"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Festlegungstext(*f.e), QString::fromUtf8(f.erwartet));
}

}  // namespace

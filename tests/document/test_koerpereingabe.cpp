/*
 * Tests the free functions behind the segment, triangle, pyramid and arrow dialogs. These cover
 * the live value texts, the precedence of validation messages, and the writing of new or edited
 * elements into a document. Inputs are built as name fields with three coordinate texts and
 * coupled to the list, so a field naming an existing point takes over its coordinates and is
 * locked. The fixture puts eight elements in the list: P, Q, v, h, the points A, B, C and the
 * triangle D1 on them, so these names count as taken. Writing tests compare slots relative to the
 * count before writing, so they do not depend on the fixture size.
 */
#include "document/Koerpereingabe.h"
#include "elements/Liste.h"
#include "tests/kernel/ZahlenausgabeWahl.h"
#include "tests/testbau/Aufbau.h"

#include <gtest/gtest.h>

namespace {

// Builds an uncoupled field: only the texts count, which the live-value tests use with empty
// names.
TNamenfeld Feld(const char* name, const char* x, const char* y, const char* z)
{
    TNamenfeld f;
    f.Name = QString::fromUtf8(name);
    f.Werte = {QString::fromUtf8(x), QString::fromUtf8(y), QString::fromUtf8(z)};
    return f;
}

// P(1|2|3), Q(3|6|9), the vector v(0|0|2), the line h and the triangle D1
// (0|0|0), (4|0|0), (0|3|0).
class Koerpereingabe : public ::testing::Test {
protected:
    // Pins the decimal separator and four digits so the live texts such as "36.87°" compare
    // exactly.
    void SetUp() override
    {
        Zahlenausgabe().Dezimaltrenner = QLatin1Char('.');
        Zahlenausgabe().Stellen = 4;
    }

    // Each field is coupled as a point field before it is added. For the name of an existing point
    // this fills and locks the field, as the triangle writing test shows with A. The arrow test
    // couples its second field itself, because it may be a vector.
    TKoerpereingabe Eingabe(const char* name, std::initializer_list<TNamenfeld> felder)
    {
        TKoerpereingabe e;
        e.Name = QString::fromUtf8(name);
        for (TNamenfeld f : felder) {
            NamenfeldKoppeln(dok.Liste(), TNamenfeldart::Punkt, f);
            e.Felder.push_back(f);
        }
        return e;
    }

    ZahlenausgabeWahl wahl;
    TDokument dok;
    TAufbau bau{dok};
    TfrPunkt* P = bau.Punkt(1, 2, 3, "P");
    TfrPunkt* Q = bau.Punkt(3, 6, 9, "Q");
    TVektor* v = bau.Vektor(0, 0, 2, "v");
    TGerade* h = bau.Gerade({6, 0, 0}, {2, 4, 6}, "h");
    TfrPunkt* A = bau.Punkt(0, 0, 0, "A");
    TfrPunkt* B = bau.Punkt(4, 0, 0, "B");
    TfrPunkt* C = bau.Punkt(0, 3, 0, "C");
    TDreieck* D1 = bau.Dreieck(A, B, C, "D1");
};

TEST_F(Koerpereingabe, LiveWerte)
{
    // (0|0|0) to (3|4|0) has length √(9+16) = 5. A coordinate that is not a number gives an empty
    // text, not an error.
    EXPECT_EQ(Streckenlaengetext(Feld("", "0", "0", "0"), Feld("", "3", "4", "0")), QStringLiteral("5 LE"));
    EXPECT_EQ(Streckenlaengetext(Feld("", "0", "0", "0"), Feld("", "3", "a", "0")), QString());

    // Right triangle with legs 4 and 3: area 4·3/2 = 6. The angles follow the point order: 90° at
    // the origin, atan(3/4) ≈ 36.87° at (4|0|0) and 53.13° at (0|3|0). One empty coordinate
    // empties the values.
    const TDreieckwerte d = Dreieckwerte(Feld("", "0", "0", "0"), Feld("", "4", "0", "0"), Feld("", "0", "3", "0"));
    EXPECT_EQ(d.Flaeche, QStringLiteral("6 FE"));
    EXPECT_EQ(d.Winkel, (std::array<QString, 3>{"90°", "36.87°", "53.13°"}));
    EXPECT_EQ(Dreieckwerte(Feld("", "0", "0", "0"), Feld("", "4", "0", "0"), Feld("", "0", "", "0")).Flaeche,
              QString());

    // D1 has area 6 and lies in z = 0, so an apex at height 6 gives 6·6/3 = 12. A name that is no
    // triangle, such as P, gives an empty text.
    EXPECT_EQ(Pyramidenvolumentext(dok.Liste(), Feld("", "0", "0", "6"), "D1"), QStringLiteral("12 VE"));
    EXPECT_EQ(Pyramidenvolumentext(dok.Liste(), Feld("", "0", "0", "6"), "P"), QString());
}

// With both point names taken, the end point is reported. A duplicate name wins over taken names,
// and a coordinate error of the start point wins over a duplicate name. With both points broken,
// the end point's message is reported. An end point coupled to P takes (1|2|3), so a start at
// (1|2|3) makes the points identical.
TEST_F(Koerpereingabe, StreckeMitVorrang)
{
    const struct {
        const char* name;
        TNamenfeld a, b;
        QString meldung;
    } faelle[] = {
        {"S1", Feld("N", "0", "0", "0"), Feld("M", "1", "0", "0"), {}},
        {"S1", Feld("h", "0", "0", "0"), Feld("M", "1", "0", "0"), "Name des Anfangspunktes bereits vergeben!"},
        {"S1", Feld("h", "0", "0", "0"), Feld("v", "1", "0", "0"), "Name des Endpunktes bereits vergeben!"},
        {"S1", Feld("h", "0", "0", "0"), Feld("h", "1", "0", "0"), "Die beiden Punkte besitzen den gleichen Namen!"},
        {"S1", Feld("N", "x", "0", "0"), Feld("N", "1", "0", "0"),
         "Koordinaten des Anfangspunktes nicht richtig festgelegt!"},
        {"S1", Feld("N", "x", "0", "0"), Feld("M", "1", "y", "0"), "Koordinaten des Endpunktes nicht festgelegt!"},
        {"S1", Feld("N", "1", "0", "0"), Feld("P", "", "", ""), {}},
        {"S1", Feld("N", "1", "2", "3"), Feld("P", "", "", ""), "Die beiden Punkte sind identisch!"},
        // the shared name rule, below every problem of the points
        {"P", Feld("N", "0", "0", "0"), Feld("M", "1", "0", "0"), "Name bereits vergeben!"},
        {"P", Feld("N", "0", "0", "0"), Feld("M", "0", "0", "0"), "Die beiden Punkte sind identisch!"},
        {"", Feld("N", "0", "0", "0"), Feld("M", "1", "0", "0"), "Name nicht festgelegt!"},
        {"S@", Feld("N", "0", "0", "0"), Feld("M", "1", "0", "0"), "Name nicht zulässig!"},
        {"S1", Feld("N]", "0", "0", "0"), Feld("M", "1", "0", "0"), "Name nicht zulässig!"},
        // a new point may not take the segment's own name
        {"S1", Feld("S1", "0", "0", "0"), Feld("M", "1", "0", "0"), "Name des Anfangspunktes bereits vergeben!"},
        {"S1", Feld("N", "0", "0", "0"), Feld("M", "1", "", "0"), "Eingabefenster nicht vollständig ausgefüllt!"},
    };
    // Each row builds and couples a fresh input, so coupling results never carry over between
    // rows.
    for (const auto& fall : faelle) {
        const TPruefergebnis r = StreckeAuswerten(dok.Liste(), Eingabe(fall.name, {fall.a, fall.b}));
        EXPECT_EQ(r.Meldung, fall.meldung) << fall.name << " " << fall.a.Name.toStdString();
    }
    // six empty edits close, whatever the names say
    EXPECT_EQ(StreckeAuswerten(dok.Liste(), Eingabe("S1", {Feld("N", "", "", ""), Feld("M", "", "", "")})).Ausgang,
              TPruefausgang::SchliessenOhneMeldung);
}

// The same layering as for segments, with three points: among taken names and among coordinate
// errors, the last point with a problem is reported. Two equal points count as collinear.
TEST_F(Koerpereingabe, DreieckMitVorrang)
{
    const struct {
        const char* name;
        TNamenfeld a, b, c;
        QString meldung;
    } faelle[] = {
        {"D2", Feld("X", "0", "0", "0"), Feld("Y", "1", "0", "0"), Feld("Z", "0", "1", "0"), {}},
        {"D2", Feld("h", "0", "0", "0"), Feld("Y", "1", "0", "0"), Feld("Z", "0", "1", "0"),
         "Name des 1. Punktes bereits vergeben!"},
        {"D2", Feld("h", "0", "0", "0"), Feld("v", "1", "0", "0"), Feld("Z", "0", "1", "0"),
         "Name des 2. Punktes bereits vergeben!"},
        {"D2", Feld("h", "0", "0", "0"), Feld("v", "1", "0", "0"), Feld("D1", "0", "1", "0"),
         "Name des 3. Punktes bereits vergeben!"},
        {"D2", Feld("h", "0", "0", "0"), Feld("h", "1", "0", "0"), Feld("Z", "0", "1", "0"),
         "Zwei Punkte besitzen den gleichen Namen!"},
        {"D2", Feld("X", "x", "0", "0"), Feld("X", "1", "0", "0"), Feld("Z", "0", "1", "0"),
         "Koordinaten des 1. Punktes nicht richtig festgelegt!"},
        {"D2", Feld("X", "x", "0", "0"), Feld("Y", "1", "x", "0"), Feld("Z", "0", "1", "0"),
         "Koordinaten des 2. Punktes nicht richtig festgelegt!"},
        {"D2", Feld("X", "0", "0", "0"), Feld("Y", "1", "x", "0"), Feld("Z", "0", "1", "x"),
         "Koordinaten des 3. Punktes nicht richtig festgelegt!"},
        // two equal points lie on a line too
        {"D2", Feld("X", "0", "0", "0"), Feld("Y", "0", "0", "0"), Feld("Z", "0", "1", "0"),
         "Die drei Punkte liegen auf einer Geraden!"},
        {"P", Feld("X", "0", "0", "0"), Feld("Y", "1", "0", "0"), Feld("Z", "0", "1", "0"), "Name bereits vergeben!"},
        {"D2", Feld("X", "0", "0", "0"), Feld("Y", "1", "0", "0"), Feld("Z", "", "1", "0"),
         "Eingabefenster nicht vollständig ausgefüllt!"},
    };
    for (const auto& fall : faelle) {
        const TPruefergebnis r = DreieckAuswerten(dok.Liste(), Eingabe(fall.name, {fall.a, fall.b, fall.c}));
        EXPECT_EQ(r.Meldung, fall.meldung) << fall.name << " " << fall.a.Name.toStdString();
    }
}

// The apex named like the triangle gives the same-name message rather than the taken-name one, and
// a coordinate error beats both. (5|5|0) lies in the plane z = 0 of D1. An empty triangle name
// leaves the form incomplete.
TEST_F(Koerpereingabe, PyramideMitVorrang)
{
    const struct {
        const char* name;
        TNamenfeld spitze;
        const char* dreieck;
        QString meldung;
    } faelle[] = {
        {"DP1", Feld("S", "0", "0", "6"), "D1", {}},
        {"DP1", Feld("h", "0", "0", "6"), "D1", "Der Name der Spitze ist bereits vergeben!"},
        {"DP1", Feld("D1", "0", "0", "6"), "D1", "Spitze und Dreieck besitzen den gleichen Namen!"},
        {"DP1", Feld("D1", "x", "0", "6"), "D1", "Koordinaten der Spitze nicht richtig festgelegt!"},
        {"DP1", Feld("S", "5", "5", "0"), "D1", "Die Spitze liegt in der Grundflächenebene!"},
        {"P", Feld("S", "0", "0", "6"), "D1", "Name bereits vergeben!"},
        {"DP1", Feld("S", "0", "0", "6"), "", "Eingabefenster nicht vollständig ausgefüllt!"},
    };
    for (const auto& fall : faelle) {
        TKoerpereingabe e = Eingabe(fall.name, {fall.spitze});
        e.Dreieck = QString::fromUtf8(fall.dreieck);
        EXPECT_EQ(PyramideAuswerten(dok.Liste(), e).Meldung, fall.meldung) << fall.spitze.Name.toStdString();
    }
}

// Form 0 takes a foot point and a tip point; form 1 takes a point and a vector. For form 1 the
// second field is coupled as a vector, so the name of the point P counts as a taken vector name.
// In form 0 a taken foot name beats a taken arrow name. With both coordinates broken, the tip is
// reported.
TEST_F(Koerpereingabe, PfeilMitVorrang)
{
    const struct {
        int form;
        const char* name;
        TNamenfeld a, b;
        QString meldung;
    } faelle[] = {
        {0, "Pf1", Feld("F", "0", "0", "0"), Feld("G", "1", "0", "0"), {}},
        {0, "P", Feld("F", "0", "0", "0"), Feld("G", "1", "0", "0"), "Name des Pfeils bereits vergeben!"},
        {0, "P", Feld("h", "0", "0", "0"), Feld("G", "1", "0", "0"), "Name des Fußpunktes bereits vergeben!"},
        {0, "Pf1", Feld("h", "0", "0", "0"), Feld("v", "1", "0", "0"), "Name der Spitze bereits vergeben!"},
        {0, "Pf1", Feld("h", "0", "0", "0"), Feld("h", "1", "0", "0"), "Die beiden Punkte besitzen den gleichen Namen!"},
        {0, "Pf1", Feld("F", "x", "0", "0"), Feld("F", "1", "0", "0"),
         "Koordinaten des Fußpunktes nicht richtig festgelegt!"},
        {0, "Pf1", Feld("F", "x", "0", "0"), Feld("G", "x", "0", "0"), "Koordinaten der Spitze nicht richtig festgelegt!"},
        {0, "Pf1", Feld("F", "1", "2", "3"), Feld("P", "", "", ""), "Fußpunkt und Spitze Punkte sind identisch!"},
        {1, "Pf1", Feld("F", "0", "0", "0"), Feld("u", "1", "0", "0"), {}},
        {1, "Pf1", Feld("F", "0", "0", "0"), Feld("P", "1", "0", "0"), "Name des Vektors bereits vergeben!"},
        {1, "Pf1", Feld("F", "0", "0", "0"), Feld("F", "1", "0", "0"),
         "Anfangspunkt und Vektor besitzen den gleichen Namen!"},
        {1, "Pf1", Feld("F", "0", "0", "0"), Feld("u", "1", "x", "0"), "Koordinaten des Vektors nicht richtig festgelegt!"},
        {1, "Pf1", Feld("F", "0", "0", "0"), Feld("u", "0", "0", "0"), "Der Vektor ist der Nullvektor!"},
        {1, "", Feld("F", "0", "0", "0"), Feld("u", "1", "0", "0"), "Name nicht festgelegt!"},
    };
    for (const auto& fall : faelle) {
        TKoerpereingabe e = Eingabe(fall.name, {fall.a});
        TNamenfeld b = fall.b;
        NamenfeldKoppeln(dok.Liste(), fall.form == 0 ? TNamenfeldart::Punkt : TNamenfeldart::Vektor, b);
        e.Felder.push_back(b);
        e.Form = fall.form;
        EXPECT_EQ(PfeilAuswerten(dok.Liste(), e, true).Meldung, fall.meldung) << fall.form << " " << fall.name;
    }
    // Two fields with no name and no coordinates close without a message. Giving the second one a
    // name alone makes the same input incomplete.
    TKoerpereingabe leer = Eingabe("Pf1", {Feld("", "", "", ""), Feld("", "", "", "")});
    EXPECT_EQ(PfeilAuswerten(dok.Liste(), leer, false).Ausgang, TPruefausgang::SchliessenOhneMeldung);
    leer.Felder[1].Name = QStringLiteral("B");
    EXPECT_EQ(PfeilAuswerten(dok.Liste(), leer, false).Meldung, QStringLiteral("Eingabefenster nicht vollständig ausgefüllt!"));
}

// Both points are new, so writing appends four elements: the arrow at vorher+1, its points in
// field order, and then a vector created for it and linked both ways. Since v is not among the
// default names, V1 is the first free name.
TEST_F(Koerpereingabe, PfeilAusZweiNeuenPunktenBekommtSeinenVektor)
{
    TKoerpereingabe e = Eingabe("Pf1", {Feld("A2", "0", "0", "0"), Feld("B2", "1", "2", "3")});
    ASSERT_TRUE(PfeilAuswerten(dok.Liste(), e, true).Gueltig());
    const int vorher = dok.Liste().Anzahl;
    const int slot = PfeilSchreiben(dok, e, TEigenschaften{});
    const TListe& l = dok.Liste();
    ASSERT_EQ(l.Anzahl, vorher + 4);
    EXPECT_EQ(slot, vorher + 1);
    EXPECT_EQ(l.Element(vorher + 2)->Name, QStringLiteral("A2"));
    EXPECT_EQ(l.Element(vorher + 3)->Name, QStringLiteral("B2"));
    // "V1" is the next free vector name: v is not one of the defaults
    const auto* vektor = Als<TVektor>(l.Element(vorher + 4));
    ASSERT_NE(vektor, nullptr);
    EXPECT_EQ(vektor->Name, QStringLiteral("V1"));
    EXPECT_EQ(vektor->Festlegung, TVektor::fVPf);
    const auto* pf = Als<TPfeil>(l.Element(slot));
    EXPECT_EQ(vektor->Pfeil, pf);
    EXPECT_EQ(pf->Pfeilvektor, vektor);
    EXPECT_EQ(pf->Endpunkt, l.Element(vorher + 3));
    EXPECT_EQ(pf->Festlegung, TPfeil::fPfPP);
}

// With form 1 and a true flag, only form 1 stays selectable and the state is complete. A false
// flag makes both forms selectable and the state incomplete.
TEST_F(Koerpereingabe, PfeilformStand)
{
    TPfeilformstand s;
    PfeilformPruefen(s, 1, true);
    EXPECT_EQ(s.Form, 1);
    EXPECT_TRUE(s.Vollstaendig);
    EXPECT_EQ(s.Waehlbar, (std::array<bool, 2>{false, true}));
    PfeilformPruefen(s, 1, false);
    EXPECT_FALSE(s.Vollstaendig);
    EXPECT_EQ(s.Waehlbar, (std::array<bool, 2>{true, true}));

    // An edited arrow keeps its form and stays complete.
    TPfeilformstand bearbeitet{{true, false}, true, 0, false};
    PfeilformPruefen(bearbeitet, 0, false);
    EXPECT_TRUE(bearbeitet.Vollstaendig);
    EXPECT_EQ(bearbeitet.Waehlbar, (std::array<bool, 2>{true, false}));
    EXPECT_EQ(bearbeitet.Form, 0);
}

// A is existing and locked, while Z and Y are new. Only the new points are appended after the
// triangle, in field order, and A is reused as its second point. Duenn = false gives the
// thick-line width.
TEST_F(Koerpereingabe, NeueDreieckspunkteInIhrerReihenfolge)
{
    TKoerpereingabe e = Eingabe("D2", {Feld("Z", "0", "0", "1"), Feld("A", "", "", ""), Feld("Y", "0", "1", "1")});
    ASSERT_TRUE(e.Felder[1].Gesperrt);
    ASSERT_TRUE(DreieckAuswerten(dok.Liste(), e).Gueltig());
    TEigenschaften eig;
    eig.Duenn = false;
    const int vorher = dok.Liste().Anzahl;
    const int slot = DreieckSchreiben(dok, e, eig);
    const TListe& l = dok.Liste();
    ASSERT_EQ(l.Anzahl, vorher + 3);
    const auto* d = Als<TDreieck>(l.Element(slot));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Punkt1, l.Element(vorher + 2));
    EXPECT_EQ(d->Punkt2, A);
    EXPECT_EQ(d->Punkt3, l.Element(vorher + 3));
    EXPECT_EQ(l.Element(vorher + 3)->Name, QStringLiteral("Y"));
    EXPECT_EQ(d->Dicke, dok.Vorgaben().DickgeradenDicke);

    // a pyramid over it on an existing apex appends nothing else
    TKoerpereingabe p = Eingabe("DP1", {Feld("Q", "", "", "")});
    p.Dreieck = QStringLiteral("D1");
    ASSERT_TRUE(PyramideAuswerten(dok.Liste(), p).Gueltig());
    const auto* py = Als<TPyramide3>(l.Element(PyramideSchreiben(dok, p, TEigenschaften{})));
    ASSERT_NE(py, nullptr);
    EXPECT_EQ(py->Spitze, Q);
    EXPECT_EQ(py->Grundflaeche, D1);
    EXPECT_EQ(l.Anzahl, vorher + 4);
}

// The segment is marked as derived by a reflection. Renaming its start field to A must not move
// it: writing keeps P as the start, changes only the name and reuses the segment's slot.
TEST_F(Koerpereingabe, AbgeleiteteStreckeBehaeltIhreFestlegung)
{
    TStrecke* s = bau.Strecke(P, Q, "s");
    s->Entstehung.Entstehungsart = eaPSpiegelung;
    TKoerpereingabe e = Eingabe("s2", {Feld("P", "", "", ""), Feld("Q", "", "", "")});
    e.Slot = dok.Liste().SlotVon(s);
    e.Eroeffnungsname = QStringLiteral("s");
    e.Abgeleitet = true;
    e.Felder[0].Name = QStringLiteral("A");
    ASSERT_TRUE(StreckeAuswerten(dok.Liste(), e).Gueltig());
    EXPECT_EQ(StreckeSchreiben(dok, e, TEigenschaften{}), e.Slot);
    EXPECT_EQ(s->Name, QStringLiteral("s2"));
    EXPECT_EQ(s->Anfang, P);
}

// Two slots are free. The segment and two new points need three, so evaluation refuses, writing
// returns 0 and nothing is added. With the existing P as end point, the segment and N1 need only
// two.
TEST_F(Koerpereingabe, VolleListeWeistVorDemSchreibenAb)
{
    while (dok.Liste().Anzahl < TListe::MaxElemente - 2) bau.Punkt(0, 0, 0);
    // the segment and one new point fit, a second new point does not
    TKoerpereingabe e = Eingabe("S9", {Feld("N1", "1", "0", "0"), Feld("N2", "2", "0", "0")});
    EXPECT_EQ(StreckeAuswerten(dok.Liste(), e).Meldung, QStringLiteral("Die Höchstzahl von 100 Objekten ist erreicht."));
    EXPECT_EQ(StreckeSchreiben(dok, e, TEigenschaften{}), 0);
    EXPECT_EQ(dok.Liste().Anzahl, TListe::MaxElemente - 2);
    e = Eingabe("S9", {Feld("N1", "1", "0", "0"), Feld("P", "", "", "")});
    EXPECT_TRUE(StreckeAuswerten(dok.Liste(), e).Gueltig());
}

}  // namespace

/*
 * Tests the line input form by driving it the way a dialog would: it picks a form (two points,
 * point and vector, or parameter form), sets name fields and coordinate fields, then evaluates and
 * writes into a document. The fixture fills the document with a point P, a point Q, a vector v, a
 * segment s and a line h, so these names are already taken. Most tests check which message wins
 * when several problems meet. Others check that naming an existing element fills and locks its
 * fields, and that switching forms keeps the form that was actually chosen. The rest cover writing
 * new and edited lines in a fixed element order, and the refusal when the list is full.
 */
#include "document/Geradeneingabe.h"
#include "tests/kernel/ZahlenausgabeWahl.h"
#include "tests/testbau/Aufbau.h"

#include <gtest/gtest.h>

namespace {

// P(1|2|3), Q(3|6|9), the vector v(0|0|2), the segment s and a line h(6|0|0)+λ(2|4|6).
class Geradeneingabe : public ::testing::Test {
protected:
    // Members are built before SetUp runs, so the five fixture elements already sit in slots 1 to
    // 5 when the form is prepared. Writing one line therefore lands in slot 6. The number output
    // is pinned to '.' and 4 digits so field texts such as "3" or "1" compare as plain strings.
    void SetUp() override
    {
        Zahlenausgabe().Dezimaltrenner = QLatin1Char('.');
        Zahlenausgabe().Stellen = 4;
        f.Neuvorbereiten(dok.Liste(), dok.Vorgaben());
    }

    // One FeldAendern per pair, in list order, just as single keystrokes would arrive.
    void Tippen(std::initializer_list<std::pair<int, const char*>> felder)
    {
        for (const auto& [feld, text] : felder) f.FeldAendern(feld, QString::fromUtf8(text));
    }
    // Name changes go through the list, so the form can look the name up among existing elements.
    void Namen(std::initializer_list<std::pair<int, const char*>> felder)
    {
        for (const auto& [feld, text] : felder) f.NamenfeldAendern(dok.Liste(), feld, QString::fromUtf8(text));
    }
    // The name is set before the coordinates, so a name that matches an existing point has already
    // filled the fields before the typed texts arrive.
    void Punkt1(const char* name, const char* x, const char* y, const char* z)
    {
        Namen({{gnPP1, name}});
        Tippen({{gPP1X, x}, {gPP1Y, y}, {gPP1Z, z}});
    }
    void Punkt2(const char* name, const char* x, const char* y, const char* z)
    {
        Namen({{gnPP2, name}});
        Tippen({{gPP2X, x}, {gPP2Y, y}, {gPP2Z, z}});
    }
    // Evaluates the current fields against the list; an empty string means every check passed.
    QString Meldung() const { return f.Auswerten(dok.Liste()).Meldung; }

    // Declared first, so it is constructed before and destroyed after the document and the form.
    ZahlenausgabeWahl wahl;
    TDokument dok;
    // Relies on declaration order: bau needs dok, and the element pointers below need bau.
    TAufbau bau{dok};
    TfrPunkt* P = bau.Punkt(1, 2, 3, "P");
    TfrPunkt* Q = bau.Punkt(3, 6, 9, "Q");
    TVektor* v = bau.Vektor(0, 0, 2, "v");
    TStrecke* s = bau.Strecke(P, Q, "s");
    TGerade* h = bau.Gerade({6, 0, 0}, {2, 4, 6}, "h");
    // Default-constructed; SetUp prepares it against the filled list, which also gives it the
    // default name g1 used by tests that never set Name.
    TGeradenformular f;
};

// Only the x coordinates vary; y and z stay "0", so two rows with equal x make equal points. When
// both point names are taken, the second point is reported. A duplicate name is found before a
// taken one.
TEST_F(Geradeneingabe, ZweiPunkteMitNeuenNamen)
{
    const struct {
        const char* name;
        const char* n1;
        const char* x1;
        const char* n2;
        const char* x2;
        QString meldung;
    } faelle[] = {
        {"g1", "A", "1", "B", "2", {}},
        {"g1", "A", "x", "B", "2", "Koordinaten des 1. Punktes nicht richtig festgelegt!"},
        {"g1", "A", "1", "B", "x", "Koordinaten des 2. Punktes nicht richtig festgelegt!"},
        {"g1", "A", "1", "A", "2", "Die beiden Punkte besitzen den gleichen Namen!"},
        {"g1", "s", "1", "h", "2", "Name des 2. Punktes bereits vergeben!"},
        {"g1", "s", "1", "B", "2", "Name des 1. Punktes bereits vergeben!"},
        {"h", "A", "1", "B", "2", "Name der Geraden bereits vergeben!"},
        {"", "A", "1", "B", "2", "Name nicht festgelegt!"},
        {"g|1", "A", "1", "B", "2", "Name nicht zulässig!"},
        {"g1", "A", "1", "B@", "2", "Name nicht zulässig!"},
        // a new point may not take the line's own name
        {"g1", "g1", "1", "B", "2", "Name des 1. Punktes bereits vergeben!"},
        // equal points win over every name problem
        {"h", "s", "1", "B", "1", "Die beiden Punkte sind gleich!"},
    };
    // Each row starts from a freshly prepared form so entries of the previous row cannot leak in.
    for (const auto& fall : faelle) {
        f.Neuvorbereiten(dok.Liste(), dok.Vorgaben());
        f.Name = QString::fromUtf8(fall.name);
        f.FormWaehlen(dok.Liste(), gfPunktPunkt);
        Punkt1(fall.n1, fall.x1, "0", "0");
        Punkt2(fall.n2, fall.x2, "0", "0");
        // All six coordinate fields are filled, so the message must come from the content checks
        // and not from the incomplete-form message.
        ASSERT_TRUE(f.Vollstaendig) << fall.name;
        EXPECT_EQ(Meldung(), fall.meldung) << fall.name << " " << fall.n1 << " " << fall.n2;
    }
}

// Only the z component of the vector varies: "0" makes (0|0|0). The order of the null-vector check
// and the line-name check differs between the two forms, as the two marked rows show.
TEST_F(Geradeneingabe, PunktVektorUndParameterform)
{
    const struct {
        int form;
        const char* name;
        const char* punkt;
        const char* vektor;
        const char* vz;
        QString meldung;
    } faelle[] = {
        {gfPunktVektor, "g1", "A", "u", "1", {}},
        {gfPunktVektor, "g1", "A", "A", "1", "Anfangspunkt und Vektor besitzen den gleichen Namen!"},
        {gfPunktVektor, "g1", "A", "P", "1", "Name des Vektors bereits vergeben!"},
        {gfPunktVektor, "g1", "v", "u", "1", "Name des Anfangspunktes bereits vergeben!"},
        {gfPunktVektor, "g1", "A", "u", "x", "Koordinaten des Vektors nicht richtig festgelegt!"},
        // the null vector wins over a taken line name
        {gfPunktVektor, "h", "A", "u", "0", "Der Richtungsvektor ist der Nullvektor!"},
        {gfParameter, "g1", "", "", "1", {}},
        {gfParameter, "g1", "", "", "x", "Koordinaten des Vektors nicht richtig festgelegt!"},
        {gfParameter, "h", "", "", "1", "Name der Geraden bereits vergeben!"},
        // a taken name wins over the null vector in parameter form
        {gfParameter, "h", "", "", "0", "Name der Geraden bereits vergeben!"},
        {gfParameter, "g1", "", "", "0", "Der Richtungsvektor ist der Nullvektor!"},
    };
    for (const auto& fall : faelle) {
        f.Neuvorbereiten(dok.Liste(), dok.Vorgaben());
        f.Name = QString::fromUtf8(fall.name);
        // Parameter rows never call FormWaehlen: typing into the parameter fields of a freshly
        // prepared form is enough for Form to end as gfParameter, as the check below requires.
        if (fall.form == gfPunktVektor) {
            f.FormWaehlen(dok.Liste(), gfPunktVektor);
            Namen({{gnPV1, fall.punkt}, {gnPV2, fall.vektor}});
            Tippen({{gPV1X, "1"}, {gPV1Y, "1"}, {gPV1Z, "1"}, {gPV2X, "0"}, {gPV2Y, "0"}, {gPV2Z, fall.vz}});
        } else {
            Tippen({{gParPX, "1"}, {gParPY, "1"}, {gParPZ, "1"}, {gParVX, "0"}, {gParVY, "0"}, {gParVZ, fall.vz}});
        }
        EXPECT_EQ(f.Form, fall.form);
        EXPECT_EQ(Meldung(), fall.meldung) << fall.name << " " << fall.vz;
    }
}

// A name alone with every field empty closes without a message. One typed field turns the same
// form into an incomplete one, and a point name alone in the two-point form is incomplete as well.
TEST_F(Geradeneingabe, LeeresFormularSchliesstUnvollstaendigesWirdAbgewiesen)
{
    f.Name = QStringLiteral("g1");
    EXPECT_EQ(f.Auswerten(dok.Liste()).Ausgang, TPruefausgang::SchliessenOhneMeldung);
    Tippen({{gParPX, "1"}});
    EXPECT_EQ(Meldung(), QStringLiteral("Eingabefenster nicht vollständig ausgefüllt!"));
    f.FormWaehlen(dok.Liste(), gfPunktPunkt);
    Namen({{gnPP1, "A"}});
    EXPECT_EQ(Meldung(), QStringLiteral("Eingabefenster nicht vollständig ausgefüllt!"));
}

// An existing point fills and locks the coordinate fields. A new name unlocks them but leaves the
// copied text: z stays "3" from P(1|2|3).
TEST_F(Geradeneingabe, BestehenderPunktSperrtSeineFelder)
{
    f.FormWaehlen(dok.Liste(), gfPunktPunkt);
    Namen({{gnPP1, "P"}});
    EXPECT_TRUE(f.Gesperrt(gPP1X));
    EXPECT_EQ(f.Feld[gPP1Z], QStringLiteral("3"));
    Namen({{gnPP1, "Pneu"}});
    EXPECT_FALSE(f.Gesperrt(gPP1X));
    EXPECT_EQ(f.Feld[gPP1Z], QStringLiteral("3"));
    Namen({{gnPP1, ""}});
    EXPECT_FALSE(f.Gesperrt(gPP1X));
    // a segment named like the text is not a point; the vector field finds only vectors
    Namen({{gnPP1, "s"}});
    EXPECT_FALSE(f.Gesperrt(gPP1X));
    Namen({{gnPV2, "v"}});
    EXPECT_TRUE(f.Gesperrt(gPV2X));
    EXPECT_EQ(f.Feld[gPV2Z], QStringLiteral("2"));
}

// With both points existing, the point-vector form cannot be chosen. Showing the parameter form
// derives the point P(1|2|3) and the direction Q−P = (2|4|6), shown simplified as (1|2|3). Form
// stays two-point while Gezeigt is parameter, so writing stores a two-point line on P and Q and
// adds only the line, giving six elements.
TEST_F(Geradeneingabe, ParameterformAusZweiPunkten)
{
    f.FormWaehlen(dok.Liste(), gfPunktPunkt);
    Namen({{gnPP1, "P"}, {gnPP2, "Q"}});
    ASSERT_TRUE(f.Vollstaendig);
    EXPECT_FALSE(f.Waehlbar[gfPunktVektor]);
    EXPECT_TRUE(f.FormWaehlen(dok.Liste(), gfParameter).Gueltig());
    EXPECT_EQ(f.Gezeigt, gfParameter);
    EXPECT_EQ((QStringList{f.Feld[gParPX], f.Feld[gParPY], f.Feld[gParPZ], f.Feld[gParVX], f.Feld[gParVY],
                           f.Feld[gParVZ]}),
              (QStringList{"1", "2", "3", "1", "2", "3"}));
    EXPECT_TRUE(f.Gesperrt(gParPX));
    EXPECT_TRUE(f.Gesperrt(gParVX));
    EXPECT_EQ(f.Form, gfPunktPunkt);

    const int slot = f.Schreiben(dok, 0, TEigenschaften{});
    const auto* g = Als<TGerade>(dok.Liste().Element(slot));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Festlegung, TGerade::fGPP);
    EXPECT_EQ(g->Punkt1, P);
    EXPECT_EQ(g->Punkt2, Q);
    EXPECT_EQ(P->Koord, (TKoord3D{1, 2, 3}));
    EXPECT_EQ(dok.Liste().Anzahl, 6);
}

// A form switch first evaluates the current entries: here both points are (1|1|1). The failing
// result is returned, and both the chosen and the shown form stay at two points.
TEST_F(Geradeneingabe, FehlgeschlagenePruefungFuehrtZurueck)
{
    f.Name = QStringLiteral("g1");
    f.FormWaehlen(dok.Liste(), gfPunktPunkt);
    Punkt1("A", "1", "1", "1");
    Punkt2("B", "1", "1", "1");
    EXPECT_EQ(f.FormWaehlen(dok.Liste(), gfParameter).Meldung, QStringLiteral("Die beiden Punkte sind gleich!"));
    EXPECT_EQ(f.Gewaehlt, gfPunktPunkt);
    EXPECT_EQ(f.Gezeigt, gfPunktPunkt);
}

// The new points are appended after the line in field order, not in name order: line in slot 6, Z
// in 7, A in 8. Duenn = false makes the line take the thick-line width from the defaults.
TEST_F(Geradeneingabe, NeuePunkteFolgenDerGeradenInIhrerReihenfolge)
{
    f.FormWaehlen(dok.Liste(), gfPunktPunkt);
    Punkt1("Z", "0", "0", "1");
    Punkt2("A", "0", "0", "2");
    ASSERT_TRUE(f.Auswerten(dok.Liste()).Gueltig());
    TEigenschaften eig;
    eig.Duenn = false;
    eig.MitRand = true;
    const int slot = f.Schreiben(dok, 0, eig);
    const TListe& l = dok.Liste();
    ASSERT_EQ(l.Anzahl, 8);
    EXPECT_EQ(slot, 6);
    EXPECT_EQ(l.Element(7)->Name, QStringLiteral("Z"));
    EXPECT_EQ(l.Element(8)->Name, QStringLiteral("A"));
    EXPECT_EQ(Als<TfrPunkt>(l.Element(8))->Koord, (TKoord3D{0, 0, 2}));
    const auto* g = Als<TGerade>(l.Element(6));
    EXPECT_EQ(g->Name, QStringLiteral("g1"));
    EXPECT_EQ(g->Punkt1, l.Element(7));
    EXPECT_EQ(g->Punkt2, l.Element(8));
    EXPECT_EQ(g->Dicke, dok.Vorgaben().DickgeradenDicke);
    EXPECT_TRUE(g->mitRand);

    // "Übernehmen" keeps the form and empties the rest for the next line.
    f.FuerNaechsteVorbereiten(dok.Liste());
    // FuerNaechsteVorbereiten moves the name on from g1 to g2, keeps the chosen form and clears
    // the completeness and the fields. The name list now offers the just-written Z.
    EXPECT_EQ(f.Name, QStringLiteral("g2"));
    EXPECT_EQ(f.Gewaehlt, gfPunktPunkt);
    EXPECT_FALSE(f.Vollstaendig);
    EXPECT_TRUE(f.Feld[gPP1X].isEmpty());
    EXPECT_TRUE(f.Namenliste[gnPP1].contains(QStringLiteral("Z")));
}

// The point P exists and r is a new vector, so writing adds the line and then r, which becomes the
// last element.
TEST_F(Geradeneingabe, PunktUndNeuerVektor)
{
    f.FormWaehlen(dok.Liste(), gfPunktVektor);
    Namen({{gnPV1, "P"}, {gnPV2, "r"}});
    Tippen({{gPV2X, "1"}, {gPV2Y, "0"}, {gPV2Z, "0"}});
    ASSERT_EQ(f.Form, gfPunktVektor);
    ASSERT_TRUE(f.Auswerten(dok.Liste()).Gueltig());
    const auto* g = Als<TGerade>(dok.Liste().Element(f.Schreiben(dok, 0, TEigenschaften{})));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Punkt1, P);
    const auto* r = Als<TVektor>(g->Vektor);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Name, QStringLiteral("r"));
    EXPECT_EQ(r->Komponenten, (TKoord3D{1, 0, 0}));
    EXPECT_EQ(dok.Liste().Element(dok.Liste().Anzahl), r);
}

// Editing h shows the parameter form with the direction (2|4|6) simplified to (1|2|3), unlocked,
// and makes only the parameter form selectable. Writing unchanged fields keeps the stored (2|4|6)
// rather than the shown (1|2|3). Once a field is changed, the shown values are written, giving
// (1|2|4).
TEST_F(Geradeneingabe, BearbeitenBehaeltUnveraenderteRichtung)
{
    f.Elementzeigen(dok.Liste(), dok.Liste().SlotVon(h));
    EXPECT_FALSE(f.Neu);
    EXPECT_EQ(f.Feld[gParVX], QStringLiteral("1"));   // (2|4|6) shown simplified
    EXPECT_FALSE(f.Gesperrt(gParVX));
    EXPECT_EQ(f.Waehlbar, (std::array<bool, 3>{true, false, false}));
    ASSERT_TRUE(f.Auswerten(dok.Liste()).Gueltig());
    f.Schreiben(dok, dok.Liste().SlotVon(h), TEigenschaften{});
    EXPECT_EQ(h->Richtung, (TKoord3D{2, 4, 6}));

    f.Elementzeigen(dok.Liste(), dok.Liste().SlotVon(h));
    Tippen({{gParVZ, "4"}});
    f.Schreiben(dok, dok.Liste().SlotVon(h), TEigenschaften{});
    EXPECT_EQ(h->Richtung, (TKoord3D{1, 2, 4}));
}

// Editing a two-point line fills the second point from Q and locks it. The point-vector form stays
// unselectable even after a rename, and the form stays complete while a field is empty.
TEST_F(Geradeneingabe, BearbeitenEinerZweipunktgeraden)
{
    TGerade* pq = bau.GeradePP(P, Q, "pq");
    f.Elementzeigen(dok.Liste(), dok.Liste().SlotVon(pq));
    EXPECT_EQ(f.Gewaehlt, gfPunktPunkt);
    EXPECT_EQ(f.Namenfeld[gnPP2], QStringLiteral("Q"));
    EXPECT_TRUE(f.Gesperrt(gPP2X));
    EXPECT_FALSE(f.Waehlbar[gfPunktVektor]);
    Namen({{gnPP2, "Neu"}});
    Tippen({{gPP2X, "7"}, {gPP2Y, ""}});
    EXPECT_FALSE(f.Waehlbar[gfPunktVektor]);
    EXPECT_TRUE(f.Vollstaendig);

    // A new name while editing appends its point at the end.
    Tippen({{gPP2Y, "7"}});
    // The line keeps its own slot, and the renamed point, which does not exist yet, is appended as
    // the last element.
    const int slot = dok.Liste().SlotVon(pq);
    ASSERT_TRUE(f.Auswerten(dok.Liste()).Gueltig());
    EXPECT_EQ(f.Schreiben(dok, slot, TEigenschaften{}), slot);
    EXPECT_EQ(dok.Liste().Element(dok.Liste().Anzahl)->Name, QStringLiteral("Neu"));
    EXPECT_EQ(pq->Punkt2, dok.Liste().Element(dok.Liste().Anzahl));
}

TEST_F(Geradeneingabe, VolleListeWeistAuchFehlendeHilfspunkteAb)
{
    while (dok.Liste().Anzahl < TListe::MaxElemente - 2) bau.Punkt(0, 0, 0);
    // Only two slots are free. The line and two new points would need three, so evaluation
    // refuses, Schreiben returns 0 and the count is unchanged. With P as the second point only two
    // slots are needed and the message disappears.
    f.Neuvorbereiten(dok.Liste(), dok.Vorgaben());
    f.FormWaehlen(dok.Liste(), gfPunktPunkt);
    Punkt1("Neu1", "1", "0", "0");
    Punkt2("Neu2", "2", "0", "0");
    EXPECT_EQ(Meldung(), QStringLiteral("Die Höchstzahl von 100 Objekten ist erreicht."));
    EXPECT_EQ(f.Schreiben(dok, 0, TEigenschaften{}), 0);
    EXPECT_EQ(dok.Liste().Anzahl, TListe::MaxElemente - 2);
    Namen({{gnPP2, "P"}});
    EXPECT_EQ(Meldung(), QString());
}

}  // namespace

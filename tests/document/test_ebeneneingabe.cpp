/*
 * Checks the plane entry form TEbenenformular against a document holding a point, a vector and
 * four lines. A case picks a form with FormWaehlen, fills fields by index and name, and then runs
 * Auswerten. The check returns a code, a message and an outcome. Schreiben then appends the plane
 * and any new points or vectors, or updates an existing element. Neuvorbereiten resets the form
 * for a new entry, FuerNaechsteVorbereiten prepares the next plane after one is taken over, and
 * Elementzeigen loads a stored plane for editing. The tests also cover which other forms stay
 * selectable, locking, and the colour cycle.
 */
#include "document/Ebeneneingabe.h"
#include "elements/Liste.h"
#include "tests/kernel/ZahlenausgabeWahl.h"
#include "tests/testbau/Aufbau.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// P(1|2|3), the vector v(0|0|2), the lines h(6|0|0)+λ(2|4|6), k parallel to
// h through the origin, h2 the same line as h, w skew to h.
class Ebeneneingabe : public ::testing::Test {
public:   // the table's entries act on the fixture
    void SetUp() override
    {
        // The separator and digit count fix how values are shown in the fields, such as the "-1"
        // of the normal form below.
        Zahlenausgabe().Dezimaltrenner = QLatin1Char('.');
        Zahlenausgabe().Stellen = 4;
        f.Neuvorbereiten(dok.Liste(), dok.Vorgaben());
    }

    // Writes consecutive fields starting at index erstes, in the order given.
    void Tippen(int erstes, std::initializer_list<const char*> werte)
    {
        int i = erstes;
        for (const char* w : werte) f.FeldAendern(i++, QString::fromUtf8(w));
    }
    // Sets the name field first, then the three coordinates that begin at ErstesFeld(n). Naming a
    // known element can fill or lock those fields.
    void Namenfeld(int n, const char* name, const char* x, const char* y, const char* z)
    {
        f.NamenfeldAendern(dok.Liste(), n, QString::fromUtf8(name));
        Tippen(TEbenenformular::ErstesFeld(n), {x, y, z});
    }
    void Gerade(int g, const char* name) { f.GeradenfeldAendern(g, QString::fromUtf8(name)); }
    TPruefergebnis Auswerten() const { return f.Auswerten(dok.Liste()); }

    ZahlenausgabeWahl wahl;
    TDokument dok;
    TAufbau bau{dok};
    TfrPunkt* P = bau.Punkt(1, 2, 3, "P");
    TVektor* v = bau.Vektor(0, 0, 2, "v");
    TGerade* h = bau.Gerade({6, 0, 0}, {2, 4, 6}, "h");
    TGerade* k = bau.Gerade({0, 0, 0}, {1, 2, 3}, "k");
    TGerade* h2 = bau.Gerade({8, 4, 6}, {1, 2, 3}, "h2");
    TGerade* w = bau.Gerade({0, 0, 1}, {1, 0, 0}, "w");
    TEbenenformular f;
};

TEST_F(Ebeneneingabe, JederPruefcodeMitSeinemVorrang)
{
    using Eingabe = std::function<void(Ebeneneingabe&)>;
    // Sets the plane's name and writes the nine parameter fields from eParPX on: the point, then
    // the first and the second direction.
    const auto par = [](const char* name, std::vector<const char*> werte) {
        return Eingabe([name, werte](Ebeneneingabe& t) {
            t.f.Name = QString::fromUtf8(name);
            for (std::size_t i = 0; i < werte.size(); ++i)
                t.f.FeldAendern(eParPX + static_cast<int>(i), QString::fromUtf8(werte[i]));
        });
    };
    // The three points are (x1,0,0), (x2,1,0) and (x3,0,1). Only the x values change from case to
    // case.
    const auto ppp = [](const char* n1, const char* n2, const char* n3, const char* x1, const char* x2,
                        const char* x3) {
        return Eingabe([=](Ebeneneingabe& t) {
            t.f.FormWaehlen(t.dok.Liste(), efPPP);
            t.Namenfeld(enPPP1, n1, x1, "0", "0");
            t.Namenfeld(enPPP2, n2, x2, "1", "0");
            t.Namenfeld(enPPP3, n3, x3, "0", "1");
        });
    };
    // Each row pairs the code Auswerten should return with the input that causes it. The rows show
    // the order of precedence between problems that occur together.
    const struct {
        int code;
        Eingabe eingabe;
    } faelle[] = {
        {0, par("E1", {"1", "1", "1", "1", "0", "0", "0", "1", "0"})},
        {1, par("E1", {"x", "1", "1", "1", "0", "0", "0", "1", "0"})},
        {2, par("E1", {"1", "1", "1", "x", "0", "0", "0", "1", "0"})},
        {3, par("E1", {"1", "1", "1", "1", "0", "0", "0", "x", "0"})},
        // a direction that is the null vector wins over the dependence it causes
        {6, par("E1", {"1", "1", "1", "0", "0", "0", "0", "1", "0"})},
        {7, par("E1", {"1", "1", "1", "1", "0", "0", "2", "0", "0"})},
        // a taken name loses against every problem of the entry
        {8, par("P", {"1", "1", "1", "1", "0", "0", "0", "1", "0"})},
        {7, par("P", {"1", "1", "1", "1", "0", "0", "2", "0", "0"})},
        {4, [](Ebeneneingabe& t) {
             t.f.FormWaehlen(t.dok.Liste(), efGeradeVektor);
             t.Gerade(egGV, "h");
             // With the "Gerade-Vektor" form, the codes 4, 5 and 7 cover a bad vector entry, a
             // null vector, and a vector such as (1,2,3) that is parallel to h's direction
             // (2,4,6).
             t.Namenfeld(enGVV, "u", "x", "0", "0");
         }},
        {5, [](Ebeneneingabe& t) {
             t.f.FormWaehlen(t.dok.Liste(), efGeradeVektor);
             t.Gerade(egGV, "h");
             t.Namenfeld(enGVV, "u", "0", "0", "0");
         }},
        {7, [](Ebeneneingabe& t) {
             t.f.FormWaehlen(t.dok.Liste(), efGeradeVektor);
             t.Gerade(egGV, "h");
             t.Namenfeld(enGVV, "u", "1", "2", "3");
         }},
        {9, [](Ebeneneingabe& t) {
             t.f.FormWaehlen(t.dok.Liste(), efNormale);
             t.Tippen(eNorA, {"x", "1", "1", "1"});
         }},
        {10, [](Ebeneneingabe& t) {
             t.f.FormWaehlen(t.dok.Liste(), efNormale);
             t.Tippen(eNorA, {"0", "0", "0", "1"});
         }},
        {11, ppp("A", "B", "C", "x", "0", "0")},
        {12, ppp("A", "B", "C", "1", "x", "0")},
        {13, ppp("A", "B", "C", "1", "0", "x")},
        // equal points win over the collinearity they cause
        {14, [](Ebeneneingabe& t) {
             t.f.FormWaehlen(t.dok.Liste(), efPPP);
             t.Namenfeld(enPPP1, "A", "0", "0", "0");
             t.Namenfeld(enPPP2, "B", "0", "0", "0");
             t.Namenfeld(enPPP3, "C", "1", "1", "1");
         }},
        // equal names win over everything else
        {15, ppp("A", "B", "A", "1", "0", "x")},
        {16, [](Ebeneneingabe& t) {
             t.f.FormWaehlen(t.dok.Liste(), efPPP);
             t.Namenfeld(enPPP1, "A", "0", "0", "0");
             t.Namenfeld(enPPP2, "B", "1", "0", "0");
             t.Namenfeld(enPPP3, "C", "2", "0", "0");
         }},
        {17, [](Ebeneneingabe& t) {
             // The point named A also has a bad coordinate, yet the clash of the names A and A
             // gives code 17.
             t.f.FormWaehlen(t.dok.Liste(), efPVV);
             t.Namenfeld(enPVVP, "A", "x", "0", "0");
             t.Namenfeld(enPVV1, "A", "1", "0", "0");
             t.Namenfeld(enPVV2, "b", "0", "1", "0");
         }},
        {18, [](Ebeneneingabe& t) {
             t.f.FormWaehlen(t.dok.Liste(), efPVV);
             t.Namenfeld(enPVVP, "A", "0", "0", "0");
             t.Namenfeld(enPVV1, "a", "1", "0", "0");
             t.Namenfeld(enPVV2, "a", "1", "0", "0");
         }},
        {3, [](Ebeneneingabe& t) {
             t.f.FormWaehlen(t.dok.Liste(), efPVV);
             t.Namenfeld(enPVVP, "A", "0", "0", "0");
             t.Namenfeld(enPVV1, "a", "1", "0", "0");
             t.Namenfeld(enPVV2, "b", "x", "1", "0");
         }},
        {19, [](Ebeneneingabe& t) {
             t.f.FormWaehlen(t.dok.Liste(), efPunktNormale);
             t.Namenfeld(enEPVP, "P", "", "", "");
             t.Namenfeld(enEPVV, "n", "1", "x", "0");
         }},
        {10, [](Ebeneneingabe& t) {
             t.f.FormWaehlen(t.dok.Liste(), efPunktNormale);
             t.Namenfeld(enEPVP, "A", "1", "1", "1");
             t.Namenfeld(enEPVV, "n", "0", "0", "0");
         }},
        {1, [](Ebeneneingabe& t) {
             t.f.FormWaehlen(t.dok.Liste(), efGeradePunkt);
             t.Namenfeld(enPGP, "A", "x", "0", "0");
             t.Gerade(egPG, "h");
         }},
        {20, [](Ebeneneingabe& t) {
             t.f.FormWaehlen(t.dok.Liste(), efGeradePunkt);
             // (8,4,6) = (6,0,0) + 1·(2,4,6) lies on h, so the point and the line do not fix a
             // plane.
             t.Namenfeld(enPGP, "A", "8", "4", "6");
             t.Gerade(egPG, "h");
         }},
        // parallel distinct lines span a plane
        {0, [](Ebeneneingabe& t) {
             t.f.FormWaehlen(t.dok.Liste(), efGeradeGerade);
             t.Gerade(egGG1, "h");
             t.Gerade(egGG2, "k");
         }},
        {21, [](Ebeneneingabe& t) {
             t.f.FormWaehlen(t.dok.Liste(), efGeradeGerade);
             t.Gerade(egGG1, "h");
             t.Gerade(egGG2, "w");
         }},
        {22, [](Ebeneneingabe& t) {
             t.f.FormWaehlen(t.dok.Liste(), efGeradeGerade);
             t.Gerade(egGG1, "h");
             t.Gerade(egGG2, "h2");
         }},
        // the shared name rule of every dialog
        {23, par("", {"1", "1", "1", "1", "0", "0", "0", "1", "0"})},
        {24, par("E|1", {"1", "1", "1", "1", "0", "0", "0", "1", "0"})},
        // a point field naming a line is refused
        {26, [](Ebeneneingabe& t) {
             t.f.FormWaehlen(t.dok.Liste(), efGeradePunkt);
             // k is a line, so it cannot be used as the name of the point.
             t.Namenfeld(enPGP, "k", "1", "0", "0");
             t.Gerade(egPG, "h");
         }},
    };
    for (std::size_t i = 0; i < std::size(faelle); ++i) {
        // The form is reset for each row, so fields and the chosen form from the previous row
        // cannot leak into this one.
        f.Neuvorbereiten(dok.Liste(), dok.Vorgaben());
        faelle[i].eingabe(*this);
        // Every row must fill the form completely, so the code comes from the checks and not from
        // the check for missing fields.
        ASSERT_TRUE(f.Vollstaendig) << "Fall " << i;
        const TPruefergebnis r = Auswerten();
        EXPECT_EQ(r.Code, faelle[i].code) << "Fall " << i << ": " << r.Meldung.toStdString();
        EXPECT_EQ(r.Gueltig(), faelle[i].code == 0) << "Fall " << i;
    }
}

TEST_F(Ebeneneingabe, MeldungenImWortlaut)
{
    f.FormWaehlen(dok.Liste(), efPPP);
    // The three points lie on the x-axis. Each step below adds one more problem to show which
    // message wins.
    Namenfeld(enPPP1, "A", "0", "0", "0");
    Namenfeld(enPPP2, "B", "1", "0", "0");
    Namenfeld(enPPP3, "C", "2", "0", "0");
    EXPECT_EQ(Auswerten().Meldung, QStringLiteral("Die drei Punkte liegen auf einer Geraden!"));
    // B becomes (0,0,0), equal to A. This message replaces the collinear one.
    Tippen(ePPP2X, {"0"});
    EXPECT_EQ(Auswerten().Meldung, QStringLiteral("Zwei Punkte sind gleich!"));
    Tippen(ePPP3Z, {"z"});
    EXPECT_EQ(Auswerten().Meldung, QStringLiteral("Koordinaten des 3. Punktes nicht richtig festgelegt!"));
    // Renaming the third point to B gives two equal names. This wins over the bad coordinate.
    f.NamenfeldAendern(dok.Liste(), enPPP3, QStringLiteral("B"));
    EXPECT_EQ(Auswerten().Meldung, QStringLiteral("Zwei Punkte besitzen den gleichen Namen!"));
}

TEST_F(Ebeneneingabe, LeerSchliesstUnvollstaendigWirdAbgewiesen)
{
    // A form left completely empty closes without a message instead of being refused.
    EXPECT_EQ(Auswerten().Ausgang, TPruefausgang::SchliessenOhneMeldung);
    Tippen(eParPX, {"1"});
    EXPECT_FALSE(f.Vollstaendig);
    EXPECT_EQ(Auswerten().Meldung, QStringLiteral("Eingabefenster nicht vollständig ausgefüllt!"));
    // Once the field is cleared again, the new form is empty and closes silently. Choosing only
    // the line makes it incomplete.
    Tippen(eParPX, {""});
    f.FormWaehlen(dok.Liste(), efGeradeVektor);
    EXPECT_EQ(Auswerten().Ausgang, TPruefausgang::SchliessenOhneMeldung);
    Gerade(egGV, "h");
    EXPECT_EQ(Auswerten().Meldung, QStringLiteral("Eingabefenster nicht vollständig ausgefüllt!"));
}

TEST_F(Ebeneneingabe, VollstaendigeFormSperrtDieAnderenKnoepfe)
{
    f.FormWaehlen(dok.Liste(), efPPP);
    Namenfeld(enPPP1, "A", "1", "0", "0");
    Namenfeld(enPPP2, "B", "0", "1", "0");
    EXPECT_EQ(f.Waehlbar, (std::array<bool, 8>{true, true, true, true, true, true, true, true}));
    Namenfeld(enPPP3, "C", "0", "0", "1");
    EXPECT_EQ(f.Form, efPPP);
    // Once PPP is complete, only two forms stay selectable, and PPP remains the form of the plane.
    EXPECT_EQ(f.Waehlbar, (std::array<bool, 8>{false, true, true, false, false, false, false, false}));

    // "Normalenform " shows the plane's normal form locked; the plane stays of form 2.
    EXPECT_TRUE(f.FormWaehlen(dok.Liste(), efNormale).Gueltig());
    EXPECT_EQ(f.Gezeigt, efNormale);
    // The points (1,0,0), (0,1,0) and (0,0,1) give x + y + z − 1 = 0, so the coefficients read 1,
    // 1, 1, −1.
    EXPECT_EQ((QStringList{f.Feld[eNorA], f.Feld[eNorB], f.Feld[eNorC], f.Feld[eNorD]}),
              (QStringList{"1", "1", "1", "-1"}));
    EXPECT_TRUE(f.Gesperrt(eNorA));
    EXPECT_EQ(f.Form, efPPP);
    ASSERT_TRUE(Auswerten().Gueltig());

    // The last argument becomes the plane's Transparenz, which is checked below.
    const int slot = f.Schreiben(dok, 0, TEigenschaften{}, 2);
    const TListe& l = dok.Liste();
    const auto* e = Als<TEbene>(l.Element(slot));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Festlegung, TEbene::fEPPP);
    EXPECT_EQ(e->Punkt1->Name, QStringLiteral("A"));
    EXPECT_EQ(e->Punkt3->Name, QStringLiteral("C"));
    EXPECT_EQ(e->Transparenz, 2);
    // the plane first, then its new points in order
    EXPECT_EQ(l.Element(slot + 1), e->Punkt1);
    EXPECT_EQ(l.Element(slot + 3), e->Punkt3);
}

TEST_F(Ebeneneingabe, FehlgeschlagenePruefungFuehrtZurueck)
{
    f.FormWaehlen(dok.Liste(), efGeradeGerade);
    Gerade(egGG1, "h");
    Gerade(egGG2, "w");
    // With skew lines the switch is refused with the check's message. Both the chosen and the
    // shown form stay GeradeGerade.
    EXPECT_EQ(f.FormWaehlen(dok.Liste(), efNormale).Meldung, QStringLiteral("Die beiden Geraden sind windschief!"));
    EXPECT_EQ(f.Gewaehlt, efGeradeGerade);
    EXPECT_EQ(f.Gezeigt, efGeradeGerade);
}

TEST_F(Ebeneneingabe, NormalenformOhneZahlFuerD)
{
    f.FormWaehlen(dok.Liste(), efNormale);
    // A non-number in the D field still passes the check and is stored as d = 0, giving the plane
    // 2x = 0.
    Tippen(eNorA, {"2", "0", "0", "d"});
    ASSERT_TRUE(Auswerten().Gueltig());
    const auto* e = Als<TEbene>(dok.Liste().Element(f.Schreiben(dok, 0, TEigenschaften{}, 0)));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Festlegung, TEbene::fENOR);
    EXPECT_EQ(e->Normale, (TKoord3D{2, 0, 0}));
    EXPECT_EQ(e->d, 0);
}

TEST_F(Ebeneneingabe, VektorDerGeradeVektorFormWirdGeschrieben)
{
    // "Gerade-Vektor" does not lock its vector: a known name is overwritten.
    f.FormWaehlen(dok.Liste(), efGeradeVektor);
    Gerade(egGV, "h");
    Namenfeld(enGVV, "v", "1", "0", "0");
    EXPECT_FALSE(f.Gesperrt(eGVVX));
    ASSERT_TRUE(Auswerten().Gueltig());
    const int anzahl = dok.Liste().Anzahl;
    const auto* e = Als<TEbene>(dok.Liste().Element(f.Schreiben(dok, 0, TEigenschaften{}, 0)));
    ASSERT_NE(e, nullptr);
    // Only the plane is added. v is overwritten in place with (1,0,0) instead of being created
    // again.
    EXPECT_EQ(dok.Liste().Anzahl, anzahl + 1);
    EXPECT_EQ(e->Vektor1, v);
    EXPECT_EQ(e->Gerade1, h);
    EXPECT_EQ(v->Komponenten, (TKoord3D{1, 0, 0}));

    // "Punkt-Vektor-Vektor" only refers to a vector chosen by name.
    f.Neuvorbereiten(dok.Liste(), dok.Vorgaben());
    f.FormWaehlen(dok.Liste(), efPVV);
    f.NamenfeldAendern(dok.Liste(), enPVVP, QStringLiteral("P"));
    f.NamenfeldAendern(dok.Liste(), enPVV1, QStringLiteral("v"));
    // Naming v locks its fields, which show the components it now has after the overwrite above.
    EXPECT_TRUE(f.Gesperrt(ePVV1X));
    EXPECT_EQ(f.Feld[ePVV1X], QStringLiteral("1"));
    Namenfeld(enPVV2, "r", "0", "1", "0");
    ASSERT_TRUE(Auswerten().Gueltig());
    const auto* e2 = Als<TEbene>(dok.Liste().Element(f.Schreiben(dok, 0, TEigenschaften{}, 0)));
    ASSERT_NE(e2, nullptr);
    EXPECT_EQ(e2->Punkt1, P);
    EXPECT_EQ(e2->Vektor1, v);
    EXPECT_EQ(e2->Vektor2->Name, QStringLiteral("r"));
}

TEST_F(Ebeneneingabe, FarbfolgeNeuerEbenen)
{
    TEbenenfarbfolge folge;
    EXPECT_EQ(folge.Weiter(), FarbeAusRGB(163, 253, 250));
    EXPECT_EQ(folge.Weiter(), FarbeAusRGB(248, 252, 160));
    // With the two calls above, this makes ten. The eleventh call starts the cycle again with the
    // first colour.
    for (int i = 2; i < 10; ++i) folge.Weiter();
    EXPECT_EQ(folge.Weiter(), FarbeAusRGB(163, 253, 250));

    // Each preparation for a new plane and each "Übernehmen" takes the next one.
    const TFarbe erste = f.Eigenschaften.Farbe;
    f.FuerNaechsteVorbereiten(dok.Liste());
    EXPECT_NE(f.Eigenschaften.Farbe, erste);
    EXPECT_EQ(f.Farbfolge.Stelle(), 1);
}

TEST_F(Ebeneneingabe, NachUebernehmenAlleFormenMitVollenListen)
{
    f.FormWaehlen(dok.Liste(), efGeradeVektor);
    Gerade(egGV, "h");
    Namenfeld(enGVV, "neu", "1", "0", "0");
    ASSERT_TRUE(Auswerten().Gueltig());
    f.Schreiben(dok, 0, TEigenschaften{}, 0);
    f.FuerNaechsteVorbereiten(dok.Liste());
    // After the first plane E1 is taken over, the default name moves on to E2 and every form
    // becomes selectable again.
    EXPECT_EQ(f.Name, QStringLiteral("E2"));
    EXPECT_FALSE(f.Vollstaendig);
    EXPECT_EQ(f.Waehlbar, (std::array<bool, 8>{true, true, true, true, true, true, true, true}));
    EXPECT_TRUE(f.Vektorliste.contains(QStringLiteral("neu")));
    // The lines are listed by name in alphabetical order.
    EXPECT_EQ(f.Geradenliste, (QStringList{"h", "h2", "k", "w"}));
    EXPECT_TRUE(f.Feld[eGVVX].isEmpty());
}

TEST_F(Ebeneneingabe, BearbeitenZeigtGespeichertesUndBehaeltUnveraendertes)
{
    TEbene* e = bau.Ebene({1, 0, 0}, {2, 0, 0}, {0, 3, 0}, "F");
    const int slot = dok.Liste().SlotVon(e);
    f.Elementzeigen(dok.Liste(), slot);
    EXPECT_FALSE(f.Neu);
    // The stored direction (2,0,0) is shown reduced, so its x field reads "1".
    EXPECT_EQ(f.Feld[eParV1X], QStringLiteral("1"));   // (2|0|0) shown simplified
    EXPECT_EQ(f.Waehlbar, (std::array<bool, 8>{true, true, false, false, false, false, false, false}));
    ASSERT_TRUE(Auswerten().Gueltig());
    f.Schreiben(dok, slot, TEigenschaften{}, 0);
    // Writing back an unchanged entry keeps the stored direction (2,0,0) instead of the reduced
    // one shown.
    EXPECT_EQ(e->Richtung1, (TKoord3D{2, 0, 0}));

    // A derived plane shows its value in the parameter form, locked.
    TEbene* abgeleitet = bau.Ebene(TEbene::fEPG, {P, h}, "G");
    // Setting an origin kind by hand turns G into a derived plane for the form.
    abgeleitet->Entstehung.Entstehungsart = eaPSpiegelung;
    abgeleitet->Entstehung.Originalelement = e;
    abgeleitet->Entstehung.Entstehungselemente[0] = P;
    f.Neuvorbereiten(dok.Liste(), dok.Vorgaben());
    f.Elementzeigen(dok.Liste(), dok.Liste().SlotVon(abgeleitet));
    EXPECT_FALSE(f.Entstehung.isEmpty());
    EXPECT_EQ(f.Gezeigt, efParameter);
    EXPECT_TRUE(f.Gesperrt(eParV2Z));
    EXPECT_FALSE(f.Feld[eParPX].isEmpty());
    ASSERT_TRUE(Auswerten().Gueltig());
    f.Name = QStringLiteral("G2");
    f.Schreiben(dok, dok.Liste().SlotVon(abgeleitet), TEigenschaften{}, 0);
    // Saving the derived plane changes only its name. Its Festlegung stays fEPG.
    EXPECT_EQ(abgeleitet->Festlegung, TEbene::fEPG);
    EXPECT_EQ(abgeleitet->Name, QStringLiteral("G2"));
}

}  // namespace

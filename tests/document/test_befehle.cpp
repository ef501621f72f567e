/*
 * Runs BefehlAusfuehren on a TDokument. Each test builds elements with TAufbau, marks a chosen set
 * through the helper Mit, which also clears the modified flag, and runs one TBefehl. It then
 * checks the returned TBefehlsergebnis (messages and indices of new elements), the list and the
 * document's modified flag. Covered are the commands that define new elements from the marked
 * ones, the constructions (intersections, perpendiculars, midpoints, vector operations), the list
 * limit and measurements reported as message text. The fixture sets the number output to a comma
 * decimal separator for the expected strings and restores the earlier setting afterwards.
 */
#include "document/Aufloesung.h"
#include "document/Befehle.h"
#include "kernel/Zahlenausgabe.h"
#include "tests/testbau/Aufbau.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Writes a QString as quoted text for gtest's failure output.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using B = TBefehl;
using Art = TMeldungsart;

class Befehle : public ::testing::Test {
protected:
    TDokument dok;
    TAufbau bau{dok};
    // Copies the number output settings at construction, before SetUp changes them, so TearDown
    // can restore them for later tests.
    TZahlenausgabe alt = Zahlenausgabe();

    // The expected message texts use a comma, as in "0,17 VE".
    void SetUp() override { Zahlenausgabe().Dezimaltrenner = QLatin1Char(','); }
    void TearDown() override { Zahlenausgabe() = alt; }

    // Marks exactly these, clears the modified flag and runs the command.
    TBefehlsergebnis Mit(const std::vector<const TDreiDBasisElement*>& marken, B befehl)
    {
        bau.Fertig();
        dok.AlleDemarkieren();
        // Elements are marked through the slot looked up from their pointer.
        for (auto* e : marken) dok.Markieren(dok.Liste().SlotVon(e), true);
        // Clearing the flag here means Geaendert() afterwards reflects only this command.
        dok.GeaendertSetzen(false);
        return BefehlAusfuehren(dok, befehl);
    }
    // A command that only reports: one message box, no element, and the
    // modified flag as given (a refused command leaves no step, so the
    // document is as unmodified as before).
    struct TMeldefall {
        const char* name;
        std::vector<const TDreiDBasisElement*> marken;
        B befehl;
        Art art;
        const char* text;
    };
    void NurMeldungen(const std::vector<TMeldefall>& faelle, bool geaendert)
    {
        for (const TMeldefall& f : faelle) {
            SCOPED_TRACE(f.name);
            // Compares the list's count before and after, so a refused command must add nothing.
            const int vorher = dok.Liste().Anzahl;
            const TBefehlsergebnis r = Mit(f.marken, f.befehl);
            EXPECT_EQ(r.Meldungen, Eine(f.art, QString::fromUtf8(f.text)));
            EXPECT_TRUE(r.Neu.empty());
            EXPECT_EQ(dok.Liste().Anzahl, vorher);
            EXPECT_EQ(dok.Geaendert(), geaendert);
        }
    }
    // The list is indexed from 1, so index Anzahl is the last element.
    const TDreiDBasisElement* Letztes() const { return dok.Liste().Element(dok.Liste().Anzahl); }
    static std::vector<TBefehlsmeldung> Eine(Art art, const QString& text) { return {{art, text}}; }
};

// --- defining commands -----------------------------------------------------------

TEST_F(Befehle, FestlegenVerweistAufDieMarkiertenElemente)
{
    auto* A = bau.Punkt(1, 2, 3, "A");
    auto* v = bau.Vektor(1, 0, 0, "v");
    auto* Bp = bau.Punkt(0, 1, 0, "B");
    auto* C = bau.Punkt(0, 0, 1, "C");
    auto* g = bau.Gerade({0, 0, 0}, {1, 1, 0}, "g");
    auto* h = bau.Gerade({0, 0, 0}, {0, 1, 1}, "h");
    auto* E = bau.Ebene({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, "E");
    auto* D = bau.Dreieck(A, Bp, C, "D");
    auto* S = bau.Punkt(5, 5, 5, "S");
    // Each row gives the marks, the command, the expected kind and form of the new element, and
    // its references in the order they are stored.
    const struct {
        const char* name;
        std::vector<const TDreiDBasisElement*> marken;
        B befehl;
        int art, form;
        std::vector<TDreiDBasisElement*> bezuege;
    } faelle[] = {
        {"Punkt durch Punkt und Vektor", {A, v}, B::ErzPunkt, DfrPunkt, TfrPunkt::fPV, {A, v}},
        {"Gerade durch zwei Punkte", {A, Bp}, B::ErzGerade, DGerade, TGerade::fGPP, {A, Bp}},
        {"Gerade durch Punkt und Vektor", {A, v}, B::ErzGerade, DGerade, TGerade::fGPV, {A, v}},
        {"Ebene durch drei Punkte in Listenfolge", {C, A, Bp}, B::ErzEbene, DEbene, TEbene::fEPPP, {A, Bp, C}},
        {"Ebene durch Punkt und Normalvektor", {A, v}, B::ErzEbene, DEbene, TEbene::fEPV, {A, v}},
        {"Ebene durch zwei Geraden", {g, h}, B::ErzEbene, DEbene, TEbene::fEGG, {g, h}},
        {"Ebene durch Punkt und Gerade", {A, g}, B::ErzEbene, DEbene, TEbene::fEPG, {A, g}},
        {"Ebene durch Gerade und Vektor", {g, v}, B::ErzEbene, DEbene, TEbene::fEGV, {g, v}},
        {"Strecke", {A, Bp}, B::ErzStrecke, DStrecke, 0, {A, Bp}},
        {"Vektor zwischen zwei Punkten", {A, Bp}, B::ErzVektor, DVektor, TVektor::fV2P, {A, Bp}},
        {"Richtungsvektor", {g}, B::ErzVektor, DVektor, TVektor::fVG, {g}},
        {"Normalvektor", {E}, B::ErzVektor, DVektor, TVektor::fVE, {E}},
        {"Dreieck", {A, Bp, C}, B::ErzDreieck, DDreieck, 0, {A, Bp, C}},
        {"Pyramide", {S, D}, B::ErzPyramide, DPyramide3, 0, {D, S}},
    };
    // Every case first runs the command with nothing marked, then with its marks, then removes the
    // new element so the next case starts from the same list.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const int vorher = dok.Liste().Anzahl;
        EXPECT_TRUE(Mit({}, f.befehl).Neu.empty());   // nothing marked: nothing
        const TBefehlsergebnis ergebnis = Mit(f.marken, f.befehl);
        EXPECT_TRUE(ergebnis.Meldungen.empty());
        ASSERT_EQ(dok.Liste().Anzahl, vorher + 1);
        // Neu holds the 1-based list index of the single new element.
        EXPECT_EQ(ergebnis.Neu, std::vector<int>{vorher + 1});
        const TDreiDBasisElement* neu = Letztes();
        EXPECT_EQ(neu->Elementart, f.art);
        EXPECT_EQ(FestlegungVon(*neu), f.form);
        EXPECT_EQ(Festlegungsbezuege(*neu), f.bezuege);
        EXPECT_TRUE(neu->Name.startsWith(NamensPraefix(f.art))) << neu->Name.toStdString();
        EXPECT_FALSE(neu->markiert);
        for (auto* e : f.marken) EXPECT_TRUE(e->markiert);   // the marks stay
        EXPECT_TRUE(dok.Geaendert());
        // Removes the new element so that its name and slot are free for the next row.
        dok.Entfernen(dok.Liste().Anzahl);
    }
}

TEST_F(Befehle, PfeilDurchZweiPunkteBringtSeinenVektorMit)
{
    auto* P = bau.Punkt(0, 0, 0, "P");
    auto* Q = bau.Punkt(1, 2, 3, "Q");
    const TBefehlsergebnis r = Mit({P, Q}, B::ErzPfeil);
    // Two points plus the arrow at index 3 and its companion vector at index 4.
    ASSERT_EQ(dok.Liste().Anzahl, 4);
    EXPECT_EQ(r.Neu, (std::vector<int>{3, 4}));
    auto* pf = Als<TPfeil>(dok.Liste().Element(3));
    auto* v = Als<TVektor>(dok.Liste().Element(4));
    ASSERT_TRUE(pf && v);
    EXPECT_EQ(pf->Name, QStringLiteral("Pf1"));
    EXPECT_EQ(pf->Festlegung, TPfeil::fPfPP);
    // The arrow and its vector refer to each other, and the vector's z is Q − P = 3.
    EXPECT_EQ(pf->Pfeilvektor, v);
    EXPECT_EQ(v->Festlegung, TVektor::fVPf);
    EXPECT_EQ(v->Pfeil, pf);
    EXPECT_EQ(Vektorwert(*v).Wert.A.z, 3);

    // A point and an arrow: an arrow of form 1 on the arrow's vector, no companion.
    const TBefehlsergebnis r2 = Mit({Q, pf}, B::ErzPfeil);
    ASSERT_EQ(r2.Neu.size(), 1u);
    auto* pf2 = Als<TPfeil>(Letztes());
    ASSERT_TRUE(pf2);
    EXPECT_EQ(pf2->Festlegung, TPfeil::fPfPV);
    EXPECT_EQ(pf2->Anfangspunkt, Q);
    EXPECT_EQ(pf2->Vektor, v);
}

TEST_F(Befehle, AbgelehnteFestlegungMeldetUndNimmtDasElementZurueck)
{
    auto* A = bau.Punkt(1, 2, 3, "A");
    auto* A2 = bau.Punkt(1, 2, 3, "A2");
    auto* B1 = bau.Punkt(2, 4, 6, "B");
    auto* C = bau.Punkt(3, 6, 9, "C");
    auto* n = bau.Vektor(0, 0, 0, "n");
    auto* v = bau.Vektor(1, 0, 0, "v");
    auto* w = bau.Vektor(2, 0, 0, "w");
    auto* g = bau.GeradePP(A, B1, "g");        // through A, B and C
    auto* h = bau.Gerade({0, 0, 1}, {0, 1, 0}, "h");
    auto* k = bau.Gerade({0, 0, 0}, {1, 2, 3}, "k");   // the same line as g
    auto* q = bau.GeradePV(C, n, "q");         // null direction
    auto* gv = bau.Gerade({0, 0, 0}, {1, 0, 0}, "gv");
    auto* P0 = bau.Punkt(0, 0, 0, "O");
    auto* D = bau.Dreieck(P0, bau.Punkt(1, 0, 0, "X"), bau.Punkt(0, 1, 0, "Y"), "D");
    auto* S = bau.Punkt(4, 4, 0, "S");          // in the plane of D
    const auto W = Art::Warnung;
    // Each case produces a single warning, adds nothing and leaves the modified flag false. Planes
    // from a point and a line given by two points name all three points. A line with a null
    // direction is reported as missing when paired with a second line, but by its null direction
    // when paired with a point.
    NurMeldungen({
        {"Gerade, gleiche Punkte", {A, A2}, B::ErzGerade, W,
         "Die Punkte A und A2 sind identisch, eine\r\nneue Gerade kann nicht erzeugt werden!"},
        {"Gerade, Nullvektor", {A, n}, B::ErzGerade, W,
         "Der Richtungsvektor n ist der Nullvektor, die\r\nneue Gerade kann nicht erzeugt werden!"},
        {"Ebene, drei Punkte auf einer Geraden", {A, B1, C}, B::ErzEbene, W,
         "Die drei Punkte A, B und C liegen auf einer\r\neiner Geraden, die neue Ebene kann nicht erzeugt werden!"},
        {"Ebene, abhängige Vektoren", {A, v, w}, B::ErzEbene, W,
         "Die Vektoren v und w sind linear abhängig,\r\ndie neue Ebene kann nicht erzeugt werden!"},
        {"Ebene, Punkt auf der Geraden", {C, k}, B::ErzEbene, W,
         "Der Punkt C liegt auf der Geraden k.\r\nDie neue Ebene kann nicht erzeugt werden!"},
        {"Ebene, Punkt und Geradenpunkte", {C, g}, B::ErzEbene, W,
         "Die drei Punkte C, A und B liegen auf einer Geraden,\r\ndie neue Ebene kann nicht erzeugt werden!"},
        {"Ebene, Gerade ohne Richtung", {A, q}, B::ErzEbene, W,
         "Der Richtungsvektor der Geraden q ist der Nullvektor.\r\nDie neue Ebene kann nicht erzeugt werden!"},
        {"Ebene, windschiefe Geraden", {g, h}, B::ErzEbene, W,
         "Die Geraden g und h sind windschief.\r\nDie neue Ebene kann nicht erzeugt werden!"},
        {"Ebene, identische Geraden", {g, k}, B::ErzEbene, W,
         "Die Geraden g und k sind identisch.\r\nDie neue Ebene kann nicht erzeugt werden!"},
        {"Ebene, Normale null", {A, n}, B::ErzEbene, W,
         "Der Normalvektor ist der Nullvektor, die\r\nneue Ebene kann nicht erzeugt werden!"},
        {"Ebene, Gerade und Vektor abhängig", {v, gv}, B::ErzEbene, W,
         "Der Richtungsvektor der Geraden gv und der Vektor v sind linear abhängig.\r\nDie neue Ebene kann nicht "
         "erzeugt werden!"},
        {"Ebene, Gerade existiert nicht", {q, h}, B::ErzEbene, W,
         "Die Gerade q existiert nicht, die neue\r\nEbene kann nicht erzeugt werden!"},
        {"Strecke", {A, A2}, B::ErzStrecke, W, "Die Punkte A und A2 sind identisch, die\r\nneue Strecke kann nicht erzeugt werden!"},
        {"Pfeil, gleiche Punkte", {A, A2}, B::ErzPfeil, W,
         "Die Punkte A und A2 sind identisch, der\r\nneue Pfeil kann nicht erzeugt werden!"},
        {"Pfeil, Nullvektor", {A, n}, B::ErzPfeil, W,
         "Der Richtungsvektor n ist der Nullvektor, der\r\nneue Pfeil kann nicht erzeugt werden!"},
        {"Vektor einer Geraden ohne Wert", {q}, B::ErzVektor, W,
         "Die Gerade q existiert nicht, ein neuer\r\nVektor kann nicht erzeugt werden!"},
        {"Dreieck", {A, B1, C}, B::ErzDreieck, W,
         "Die Punkte A, B und C liegen auf einer\r\n Geraden, das neue Dreieck kann nicht erzeugt werden!"},
        {"Pyramide", {S, D}, B::ErzPyramide, W,
         "Die Spitze S liegt in der Grundflächenebene,\r\ndie neue Pyramide kann nicht erzeugt werden!"},
    }, false);
}

TEST_F(Befehle, NeueEbenenSindPastellUndDurchsichtig)
{
    auto* A = bau.Punkt(1, 0, 0, "A");
    auto* B1 = bau.Punkt(0, 1, 0, "B");
    auto* C = bau.Punkt(0, 0, 1, "C");
    auto* D = bau.Punkt(1, 1, 1, "D");
    Mit({A, B1, C}, B::ErzEbene);
    // Consecutive new planes take consecutive entries of Ebenenfarben, and their transparency
    // comes from the document's defaults.
    EXPECT_EQ(Letztes()->Farbe, Ebenenfarben[0]);
    EXPECT_EQ(Letztes()->Transparenz, dok.Vorgaben().EbenenTransparenz);
    Mit({A, B1, D}, B::ErzEbene);
    EXPECT_EQ(Letztes()->Farbe, Ebenenfarben[1]);
}

TEST_F(Befehle, AbgelehnteGeradeGibtIhrenNamenDerNaechsten)
{
    auto* A = bau.Punkt(1, 2, 3, "A");
    auto* A2 = bau.Punkt(1, 2, 3, "B");
    auto* C = bau.Punkt(0, 0, 0, "C");
    // A and the point named B share coordinates, so this line is refused.
    Mit({A, A2}, B::ErzGerade);
    Mit({A, C}, B::ErzGerade);
    // The refused line took no number, so the first line actually created is named g1.
    EXPECT_EQ(Letztes()->Name, QStringLiteral("g1"));
}

TEST_F(Befehle, WeitergereichterCodeLaesstDasElementOhneMeldungStehen)
{
    auto* A = bau.Punkt(1, 2, 3, "A");
    auto* g = bau.GeradePP(A, A, "g");   // no value: identical points
    auto* v = bau.VektorAus(g, "v");
    // The vector carries the broken line's code. The plane is still created, at index 4, without a
    // message.
    const TBefehlsergebnis r = Mit({A, v}, B::ErzEbene);   // the plane gets the line's code
    EXPECT_TRUE(r.Meldungen.empty());
    EXPECT_EQ(dok.Liste().Anzahl, 4);
    EXPECT_EQ(Letztes()->Elementart, DEbene);
}

// --- constructions -----------------------------------------------------------------

TEST_F(Befehle, SchneidenErgebnisse)
{
    auto* P = bau.Punkt(1, 0, 0, "P");
    auto* Q = bau.Punkt(1, 1, 0, "Q");
    auto* g = bau.Gerade({0, 0, 0}, {2, 0, 0}, "g");
    auto* g2 = bau.Gerade({0, 1, 0}, {1, 0, 0}, "h");
    auto* w = bau.Gerade({0, 0, 1}, {0, 1, 0}, "w");
    auto* E = bau.Ebene({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, "E");
    // F spans the same plane as E with its directions swapped, which is why they are reported as
    // identical.
    auto* F = bau.Ebene({0, 0, 0}, {0, 1, 0}, {1, 0, 0}, "F");
    auto* P0 = bau.Punkt(0, 0, 0, "O");
    auto* kaputt = bau.GeradePP(P0, P0, "k");
    // Only messages are produced here. The line without a value is a warning, and the other
    // results are information.
    NurMeldungen({
        {"Punkt auf der Geraden", {P, g}, B::Schneiden, Art::Information, "Das Objekt P liegt in g!"},
        {"Punkt neben der Geraden", {Q, g}, B::Schneiden, Art::Information, "Die Elemente Q und g besitzen\r\nkeinen Schnitt!"},
        {"gleiche Ebenen", {E, F}, B::Schneiden, Art::Information, "Die Objekte E und F\r\nsind identisch!"},
        {"parallele Geraden", {g, g2}, B::Schneiden, Art::Information, "Die Geraden g und h sind parallel!"},
        {"windschiefe Geraden", {g2, w}, B::Schneiden, Art::Information, "Die Geraden h und w sind windschief!"},
        {"Gerade ohne Wert", {E, kaputt}, B::Schneiden, Art::Warnung, "Das Objekt k ist nicht darstellbar!"},
    }, false);
}

TEST_F(Befehle, SchnittpunktUndSchnittgeradeWerdenKonstruiert)
{
    auto* g = bau.Gerade({1, 1, 5}, {0, 0, 1}, "g");
    auto* E = bau.Ebene({0, 0, 2}, {1, 0, 0}, {0, 1, 0}, "E");
    auto* F = bau.Ebene({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, "F");
    // The vertical line through (1, 1) meets the plane z = 2 at height 2.
    const TBefehlsergebnis r = Mit({g, E}, B::Schneiden);
    EXPECT_TRUE(r.Meldungen.empty());
    auto* S = Als<TfrPunkt>(Letztes());
    ASSERT_TRUE(S);
    EXPECT_EQ(S->Name, QStringLiteral("P1"));
    // The intersection point is stored as a plain coordinate point, and Entstehung records how it
    // was made and both marked elements in order.
    EXPECT_EQ(S->Festlegung, TfrPunkt::fKoord);
    EXPECT_EQ(S->Koord.z, 2);
    EXPECT_EQ(S->Entstehung.Entstehungsart, eaSchnitt);
    EXPECT_EQ(S->Entstehung.Entstehungselemente[0], g);
    EXPECT_EQ(S->Entstehung.Entstehungselemente[1], E);

    // E is z = 2 and F is y = 0, so their line runs along x at height 2.
    Mit({E, F}, B::Schneiden);
    auto* s = Als<TGerade>(Letztes());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Entstehung.Entstehungsart, eaSchnitt);
    EXPECT_EQ(s->Richtung.z, 0);
    EXPECT_EQ(s->Aufpunkt.z, 2);
}

TEST_F(Befehle, LoteUndIhreMeldungen)
{
    auto* P = bau.Punkt(0, 3, 0, "P");
    auto* Q = bau.Punkt(5, 0, 0, "Q");
    auto* g = bau.Gerade({0, 0, 0}, {1, 0, 0}, "g");
    auto* h = bau.Gerade({0, 1, 0}, {2, 0, 0}, "h");
    auto* E = bau.Ebene({0, 0, 1}, {1, 0, 0}, {0, 1, 0}, "E");

    // Perpendicular from P to the x axis, recorded with the point first and the line second.
    Mit({P, g}, B::Loteerzeugen);
    auto* lot = Als<TGerade>(Letztes());
    ASSERT_TRUE(lot);
    EXPECT_EQ(lot->Entstehung.Entstehungsart, eaLotPG);
    EXPECT_EQ(lot->Entstehung.Entstehungselemente[0], P);
    EXPECT_EQ(lot->Entstehung.Entstehungselemente[1], g);
    Mit({P, E}, B::Loteerzeugen);
    EXPECT_EQ(Letztes()->Entstehung.Entstehungsart, eaLotPE);

    const int vorher = dok.Liste().Anzahl;
    // Q = (5, 0, 0) lies on the x axis, so no perpendicular exists.
    EXPECT_EQ(Mit({Q, g}, B::Loteerzeugen).Meldungen, Eine(Art::Information, "Der Punkt Q liegt auf der Geraden g!"));
    EXPECT_EQ(Mit({g, h}, B::Loteerzeugen).Meldungen, Eine(Art::Information, "Die Geraden g und h sind parallel!"));
    // Neither refused perpendicular added an element.
    EXPECT_EQ(dok.Liste().Anzahl, vorher);
}

TEST_F(Befehle, MitteBilden)
{
    auto* A = bau.Punkt(1, 2, 3, "A");
    auto* B1 = bau.Punkt(5, 0.5L, -1, "B");
    auto* C = bau.Punkt(0, 1, 1, "C");
    auto* g = bau.Gerade({0, 0, 0}, {1, 0, 0}, "g");
    auto* h = bau.Gerade({0, 0, 2}, {1, 0, 0}, "h");
    auto* E = bau.Ebene({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, "E");
    auto* F = bau.Ebene({0, 0, 4}, {1, 0, 0}, {0, 1, 0}, "F");

    Mit({A, B1}, B::Mittebilden);
    auto* M = Als<TfrPunkt>(Letztes());
    ASSERT_TRUE(M);
    EXPECT_EQ(M->Entstehung.Entstehungsart, eaMittelpunkt);
    // Midpoint of (1, 2, 3) and (5, 0.5, −1): x = 3 and y = 1.25.
    EXPECT_EQ(M->Koord.x, 3);
    EXPECT_EQ(M->Koord.y, 1.25L);
    Mit({A, B1, C}, B::Mittebilden);
    // Three points give the centroid, with C kept as the third origin element.
    EXPECT_EQ(Letztes()->Entstehung.Entstehungsart, eaSchwerpunkt);
    EXPECT_EQ(Letztes()->Entstehung.Entstehungselemente[2], C);
    Mit({g, h}, B::Mittebilden);
    auto* mg = Als<TGerade>(Letztes());
    ASSERT_TRUE(mg);
    EXPECT_EQ(mg->Entstehung.Entstehungsart, eaMittelgerade);
    // The mid line of lines at z = 0 and z = 2 lies at z = 1, and the mid plane of z = 0 and z = 4
    // lies at z = 2.
    EXPECT_EQ(mg->Aufpunkt.z, 1);
    Mit({E, F}, B::Mittebilden);
    auto* me = Als<TEbene>(Letztes());
    ASSERT_TRUE(me);
    EXPECT_EQ(me->Entstehung.Entstehungsart, eaMittelEbene);
    EXPECT_EQ(me->Aufpunkt.z, 2);
}

TEST_F(Befehle, VektorenVerknuepfen)
{
    auto* P = bau.Punkt(1, 1, 1, "P");
    auto* u = bau.Vektor(1, 0, 0, "u");
    auto* v = bau.Vektor(0, 2, 0, "v");
    auto* w = bau.Vektor(0, 0, 3, "w");

    Mit({u, v}, B::VSumme);
    auto* s = Als<TVektor>(Letztes());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Entstehung.Entstehungsart, eaAdd2);
    // u + v = (1, 0, 0) + (0, 2, 0) = (1, 2, 0).
    EXPECT_TRUE(s->Komponenten.x == 1 && s->Komponenten.y == 2 && s->Komponenten.z == 0);

    // Marking a point as well adds an arrow from P on the sum. Neu lists the sum first and the
    // arrow second.
    const TBefehlsergebnis mitPfeil = Mit({P, u, v}, B::VSumme);
    ASSERT_EQ(mitPfeil.Neu.size(), 2u);
    auto* summe = Als<TVektor>(dok.Liste().Element(mitPfeil.Neu[0]));
    auto* pfeil = Als<TPfeil>(dok.Liste().Element(mitPfeil.Neu[1]));
    ASSERT_TRUE(summe && pfeil);
    EXPECT_EQ(pfeil->Festlegung, TPfeil::fPfPV);
    EXPECT_EQ(pfeil->Anfangspunkt, P);
    EXPECT_EQ(pfeil->Vektor, summe);

    Mit({u, v, w}, B::VSumme);
    EXPECT_EQ(Letztes()->Entstehung.Entstehungsart, eaAdd3);
    EXPECT_EQ(Als<TVektor>(Letztes())->Komponenten.z, 3);

    Mit({u, v}, B::MVProdukt);
    auto* kreuz = Als<TVektor>(Letztes());
    EXPECT_EQ(kreuz->Entstehung.Entstehungsart, eaVProdukt);
    // (1, 0, 0) × (0, 2, 0) = (0, 0, 2).
    EXPECT_EQ(kreuz->Komponenten.z, 2);

    // A vector and the arrow that owns it count once: the vector is negated.
    auto* Q = bau.Punkt(0, 0, 0, "Q");
    auto* R = bau.Punkt(0, 0, 5, "R");
    auto* pf = bau.PfeilPP(Q, R, "Pf");
    auto* pv = bau.VektorAus(pf, "V3");
    pf->Pfeilvektor = pv;
    Mit({pf, pv}, B::VGegen);
    auto* gegen = Als<TVektor>(Letztes());
    EXPECT_EQ(gegen->Entstehung.Entstehungsart, eaGegenvektor);
    EXPECT_EQ(gegen->Entstehung.Entstehungselemente[0], pv);
    // The arrow runs from Q to R = (0, 0, 5), so its vector is negated to z = −5.
    EXPECT_EQ(gegen->Komponenten.z, -5);
}

TEST_F(Befehle, NichtAngeboteneBefehleTunNichts)
{
    auto* P = bau.Punkt(1, 1, 1, "P");
    // A line needs two marked elements, so with one point the command does nothing, reports
    // nothing and leaves the flag false.
    const TBefehlsergebnis r = Mit({P}, B::ErzGerade);
    EXPECT_TRUE(r.Meldungen.empty());
    EXPECT_EQ(dok.Liste().Anzahl, 1);
    EXPECT_FALSE(dok.Geaendert());
}

TEST_F(Befehle, EinBefehlWirdEinmalGemeldet)
{
    auto* P = bau.Punkt(0, 0, 0, "P");
    auto* Q = bau.Punkt(1, 0, 0, "Q");
    // Marks slots 1 and 2, which are P and Q, directly and without the helper.
    bau.Fertig();
    dok.Markieren(1, true);
    dok.Markieren(2, true);
    QSignalSpy elemente(&dok, &TDokument::ElementeGeaendert);
    BefehlAusfuehren(dok, B::ErzPfeil);   // arrow and companion vector
    // The arrow and its companion vector are added, yet ElementeGeaendert fires only once.
    EXPECT_EQ(elemente.count(), 1);
    EXPECT_TRUE(P->markiert && Q->markiert);
}

// --- the list limit -------------------------------------------------------------------

TEST_F(Befehle, VolleListeLehntJedesAnhaengenAb)
{
    // 98 points plus the two vectors fill the list to 100.
    for (int i = 0; i < 98; ++i) bau.Punkt(i, 0, 0);
    auto* u = bau.Vektor(1, 0, 0, "u");
    auto* v = bau.Vektor(0, 1, 0, "v");
    auto* A = dok.Liste().Element(1);
    auto* B1 = dok.Liste().Element(2);
    ASSERT_EQ(dok.Liste().Anzahl, 100);
    const QString letzterName = Letztes()->Name;
    const struct {
        const char* name;
        std::vector<const TDreiDBasisElement*> marken;
        B befehl;
    } faelle[] = {
        {"Gerade", {A, B1}, B::ErzGerade}, {"Mitte", {A, B1}, B::Mittebilden}, {"Summe", {u, v}, B::VSumme},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(Mit(f.marken, f.befehl).Meldungen, Eine(Art::Warnung, HoechstzahlMeldung()));
        EXPECT_EQ(dok.Liste().Anzahl, 100);
        // The last name is unchanged, so a refused command reserves no name.
        EXPECT_EQ(Letztes()->Name, letzterName);
        EXPECT_FALSE(dok.Geaendert());
    }
    // Two elements need room for both: at 99 an arrow of two points is refused whole.
    dok.Entfernen(100);
    // One slot is free, but an arrow of two points also needs one for its companion vector.
    EXPECT_EQ(Mit({A, B1}, B::ErzPfeil).Meldungen, Eine(Art::Warnung, HoechstzahlMeldung()));
    EXPECT_EQ(dok.Liste().Anzahl, 99);
}

// --- measurements ------------------------------------------------------------------

TEST_F(Befehle, MessenLiestDieMarkiertenElemente)
{
    auto* O = bau.Punkt(0, 0, 0, "O");
    auto* X = bau.Punkt(3, 4, 0, "X");
    auto* a = bau.Vektor(1, 0, 0, "a");
    auto* b = bau.Vektor(1, 1, 0, "b");
    auto* c = bau.Vektor(0, 0, 1, "c");
    auto* pf = bau.PfeilPP(O, X, "Pf");
    auto* V3 = bau.VektorAus(pf, "V3");
    pf->Pfeilvektor = V3;
    auto* Z = bau.Punkt(0, 0, 5, "Z");
    auto* E = bau.Ebene({0, 0, 1}, {1, 0, 0}, {0, 1, 0}, "E");
    const auto I = Art::Information;
    // The angle between (1, 0, 0) and (1, 1, 0) is 45° and their dot product is 1. O to (3, 4, 0)
    // is 5. (0, 0, 5) lies 4 above z = 1. The arrow is reported under its vector's name V3 with
    // length 5. The three unit axes give a determinant and spat volume of 1 and a pyramid volume
    // of one sixth, printed as 0,17.
    NurMeldungen({
        {"Winkel zweier Vektoren", {a, b}, B::MessWinkel, I, "\r\nWinkel (a , b) = 45°\r\n\r\na ° b = 1"},
        {"Abstand zweier Punkte", {O, X}, B::MessLaenge, I, "\r\nAbstand (O , X) = 5 LE\r\n\r\n"},
        {"Abstand Punkt Ebene", {Z, E}, B::MessLaenge, I, "\r\nAbstand (Z , E) = 4 LE\r\n\r\n"},
        {"Pfeil heißt wie sein Vektor", {pf}, B::MessLaenge, I, "\r\nBetrag (V3) = 5 LE\r\n\r\n"},
        {"Volumen dreier Vektoren", {a, b, c}, B::MessVolumen, I,
         "\r\nPyramidenvolumen (a , b , c) = 0,17 VE   \r\n\r\n        Spatvolumen (a , b , c) = 1 VE\r\n\r\n"
         "       Determinante (a , b , c) = 1\r\n\r\n"},
    }, false);
}

TEST_F(Befehle, MessenOhneWertSchweigt)
{
    auto* O = bau.Punkt(0, 0, 0, "O");
    auto* g = bau.GeradePP(O, O, "g");
    // A distance involving a line without a value produces no message at all.
    EXPECT_TRUE(Mit({O, g}, B::MessLaenge).Meldungen.empty());
}

}  // namespace

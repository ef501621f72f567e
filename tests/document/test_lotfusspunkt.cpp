/*
 * Tests the perpendicular command with the option that also creates the foot point, and the
 * command that shows all names. The fixture builds a point, two lines and a plane in a TDokument
 * and switches the option through the document's settings. It then marks the chosen elements and
 * runs the command, whose result lists the slots of the new elements, the line first and the foot
 * second. Further tests check that the foot follows changes of its sources, how undo treats line
 * and foot, and that nothing is created when the list has room for only one element.
 */
#include "document/Befehle.h"
#include "document/Listenbedienung.h"
#include "document/Listenzeilen.h"
#include "tests/testbau/Aufbau.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using B = TBefehl;

// Compares coordinates per axis with a tolerance of 1e-9, since the foot points are computed
// values such as 4/3.
bool Nahe(const TKoord3D& a, const TKoord3D& b)
{
    return std::fabs(a.x - b.x) < 1e-9L && std::fabs(a.y - b.y) < 1e-9L && std::fabs(a.z - b.z) < 1e-9L;
}

// S above the plane E: x + y + z = 4 and beside the line g (the x axis).
class Lotfusspunkt : public ::testing::Test {
protected:
    TDokument dok;
    TAufbau bau{dok};
    TfrPunkt* S = bau.Punkt(4, 4, 4, "S");
    TGerade* g = bau.Gerade({0, 0, 0}, {1, 0, 0}, "g");
    TGerade* h = bau.Gerade({0, 1, 2}, {0, 0, 1}, "h");
    // The directions (-4, 4, 0) and (-4, 0, 4) from (4, 0, 0) span the plane x + y + z = 4.
    TEbene* E = bau.Ebene({4, 0, 0}, {-4, 4, 0}, {-4, 0, 4}, "E");

    void MitFusspunkt(bool an)
    {
        TEinstellungen v = dok.Vorgaben();
        v.LotMitFusspunkt = an;
        dok.VorgabenSetzen(v);
    }
    TBefehlsergebnis Lot(std::initializer_list<TDreiDBasisElement*> marken)
    {
        // Fertig ends the build before the command runs, and earlier marks are cleared so that
        // only the given elements are marked.
        bau.Fertig();
        dok.AlleDemarkieren();
        for (auto* e : marken) dok.Markieren(dok.Liste().SlotVon(e), true);
        return BefehlAusfuehren(dok, B::Loteerzeugen);
    }
    const TfrPunkt* Fuss(const TBefehlsergebnis& r) const
    {
        // Returns the second new element, the foot, only when the command made exactly two;
        // otherwise it returns nullptr.
        return r.Neu.size() == 2 ? Als<TfrPunkt>(dok.Liste().Element(r.Neu[1])) : nullptr;
    }
};

TEST_F(Lotfusspunkt, VorgabeIstAusUndDasLotBleibtAllein)
{
    EXPECT_FALSE(TEinstellungen{}.LotMitFusspunkt);
    const TBefehlsergebnis r = Lot({S, E});
    ASSERT_EQ(r.Neu.size(), 1u);
    EXPECT_TRUE(Als<TGerade>(dok.Liste().Element(r.Neu[0])));
}

TEST_F(Lotfusspunkt, PunktUndEbeneOderGeradeBekommenDenFusspunkt)
{
    MitFusspunkt(true);
    const struct {
        const char* name;
        TDreiDBasisElement* ziel;
        int lotart;
        TKoord3D fuss;
    } faelle[] = {
        {"Ebene", E, eaLotPE, {Real(4) / 3, Real(4) / 3, Real(4) / 3}},
        {"Gerade", g, eaLotPG, {4, 0, 0}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const int schritte = dok.Schrittzahl();
        const TBefehlsergebnis r = Lot({S, f.ziel});
        EXPECT_TRUE(r.Meldungen.empty());
        ASSERT_EQ(r.Neu.size(), 2u);
        const auto* lot = Als<TGerade>(dok.Liste().Element(r.Neu[0]));
        ASSERT_TRUE(lot);
        EXPECT_EQ(lot->Entstehung.Entstehungsart, f.lotart);
        const TfrPunkt* fuss = Fuss(r);
        ASSERT_TRUE(fuss);
        EXPECT_TRUE(Nahe(fuss->Koord, f.fuss));
        // A derived point: the intersection of the perpendicular with the line or plane.
        EXPECT_EQ(fuss->Entstehung.Entstehungsart, eaSchnitt);
        EXPECT_EQ(fuss->Entstehung.Entstehungselemente[0], lot);
        EXPECT_EQ(fuss->Entstehung.Entstehungselemente[1], f.ziel);
        // Line and foot are one step.
        EXPECT_EQ(dok.Schrittzahl(), schritte + 1);
        EXPECT_EQ(dok.RueckgaengigTitel(), QStringLiteral("Rückgängig: Lotgerade bilden"));
    }
}

TEST_F(Lotfusspunkt, DasGemeinsameLotZweierGeradenHatKeinen)
{
    MitFusspunkt(true);
    EXPECT_EQ(Lot({g, h}).Neu.size(), 1u);
}

TEST_F(Lotfusspunkt, DerFusspunktFolgtPunktUndEbene)
{
    MitFusspunkt(true);
    const TBefehlsergebnis r = Lot({S, E});
    const int fuss = r.Neu.at(1);
    dok.ElementAendern(dok.Liste().SlotVon(S), [](TDreiDBasisElement& e) { Als<TfrPunkt>(&e)->Koord = {4, 4, 0}; });
    // With S moved to (4|4|0), the shift is (4+4+0-4)/3 = 4/3, so the foot is (8/3, 8/3, -4/3).
    EXPECT_TRUE(Nahe(Als<TfrPunkt>(dok.Liste().Element(fuss))->Koord, {Real(8) / 3, Real(8) / 3, Real(-4) / 3}));
    // E moved to z = 1 (through (0|0|1) along x and y): the foot of (4|4|0) is (4|4|1).
    dok.ElementAendern(dok.Liste().SlotVon(E), [](TDreiDBasisElement& e) {
        auto* eb = Als<TEbene>(&e);
        eb->Aufpunkt = {0, 0, 1};
        eb->Richtung1 = {1, 0, 0};
        eb->Richtung2 = {0, 1, 0};
    });
    EXPECT_TRUE(Nahe(Als<TfrPunkt>(dok.Liste().Element(fuss))->Koord, {4, 4, 1}));
    // One undo takes back the move; the undo of the command takes both.
    dok.Rueckgaengig();
    dok.Rueckgaengig();
    const int anzahl = dok.Liste().Anzahl;
    // Once the two moves are undone, the third undo removes the command, so the list loses both
    // the line and the foot.
    dok.Rueckgaengig();
    EXPECT_EQ(dok.Liste().Anzahl, anzahl - 2);
}

TEST_F(Lotfusspunkt, OhnePlatzFuerBeideEntstehtNichts)
{
    MitFusspunkt(true);
    while (dok.Liste().Anzahl < TListe::MaxElemente - 1) bau.Punkt(dok.Liste().Anzahl, 9, 9);
    const TBefehlsergebnis r = Lot({S, E});
    EXPECT_TRUE(r.Neu.empty());
    ASSERT_EQ(r.Meldungen.size(), 1u);
    EXPECT_EQ(r.Meldungen[0].Text, HoechstzahlMeldung());
    // The command adds either both elements or none, so the count is unchanged.
    EXPECT_EQ(dok.Liste().Anzahl, TListe::MaxElemente - 1);
    // Without the foot the line still fits.
    MitFusspunkt(false);
    EXPECT_EQ(Lot({S, E}).Neu.size(), 1u);
}

// "Alle Namen anzeigen" against the list window's header cell "B".
TEST(AlleNamen, AnZeigtAlleAusserVektorenAusWieDerKopf)
{
    TDokument dok;
    {
        TAufbau bau(dok);
        bau.Punkt(1, 2, 3, "A");
        bau.Gerade({0, 0, 0}, {1, 0, 0}, "g")->NameSichtbar = false;
        bau.Vektor(1, 0, 0, "u")->NameSichtbar = false;
    }
    // The line g and the vector u start with hidden names.
    EXPECT_FALSE(AlleNamenSichtbar(dok.Liste()));
    AlleNamenAnzeigen(dok, true);
    EXPECT_TRUE(AlleNamenSichtbar(dok.Liste()));
    EXPECT_TRUE(dok.Liste().Element(2)->NameSichtbar);
    // Turning all names on leaves the vector's name hidden and still counts as all names shown;
    // the change is one undo step titled "Beschriftung".
    EXPECT_FALSE(dok.Liste().Element(3)->NameSichtbar);
    EXPECT_EQ(dok.Schrittzahl(), 1);
    EXPECT_EQ(dok.RueckgaengigTitel(), QStringLiteral("Rückgängig: Beschriftung"));
    // Again: nothing to change, no step.
    AlleNamenAnzeigen(dok, true);
    EXPECT_EQ(dok.Schrittzahl(), 1);

    // Off is exactly the header's "B", vectors included.
    dok.ElementAendern(3, [](TDreiDBasisElement& e) { e.NameSichtbar = true; });
    TDokument kopf;
    {
        TAufbau bau(kopf);
        bau.Punkt(1, 2, 3, "A");
        bau.Gerade({0, 0, 0}, {1, 0, 0}, "g");
        bau.Vektor(1, 0, 0, "u");
    }
    // Presses the header cell (row 0) of the name column in a second document built the same way;
    // its result is the reference for turning names off.
    ListenzelleGedrueckt(kopf, static_cast<int>(TListenspalte::NameSichtbar), 0, false);
    AlleNamenAnzeigen(dok, false);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(dok.Liste().Element(i)->NameSichtbar, kopf.Liste().Element(i)->NameSichtbar);
    EXPECT_FALSE(dok.Liste().Element(1)->NameSichtbar);
    EXPECT_FALSE(AlleNamenSichtbar(dok.Liste()));
    // One undo brings every name back.
    dok.Rueckgaengig();
    EXPECT_TRUE(AlleNamenSichtbar(dok.Liste()));
}

}  // namespace

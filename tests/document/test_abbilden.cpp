/*
 * Tests the commands that define mapping roles, the commands that map the marked elements
 * (reflection, dilation, projection), and the deletion of marked elements together with their
 * dependents. Each call in the Abbilden fixture finishes the build, clears all marks, marks the
 * given elements by slot and runs the command. Its helpers then read names and marks by 1-based
 * slot. Loeschen adds a scripted answer to the confirmation prompt. Undo restores copies of
 * elements, so after an undo the tests look elements up by name and not by pointer.
 */
#include "document/Befehle.h"
#include "document/Listenzeilen.h"
#include "tests/persistence/SkriptRueckfrage.h"
#include "tests/testbau/Aufbau.h"

#include <gtest/gtest.h>

namespace {

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using B = TBefehl;

class Abbilden : public ::testing::Test {
protected:
    TDokument dok;
    TAufbau bau{dok};

    // The marks are set through SlotVon, so every element passed here must already be in the list.
    TBefehlsergebnis Mit(const std::vector<const TDreiDBasisElement*>& marken, B befehl)
    {
        bau.Fertig();
        dok.AlleDemarkieren();
        for (auto* e : marken) dok.Markieren(dok.Liste().SlotVon(e), true);
        return BefehlAusfuehren(dok, befehl);
    }
    const TDreiDBasisElement* Slot(int i) const { return dok.Liste().Element(i); }
    // Slots run from 1 to Anzahl inclusive, so a start past Anzahl gives an empty list.
    QStringList NamenAb(int slot) const
    {
        QStringList namen;
        for (int i = slot; i <= dok.Liste().Anzahl; ++i) namen << Slot(i)->Name;
        return namen;
    }
    QStringList Markierte() const
    {
        QStringList namen;
        for (int i = 1; i <= dok.Liste().Anzahl; ++i)
            if (Slot(i)->markiert) namen << Slot(i)->Name;
        return namen;
    }
};

TEST_F(Abbilden, SpiegelungFestlegenVerschiebtDieRolle)
{
    auto* P = bau.Punkt(1, 0, 0, "P");
    auto* Q = bau.Punkt(0, 1, 0, "Q");
    auto* A = bau.Punkt(0, 0, 0, "A");
    auto* s = bau.Strecke(A, P, "s");
    Mit({Q}, B::Spiegelung);
    // The second call moves the centre role from Q to P, because only the marked point counts.
    Mit({P, s}, B::Spiegelung);   // the segment is not counted: the point receives the role
    EXPECT_TRUE(P->Abbildungsrollen.IstSpiegelzentrum);
    EXPECT_FALSE(Q->Abbildungsrollen.IstSpiegelzentrum);
    EXPECT_FALSE(s->Abbildungsrollen.IstSpiegelzentrum);
    TBefehlsangebot a;
    MarkierungAuswerten(dok.Liste(), a);
    // The offered command's title names the current centre.
    EXPECT_EQ(a[B::Pspiegeln].Titel, QStringLiteral("Punktspiegelung an P"));
}

TEST_F(Abbilden, ParallelprojektionFestlegenUndIhreWarnungen)
{
    auto* E = bau.Ebene({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, "E");
    auto* v = bau.Vektor(0, 0, 1, "v");
    auto* n = bau.Vektor(0, 0, 0, "n");
    auto* p = bau.Vektor(1, 1, 0, "p");
    auto* O = bau.Punkt(0, 0, 0, "O");
    auto* pf = bau.PfeilPV(O, v, "Pf");
    // The message's line break is CR LF.
    const QString nicht = QStringLiteral(", die\r\nAbbildung kann nicht festgelegt werden!");
    const auto W = TMeldungsart::Warnung;

    EXPECT_TRUE(Mit({E, v}, B::Projektion).Meldungen.empty());
    EXPECT_TRUE(E->Abbildungsrollen.IstP_Projektionsebene);
    EXPECT_TRUE(v->Abbildungsrollen.IstP_ProjektionsVektor);
    EXPECT_EQ(E->Abbildungsrollen.Projektionsvektor, v);

    // A null direction fails both the null test and the parallel test.
    EXPECT_EQ(Mit({E, n}, B::Projektion).Meldungen,
              (std::vector<TBefehlsmeldung>{{W, "Der Vektor n ist der Nullvektor" + nicht},
                                            {W, "Der Vektor n ist parallel zur Ebene" + nicht}}));
    EXPECT_FALSE(E->Abbildungsrollen.IstP_Projektionsebene);
    // A failed definition clears the flag but keeps the plane's vector reference.
    EXPECT_EQ(E->Abbildungsrollen.Projektionsvektor, n);   // the reference stays
    EXPECT_EQ(Mit({E, p}, B::Projektion).Meldungen,
              (std::vector<TBefehlsmeldung>{{W, "Der Vektor p ist parallel zur Ebene" + nicht}}));

    // A plane without value.
    auto* kaputt = bau.Ebene(TEbene::fEPPP, {O, O, O}, "K");
    EXPECT_EQ(Mit({kaputt, v}, B::Projektion).Meldungen,
              (std::vector<TBefehlsmeldung>{{W, "Die Ebene K existiert nicht" + nicht}}));
    EXPECT_FALSE(kaputt->Abbildungsrollen.IstP_Projektionsebene);

    // An arrow lends its vector but takes no flag.
    EXPECT_TRUE(Mit({E, pf}, B::Projektion).Meldungen.empty());
    EXPECT_EQ(E->Abbildungsrollen.Projektionsvektor, v);
    EXPECT_FALSE(v->Abbildungsrollen.IstP_ProjektionsVektor);
    EXPECT_FALSE(pf->Abbildungsrollen.IstP_ProjektionsVektor);
}

TEST_F(Abbilden, BilderFolgenDerTabelleMitStrichnamen)
{
    auto* Z = bau.Punkt(0, 0, 0, "Z");
    Z->Abbildungsrollen.IstSpiegelzentrum = true;
    auto* A = bau.Punkt(1, 0, 0, "A");
    auto* Bp = bau.Punkt(0, 2, 0, "B");
    auto* C = bau.Punkt(0, 0, 3, "C");
    auto* S1 = bau.Strecke(A, Bp, "S1");
    // Because "B'" is taken, the image of B falls back to a default name (P1).
    bau.Punkt(9, 9, 9, "B'");   // taken: the image of B gets a default name
    const int n = dok.Liste().Anzahl;
    const TBefehlsergebnis r = Mit({S1}, B::Pspiegeln);
    EXPECT_TRUE(r.Meldungen.empty());
    // The segment's image comes first and the images of its end points follow it, with the image
    // segment referencing them.
    EXPECT_EQ(NamenAb(n + 1), (QStringList{"S1'", "A'", "P1"}));
    auto* bild = Als<TStrecke>(Slot(n + 1));
    ASSERT_TRUE(bild);
    EXPECT_EQ(bild->Anfang, Slot(n + 2));
    EXPECT_EQ(bild->Ende, Slot(n + 3));
    // A at (1|0|0) reflected in Z at the origin gives x = -1.
    EXPECT_EQ(Als<TfrPunkt>(Slot(n + 2))->Koord.x, -1);
    EXPECT_EQ(bild->Entstehung.Entstehungsart, eaPSpiegelung);
    EXPECT_EQ(bild->Entstehung.Entstehungselemente[0], Z);
    EXPECT_EQ(bild->Entstehung.Originalelement, S1);
    EXPECT_EQ(Markierte(), (QStringList{"S1'", "A'", "P1"}));   // images marked, the pre-image not

    // Mapping the images again gives two primes; a 12-character name gives the default.
    auto* lang = bau.Punkt(5, 5, 5, "Zwoelfzeiche");
    // A' maps to A''. A prime on the 12-character name is not used, and the image gets the default
    // P2 instead.
    Mit({Slot(n + 2), lang}, B::Pspiegeln);
    EXPECT_EQ(NamenAb(dok.Liste().Anzahl - 1), (QStringList{"A''", "P2"}));
    // The undo title names the last command.
    EXPECT_EQ(dok.RueckgaengigTitel(), QStringLiteral("Rückgängig: Punktspiegelung"));
    (void)C;
}

TEST_F(Abbilden, JedeArtWirdAbgebildet)
{
    auto* Z = bau.Punkt(0, 0, 0, "Z");
    Z->Abbildungsrollen.IstStreckungszentrum = true;
    Z->Abbildungsrollen.Streckungsfaktor = 2;
    auto* A = bau.Punkt(1, 0, 0, "A");
    auto* Bp = bau.Punkt(0, 1, 0, "B");
    auto* C = bau.Punkt(0, 0, 1, "C");
    auto* S = bau.Punkt(1, 1, 1, "S");
    auto* v = bau.Vektor(1, 2, 3, "v");
    auto* g = bau.Gerade({1, 1, 0}, {0, 0, 1}, "g");
    auto* E = bau.Ebene({0, 0, 1}, {1, 0, 0}, {0, 1, 0}, "E");
    auto* D = bau.Dreieck(A, Bp, C, "D");
    auto* Py = bau.Pyramide(D, S, "Py");
    auto* pf = bau.PfeilPP(A, Bp, "Pf");
    pf->Pfeilvektor = bau.VektorAus(pf, "V1");
    auto* pv = bau.PfeilPV(C, v, "Pv");
    (void)g, (void)E, (void)Py, (void)pv;
    // Undo brings back copies: elements are found by name after it.
    const struct {
        const char* x;
        QStringList bilder;
    } faelle[] = {
        {"A", {"A'"}},
        {"v", {"v'"}},
        {"g", {"g'"}},
        {"E", {"E'"}},
        {"D", {"D'", "A'", "B'", "C'"}},
        {"Py", {"Py'", "D'", "A'", "B'", "C'", "S'"}},
        {"Pf", {"Pf'", "A'", "B'", "V1'"}},
        {"Pv", {"Pv'", "C'", "v'"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.x);
        const int n = dok.Liste().Anzahl;
        // IndexVon finds the element by name, because undo has replaced the earlier pointers.
        Mit({Slot(dok.Liste().IndexVon(f.x))}, B::Strecken);
        EXPECT_EQ(NamenAb(n + 1), f.bilder);
        for (int i = n + 1; i <= dok.Liste().Anzahl; ++i) {
            EXPECT_EQ(Slot(i)->Entstehung.Entstehungsart, eaStreckung);
            // Entstehungswert records the dilation factor 2 on every image.
            EXPECT_EQ(Slot(i)->Entstehung.Entstehungswert, 2);
        }
        dok.Rueckgaengig();
        // Undo removes exactly the images the command added.
        ASSERT_EQ(dok.Liste().Anzahl, n);
    }
    // The pieces reference each other, not their pre-images.
    Mit({Slot(dok.Liste().IndexVon("Py"))}, B::Strecken);
    // A pyramid gives six images, so n is the list size before them.
    const int n = dok.Liste().Anzahl - 6;
    auto* py = Als<TPyramide3>(Slot(n + 1));
    EXPECT_EQ(py->Grundflaeche, Slot(n + 2));
    EXPECT_EQ(py->Spitze, Slot(n + 6));
    EXPECT_EQ(Als<TDreieck>(Slot(n + 2))->Punkt3, Slot(n + 5));
    // S at (1|1|1) scaled by 2 from the origin has z = 2.
    EXPECT_EQ(Als<TfrPunkt>(Slot(n + 6))->Koord.z, 2);
    dok.Rueckgaengig();
    Mit({Slot(dok.Liste().IndexVon("Pf"))}, B::Strecken);
    // The four images of Pf are Pf', A', B' and V1', which puts the image arrow three slots before
    // the last. The image vector is defined from the image arrow (fVPf), and the arrow points back
    // to it.
    auto* bildpfeil = Als<TPfeil>(Slot(dok.Liste().Anzahl - 3));
    auto* begleiter = Als<TVektor>(Slot(dok.Liste().Anzahl));
    ASSERT_TRUE(bildpfeil && begleiter);
    EXPECT_EQ(bildpfeil->Pfeilvektor, begleiter);
    EXPECT_EQ(begleiter->Festlegung, TVektor::fVPf);
    EXPECT_EQ(begleiter->Pfeil, bildpfeil);
}

TEST_F(Abbilden, ProjektionenUeberspringenEbenen)
{
    auto* E = bau.Ebene({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, "E");
    E->Abbildungsrollen.IstO_Projektionsebene = true;
    auto* F = bau.Ebene({0, 0, 5}, {1, 0, 0}, {0, 0, 1}, "F");
    auto* P = bau.Punkt(1, 2, 3, "P");
    auto* g = bau.Gerade({1, 1, 4}, {0, 0, 1}, "g");   // perpendicular to E
    // F is a plane, so the projection skips it; it gets no image and stays marked. Line g is
    // perpendicular to E, so its image has a zero direction at z = 0.
    Mit({F, P, g}, B::Oprojezieren);
    // Slots 1–4 hold E, F, P and g, so the images start at slot 5.
    EXPECT_EQ(NamenAb(5), (QStringList{"P'", "g'"}));
    EXPECT_EQ(Markierte(), (QStringList{"F", "P'", "g'"}));
    auto* bild = Als<TGerade>(Slot(6));
    EXPECT_EQ(bild->Aufpunkt.z, 0);
    EXPECT_EQ(bild->Richtung.x, 0);
    EXPECT_EQ(bild->Richtung.y, 0);
    EXPECT_EQ(bild->Richtung.z, 0);
}

TEST_F(Abbilden, RueckgaengigStelltListeUndMarkenWiederHer)
{
    auto* Z = bau.Punkt(0, 0, 0, "Z");
    Z->Abbildungsrollen.IstSpiegelzentrum = true;
    auto* A = bau.Punkt(1, 0, 0, "A");
    bau.Punkt(0, 1, 0, "B");
    Mit({A}, B::Pspiegeln);
    EXPECT_EQ(NamenAb(1), (QStringList{"Z", "A", "B", "A'"}));
    ASSERT_TRUE(dok.Rueckgaengig());
    EXPECT_EQ(NamenAb(1), (QStringList{"Z", "A", "B"}));
    EXPECT_EQ(Markierte(), QStringList{"A"});   // as before the mapping
    EXPECT_TRUE(dok.Liste().Element(1)->Abbildungsrollen.IstSpiegelzentrum);
    // Undo restores the list, the marks and the roles, but the document still counts as changed.
    EXPECT_TRUE(dok.Geaendert());   // the figure was never saved
    // The one undo step is used up, so the title falls back to plain "Rückgängig".
    EXPECT_FALSE(dok.RueckgaengigMoeglich());
    EXPECT_EQ(dok.RueckgaengigTitel(), QStringLiteral("Rückgängig"));
}

TEST_F(Abbilden, TeilOhneBildNimmtDasGanzeZurueck)
{
    auto* E = bau.Ebene({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, "E");
    E->Abbildungsrollen.IstSpiegelEbene = true;
    auto* A = bau.Punkt(1, 0, 0, "A");
    auto* O = bau.Punkt(0, 0, 0, "O");
    auto* kaputt = bau.PunktPV(O, nullptr, "K");   // its vector is missing: no value
    auto* s = bau.Strecke(A, kaputt, "s");
    auto* P = bau.Punkt(0, 0, 1, "P");
    const int n = dok.Liste().Anzahl;
    Mit({s, P}, B::Espiegeln);
    // Point K has no value, so the segment s that uses it gets no image and its partial images are
    // discarded; only P' remains.
    EXPECT_EQ(NamenAb(n + 1), QStringList{"P'"});
    // Every reference in the list still points into the list, so none is left pointing at a
    // discarded image.
    for (int i = 1; i <= dok.Liste().Anzahl; ++i)
        for (auto* b : Festlegungsbezuege(*Slot(i))) EXPECT_TRUE(!b || dok.Liste().SlotVon(b) > 0);
}

TEST_F(Abbilden, VolleListeBildetNurGanzeElementeAb)
{
    auto* Z = bau.Punkt(0, 0, 0, "Z");
    Z->Abbildungsrollen.IstSpiegelzentrum = true;
    // Z, 94 unnamed points, A, B, s and C make 99 of the 100 slots the list can hold.
    for (int i = 0; i < 94; ++i) bau.Punkt(i, 1, 0);
    auto* A = bau.Punkt(1, 0, 0, "A");
    auto* Bp = bau.Punkt(0, 1, 0, "B");
    auto* s = bau.Strecke(A, Bp, "s");
    auto* C = bau.Punkt(0, 0, 1, "C");
    ASSERT_EQ(dok.Liste().Anzahl, 99);
    const TBefehlsergebnis r = Mit({A, s, C}, B::Pspiegeln);   // A fits, the segment's three do not
    EXPECT_EQ(r.Meldungen, (std::vector<TBefehlsmeldung>{{TMeldungsart::Warnung, HoechstzahlMeldung()}}));
    // A' fills the last slot and the warning reports the limit. Everything that was not mapped
    // stays marked.
    EXPECT_EQ(dok.Liste().Anzahl, 100);
    EXPECT_EQ(Slot(100)->Name, QStringLiteral("A'"));
    EXPECT_TRUE(s->markiert && C->markiert);   // not mapped: still marked
}

// --- deleting ------------------------------------------------------------------------------

class Loeschen : public Abbilden {
protected:
    // This gives the scripted answers to the confirmation prompt and records each question in
    // gefragt.
    TSkriptRueckfrageAuf<TRueckfrage> rueckfrage;

    TBefehlsergebnis Loesche(const std::vector<TDreiDBasisElement*>& marken, TRueckfrage::Antwort antwort)
    {
        bau.Fertig();
        dok.AlleDemarkieren();
        for (auto* e : marken) dok.Markieren(dok.Liste().SlotVon(e), true);
        // Each Loesche call has exactly one answer ready.
        rueckfrage.antworten = {antwort};
        return MarkierteLoeschen(dok, rueckfrage);
    }
};

TEST_F(Loeschen, AbhaengigeGehenMit)
{
    auto* P1 = bau.Punkt(0, 0, 0, "P1");
    auto* P2 = bau.Punkt(1, 0, 0, "P2");
    bau.Strecke(P1, P2, "S1");
    auto* Q = bau.Punkt(0, 1, 0, "Q");
    auto* pf = bau.PfeilPP(P2, Q, "Pf");
    auto* V1 = bau.VektorAus(pf, "V1");
    pf->Pfeilvektor = V1;
    auto* M = bau.Punkt(0, 0, 0, "M");
    // M is recorded as the midpoint of P2 and Q, and N as the midpoint of M and P1.
    Entstanden(M, eaMittelpunkt, {P2, Q});
    auto* N = bau.Punkt(0, 0, 0, "N");
    Entstanden(N, eaMittelpunkt, {M, P1});   // a chain of constructions
    N->fest = true;                          // fixed, but depends on a deleted element
    auto* F = bau.Punkt(5, 5, 5, "F");
    F->fest = true;
    const struct {
        const char* name;
        std::vector<TDreiDBasisElement*> marken;
        QStringList weg;
    } faelle[] = {
        {"Strecke mit ihrem Punkt", {P1}, {"P1", "S1", "N"}},
        {"Begleitvektor nimmt den Pfeil mit", {V1}, {"Pf", "V1"}},
        {"Pfeil nimmt den Begleitvektor mit", {pf}, {"Pf", "V1"}},
        {"Kette von Konstruktionen", {Q}, {"Pf", "V1", "Q", "M", "N"}},
        {"festes Element bleibt", {F}, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        dok.AlleDemarkieren();
        for (auto* e : f.marken) dok.Markieren(dok.Liste().SlotVon(e), true);
        QStringList weg;
        // Loeschmenge only computes the slots to delete, so every case runs on the same list. The
        // names are sorted because the order is not part of the check.
        for (int slot : Loeschmenge(dok.Liste())) weg << Slot(slot)->Name;
        weg.sort();
        QStringList erwartet = f.weg;
        erwartet.sort();
        EXPECT_EQ(weg, erwartet);
    }
}

TEST_F(Loeschen, FrageUndAntwort)
{
    auto* P1 = bau.Punkt(0, 0, 0, "P1");
    auto* P2 = bau.Punkt(1, 0, 0, "P2");
    auto* S1 = bau.Strecke(P1, P2, "S1");
    auto* P3 = bau.Punkt(0, 1, 0, "P3");
    bau.Fertig();
    // Sorting by kind puts S1 last in the displayed rows.
    dok.ReihenfolgeSortieren(TSortierung::Objektart);   // an earlier sort: P1, P2, P3, S1
    dok.GeaendertSetzen(false);

    const TBefehlsergebnis nein = Loesche({P1}, TRueckfrage::Antwort::Nein);
    // The plural question lists the names after 26 spaces and includes the dependent S1.
    const QString frage = QStringLiteral("Sollen die folgenden Objekte wirklich gelöscht werden?\r\n") +
                          QString(26, QLatin1Char(' ')) + QStringLiteral(" P1, S1");
    EXPECT_EQ(nein.Meldungen, (std::vector<TBefehlsmeldung>{{TMeldungsart::Frage, frage}}));
    EXPECT_EQ(rueckfrage.gefragt.last().text, frage);
    EXPECT_EQ(dok.Liste().Anzahl, 4);
    // Answering no changes nothing: there is no undo step and no change flag.
    EXPECT_FALSE(dok.RueckgaengigMoeglich());   // "Nein" leaves no step
    EXPECT_FALSE(dok.Geaendert());

    Loesche({P1}, TRueckfrage::Antwort::Ja);
    EXPECT_EQ(NamenAb(1), (QStringList{"P2", "P3"}));
    // After the deletion Reihenfolge maps rows to slots one-to-one again, and the freed third
    // entry is 0.
    EXPECT_EQ(dok.Liste().Reihenfolge[1], 1);   // rows follow the list again
    EXPECT_EQ(dok.Liste().Reihenfolge[2], 2);
    EXPECT_EQ(dok.Liste().Reihenfolge[3], 0);
    EXPECT_TRUE(dok.Geaendert());

    Loesche({P3}, TRueckfrage::Antwort::Ja);
    // With a single object the question uses its singular form, with two spaces before the name.
    EXPECT_EQ(rueckfrage.gefragt.last().text, QStringLiteral("Soll  P3 wirklich gelöscht werden?"));
    ASSERT_TRUE(dok.Rueckgaengig());
    EXPECT_EQ(NamenAb(1), (QStringList{"P2", "P3"}));
    // Undo brings P3 back in its slot, marked as before.
    EXPECT_EQ(Markierte(), QStringList{"P3"});
    (void)S1;
}

TEST_F(Loeschen, NichtsLoeschbaresFragtNicht)
{
    auto* F = bau.Punkt(5, 5, 5, "F");
    F->fest = true;
    EXPECT_TRUE(Loesche({F}, TRueckfrage::Antwort::Ja).Meldungen.empty());
    EXPECT_TRUE(rueckfrage.gefragt.isEmpty());
    EXPECT_EQ(dok.Liste().Anzahl, 1);
    // Even with nothing deleted, the undo title names deletion.
    EXPECT_EQ(dok.RueckgaengigTitel(), QStringLiteral("Rückgängig: Löschen"));
}

TEST_F(Loeschen, EbeneVerliertIhreProjektionsrichtung)
{
    auto* E = bau.Ebene({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, "E");
    auto* v = bau.Vektor(0, 0, 1, "v");
    E->Abbildungsrollen.IstP_Projektionsebene = true;
    E->Abbildungsrollen.Projektionsvektor = v;
    Loesche({v}, TRueckfrage::Antwort::Ja);
    EXPECT_EQ(dok.Liste().Anzahl, 1);
    // Deleting the direction vector clears the plane's reference and its projection flag, while
    // the plane itself stays.
    EXPECT_EQ(E->Abbildungsrollen.Projektionsvektor, nullptr);
    EXPECT_FALSE(E->Abbildungsrollen.IstP_Projektionsebene);
}

}  // namespace

// The history of a document: every kind of change is one step that undo
// takes back exactly and redo applies again, the saved file byte for byte.

#include "test_dokumentdatei_hilfen.h"

#include "document/Befehle.h"
#include "document/Elementeingabe.h"
#include "document/Listenbedienung.h"
#include "document/Listenzeilen.h"
#include "document/Rueckfrage.h"
#include "document/Streckung.h"
#include "tests/persistence/SkriptRueckfrage.h"

#include <functional>

namespace {

// Each test builds on Dokumentdatei's helpers Pfad and Lesen: Figur lays out the starting figure,
// Bytes turns the whole document into its saved file, and Marken and Markieren read and set the
// marks, which are compared apart from the bytes.
class Verlauf : public Dokumentdatei {
protected:
    // A(2|0|0), B(0|2|0), C(0|0|2), S(1|1|1), the plane E through A, B, C and
    // the line g through A and S, as a file just opened.
    void Figur(TDokument& d)
    {
        TAufbau bau(d);
        auto* A = bau.Punkt(2, 0, 0, "A");
        auto* B = bau.Punkt(0, 2, 0, "B");
        auto* C = bau.Punkt(0, 0, 2, "C");
        auto* S = bau.Punkt(1, 1, 1, "S");
        bau.Ebene(TEbene::fEPPP, {A, B, C}, "E");
        bau.GeradePP(A, S, "g");
        bau.Fertig();
        // Clearing the modified flag makes this figure the state of an opened file, so the tests
        // can expect Geaendert to be false again once every step is undone.
        d.GeaendertSetzen(false);
    }

    QByteArray Bytes(const TDokument& d)
    {
        // Every call overwrites the same stand.orx, so two results can be compared byte for byte;
        // EXPECT rather than ASSERT lets a failed save carry on into a failing comparison.
        const QString pfad = Pfad(QStringLiteral("stand.orx"));
        EXPECT_TRUE(SaveDocument(d, pfad).Erfolg);
        return Lesen(QStringLiteral("stand.orx"));
    }

    static QStringList Marken(const TDokument& d)
    {
        QStringList namen;
        // List indexes run from 1 to Anzahl inclusive, so the names come back in list order.
        for (int i = 1; i <= d.Liste().Anzahl; ++i)
            if (d.Liste().Element(i)->markiert) namen << d.Liste().Element(i)->Name;
        return namen;
    }

    static void Markieren(TDokument& d, const QStringList& namen)
    {
        // Clearing first leaves exactly the named elements marked; an empty list leaves none.
        d.AlleDemarkieren();
        for (const QString& n : namen) d.Markieren(d.Liste().IndexVon(n), true);
    }

    TDokument dok;
};

struct TAenderung {
    const char* Name;
    // Marks are set before the change, so the table can also check that undo brings back the marks
    // the change found.
    QStringList Marken;   // set before the change; they are no step
    // The second argument is the test folder, for changes that need a file of their own.
    std::function<void(TDokument&, const QString& ordner)> Aendern;
    const char* Titel;    // of the undo item afterwards
};

// Appends a point P(3|3|3) as the point dialog writes it.
void PunktSchreiben(TDokument& d, int slot, TKoord3D wert)
{
    EingabeSchreiben(d, slot, DfrPunkt, {}, [&](TDreiDBasisElement& e, TListe&) {
        if (slot == 0) e.Name = QStringLiteral("P");
        static_cast<TfrPunkt&>(e).Koord = wert;
    });
}

TEST_F(Verlauf, JedeAenderungIstEinSchrittDenRueckgaengigUndWiederholenGenauUmkehren)
{
    const std::vector<TAenderung> aenderungen = {
        {"Festlegen durch markierte Objekte", {"A", "B", "C"},
         [](TDokument& d, const QString&) { BefehlAusfuehren(d, TBefehl::ErzEbene); }, "Rückgängig: Ebene"},
        {"Konstruieren", {"g", "E"}, [](TDokument& d, const QString&) { BefehlAusfuehren(d, TBefehl::Schneiden); },
         "Rückgängig: Schnittpunkt bilden"},
        {"Spiegelung festlegen", {"S"},
         [](TDokument& d, const QString&) { BefehlAusfuehren(d, TBefehl::Spiegelung); },
         "Rückgängig: Punktspiegelung festlegen"},
        {"Abbilden", {"A", "g"},
         [](TDokument& d, const QString&) {
             // S becomes the centre in the same change, so that the mapping is offered.
             const TDokument::Sammeln einmal(d);
             // The Sammeln scope gathers this edit and the following command into one step, which
             // the loop checks through Schrittzahl() == 1.
             d.ElementAendern(d.Liste().IndexVon("S"),
                              [](TDreiDBasisElement& e) { e.Abbildungsrollen.IstSpiegelzentrum = true; });
             BefehlAusfuehren(d, TBefehl::Pspiegeln);
         },
         "Rückgängig: Punktspiegelung"},
        {"Streckung festlegen", {},
         [](TDokument& d, const QString&) { StreckungFestlegen(d, 0, d.Liste().IndexVon("S"), 2); },
         "Rückgängig: Streckung festlegen"},
        {"Neuer Punkt im Dialog", {}, [](TDokument& d, const QString&) { PunktSchreiben(d, 0, {3, 3, 3}); },
         "Rückgängig: Punkt"},
        {"Punkt im Dialog bearbeitet", {"A"},
         [](TDokument& d, const QString&) { PunktSchreiben(d, d.Liste().IndexVon("A"), {3, 0, 0}); },
         "Rückgängig: Punkt"},
        {"Löschen", {"A"},
         [](TDokument& d, const QString&) {
             // The scripted answer Ja confirms the deletion question without a dialog.
             TSkriptRueckfrageAuf<TRueckfrage> ja;
             ja.antworten = {TRueckfrage::Antwort::Ja};
             MarkierteLoeschen(d, ja);
         },
         "Rückgängig: Löschen"},
        {"Spalte s der Liste", {},
         [](TDokument& d, const QString&) {
             ListenzelleGedrueckt(d, static_cast<int>(TListenspalte::Sichtbar), d.Liste().IndexVon("E"), false);
         },
         "Rückgängig: Sichtbarkeit"},
        {"Spalte B der Liste", {},
         [](TDokument& d, const QString&) {
             // The name column is clicked in row 0 rather than at an element index.
             ListenzelleGedrueckt(d, static_cast<int>(TListenspalte::NameSichtbar), 0, false);
         },
         "Rückgängig: Beschriftung"},
        {"Koordinatensystem", {},
         [](TDokument& d, const QString&) {
             CoordinateSystemSettings ks = d.Koordinatensystem();
             ks.Achse[AchseX].Oben = 20;
             ks.Achse[AchseY].Zeichnen = !ks.Achse[AchseY].Zeichnen;
             // Naming the step inside the Sammeln scope gives the undo title "Rückgängig:
             // Koordinatenachsen"; the two axis edits on the copy become one step when it is set.
             const TDokument::Sammeln einmal(d);
             d.SchrittBenennen(QStringLiteral("Koordinatenachsen"));
             d.KoordinatensystemSetzen(ks);
         },
         "Rückgängig: Koordinatenachsen"},
        {"Datei einfügen", {},
         [](TDokument& d, const QString& ordner) {
             // The inserted points come from a separate document written into the test folder; an
             // ASSERT here returns only from the lambda, and the ASSERT_NE after it then fails.
             TDokument quelle;
             TAufbau(quelle).Punkt(1, 2, 3, "Q");
             const QString pfad = ordner + QStringLiteral("/quelle.orx");
             ASSERT_TRUE(SaveDocument(quelle, pfad).Erfolg);
             ASSERT_TRUE(DokumentEinfuegen(d, pfad).Erfolg);
         },
         "Rückgängig: Einfügen"},
    };
    for (const TAenderung& a : aenderungen) {
        SCOPED_TRACE(a.Name);
        // Every row starts from a fresh figure, so no change sees another's step or marks.
        TDokument d;
        Figur(d);
        Markieren(d, a.Marken);
        const QByteArray vorher = Bytes(d);
        const QStringList markenVorher = Marken(d);
        a.Aendern(d, ordner.path());
        const QByteArray nachher = Bytes(d);
        const QStringList markenNachher = Marken(d);
        // Without a difference in the bytes, the undo and redo checks below would prove nothing.
        ASSERT_NE(vorher, nachher);
        EXPECT_EQ(d.Schrittzahl(), 1);
        EXPECT_EQ(d.RueckgaengigTitel(), QString::fromUtf8(a.Titel));
        EXPECT_TRUE(d.Geaendert());

        ASSERT_TRUE(d.Rueckgaengig());
        EXPECT_EQ(Bytes(d), vorher);
        EXPECT_EQ(Marken(d), markenVorher);
        EXPECT_FALSE(d.Geaendert());   // back at the state of the file
        EXPECT_FALSE(d.RueckgaengigMoeglich());
        // With a redo waiting, the undo title is the plain word, while an empty history gives
        // "&Rückgängig" in the last test.
        EXPECT_EQ(d.RueckgaengigTitel(), QStringLiteral("Rückgängig"));
        // The redo title swaps the word, for example "Rückgängig: Punkt" becomes "Wiederholen:
        // Punkt".
        EXPECT_EQ(d.WiederholenTitel(), QString::fromUtf8(a.Titel).replace("Rückgängig", "Wiederholen"));

        ASSERT_TRUE(d.Wiederholen());
        EXPECT_EQ(Bytes(d), nachher);
        EXPECT_EQ(Marken(d), markenNachher);
        EXPECT_TRUE(d.Geaendert());
        EXPECT_FALSE(d.WiederholenMoeglich());
        // With nothing left to redo, the title is "&Wiederholen", the form without a step name.
        EXPECT_EQ(d.WiederholenTitel(), QStringLiteral("&Wiederholen"));
    }
}

// The teacher's lost work: after a reflection three later changes, then one
// undo takes back only the last of them, and each further undo one more.
TEST_F(Verlauf, RueckgaengigNimmtNurDenLetztenSchrittZurueck)
{
    Figur(dok);
    Markieren(dok, {"E"});
    // With E marked, the reflection plane is set, and this is one step.
    BefehlAusfuehren(dok, TBefehl::Spiegelung);   // E becomes the mirror
    Markieren(dok, {"S"});
    // Reflecting the marked S in E adds its image, so the list grows from 6 to 7 elements.
    BefehlAusfuehren(dok, TBefehl::Espiegeln);
    ASSERT_EQ(dok.Liste().Anzahl, 7);
    EXPECT_EQ(dok.RueckgaengigTitel(), QStringLiteral("Rückgängig: Ebenenspiegelung"));
    const int E = dok.Liste().IndexVon("E");
    const int grad0 = dok.Liste().Element(E)->Transparenz;
    // Each pass has its own Sammeln scope and step name, so the grades 1, 2 and 3 are three
    // separate steps above the reflection.
    for (int grad : {1, 2, 3}) {
        const TDokument::Sammeln einmal(dok);
        dok.SchrittBenennen(QStringLiteral("Ebene"));
        dok.ElementAendern(E, [grad](TDreiDBasisElement& e) { e.Transparenz = grad; });
    }

    // Undoing the step that set 3 leaves the grade 2 of the step before.
    ASSERT_TRUE(dok.Rueckgaengig());
    EXPECT_EQ(dok.Liste().Element(E)->Transparenz, 2);
    EXPECT_EQ(dok.Liste().Anzahl, 7);   // the image stays
    ASSERT_TRUE(dok.Rueckgaengig());
    ASSERT_TRUE(dok.Rueckgaengig());
    EXPECT_EQ(dok.Liste().Element(E)->Transparenz, grad0);
    EXPECT_EQ(dok.Liste().Anzahl, 7);
    // After the three transparency steps are undone, the reflection is again the step on top.
    EXPECT_EQ(dok.RueckgaengigTitel(), QStringLiteral("Rückgängig: Ebenenspiegelung"));
    ASSERT_TRUE(dok.Rueckgaengig());
    EXPECT_EQ(dok.Liste().Anzahl, 6);
    // The marks come back as they were before the mapping: S, not E, which was marked before the
    // step that set the plane.
    EXPECT_EQ(Marken(dok), QStringList{"S"});   // as before the mapping

    // A new change forgets what could be applied again.
    ASSERT_TRUE(dok.WiederholenMoeglich());
    // Writing a new point is a new step, so the undone steps can no longer be redone.
    PunktSchreiben(dok, 0, {1, 2, 3});
    EXPECT_FALSE(dok.WiederholenMoeglich());
    EXPECT_FALSE(dok.Wiederholen());
}

TEST_F(Verlauf, JedesDokumentHatSeinenVerlaufUndSpeichernBehaeltIhn)
{
    TDokument zweites;
    Figur(dok);
    Figur(zweites);
    // Only dok gets a new point; zweites gets a deletion, so each history holds a different step.
    PunktSchreiben(dok, 0, {1, 2, 3});
    Markieren(zweites, {"A"});
    TSkriptRueckfrageAuf<TRueckfrage> ja;
    ja.antworten = {TRueckfrage::Antwort::Ja};
    MarkierteLoeschen(zweites, ja);

    // Saving clears the modified flag but keeps the undo history.
    ASSERT_TRUE(DokumentSpeichern(dok, Pfad(QStringLiteral("eins.orx"))).Erfolg);
    EXPECT_FALSE(dok.Geaendert());
    EXPECT_EQ(dok.RueckgaengigTitel(), QStringLiteral("Rückgängig: Punkt"));
    EXPECT_EQ(zweites.RueckgaengigTitel(), QStringLiteral("Rückgängig: Löschen"));

    ASSERT_TRUE(dok.Rueckgaengig());
    EXPECT_TRUE(dok.Geaendert());   // away from the saved state
    // Undoing the point takes dok from 7 back to 6 elements.
    EXPECT_EQ(dok.Liste().Anzahl, 6);
    // Deleting A took E (through A, B, C) and g (through A and S) with it, leaving B, C and S;
    // undo in dok does not touch this.
    EXPECT_EQ(zweites.Liste().Anzahl, 3);   // A, E and g are still gone there
    ASSERT_TRUE(dok.Wiederholen());
    EXPECT_FALSE(dok.Geaendert());          // the saved state again
}

TEST_F(Verlauf, HundertSchritteBleiben)
{
    Figur(dok);
    const int A = dok.Liste().IndexVon("A");
    const auto x = [&] { return static_cast<int>(static_cast<const TfrPunkt*>(dok.Liste().Element(A))->Koord.x); };
    // Write i sets A's x to i, one step each, MaxSchritte + 5 steps in all.
    for (int i = 1; i <= TDokument::MaxSchritte + 5; ++i) PunktSchreiben(dok, A, {Real(i), 0, 0});
    EXPECT_EQ(dok.Schrittzahl(), TDokument::MaxSchritte);
    int zurueck = 0;
    while (dok.Rueckgaengig()) ++zurueck;
    EXPECT_EQ(zurueck, TDokument::MaxSchritte);
    // Only the last MaxSchritte steps are kept, so undoing all of them ends at the state after
    // write 5, where x is 5.
    EXPECT_EQ(x(), 5);   // the oldest five steps are gone
    // The opened state (x = 2) fell out of the history, so the document stays modified.
    EXPECT_TRUE(dok.Geaendert());
    while (dok.Wiederholen()) {}
    EXPECT_EQ(x(), TDokument::MaxSchritte + 5);
}

TEST_F(Verlauf, BefehleOhneErgebnisUndMarkierenSindKeinSchritt)
{
    Figur(dok);
    Markieren(dok, {"A", "B"});
    // Measuring adds no element and makes no step.
    BefehlAusfuehren(dok, TBefehl::MessLaenge);   // only measures
    Markieren(dok, {"A", "B", "g"});
    // Clicking element 1 only changes marks, which are no step either.
    dok.Anklicken(1, true);
    EXPECT_FALSE(dok.RueckgaengigMoeglich());
    EXPECT_EQ(dok.RueckgaengigTitel(), QStringLiteral("&Rückgängig"));
    EXPECT_FALSE(dok.Geaendert());

    // After a real change, measuring keeps the document modified.
    PunktSchreiben(dok, 0, {1, 2, 3});
    ASSERT_TRUE(dok.Geaendert());
    Markieren(dok, {"A", "B"});
    BefehlAusfuehren(dok, TBefehl::MessLaenge);
    EXPECT_TRUE(dok.Geaendert());
    EXPECT_EQ(dok.Schrittzahl(), 1);
}

}  // namespace

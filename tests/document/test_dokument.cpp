/*
 * Checks the document's state and its change signals. TZuhoerer counts each of the six signals
 * with a QSignalSpy. The tests show which operations set the changed flag and which only touch the
 * view or the marks. Invalid slots or kinds must leave the document untouched and silent. A
 * Sammeln object, nested or not, holds every signal until the outermost one ends and then sends
 * each kind once. Further tests cover marking counts, zoom limits and the title built from the
 * file name.
 */
#include "document/Dokument.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Counts every signal of a document.
struct TZuhoerer {
    // Each spy connects when it is built. Only signals sent after a TZuhoerer exists are counted.
    explicit TZuhoerer(TDokument& d)
        : elemente(&d, &TDokument::ElementeGeaendert), markierung(&d, &TDokument::MarkierungGeaendert),
          ansicht(&d, &TDokument::AnsichtGeaendert), geaendert(&d, &TDokument::GeaendertGewechselt),
          rueckgaengig(&d, &TDokument::RueckgaengigGewechselt), titel(&d, &TDokument::TitelGeaendert)
    {
    }
    QSignalSpy elemente, markierung, ansicht, geaendert, rueckgaengig, titel;
};

TEST(Dokument, NeuesDokumentIstUnveraendertUndNimmtDieVorgaben)
{
    TEinstellungen vorgaben;
    vorgaben.AchsenLaenge = 7;
    vorgaben.ElementFarbe = FarbeAusRGB(9, 8, 7);
    // The second argument is the new document's number, which appears in the default name
    // "neu3.orx".
    TDokument dok(vorgaben, 3);
    EXPECT_EQ(dok.Dateiname(), "neu3.orx");
    EXPECT_EQ(dok.Titel(), "neu3.orx");
    EXPECT_FALSE(dok.Geaendert());
    EXPECT_FALSE(dok.Schreibgeschuetzt());
    EXPECT_FALSE(dok.RueckgaengigMoeglich());
    EXPECT_EQ(dok.Liste().Anzahl, 0);
    EXPECT_EQ(dok.AktuellesElement, 0);
    EXPECT_EQ(dok.Markiertzahl(), TMarkiertzahl{});
    EXPECT_FALSE(dok.GeladeneRollen.P_ProjektionsVektor);
    EXPECT_EQ(dok.Koordinatensystem().Achse[AchseX].Oben, 7);
    // A new element takes its colour from the defaults passed to the constructor.
    EXPECT_EQ(dok.Anhaengen(DfrPunkt)->Farbe, FarbeAusRGB(9, 8, 7));
}

TEST(Dokument, AendernMarkiertUndMeldetNurDiesesDokument)
{
    TDokument eins, zwei;
    TZuhoerer z(eins), z2(zwei);
    eins.Anhaengen(DEbene);
    EXPECT_TRUE(eins.Geaendert());
    EXPECT_FALSE(zwei.Geaendert());
    EXPECT_EQ(z.elemente.count(), 1);
    ASSERT_EQ(z.geaendert.count(), 1);
    // The first argument of GeaendertGewechselt carries the new state, here true.
    EXPECT_TRUE(z.geaendert.at(0).at(0).toBool());
    EXPECT_EQ(z2.elemente.count(), 0);

    // The flag is cleared before each step, so each step must set it again on its own.
    eins.GeaendertSetzen(false);
    eins.ElementAendern(1, [](TDreiDBasisElement& e) { e.Name = "E1"; });
    EXPECT_EQ(eins.Liste().Element(1)->Name, "E1");
    EXPECT_TRUE(eins.Geaendert());
    EXPECT_EQ(z.elemente.count(), 2);

    eins.GeaendertSetzen(false);
    eins.Entfernen(1);
    EXPECT_EQ(eins.Liste().Anzahl, 0);
    EXPECT_TRUE(eins.Geaendert());
    EXPECT_EQ(z.elemente.count(), 3);
}

TEST(Dokument, WerZuhoertSiehtNurFertigeAenderungen)
{
    TDokument dok;
    QStringList gesehen;
    // The listener reads the list at the moment the signal arrives, so the strings show the state
    // the document reports.
    QObject::connect(&dok, &TDokument::ElementeGeaendert, [&] {
        const TListe& l = dok.Liste();
        gesehen.append(QStringLiteral("%1 %2").arg(l.Anzahl).arg(l.Anzahl ? l.Element(l.Anzahl)->Name : QString()));
    });
    // The init function runs before the signal, so the listener already sees the name "P".
    dok.Anhaengen(DfrPunkt, [](TDreiDBasisElement& e) { e.Name = "P"; });
    {
        // Inside the batch, the two appends send nothing. When the batch ends, one signal reports
        // the final state with three elements, the last being g.
        TDokument::Sammeln befehl(dok);
        dok.Anhaengen(DfrPunkt)->Name = "Q";
        dok.Anhaengen(DGerade)->Name = "g";
    }
    EXPECT_EQ(gesehen, (QStringList{"1 P", "3 g"}));
}

TEST(Dokument, WasNichtGeschiehtAendertNichts)
{
    TDokument dok;
    TZuhoerer z(dok);
    // DKugel has no element class, so Anhaengen returns nullptr and adds nothing.
    EXPECT_EQ(dok.Anhaengen(DKugel), nullptr);   // a kind without a class
    dok.Entfernen(1);                            // no such slot
    dok.ElementAendern(5, [](TDreiDBasisElement&) { ADD_FAILURE(); });
    dok.Markieren(1, true);
    EXPECT_FALSE(dok.Rueckgaengig());
    EXPECT_FALSE(dok.Geaendert());
    EXPECT_EQ(z.elemente.count() + z.markierung.count() + z.geaendert.count(), 0);
}

TEST(Dokument, MarkiertzahlFolgtDenMarken)
{
    TDokument dok;
    for (int art : {DfrPunkt, DfrPunkt, DGerade, DEbene}) dok.Anhaengen(art);
    dok.GeaendertSetzen(false);
    TZuhoerer z(dok);
    dok.Markieren(1, true);
    dok.Markieren(2, true);
    dok.Markieren(4, true);
    dok.Markieren(4, true);   // already marked: nothing to tell
    TMarkiertzahl erwartet{};
    erwartet[DfrPunkt] = 2;
    erwartet[DEbene] = 1;
    EXPECT_EQ(dok.Markiertzahl(), erwartet);
    // Four calls to Markieren but three signals, because marking slot 4 again changes nothing.
    EXPECT_EQ(z.markierung.count(), 3);
    EXPECT_FALSE(dok.Geaendert());   // marks are no change of the figure

    dok.Anklicken(3, false);   // a plain click leaves only its own mark
    erwartet = {};
    erwartet[DGerade] = 1;
    EXPECT_EQ(dok.Markiertzahl(), erwartet);

    dok.Entfernen(3);   // removing a marked element changes the marks too
    EXPECT_EQ(dok.Markiertzahl(), TMarkiertzahl{});
    // Two more mark signals: one from the click and one from removing the marked line.
    EXPECT_EQ(z.markierung.count(), 5);
    EXPECT_TRUE(dok.Geaendert());
}

TEST(Dokument, SammelnMeldetJedeArtEinmalAmEnde)
{
    TDokument dok;
    TZuhoerer z(dok);
    {
        TDokument::Sammeln aussen(dok);
        {
            // The inner batch ends without sending anything, because the outer one still holds the
            // signals.
            TDokument::Sammeln innen(dok);
            for (int i = 0; i < 5; ++i) dok.Anhaengen(DfrPunkt);
            dok.Markieren(2, true);
        }
        EXPECT_EQ(z.elemente.count(), 0);   // the outer batch still holds them
        dok.Entfernen(1);
        EXPECT_EQ(z.elemente.count() + z.markierung.count() + z.geaendert.count(), 0);
    }
    EXPECT_EQ(z.elemente.count(), 1);
    EXPECT_EQ(z.markierung.count(), 1);
    ASSERT_EQ(z.geaendert.count(), 1);
    EXPECT_TRUE(z.geaendert.at(0).at(0).toBool());
    // Five points were appended and one removed, and the whole batch still sent only one signal of
    // each kind.
    EXPECT_EQ(dok.Liste().Anzahl, 4);
}

TEST(Dokument, KoordinatensystemUndZoom)
{
    TDokument dok;
    TZuhoerer z(dok);
    ASSERT_TRUE(dok.Zoomen(2));
    EXPECT_EQ(z.ansicht.count(), 1);
    EXPECT_FALSE(dok.Geaendert());   // zooming is a view, not a change of the figure

    // A copy of the settings is edited and written back. Unlike zooming, this counts as a change
    // of the figure.
    CoordinateSystemSettings ks = dok.Koordinatensystem();
    ks.AchsenFarbe = FarbeAusRGB(1, 1, 1);
    dok.KoordinatensystemSetzen(ks);
    EXPECT_EQ(dok.Koordinatensystem().AchsenFarbe, FarbeAusRGB(1, 1, 1));
    EXPECT_EQ(z.ansicht.count(), 2);
    EXPECT_TRUE(dok.Geaendert());

    // Zooming out repeatedly stops once Zoomen returns false, which happens with R below 5.
    while (dok.Zoomen(0.5L)) {}
    EXPECT_LT(dok.Koordinatensystem().R, 5);
    const int vorher = z.ansicht.count();
    EXPECT_FALSE(dok.Zoomen(0.5L));
    // A refused zoom sends no view signal.
    EXPECT_EQ(z.ansicht.count(), vorher);
}

TEST(Dokument, TitelAusDateinameUndSchreibschutz)
{
    TDokument dok;
    TZuhoerer z(dok);
    // The title keeps only the last path component.
    dok.DateinameSetzen("/schule/Klasse 10/Haus.orx");
    EXPECT_EQ(dok.Titel(), "Haus.orx");
    dok.SchreibschutzSetzen(true);
    EXPECT_EQ(dok.Titel(), QStringLiteral("Haus.orx (schreibgeschützt)"));
    dok.SchreibschutzSetzen(true);
    dok.DateinameSetzen("/schule/Klasse 10/Haus.orx");
    // Setting the same file name or the same read-only state again sends no title signal, so there
    // are two in all.
    EXPECT_EQ(z.titel.count(), 2);
    EXPECT_FALSE(dok.Geaendert());
}

}  // namespace

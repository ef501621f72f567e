/*
 * Checks that the main window's menus and the document window's popup mirror the command offer
 * computed for the current marks, and that their items run the commands on the document. Each test
 * gets a fresh frame with one new document, which init fills with points, vectors, a line and a
 * plane and then marks unchanged. Tests mark elements by name and fire aboutToShow or a context
 * menu event so the offer is evaluated. They then compare each item's state and caption with the
 * offer's entry for that command. The undo test switches between two documents to show that undo
 * and redo follow the active window.
 */
#include "Testhilfen.h"

#include "app/Befehlsmenues.h"
#include "app/GrafChildForm.h"
#include "app/MainForm.h"
#include "document/Dokument.h"
#include "kernel/Einstellungen.h"
#include "tests/testbau/Aufbau.h"

#include <QContextMenuEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QtTest>

// The menus and the document popup show what the command layer offers for
// the marks, and their items run the commands.
class TestBefehlsmenues : public TRahmentest {
    Q_OBJECT


    TGrafChildForm* Aktiv() const { return haupt->AktivesDokument(); }
    // Every helper goes through the active window, so after NeuClick or a change of subwindow they
    // act on that window's document.
    TDokument& Dok() const { return Aktiv()->Dokument(); }
    void Markieren(const QStringList& namen)
    {
        // Clearing first makes the marks exactly the named set; each name is looked up by IndexVon
        // in the document's list.
        Dok().AlleDemarkieren();
        for (const QString& n : namen) Dok().Markieren(Dok().Liste().IndexVon(n), true);
    }
    // Opens the popup as a right click would, and closes it again.
    void PopupOeffnen()
    {
        // The event carries the local point and its global position computed from the active
        // window, the same pair a right click at that spot would give.
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(10, 10), Aktiv()->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(Aktiv(), &e);
        // Closing the popup again leaves only the state its opening put into the items and the
        // offer, which the tests then check.
        Aktiv()->Popup().Menue->close();
    }

private slots:
    // Runs before each test function, so every test starts with one frame and one freshly built
    // document.
    void init()
    {
        QVERIFY(RahmenOeffnen());
        haupt->NeuClick();
        // Built as one change: the window rebuilds once the elements are set up.
        TAufbau bau(Dok());
        // A and A2 share the coordinates (1,0,0), which gives the identical-points warning later;
        // v = (1,0,0) and w = (1,1,0) meet at 45°, the angle the measuring test expects.
        auto* A = bau.Punkt(1, 0, 0, "A");
        auto* B = bau.Punkt(0, 1, 0, "B");
        bau.Punkt(0, 0, 1, "C");
        bau.Punkt(1, 0, 0, "A2");
        bau.Vektor(1, 0, 0, "v");
        bau.Vektor(1, 1, 0, "w");
        bau.GeradePP(A, B, "g");
        bau.Ebene({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, "E");
        // Starting unchanged lets the tests see that a command sets the window's modified mark.
        Dok().GeaendertSetzen(false);
    }

    void cleanup()
    {
        // Closes the document windows without the save question and frees the frame before the
        // next init.
        RahmenSchliessen();
    }

    void menuesZeigenDasAngebot_data()
    {
        QTest::addColumn<QStringList>("marken");
        QTest::addColumn<QString>("schneiden");   // the caption of "Schneiden" when offered
        QTest::newRow("nichts") << QStringList{} << QString();
        QTest::newRow("Punkt und Gerade") << QStringList{"C", "g"} << QStringLiteral("Auf &Inzidenz untersuchen");
        QTest::newRow("Gerade und Ebene") << QStringList{"g", "E"} << QStringLiteral("&Schnittpunkt bilden");
        QTest::newRow("drei Punkte") << QStringList{"A", "B", "C"} << QString();
        QTest::newRow("zwei Vektoren") << QStringList{"v", "w"} << QString();
    }
    void menuesZeigenDasAngebot()
    {
        QFETCH(QStringList, marken);
        QFETCH(QString, schneiden);
        Markieren(marken);
        const auto& m = haupt->Menue();
        const auto& p = Aktiv()->Popup();
        // Before each menu the popup is evaluated with no marks, leaving an offer that no longer
        // fits. The marks are then set again, so the comparison only holds if aboutToShow
        // evaluates anew.
        for (QMenu* menue : {m.Objekte, m.Konstruieren, m.Abbildungen, m.Messen}) {
            Markieren({});   // stale state from an earlier evaluation must go
            PopupOeffnen();
            Markieren(marken);
            emit menue->aboutToShow();
            const TBefehlsangebot& a = Aktiv()->Angebot();
            for (int i = 0; i < AnzahlBefehle; ++i) {
                const auto befehl = static_cast<TBefehl>(i);
                QAction* eintrag = Hauptmenueeintrag(m, befehl);
                // The commands from Pspiegeln to Pprojezieren are shown or hidden, so their
                // visibility is compared with An; every other command is compared by being
                // enabled.
                const bool anwenden = befehl >= TBefehl::Pspiegeln && befehl <= TBefehl::Pprojezieren;
                QVERIFY2((anwenden ? eintrag->isVisible() : eintrag->isEnabled()) == a[befehl].An,
                         qPrintable(Befehlsname(befehl)));
                QCOMPARE(eintrag->text(), a[befehl].Titel);
            }
        }
        PopupOeffnen();
        const TBefehlsangebot& a = Aktiv()->Angebot();
        for (int i = 0; i < AnzahlBefehle; ++i) {
            const auto befehl = static_cast<TBefehl>(i);
            // Commands without a popup item give no entry and are skipped.
            if (QAction* eintrag = Popupeintrag(p, befehl)) {
                QVERIFY2(eintrag->isVisible() == a[befehl].An, qPrintable(Befehlsname(befehl)));
                QCOMPARE(eintrag->text(), a[befehl].PopupTitel);
            }
        }
        QCOMPARE(p.PUStrich1->isVisible(), a.PUStrich1);
        QCOMPARE(p.PUStrich2->isVisible(), a.PUStrich2);
        QVERIFY(p.PUPunktfestlegen->isVisible());
        if (!schneiden.isEmpty()) {
            QVERIFY(m.Schneiden->isEnabled());
            QCOMPARE(m.Schneiden->text(), schneiden);
            // The popup caption is the menu caption without its '&', so "&Schnittpunkt bilden"
            // becomes "Schnittpunkt bilden".
            QCOMPARE(p.PUSchneiden->text(), QString(schneiden).remove(QLatin1Char('&')));
        } else {
            QVERIFY(!m.Schneiden->isEnabled());
            QVERIFY(!p.PUSchneiden->isVisible());
        }
    }

    void eintraegeFuehrenBefehleAus()
    {
        Markieren({"A", "B"});
        emit haupt->Menue().Objekte->aboutToShow();
        haupt->Menue().ErzGerade->trigger();
        // Element(Anzahl) is the last element of the list, so the new line is appended at the end.
        QCOMPARE(Dok().Liste().Element(Dok().Liste().Anzahl)->Elementart, DGerade);
        QVERIFY(Aktiv()->isWindowModified());

        Markieren({"A", "A2"});
        PopupOeffnen();
        const int vorher = Dok().Liste().Anzahl;
        Aktiv()->Popup().PUGeradeerzeugen->trigger();
        QCOMPARE(rueckfrage->warnungen,
                 QStringList{"Die Punkte A und A2 sind identisch, eine\r\nneue Gerade kann nicht erzeugt werden!"});
        // The refused command leaves the number of elements as it was.
        QCOMPARE(Dok().Liste().Anzahl, vorher);

        Markieren({"C", "g"});
        emit haupt->Menue().Konstruieren->aboutToShow();
        haupt->Menue().Schneiden->trigger();
        QCOMPARE(rueckfrage->informationen, QStringList{"Die Elemente C und g besitzen\r\nkeinen Schnitt!"});

        Markieren({"v", "w"});
        emit haupt->Menue().Messen->aboutToShow();
        haupt->Menue().MessWinkel->trigger();
        // The angle message is the second information, after the one about the missing
        // intersection.
        QCOMPARE(rueckfrage->informationen.size(), 2);
        QVERIFY(rueckfrage->informationen.last().startsWith(QStringLiteral("\r\nWinkel (v , w) = 45°")));
    }

    void rueckgaengigUndLoeschenFolgenDemAktivenDokument()
    {
        const auto& m = haupt->Menue();
        auto* erstes = Aktiv();
        QVERIFY(!m.Rueckgaengig->isEnabled());
        QVERIFY(!m.Loeschen->isEnabled());
        Markieren({"A"});
        // Delete is enabled by the mark alone, before any menu has been shown.
        QVERIFY(m.Loeschen->isEnabled());   // the Delete key acts at once

        // A reflection at A applied to B gives an undo for this document only.
        emit m.Abbildungen->aboutToShow();
        // Triggered with A marked; afterwards the offer for B reads "Punktspiegelung an A", so A
        // serves as the centre.
        m.Spiegelung->trigger();
        Markieren({"B"});
        emit m.Abbildungen->aboutToShow();
        QVERIFY(m.Pspiegeln->isVisible());
        QCOMPARE(m.Pspiegeln->text(), QStringLiteral("Punktspiegelung an A"));
        m.Pspiegeln->trigger();
        QCOMPARE(Dok().Liste().Element(Dok().Liste().Anzahl)->Name, QStringLiteral("B'"));
        QVERIFY(m.Rueckgaengig->isEnabled());
        QCOMPARE(m.Rueckgaengig->text(), QStringLiteral("Rückgängig: Punktspiegelung"));

        // The second document becomes active, and its undo history is empty.
        haupt->NeuClick();
        QVERIFY(!m.Rueckgaengig->isEnabled());
        QCOMPARE(m.Rueckgaengig->text(), QStringLiteral("&Rückgängig"));
        m.Rueckgaengig->trigger();   // disabled: nothing
        // Reactivating the first document's subwindow brings back its own undo state.
        haupt->Arbeitsflaeche()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(erstes->parentWidget()));
        QCOMPARE(Aktiv(), erstes);
        QVERIFY(m.Rueckgaengig->isEnabled());
        m.Rueckgaengig->trigger();
        // One undo removes B', so E is the last element again.
        QCOMPARE(Dok().Liste().Element(Dok().Liste().Anzahl)->Name, QStringLiteral("E"));
        // One step back at a time: the centre's definition comes next, and
        // the reflection can be applied again.
        QCOMPARE(m.Rueckgaengig->text(), QStringLiteral("Rückgängig: Punktspiegelung festlegen"));
        QVERIFY(m.Wiederholen->isEnabled());
        QCOMPARE(m.Wiederholen->text(), QStringLiteral("Wiederholen: Punktspiegelung"));
        m.Rueckgaengig->trigger();
        // Once the history is empty the caption reads "Rückgängig" without the '&', unlike the
        // item of a fresh document.
        QCOMPARE(m.Rueckgaengig->text(), QStringLiteral("Rückgängig"));
        QVERIFY(!m.Rueckgaengig->isEnabled());
        QCOMPARE(m.Wiederholen->text(), QStringLiteral("Wiederholen: Punktspiegelung festlegen"));
        // Two redos restore the centre's definition and then the reflection, so B' is last again
        // and nothing is left to redo.
        m.Wiederholen->trigger();
        m.Wiederholen->trigger();
        QCOMPARE(Dok().Liste().Element(Dok().Liste().Anzahl)->Name, QStringLiteral("B'"));
        QVERIFY(!m.Wiederholen->isEnabled());

        // Delete asks, then removes.
        Markieren({"C"});
        // The scripted answer to the confirmation question.
        rueckfrage->antworten = {TRueckfrage::Antwort::Ja};
        m.Loeschen->trigger();
        // The expected text has two spaces between "Soll" and the name.
        QCOMPARE(rueckfrage->gefragt.last().text, QStringLiteral("Soll  C wirklich gelöscht werden?"));
        // IndexVon gives 0 once C is no longer in the list.
        QCOMPARE(Dok().Liste().IndexVon(QStringLiteral("C")), 0);
        QCOMPARE(m.Rueckgaengig->text(), QStringLiteral("Rückgängig: Löschen"));
    }
};

QTEST_MAIN(TestBefehlsmenues)
#include "test_befehlsmenues.moc"

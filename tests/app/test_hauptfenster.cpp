/*
 * Exercises the MDI main window: document creation and numbering, menu enabling, close and quit
 * questions, window placement, arranging, the window list, shortcuts and the frame's own sizing.
 * Each slot gets a freshly opened frame from init and closes it in cleanup, so documents and
 * counters start empty. Questions go through rueckfrage: the slot queues answers in antworten, and
 * gefragt records each question's title, text and whether it offered Abbrechen. Documents are
 * reached via Dokumentfenster, and each form's QMdiSubWindow via Rahmen.
 */
#include "Testhilfen.h"
#include "kernel/Einstellungen.h"

#include "app/GrafChildForm.h"
#include "app/MainForm.h"
#include "app/Tastennamen.h"
#include "document/Dokument.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QtTest>

using Antwort = TRueckfrage::Antwort;

class TestHauptfenster : public TRahmentest {
    Q_OBJECT


    QStringList Titel() const
    {
        // Lists the titles in Dokumentfenster order, which the slots compare with the expected
        // numbering.
        QStringList t;
        for (auto* f : haupt->Dokumentfenster()) t << f->Dokument().Titel();
        return t;
    }
    // The form sits inside its MDI sub-window, and geometry checks are made on that frame;
    // qobject_cast gives null for any other parent.
    QMdiSubWindow* Rahmen(TGrafChildForm* f) const { return qobject_cast<QMdiSubWindow*>(f->parentWidget()); }

private slots:
    // Loaded once for all slots; tastenkuerzelDeutsch expects German key names such as Strg and
    // Entf.
    void initTestCase() { DeutscheQtTexteLaden(); }

    void init()
    {
        QVERIFY(RahmenOeffnen());
    }

    void cleanup()
    {
        RahmenSchliessen();
    }

    void startMitEinemLeerenDokument()
    {
        // ablage->geladen shows one load while the frame opened, and the first New names its
        // document neu1.orx.
        QCOMPARE(haupt->windowTitle(), QStringLiteral("Stereon - Analytische Geometrie"));
        QCOMPARE(ablage->geladen, 1);
        haupt->NeuClick();
        QCOMPARE(Titel(), QStringList{QStringLiteral("neu1.orx")});
        QCOMPARE(haupt->Dokumentzaehler(), 1);
        QCOMPARE(haupt->AktivesDokument(), haupt->Dokumentfenster().first());
    }

    void menueZustandNachFensterzahl_data()
    {
        QTest::addColumn<int>("fenster");
        QTest::addColumn<bool>("dokumentbefehle");
        QTest::addColumn<bool>("anordnen");
        QTest::newRow("keins") << 0 << false << false;
        QTest::newRow("eins") << 1 << true << false;
        QTest::newRow("zwei") << 2 << true << true;
    }

    void menueZustandNachFensterzahl()
    {
        QFETCH(int, fenster);
        QFETCH(bool, dokumentbefehle);
        QFETCH(bool, anordnen);
        // Opens zero, one or two new documents: document commands need at least one window, and
        // arranging needs two.
        for (int i = 0; i < fenster; ++i) haupt->NeuClick();
        const auto& m = haupt->Menue();
        for (QAction* a : {m.Kopieren, m.Grafik_speichern, m.Grafik_Drucken, m.Objekte->menuAction(), m.Einfuegen,
                           m.Schliessen, m.Messen->menuAction(), m.Speichern, m.Speichern_unter,
                           m.Bearbeiten->menuAction(), m.Konstruieren->menuAction(), m.Abbildungen->menuAction(),
                           m.Ansicht->menuAction(), m.Fenster->menuAction()})
            QVERIFY2(a->isEnabled() == dokumentbefehle, qPrintable(a->objectName()));
        for (QAction* a : {m.AnordnenHorizontal, m.AnordnenVertikal, m.Ueberlappend})
            QVERIFY2(a->isEnabled() == anordnen, qPrintable(a->objectName()));
        // These stay available even with no document open.
        for (QAction* a : {m.Neu, m.Oeffnen, m.Druckereinstellungen, m.Beenden, m.Hilfe->menuAction()})
            QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
        // Left to the mark evaluation and to undo, never switched here.
        for (QAction* a : {m.Rueckgaengig, m.Loeschen, m.ErzPunkt, m.Schneiden, m.MessWinkel})
            QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
    }

    void menueZustandFolgtDemSchliessen()
    {
        haupt->NeuClick();
        haupt->NeuClick();
        // Closing one of two windows turns arranging off but leaves Schliessen on; closing the
        // last also turns off the whole Ansicht menu.
        haupt->SchliessenClick();
        QVERIFY(!haupt->Menue().AnordnenHorizontal->isEnabled());
        QVERIFY(haupt->Menue().Schliessen->isEnabled());
        haupt->SchliessenClick();
        QVERIFY(!haupt->Menue().Schliessen->isEnabled());
        QVERIFY(!haupt->Menue().Ansicht->menuAction()->isEnabled());
        QVERIFY(haupt->Dokumentfenster().isEmpty());
    }

    void listenfensterErfaehrtWechselUndLetztesSchliessen()
    {
        // The spies count every signal from here on: one for each new document, and one when the
        // active window closes and another takes its place.
        QSignalSpy gewechselt(haupt, &TMainForm::AktivesDokumentGewechselt);
        QSignalSpy leer(haupt, &TMainForm::LetztesDokumentGeschlossen);
        haupt->NeuClick();
        haupt->NeuClick();
        QCOMPARE(gewechselt.count(), 2);
        QCOMPARE(gewechselt.last().first().value<TGrafChildForm*>(), haupt->AktivesDokument());
        haupt->SchliessenClick();
        QCOMPARE(gewechselt.count(), 3);
        // After the active second window closes, the signal carries the remaining first one;
        // LetztesDokumentGeschlossen waits for the last close.
        QCOMPARE(gewechselt.last().first().value<TGrafChildForm*>(), haupt->Dokumentfenster().first());
        QCOMPARE(leer.count(), 0);
        haupt->SchliessenClick();
        QCOMPARE(leer.count(), 1);
    }

    void neuZaehltNachOffenenDokumenten()
    {
        haupt->NeuClick();
        haupt->NeuClick();
        QCOMPARE(Titel(), (QStringList{QStringLiteral("neu1.orx"), QStringLiteral("neu2.orx")}));
        // Closing neu1 lowers the counter to 1, and the next New is numbered counter + 1 = 2, so
        // two documents named neu2.orx are open at once.
        QVERIFY(haupt->Dokumentfenster().first()->Schliessen());
        QCOMPARE(haupt->Dokumentzaehler(), 1);
        haupt->NeuClick();
        QCOMPARE(Titel(), (QStringList{QStringLiteral("neu2.orx"), QStringLiteral("neu2.orx")}));
        QCOMPARE(haupt->Dokumentzaehler(), 2);
    }

    void schliessfrageNenntDenTitelGross_data()
    {
        QTest::addColumn<Antwort>("antwort");
        QTest::addColumn<bool>("geschlossen");
        QTest::newRow("Nein schließt ohne Speichern") << Antwort::Nein << true;
        QTest::newRow("Abbrechen lässt offen") << Antwort::Abbrechen << false;
        // The save-as dialog is cancelled: "Ja" must not lose the changes.
        QTest::newRow("Ja, Speichern abgebrochen") << Antwort::Ja << false;
    }

    void schliessfrageNenntDenTitelGross()
    {
        QFETCH(Antwort, antwort);
        QFETCH(bool, geschlossen);
        // Only the second document is marked changed. Its close question shows the title in
        // capitals, NEU2.ORX, and offers Abbrechen.
        haupt->NeuClick();
        haupt->NeuClick();
        auto* zweites = haupt->AktivesDokument();
        zweites->Dokument().GeaendertSetzen(true);
        rueckfrage->antworten = {antwort};
        haupt->SchliessenClick();
        QCOMPARE(rueckfrage->gefragt.size(), 1);
        QCOMPARE(rueckfrage->gefragt[0].titel, QStringLiteral("Stereon"));
        QCOMPARE(rueckfrage->gefragt[0].text, QStringLiteral("Möchten Sie die Änderungen in NEU2.ORX speichern?"));
        QVERIFY(rueckfrage->gefragt[0].mitAbbrechen);
        QCOMPARE(haupt->Dokumentfenster().size(), geschlossen ? 1 : 2);
        // The counter drops only when the window really closes.
        QCOMPARE(haupt->Dokumentzaehler(), geschlossen ? 1 : 2);
    }

    void unveraendertesDokumentSchliesstOhneFrage()
    {
        haupt->NeuClick();
        haupt->SchliessenClick();
        QVERIFY(rueckfrage->gefragt.isEmpty());
        QVERIFY(haupt->Dokumentfenster().isEmpty());
    }

    void programmendeFragtDokumenteDannProgramm_data()
    {
        QTest::addColumn<QList<Antwort>>("antworten");
        QTest::addColumn<int>("fragen");
        QTest::addColumn<bool>("beendet");
        QTest::newRow("Dokument abgebrochen") << QList<Antwort>{Antwort::Abbrechen} << 1 << false;
        QTest::newRow("Programm nicht beenden") << QList<Antwort>{Antwort::Nein, Antwort::Nein} << 2 << false;
        QTest::newRow("beenden") << QList<Antwort>{Antwort::Nein, Antwort::Ja} << 2 << true;
    }

    void programmendeFragtDokumenteDannProgramm()
    {
        QFETCH(QList<Antwort>, antworten);
        QFETCH(int, fragen);
        QFETCH(bool, beendet);
        haupt->NeuClick();
        haupt->NeuClick();
        // Only the first document is changed, so the second raises no question of its own.
        haupt->Dokumentfenster().first()->Dokument().GeaendertSetzen(true);
        rueckfrage->antworten = antworten;
        // close() returns whether the frame accepted closing. Abbrechen on the document ends the
        // questions at once, while Nein to the document leads to the quit question. Only Ja there
        // ends the program, counted once in ablage->gespeichert.
        QCOMPARE(haupt->close(), beendet);
        QCOMPARE(rueckfrage->gefragt.size(), fragen);
        QCOMPARE(rueckfrage->gefragt.first().text, QStringLiteral("Möchten Sie die Änderungen in NEU1.ORX speichern?"));
        if (fragen == 2) {
            QCOMPARE(rueckfrage->gefragt[1].text, QStringLiteral("Soll das Programm Stereon beendet werden?"));
            QVERIFY(!rueckfrage->gefragt[1].mitAbbrechen);
        }
        QCOMPARE(ablage->gespeichert, beendet ? 1 : 0);
        // With "Nein" to ending, the documents stay open.
        QCOMPARE(haupt->Dokumentfenster().size(), 2);
    }

    void drittesFensterLiegtTiefer()
    {
        for (int i = 0; i < 3; ++i) haupt->NeuClick();
        const auto f = haupt->Dokumentfenster();
        // Window k steps (k − 1) × c down and (k − 1) × 1.5 × c across, so the third is 2c lower
        // and 3c further right; with c = 20 that is 40 and 60.
        const int c = haupt->Beschriftungshoehe();
        const QRect erstes = Rahmen(f[0])->geometry();
        const QRect drittes = Rahmen(f[2])->geometry();
        QCOMPARE(erstes.topLeft(), QPoint(0, 0));
        QCOMPARE(drittes.top() - erstes.top(), 2 * c);
        QCOMPARE(drittes.left() - erstes.left(), 3 * c);
    }

    // While the active window is maximized, the area maximizes a new one; it
    // goes back to its own place, not to the size it was added with.
    void neuesFensterNebenMaximiertemKehrtAnSeinenPlatzZurueck()
    {
        haupt->NeuClick();
        haupt->NeuClick();
        const QRect platz = Rahmen(haupt->Dokumentfenster()[1])->geometry();
        // Closing sub-windows directly may only finish once events are processed, so the empty
        // list is awaited with QTRY_VERIFY.
        for (TGrafChildForm* f : haupt->Dokumentfenster()) Rahmen(f)->close();
        QTRY_VERIFY(haupt->Dokumentfenster().isEmpty());

        haupt->NeuClick();
        // platz is the place a second window gets by its number. The new window opened beside the
        // maximized one is compared with it after showNormal.
        Rahmen(haupt->Dokumentfenster()[0])->showMaximized();
        haupt->NeuClick();
        QMdiSubWindow* neu = Rahmen(haupt->Dokumentfenster()[1]);
        QVERIFY(neu->isMaximized());
        QCOMPARE(neu->size(), haupt->Arbeitsflaeche()->viewport()->size());
        neu->showNormal();
        QCOMPARE(neu->geometry(), platz);
    }

    void anordnenNebeneinanderUndUebereinander()
    {
        haupt->NeuClick();
        haupt->NeuClick();
        const QSize client = haupt->Arbeitsflaeche()->viewport()->size();
        const auto f = haupt->Dokumentfenster();
        // Horizontal arranging puts the two windows side by side at one top and full client
        // height, and vertical arranging stacks them at one left with full client width.
        haupt->AnordnenHorizontalClick();
        QCOMPARE(Rahmen(f[0])->geometry().top(), Rahmen(f[1])->geometry().top());
        QVERIFY(Rahmen(f[0])->geometry().right() < Rahmen(f[1])->geometry().left());
        QCOMPARE(Rahmen(f[0])->height(), client.height());
        haupt->AnordnenVertikalClick();
        QCOMPARE(Rahmen(f[0])->geometry().left(), Rahmen(f[1])->geometry().left());
        QVERIFY(Rahmen(f[0])->geometry().bottom() < Rahmen(f[1])->geometry().top());
        QCOMPARE(Rahmen(f[0])->width(), client.width());
    }

    void ueberlappendBehaeltDieFenstergroesse()
    {
        for (int i = 0; i < 3; ++i) haupt->NeuClick();
        auto* flaeche = haupt->Arbeitsflaeche();
        // New windows were placed one step apart, in the order they lie.
        QList<QRect> neu;
        // StackingOrder lists the bottom window first and the active one last; these geometries
        // are what cascading must reproduce.
        for (auto* rahmen : flaeche->subWindowList(QMdiArea::StackingOrder)) neu << rahmen->geometry();
        auto* aktiv = haupt->AktivesDokument();
        QVERIFY(aktiv);
        haupt->AnordnenHorizontalClick();
        // Tiling first moves every window, so cascading must rebuild each original place and keep
        // each one inside the client area.
        haupt->UeberlappendClick();
        const auto stapel = flaeche->subWindowList(QMdiArea::StackingOrder);
        QCOMPARE(stapel.size(), neu.size());
        const QRect client(QPoint(0, 0), flaeche->viewport()->size());
        for (int i = 0; i < stapel.size(); ++i) {
            QCOMPARE(stapel[i]->geometry(), neu[i]);
            QVERIFY(client.contains(stapel[i]->geometry()));
        }
        // The lowest window got the first step: the active one is still on top.
        QCOMPARE(stapel.last()->widget(), aktiv);
        QCOMPARE(haupt->AktivesDokument(), aktiv);
    }

    void alleFensterSchliessenFragtJedesEinzeln()
    {
        for (int i = 0; i < 3; ++i) haupt->NeuClick();
        // Every document is changed, so each one is asked about. Abbrechen on the second keeps
        // only that window open, and the questions still go on to the third.
        for (auto* f : haupt->Dokumentfenster()) f->Dokument().GeaendertSetzen(true);
        rueckfrage->antworten = {Antwort::Nein, Antwort::Abbrechen, Antwort::Nein};
        haupt->AlleFensterschliessenClick();
        QCOMPARE(rueckfrage->gefragt.size(), 3);
        QCOMPARE(haupt->Dokumentfenster().size(), 1);
    }

    void fensterlisteZeigtOffeneDokumente()
    {
        haupt->NeuClick();
        haupt->NeuClick();
        // The window menu fills its document list when it is about to be shown, so emitting the
        // signal builds the list without opening the menu. Entries read "&n title", and only the
        // active window's entry is checked.
        emit haupt->Menue().Fenster->aboutToShow();
        QStringList eintraege;
        for (auto* a : haupt->Menue().Fenster->actions())
            if (a->isCheckable()) eintraege << a->text() + (a->isChecked() ? QStringLiteral("*") : QString());
        QCOMPARE(eintraege, (QStringList{QStringLiteral("&1 neu1.orx"), QStringLiteral("&2 neu2.orx*")}));
    }

    void druckereinstellungenGehenDurchDieRueckfrage()
    {
        // Triggering the menu action must reach rueckfrage's printer-settings counter.
        haupt->Menue().Druckereinstellungen->trigger();
        QCOMPARE(rueckfrage->druckereinstellungen, 1);
    }

    void tastenkuerzelDeutsch_data()
    {
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<QString>("kuerzel");
        QTest::newRow("Rückgängig") << "Rueckgaengig" << "Strg+R";
        QTest::newRow("Kopieren") << "Kopieren" << "Strg+C";
        QTest::newRow("Löschen") << "Loeschen" << "Entf";
        QTest::newRow("Einstellungen") << "Einstellungen" << "Strg+E";
        QTest::newRow("Ausgangslage") << "Ausgangszustand" << "Strg+O";
        QTest::newRow("Beenden") << "Beenden" << "Alt+F4";
        QTest::newRow("vergrößern") << "Zoomout" << "Bild auf";
        QTest::newRow("verkleinern") << "ZoomIn" << "Bild ab";
    }

    void tastenkuerzelDeutsch()
    {
        QFETCH(QString, eintrag);
        QFETCH(QString, kuerzel);
        // Actions are found by object name, and NativeText gives the key names in the loaded
        // German texts; the Zoomout entry carries Bild auf.
        auto* a = haupt->menuBar()->findChild<QAction*>(eintrag);
        QVERIFY(a);
        QCOMPARE(a->shortcut().toString(QKeySequence::NativeText), kuerzel);
    }

    void maximiertBleibtListenfensterFrei()
    {
        QWidget liste;
        // With the list window at x = 700, maximizing gives the frame x 0 and width 700, so it
        // ends where the list begins, and the frame is not reported as maximized.
        liste.move(700, 0);
        haupt->ListenfensterSetzen(&liste);
        haupt->setWindowState(Qt::WindowMaximized);
        // The state change is handled through events, so they are processed before the checks.
        QCoreApplication::processEvents();
        QVERIFY(!haupt->isMaximized());
        QCOMPARE(haupt->geometry().x(), 0);
        QCOMPARE(haupt->width(), 700);
    }

    void verkleinerterRahmenHaeltDokumenteInnen()
    {
        haupt->NeuClick();
        haupt->NeuClick();
        // Shrinking the frame to 500 × 400 shrinks the workspace, and every sub-window must then
        // lie within the new viewport with no negative corner.
        haupt->resize(500, 400);
        QCoreApplication::processEvents();
        const QSize client = haupt->Arbeitsflaeche()->viewport()->size();
        for (auto* f : haupt->Dokumentfenster()) {
            const QRect g = f->parentWidget()->geometry();
            QVERIFY(g.left() >= 0 && g.top() >= 0);
            QVERIFY2(g.left() + g.width() <= client.width(), qPrintable(QString::number(g.right())));
            QVERIFY(g.top() + g.height() <= client.height());
        }
    }

    void rahmenpopupBietetNeuUndOeffnen()
    {
        QStringList texte;
        // The frame's popup offers only Neu and Oeffnen..., and its first action creates neu1.orx
        // just as the New command does.
        for (auto* a : haupt->Mainformpopup()->actions()) texte << a->text();
        QCOMPARE(texte, (QStringList{QStringLiteral("Neu"), QStringLiteral("Oeffnen...")}));
        haupt->Mainformpopup()->actions().first()->trigger();
        QCOMPARE(Titel(), QStringList{QStringLiteral("neu1.orx")});
    }
};

QTEST_MAIN(TestHauptfenster)
#include "test_hauptfenster.moc"

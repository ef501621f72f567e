/*
 * Tests the object list window on a document that init builds with six elements: the points P1,
 * P2, P3, the vector v, the segment S1 from P1 to P2 and the red line g. Each test drives the grid
 * with real mouse and key events at cell centres, then checks the document's marks, flags, current
 * element and element count, or the grid's rows, tooltips and pixels. Helpers map an element name
 * to its slot in the document list and to the grid row that shows it, because sorting changes the
 * rows while slots stay put. ImModalen must be called before the action that opens a modal dialog,
 * because that action blocks until the dialog closes.
 */
#include "Testhilfen.h"

#include "app/Listenformular.h"
#include "document/Listenzeilen.h"
#include "kernel/Zahlenausgabe.h"
#include "tests/testbau/Aufbau.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>

// The list window as the user meets it, on a document with the points P1,
// P2, P3, the vector v, the segment S1 from P1 to P2 and the red line g.
class TestListenfenster : public TRahmentest {
    Q_OBJECT

    TListenformular* liste = nullptr;
    // The global number output, saved in init and restored in cleanup.
    TZahlenausgabe zahlenausgabe;

    TDokument& Dok() const { return haupt->AktivesDokument()->Dokument(); }
    TListengitter& Gitter() const { return liste->Gitter(); }
    // Slot index of the named element in the document list, as used by Element and
    // AktuellesElement.
    int Slot(const char* name) const { return Dok().Liste().IndexVon(QString::fromLatin1(name)); }
    // The grid row (1 …) that shows the element.
    int Zeile(const char* name) const
    {
        const TListe& l = Dok().Liste();
        // Reihenfolge maps row numbers 1..Anzahl to slots; a result of 0 means no row shows the
        // element, which Zellmitte turns into model row -1 and an invalid index.
        for (int r = 1; r <= l.Anzahl; ++r)
            if (l.Reihenfolge[r] == Slot(name)) return r;
        return 0;
    }
    QPoint Zellmitte(int spalte, int zeile) const
    {
        // Rows are 1-based here and 0-based in the model, hence zeile - 1.
        return Gitter().visualRect(Gitter().model()->index(zeile - 1, spalte)).center();
    }
    void Klicken(int spalte, const char* name, Qt::KeyboardModifiers tasten = {})
    {
        QTest::mouseClick(Gitter().viewport(), Qt::LeftButton, tasten, Zellmitte(spalte, Zeile(name)));
    }
    void KopfKlicken(int spalte)
    {
        QHeaderView* kopf = Gitter().horizontalHeader();
        // The header has its own viewport, so the point is the middle of the section in header
        // coordinates.
        const QPoint ort(kopf->sectionViewportPosition(spalte) + kopf->sectionSize(spalte) / 2, kopf->height() / 2);
        QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {}, ort);
    }
    QStringList Markierte() const
    {
        QStringList namen;
        const TListe& l = Dok().Liste();
        // Names in slot order, not click or row order, so expected lists follow the order of
        // creation, e.g. P2, v, S1.
        for (int i = 1; i <= l.Anzahl; ++i)
            if (l.Element(i)->markiert) namen.append(l.Element(i)->Name);
        return namen;
    }
    QStringList Zeilennamen() const
    {
        QStringList namen;
        // Names in the order the grid rows show them, as produced by Listenzeilen.
        for (const TListenzeile& z : Listenzeilen(Dok().Liste())) namen.append(z.Name);
        return namen;
    }
    // Runs the steps inside the next modal window's event loop, then cancels it.
    static void ImModalen(std::function<void(QWidget*)> schritte)
    {
        // schritte is copied into the lambda because this helper returns long before the timer
        // fires.
        QTimer::singleShot(0, [schritte] {
            QWidget* w = QApplication::activeModalWidget();
            // With no modal window the steps are skipped, leaving the test's captured strings
            // empty, so its checks fail.
            if (!w) return;
            schritte(w);
            // Rejects only a dialog that is still visible, since the steps may have closed it.
            if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) d->reject();
        });
    }

private slots:
    void init()
    {
        zahlenausgabe = Zahlenausgabe();
        Zahlenausgabe().Dezimaltrenner = QLatin1Char(',');
        QVERIFY(RahmenOeffnen());
        // The list is registered with the frame and shown before NeuClick creates the document it
        // lists.
        liste = new TListenformular(*haupt);
        haupt->ListenfensterSetzen(liste);
        liste->show();
        QVERIFY(QTest::qWaitForWindowExposed(liste));
        haupt->NeuClick();
        // Creation order is the slot order the tests rely on; for example, the line made in
        // popupBietetDieBefehleDerMarken lands in slot 7.
        TAufbau bau(Dok());
        auto* P1 = bau.Punkt(1, 2, 3, "P1");
        auto* P2 = bau.Punkt(4, 5, 6, "P2");
        bau.Punkt(0, 0, 1, "P3");
        bau.Vektor(0, 0, 1, "v");
        bau.Strecke(P1, P2, "S1");
        // Only g gets a colour of its own; markierteZeileInvertiertUndFarbrahmen looks for this
        // red.
        bau.Gerade({0, 0, 0}, {1, 0, 0}, "g")->Farbe = FarbeAusRGB(255, 0, 0);
        Dok().GeaendertSetzen(false);
    }
    void cleanup()
    {
        RahmenSchliessen();
        // Cleared so no later test reaches the window of a closed frame.
        liste = nullptr;
        Zahlenausgabe() = zahlenausgabe;
    }

    void platzAmRechtenRand()
    {
        // The window keeps width 145 at the right screen edge, so x is the screen width less 145;
        // with 20 the height is 768 - 1.5 × 20 = 738.
        QCOMPARE(TListenformular::Platz({1366, 768}, 20), QRect(1221, 0, 145, 738));
        // 1.5 × 25 = 37.5 is rounded to the even 38, 1.5 × 23 = 34.5 to 34.
        QCOMPARE(TListenformular::Platz({1920, 1080}, 25), QRect(1775, 0, 145, 1042));
        QCOMPARE(TListenformular::Platz({1920, 1080}, 23), QRect(1775, 0, 145, 1046));
        QCOMPARE(liste->windowTitle(), QStringLiteral("Objekte"));
    }

    // The list stays above the frame only, not above the help window; its
    // name column takes the grid's width less the three
    // picture columns and 5 pixels, so 12-character names fit.
    void nurUeberDemRahmenUndBreiteNamensspalte()
    {
        QVERIFY(!(liste->windowFlags() & Qt::WindowStaysOnTopHint));
        QCOMPARE(liste->parentWidget(), static_cast<QWidget*>(haupt));
        QHeaderView* kopf = liste->Gitter().horizontalHeader();
        const int rest = liste->Gitter().viewport()->width() - 3 * kopf->sectionSize(0) - 5;
        QCOMPARE(kopf->sectionSize(1), rest);
        // Each of the three picture columns is 21 pixels wide.
        for (int s : {0, 2, 3}) QCOMPARE(kopf->sectionSize(s), 21);
        QVERIFY2(kopf->sectionSize(1) >= liste->Gitter().fontMetrics().horizontalAdvance(QStringLiteral("Schnittpunkt")) + 1,
                 qPrintable(QString::number(kopf->sectionSize(1))));
    }

    // Undo gives the keyboard to the list, where the restored elements are.
    void rueckgaengigGibtDerListeDieTastatur()
    {
        QApplication::setActiveWindow(haupt);
        // Waits until the frame is really active, so the later switch to the list is an effect of
        // undo.
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(haupt));
        {
            // The block makes one named undo step that adds R; the undo below removes it.
            const TDokument::Sammeln einmal(Dok());
            Dok().SchrittBenennen(QStringLiteral("Test"));
            TAufbau(Dok()).Punkt(2, 2, 2, "R");
        }
        haupt->RueckgaengigClick();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(liste));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&liste->Gitter()));
    }

    // A double click on the header edits the first element (the header's
    // press makes it the current one).
    void doppelklickAufDenKopfBearbeitetDasErste()
    {
        QString titel, name;
        ImModalen([&](QWidget* dlg) {
            titel = dlg->windowTitle();
            if (auto* e = dlg->findChild<QLineEdit*>(QStringLiteral("Name"))) name = e->text();
        });
        QHeaderView* kopf = liste->Gitter().horizontalHeader();
        // Five pixels into the header's name section.
        const QPoint ort(kopf->sectionViewportPosition(1) + 5, kopf->height() / 2);
        // As the window system sends it: press, release, then the double click.
        QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {}, ort);
        QTest::mouseDClick(kopf->viewport(), Qt::LeftButton, {}, ort);
        QCOMPARE(titel, QStringLiteral("Festlegen eines Punktes"));
        // The dialog shows the element in slot 1, P1.
        QCOMPARE(name, Dok().Liste().Element(1)->Name);
    }

    void zeilenFolgenDemDokument()
    {
        // Seven rows for six elements: the grid always has one row besides the elements, as the
        // empty document's single row shows in wechselDerDokumente.
        QCOMPARE(liste->Zeilenzahl(), 7);
        TAufbau(Dok()).Punkt(1, 1, 1, "Q");
        QCOMPARE(liste->Zeilenzahl(), 8);
        Dok().Markieren(Slot("P1"), true);
        Dok().Markieren(Slot("P2"), true);
        // With P1 and P2 marked, the line command adds an element and a ninth row.
        haupt->BefehlClick(TBefehl::ErzGerade);
        QCOMPARE(liste->Zeilenzahl(), 9);
        {
            const TDokument::Sammeln einmal(Dok());
            Dok().SchrittBenennen(QStringLiteral("Test"));
            TAufbau(Dok()).Punkt(2, 2, 2, "R");
        }
        QCOMPARE(liste->Zeilenzahl(), 10);
        haupt->RueckgaengigClick();
        QCOMPARE(liste->Zeilenzahl(), 9);
    }

    void klickMarkiertMitUndOhneStrg()
    {
        Klicken(1, "P1");
        QCOMPARE(Markierte(), QStringList{"P1"});
        QCOMPARE(Dok().AktuellesElement, Slot("P1"));
        Klicken(0, "P2");
        QCOMPARE(Markierte(), QStringList{"P2"});
        Klicken(1, "S1", Qt::ControlModifier);
        Klicken(1, "v", Qt::ControlModifier);
        QCOMPARE(Markierte(), (QStringList{"P2", "v", "S1"}));
        Klicken(1, "P2", Qt::ControlModifier);
        QCOMPARE(Markierte(), (QStringList{"v", "S1"}));
        // The Ctrl-click on P2 unmarks it but still makes it the current element.
        QCOMPARE(Dok().AktuellesElement, Slot("P2"));
        // Without Ctrl only the clicked one stays; a second click unmarks it,
        // as does a click without Ctrl on one of several marked.
        Klicken(1, "P3");
        QCOMPARE(Markierte(), QStringList{"P3"});
        // (In the icon column: the same spot again would be a double click.)
        Klicken(0, "P3");
        QVERIFY(Markierte().isEmpty());
        Klicken(1, "P1");
        Klicken(1, "P2", Qt::ControlModifier);
        Klicken(1, "P1");
        QVERIFY(Markierte().isEmpty());
        // Marking is no change of the document.
        QVERIFY(!Dok().Geaendert());
    }

    void strgTasteHaeltMehrfachwahl()
    {
        Klicken(1, "P1");
        // A Ctrl key held on the grid, not passed with the click, must also add to the marks; the
        // next plain click then leaves only P2.
        QTest::keyPress(&Gitter(), Qt::Key_Control);
        Klicken(1, "P3");
        QTest::keyRelease(&Gitter(), Qt::Key_Control);
        QCOMPARE(Markierte(), (QStringList{"P1", "P3"}));
        Klicken(1, "P2");
        QCOMPARE(Markierte(), QStringList{"P2"});
    }

    void flaggenErstBeimLoslassenNeuAufgebaut()
    {
        QSignalSpy elemente(&Dok(), &TDokument::ElementeGeaendert);
        const TDreiDBasisElement* P1 = Dok().Liste().Element(Slot("P1"));
        // Column 2 is the visibility flag: the press already hides P1, but the document signals
        // the change only on release.
        QTest::mousePress(Gitter().viewport(), Qt::LeftButton, {}, Zellmitte(2, Zeile("P1")));
        QVERIFY(!P1->sichtbar);
        QCOMPARE(elemente.count(), 0);
        QTest::mouseRelease(Gitter().viewport(), Qt::LeftButton, {}, Zellmitte(2, Zeile("P1")));
        QCOMPARE(elemente.count(), 1);
        QVERIFY(Dok().Geaendert());
        // Flag clicks mark nothing, not even the clicked element.
        QVERIFY(Markierte().isEmpty());

        // Column 3 toggles the name's visibility; each click sends one signal, so the count is 3
        // after these two.
        Klicken(3, "P1");
        QVERIFY(!P1->NameSichtbar);
        Klicken(3, "P1");
        QVERIFY(P1->NameSichtbar);
        QCOMPARE(elemente.count(), 3);
        QCOMPARE(Dok().AktuellesElement, Slot("P1"));

        // A vector has no flags: its hatched cells change and rebuild nothing.
        const TDreiDBasisElement* v = Dok().Liste().Element(Slot("v"));
        const bool vorher = v->sichtbar;
        Klicken(2, "v");
        Klicken(3, "v");
        QCOMPARE(v->sichtbar, vorher);
        QCOMPARE(elemente.count(), 3);
        // Even so, the vector becomes the current element.
        QCOMPARE(Dok().AktuellesElement, Slot("v"));
    }

    void kopfZelleVerstecktAlle()
    {
        const TListe& l = Dok().Liste();
        std::vector<bool> sichtbar;
        for (int i = 1; i <= l.Anzahl; ++i) sichtbar.push_back(l.Element(i)->sichtbar);
        // The header cell of column 3 hides every name, leaves each element's visibility as it
        // was, and sets the current element to 1.
        KopfKlicken(3);
        for (int i = 1; i <= l.Anzahl; ++i) QVERIFY(!l.Element(i)->NameSichtbar);
        for (int i = 1; i <= l.Anzahl; ++i) QCOMPARE(l.Element(i)->sichtbar, sichtbar[i - 1]);
        QCOMPARE(Dok().AktuellesElement, 1);
        KopfKlicken(2);
        for (int i = 1; i <= l.Anzahl; ++i) QVERIFY(!l.Element(i)->sichtbar);
        // A second click switches nothing back on.
        KopfKlicken(2);
        for (int i = 1; i <= l.Anzahl; ++i) QVERIFY(!l.Element(i)->sichtbar);
        // "Art" and "Name" only set the current element.
        Dok().AktuellesElement = 4;
        KopfKlicken(1);
        QCOMPARE(Dok().AktuellesElement, 1);
        QVERIFY(Markierte().isEmpty());
    }

    void sortierenNachArtDannMarkierung()
    {
        // A fourth point created last, so creation order and kind order differ.
        TAufbau(Dok()).Punkt(7, 7, 7, "P4");
        Dok().GeaendertSetzen(false);
        Klicken(1, "g");
        Klicken(1, "P2", Qt::ControlModifier);
        QTest::mouseClick(liste->Sortierknopf(TSortierung::Objektart), Qt::LeftButton);
        QCOMPARE(Zeilennamen(), (QStringList{"P1", "P2", "P3", "P4", "v", "S1", "g"}));
        QTest::mouseClick(liste->Sortierknopf(TSortierung::Markierung), Qt::LeftButton);
        // Marked rows come first, then the rest, each group keeping the kind order: P2, g, then P1
        // to S1.
        QCOMPARE(Zeilennamen(), (QStringList{"P2", "g", "P1", "P3", "P4", "v", "S1"}));
        // Clicks mark the element the row shows now.
        Klicken(1, "P1");
        QCOMPARE(Markierte(), QStringList{"P1"});
        QTest::mouseClick(liste->Sortierknopf(TSortierung::Entstehung), Qt::LeftButton);
        // Creation order puts P4 last again.
        QCOMPARE(Zeilennamen(), (QStringList{"P1", "P2", "P3", "v", "S1", "g", "P4"}));
        // Sorting changes only the view, not the document.
        QVERIFY(!Dok().Geaendert());
    }

    void hinweisEinesPunktsMitZweiRollen()
    {
        // Gives P1 two roles; the tooltip lists each role on its own line, and the row name gains
        // (S) and (Z).
        Dok().ElementAendern(Slot("P1"), [](TDreiDBasisElement& e) {
            e.Abbildungsrollen.IstSpiegelzentrum = true;
            e.Abbildungsrollen.IstStreckungszentrum = true;
            e.Abbildungsrollen.Streckungsfaktor = 2;
        });
        const QModelIndex index = Gitter().model()->index(Zeile("P1") - 1, 1);
        QCOMPARE(Gitter().model()->data(index, Qt::ToolTipRole).toString(),
                 QStringLiteral("\n  P1 = (1  ;  2  ;  3)  \n Spiegelzentrum\n Streckungszentrum (m = 2)\n"));
        QCOMPARE(Listenzeile(Dok().Liste(), Zeile("P1")).Name, QStringLiteral("P1(S)(Z)"));
        QVERIFY(Gitter().model()->data(Gitter().model()->index(0, 0), Qt::ToolTipRole).toString().contains(
            QStringLiteral("P1 = (1")));
    }

    void markierteZeileInvertiertUndFarbrahmen()
    {
        Klicken(1, "g");
        // Paints synchronously, so the grabbed image already shows the mark.
        Gitter().viewport()->repaint();
        const QImage bild = Gitter().viewport()->grab().toImage();
        const qreal dichte = bild.devicePixelRatio();
        // Widget points are scaled to device pixels for high-density screens.
        const auto pixel = [&](QPoint p) { return bild.pixelColor(p * dichte); };
        const QRect name = Gitter().visualRect(Gitter().model()->index(Zeile("g") - 1, 1));
        const QRect art = Gitter().visualRect(Gitter().model()->index(Zeile("g") - 1, 0));
        const QRect artP1 = Gitter().visualRect(Gitter().model()->index(Zeile("P1") - 1, 0));
        // The marked row is drawn inverted: the inner corner of its name cell is black.
        QCOMPARE(pixel(name.bottomRight() - QPoint(1, 1)), QColor(Qt::black));
        // g's kind cell is framed in g's own red, sampled 10 pixels down its left edge.
        QCOMPARE(pixel(art.topLeft() + QPoint(0, 10)), QColor(255, 0, 0));
        // P1 has the settings' colour; the unmarked row's name cell is white.
        QCOMPARE(pixel(Gitter().visualRect(Gitter().model()->index(Zeile("P1") - 1, 1)).bottomRight() -
                       QPoint(1, 1)),
                 QColor(Qt::white));
        QVERIFY(artP1.isValid());
    }

    void entfernenFragtUeberDieRueckfrage()
    {
        // S1 uses P1, so the question names both.
        Klicken(1, "P1");
        rueckfrage->antworten = {TRueckfrage::Antwort::Nein};
        QTest::keyClick(&Gitter(), Qt::Key_Delete);
        QCOMPARE(rueckfrage->gefragt.size(), 1);
        // The names follow a CR LF and 26 spaces.
        QCOMPARE(rueckfrage->gefragt[0].text, QStringLiteral("Sollen die folgenden Objekte wirklich gelöscht werden?\r\n") +
                                                   QString(26, QLatin1Char(' ')) + QStringLiteral(" P1, S1"));
        // "Nein" keeps all six elements.
        QCOMPARE(Dok().Liste().Anzahl, 6);
        QVERIFY(!haupt->Menue().Rueckgaengig->isEnabled());   // "Nein" leaves no step

        // The popup's first item asks the same; yes deletes with the dependants.
        rueckfrage->antworten = {TRueckfrage::Antwort::Ja};
        // The popup is shown so that its items can be checked with isVisible.
        liste->Popup().popup(Gitter().mapToGlobal(QPoint(5, 5)));
        QVERIFY(liste->LoeschenEintrag()->isVisible());
        liste->LoeschenEintrag()->trigger();
        liste->Popup().hide();
        QCOMPARE(rueckfrage->gefragt.size(), 2);
        // "Ja" removed P1 and its dependant S1; four elements remain, shown in five rows.
        QCOMPARE(Zeilennamen(), (QStringList{"P2", "P3", "v", "g"}));
        QCOMPARE(liste->Zeilenzahl(), 5);
        QVERIFY(Markierte().isEmpty());
    }

    void popupBietetDieBefehleDerMarken()
    {
        Klicken(1, "P1");
        Klicken(1, "P2", Qt::ControlModifier);
        liste->Popup().popup(Gitter().mapToGlobal(QPoint(5, 5)));
        // With two points marked, the line and midpoint commands are offered and intersecting is
        // not.
        QVERIFY(liste->Popupeintrag(TBefehl::ErzGerade)->isVisible());
        QVERIFY(!liste->Popupeintrag(TBefehl::Schneiden)->isVisible());
        QVERIFY(liste->Popupeintrag(TBefehl::Mittebilden)->isVisible());
        const QString titel = liste->Popupeintrag(TBefehl::ErzGerade)->text();
        liste->Popup().hide();
        QVERIFY(!titel.isEmpty());
        // The item still works after the popup closes: a line in slot 7 and an eighth row.
        liste->Popupeintrag(TBefehl::ErzGerade)->trigger();
        QCOMPARE(liste->Zeilenzahl(), 8);
        QCOMPARE(Dok().Liste().Element(7)->Elementart, DGerade);
    }

    void doppelklickOeffnetDenDialogDerZeile()
    {
        for (const char* name : {"v", "P3", "g"}) {
            QString geoeffnet, gezeigt;
            ImModalen([&](QWidget* dlg) {
                geoeffnet = dlg->objectName();
                if (auto* feld = dlg->findChild<QLineEdit*>(QStringLiteral("Name"))) gezeigt = feld->text();
            });
            // The press of a double click reaches the grid before the double click.
            Klicken(0, name);
            QTest::mouseDClick(Gitter().viewport(), Qt::LeftButton, {}, Zellmitte(1, Zeile(name)));
            QCOMPARE(gezeigt, QString::fromLatin1(name));
            QVERIFY(!geoeffnet.isEmpty());
            QCOMPARE(Dok().AktuellesElement, Slot(name));
        }
        // The edit action marks the document as changed also when nothing opens.
        Dok().GeaendertSetzen(false);
        Dok().AktuellesElement = 0;
        // No current element, so nothing opens and the element count stays 6.
        liste->Bearbeiten();
        QVERIFY(Dok().Geaendert());
        QCOMPARE(Dok().Liste().Anzahl, 6);
    }

    void wechselDerDokumente()
    {
        TGrafChildForm* erstes = haupt->AktivesDokument();
        haupt->NeuClick();
        // A new document's list has only the extra row.
        QCOMPARE(liste->Zeilenzahl(), 1);
        TAufbau(Dok()).Punkt(1, 1, 1, "X");
        QCOMPARE(liste->Zeilenzahl(), 2);
        Klicken(1, "X");
        QCOMPARE(Markierte(), QStringList{"X"});
        // Activating the first document's subwindow switches the list back to its seven rows, and
        // the mark on X does not carry over.
        haupt->Arbeitsflaeche()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(erstes->parentWidget()));
        QCOMPARE(liste->Zeilenzahl(), 7);
        QVERIFY(Markierte().isEmpty());
        haupt->AlleFensterschliessenClick();
        // With all windows closed, the list has one row and an empty title.
        QCOMPARE(liste->Zeilenzahl(), 1);
        QCOMPARE(liste->windowTitle(), QString());
        // Without a document clicks, keys and sorting do nothing.
        QTest::keyClick(&Gitter(), Qt::Key_Delete);
        QTest::mouseClick(liste->Sortierknopf(TSortierung::Objektart), Qt::LeftButton);
        KopfKlicken(2);
        haupt->NeuClick();
        // A new document brings the title back.
        QCOMPARE(liste->windowTitle(), QStringLiteral("Objekte"));
        QCOMPARE(liste->Zeilenzahl(), 1);
    }

    void wegfallendeZeilenMarkierenNichts()
    {
        Klicken(1, "g");
        // Removing the marked g and then S1 must not move the mark to other rows; the current
        // element stays at g's former slot 6.
        Dok().Entfernen(Slot("g"));
        Dok().Entfernen(Slot("S1"));
        QVERIFY(Markierte().isEmpty());
        QCOMPARE(liste->Zeilenzahl(), 5);
        QCOMPARE(Dok().AktuellesElement, 6);
    }
};

QTEST_MAIN(TestListenfenster)
#include "test_listenfenster.moc"

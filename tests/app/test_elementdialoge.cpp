/*
 * Exercises the element dialogs through the main window: init opens the frame, creates a new
 * document, installs a help recorder and builds the points A and B and the vector v, so elements 1
 * to 3 exist and new ones start at slot 4. Neueingabe and Bearbeiten open modal dialogs, so each
 * test first passes ImModalen a lambda that receives the dialog, and only then makes the call that
 * opens it. Afterwards it checks the call's result and the document's element list. Message boxes
 * raised on the way are answered by MeldungBeantworten, which collects their texts in meldungen.
 * The global number output is set to a comma separator and four digits for every test, and
 * restored in cleanup.
 */
#include "Dialoghilfen.h"
#include "Testhilfen.h"

#include "app/AnaGraphBox.h"
#include "app/Elementdialoge.h"
#include "app/GrafChildForm.h"
#include "app/MainForm.h"
#include "dialogs/ElementDLG.h"
#include "dialogs/Hilfe.h"
#include "document/Dokument.h"
#include "kernel/Zahlenausgabe.h"
#include "tests/testbau/Aufbau.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <functional>

// The element dialogs as the user meets them: opened from the frame on a
// document with the points A(1|2|3) and B(4|5|6) and the vector v.
class TestElementdialoge : public TRahmentest {
    Q_OBJECT

    TZahlenausgabe zahlenausgabe;
    // Collects the help topics the dialogs request, in order.
    THilfeprotokoll hilfe;
    QStringList meldungen;   // texts of the message boxes closed on the way

    // The main window's active document; it exists only between init's NeuClick and cleanup.
    TDokument& Dok() const { return haupt->AktivesDokument()->Dokument(); }
    // Sets the editable combo box's text directly, with no typing and therefore no completion.
    static void Namenfeld(QWidget* dlg, const char* feld, const QString& text)
    {
        Teil<QComboBox>(dlg, feld)->setEditText(text);
    }

private slots:
    void init()
    {
        // Saved so that cleanup can restore the global settings changed below.
        zahlenausgabe = Zahlenausgabe();
        // With a comma separator, a typed "1.5" is shown as "1,5" in the field.
        Zahlenausgabe().Dezimaltrenner = QLatin1Char(',');
        Zahlenausgabe().Stellen = 4;
        meldungen.clear();
        hilfe.themen.clear();
        QVERIFY(RahmenOeffnen());
        haupt->NeuClick();
        // Help requests then land in hilfe.themen, where the tests read them.
        haupt->Elementdialoge().HilfeSetzen(&hilfe);
        // A, B and v become elements 1, 2 and 3.
        TAufbau bau(Dok());
        bau.Punkt(1, 2, 3, "A");
        bau.Punkt(4, 5, 6, "B");
        bau.Vektor(0, 0, 1, "v");
    }
    void cleanup()
    {
        RahmenSchliessen();
        Zahlenausgabe() = zahlenausgabe;
    }

    void uebernehmenHaengtAnUndBereitetDenNaechstenVor()
    {
        ImModalen([this](QWidget* dlg) {
            // The name proposed for the first new point is P1.
            QCOMPARE(Teil<QLineEdit>(dlg, "Name")->text(), QStringLiteral("P1"));
            // Spaces inside a name are dropped: " P 7 " is stored as "P7".
            Tippen(dlg, "Name", QStringLiteral(" P 7 "));
            Tippen(dlg, "Editx", QStringLiteral("1.5"));   // the alternate key types the separator
            Tippen(dlg, "Edity", QStringLiteral("-2"));
            // A fraction is accepted: "1/3" is stored as Real(1) / 3.
            Tippen(dlg, "Editz", QStringLiteral("1/3"));
            QCOMPARE(Teil<QLineEdit>(dlg, "Editx")->text(), QStringLiteral("1,5"));
            Klick(dlg, "UebernehmenBtn");
            // Übernehmen stores the point, clears the coordinates and proposes P1 again, because
            // the point was named P7.
            QCOMPARE(Teil<QLineEdit>(dlg, "Name")->text(), QStringLiteral("P1"));
            QVERIFY(Teil<QLineEdit>(dlg, "Editx")->text().isEmpty());
            Tippen(dlg, "Editx", QStringLiteral("7"));
            // Cancelling after Übernehmen keeps the point already taken and discards the typed 7,
            // so Neueingabe reports 1.
            Klick(dlg, "AbbruchBtn");
        });
        // Neueingabe counts the elements confirmed in the dialog: each Übernehmen and each
        // accepted OK counts one.
        QCOMPARE(haupt->Elementdialoge().Neueingabe(DfrPunkt, Dok()), 1);
        const TListe& l = Dok().Liste();
        QCOMPARE(l.Anzahl, 4);
        const auto* p = Als<TfrPunkt>(l.Element(4));
        QCOMPARE(p->Name, QStringLiteral("P7"));
        QCOMPARE(p->Koord, (TKoord3D{1.5L, -2, Real(1) / 3}));
        QVERIFY(p->sichtbar);
    }

    void pruefungMeldetUndBleibtOffen()
    {
        ImModalen([this](QWidget* dlg) {
            Tippen(dlg, "Name", QStringLiteral("A"));
            Tippen(dlg, "Editx", QStringLiteral("1"));
            Tippen(dlg, "Edity", QStringLiteral("1"));
            Tippen(dlg, "Editz", QStringLiteral("1"));
            // Called before the click, because the click blocks inside the message box until it is
            // answered.
            MeldungBeantworten(meldungen);
            // A is already taken, which raises "Name bereits vergeben!"; the dialog stays open.
            Klick(dlg, "OKBtn");
            QVERIFY(dlg->isVisible());
            // The bracket makes the name invalid, which raises the second message.
            Tippen(dlg, "Name", QStringLiteral("a]"));
            MeldungBeantworten(meldungen);
            Klick(dlg, "OKBtn");
            QVERIFY(dlg->isVisible());
            Tippen(dlg, "Name", QStringLiteral("C"));
            Klick(dlg, "OKBtn");
        });
        QCOMPARE(haupt->Elementdialoge().Neueingabe(DfrPunkt, Dok()), 1);
        QCOMPARE(meldungen, (QStringList{"Name bereits vergeben!", "Name nicht zulässig!"}));
        QCOMPARE(Dok().Liste().Element(4)->Name, QStringLiteral("C"));
    }

    void punktAusserhalbFragtNachDemBereich()
    {
        const Real R = Dok().Koordinatensystem().R;
        ImModalen([this](QWidget* dlg) {
            Tippen(dlg, "Editx", QStringLiteral("200"));
            Tippen(dlg, "Edity", QStringLiteral("0"));
            Tippen(dlg, "Editz", QStringLiteral("0"));
            // Answering No keeps the display range and stores the point as invisible.
            MeldungBeantworten(meldungen, QMessageBox::No);
            Klick(dlg, "OKBtn");
        });
        QCOMPARE(haupt->Elementdialoge().Neueingabe(DfrPunkt, Dok()), 1);
        QCOMPARE(meldungen.size(), 1);
        QVERIFY(meldungen[0].startsWith(QStringLiteral("Der neue Punkt liegt außerhalb")));
        QVERIFY(!Dok().Liste().Element(4)->sichtbar);
        QCOMPARE(Dok().Koordinatensystem().R, R);

        ImModalen([this](QWidget* dlg) {
            Tippen(dlg, "Editx", QStringLiteral("0"));
            Tippen(dlg, "Edity", QStringLiteral("50"));
            Tippen(dlg, "Editz", QStringLiteral("0"));
            // Answering Yes widens the range so the point fits and stores it visible; the new
            // range is 50.
            MeldungBeantworten(meldungen, QMessageBox::Yes);
            Klick(dlg, "OKBtn");
        });
        haupt->Elementdialoge().Neueingabe(DfrPunkt, Dok());
        QVERIFY(Dok().Liste().Element(5)->sichtbar);
        // R is compared with a tolerance, since it is a Real.
        QVERIFY(std::abs(static_cast<double>(Dok().Koordinatensystem().R) - 50) < 1e-9);
    }

    // "Nein" to the display-range question holds for the rest of the opening;
    // the next opening asks afresh.
    void neinZumBereichGiltBisZumSchliessen()
    {
        ImModalen([this](QWidget* dlg) {
            Tippen(dlg, "Editx", QStringLiteral("200"));
            Tippen(dlg, "Edity", QStringLiteral("0"));
            Tippen(dlg, "Editz", QStringLiteral("0"));
            MeldungBeantworten(meldungen, QMessageBox::No);
            // After No on the first point, the second point (1|1|1) raises no question and is
            // stored invisible too: only one message is collected.
            Klick(dlg, "UebernehmenBtn");
            Tippen(dlg, "Editx", QStringLiteral("1"));
            Tippen(dlg, "Edity", QStringLiteral("1"));
            Tippen(dlg, "Editz", QStringLiteral("1"));
            Klick(dlg, "OKBtn");
        });
        QCOMPARE(haupt->Elementdialoge().Neueingabe(DfrPunkt, Dok()), 2);
        QCOMPARE(meldungen.size(), 1);
        QVERIFY(!Dok().Liste().Element(4)->sichtbar);
        QVERIFY(!Dok().Liste().Element(5)->sichtbar);

        ImModalen([](QWidget* dlg) {
            Tippen(dlg, "Editx", QStringLiteral("1"));
            Tippen(dlg, "Edity", QStringLiteral("2"));
            Tippen(dlg, "Editz", QStringLiteral("1"));
            Klick(dlg, "OKBtn");
        });
        // A new opening asks again; (1|2|1) is stored visible without any question.
        QCOMPARE(haupt->Elementdialoge().Neueingabe(DfrPunkt, Dok()), 1);
        QVERIFY(Dok().Liste().Element(6)->sichtbar);
    }

    void geradeMitZweiNeuenPunktenInIhrerReihenfolge()
    {
        ImModalen([this](QWidget* dlg) {
            Klick(dlg, "GeradenDLGPPButton");
            QVERIFY(Teil<QGroupBox>(dlg, "GeradenDLGPPAnfang")->isVisible());
            Namenfeld(dlg, "GeradenDLGPP1", QStringLiteral("Q"));
            Tippen(dlg, "GeradenDLGPPX1", QStringLiteral("1"));
            Tippen(dlg, "GeradenDLGPPY1", QStringLiteral("0"));
            Tippen(dlg, "GeradenDLGPPZ1", QStringLiteral("0"));
            Namenfeld(dlg, "GeradenDLGPP2", QStringLiteral("R"));
            Tippen(dlg, "GeradenDLGPPX2", QStringLiteral("2"));
            Tippen(dlg, "GeradenDLGPPY2", QStringLiteral("0"));
            Tippen(dlg, "GeradenDLGPPZ2", QStringLiteral("0"));
            QVERIFY(!Teil<QRadioButton>(dlg, "GeradenDLGPVButton")->isEnabled());
            Klick(dlg, "OKBtn");
        });
        // One OK counts as one, although the line brings its two new points along.
        QCOMPARE(haupt->Elementdialoge().Neueingabe(DGerade, Dok()), 1);
        const TListe& l = Dok().Liste();
        QCOMPARE(l.Anzahl, 6);
        // The line takes slot 4, and its new points follow in the order entered: Q at 5, R at 6.
        QCOMPARE(l.Element(4)->Name, QStringLiteral("g1"));
        QCOMPARE(l.Element(5)->Name, QStringLiteral("Q"));
        QCOMPARE(l.Element(6)->Name, QStringLiteral("R"));
        QCOMPARE(Als<TGerade>(l.Element(4))->Punkt2, l.Element(6));
    }

    // A name field holds what the user typed, never the first name of the
    // list that starts with it; choosing from the list stays possible.
    void namenfelderHaltenWasGetipptWurde_data()
    {
        QTest::addColumn<int>("art");
        QTest::newRow("Gerade") << int(DGerade);
        QTest::newRow("Ebene") << int(DEbene);
        QTest::newRow("Strecke") << int(DStrecke);
        QTest::newRow("Pfeil") << int(DPfeil);
        QTest::newRow("Dreieck") << int(DDreieck);
        QTest::newRow("Pyramide") << int(DPyramide3);
    }
    void namenfelderHaltenWasGetipptWurde()
    {
        QFETCH(int, art);
        TAufbau bau(Dok());
        bau.Punkt(7, 7, 7, "P12");
        bau.Vektor(1, 0, 0, "v12");
        int geprueft = 0;
        ImModalen([&geprueft](QWidget* dlg) {
            // Qt completes only in an edit that has the keyboard.
            QApplication::setActiveWindow(dlg);
            // Each editable, enabled combo box with an item of at least three characters gets the
            // first two characters typed. The text must stay as typed, not completed to a list
            // item, and choosing the full item from the list must still work.
            for (auto* box : dlg->findChildren<QComboBox*>()) {
                if (!box->isEditable() || !box->isEnabled()) continue;
                QString lang;
                for (int i = 0; i < box->count(); ++i)
                    if (box->itemText(i).size() >= 3) lang = box->itemText(i);
                if (lang.isEmpty()) continue;
                const QString getippt = lang.left(2);
                box->lineEdit()->setFocus();
                box->lineEdit()->clear();
                QTest::keyClicks(box->lineEdit(), getippt);
                QVERIFY2(box->currentText() == getippt, qPrintable(box->objectName() + ": " + box->currentText()));
                box->setCurrentIndex(box->findText(lang));
                QCOMPARE(box->currentText(), lang);
                // Counted, so the test fails if no combo box was exercised at all.
                ++geprueft;
            }
            Klick(dlg, "AbbruchBtn");
        });
        haupt->Elementdialoge().Neueingabe(art, Dok());
        QVERIFY(geprueft > 0);
    }

    void neuerPunktnameNebenEinemLaengeren()
    {
        TAufbau bau(Dok());
        // An existing P1 makes a typed "P" a prefix of another name.
        bau.Punkt(7, 7, 7, "P1");
        ImModalen([](QWidget* dlg) {
            QApplication::setActiveWindow(dlg);
            Klick(dlg, "GeradenDLGPPButton");
            auto* name = Teil<QComboBox>(dlg, "GeradenDLGPP1")->lineEdit();
            name->setFocus();
            name->clear();
            QTest::keyClicks(name, QStringLiteral("P"));
            Tippen(dlg, "GeradenDLGPPX1", QStringLiteral("5"));
            Tippen(dlg, "GeradenDLGPPY1", QStringLiteral("5"));
            Tippen(dlg, "GeradenDLGPPZ1", QStringLiteral("5"));
            // The coordinates stay editable, because "P" names no existing point.
            QVERIFY(!Teil<QLineEdit>(dlg, "GeradenDLGPPX1")->isReadOnly());
            Namenfeld(dlg, "GeradenDLGPP2", QStringLiteral("A"));
            Klick(dlg, "OKBtn");
        });
        QCOMPARE(haupt->Elementdialoge().Neueingabe(DGerade, Dok()), 1);
        const TListe& l = Dok().Liste();
        // A, B, v, P1, the line at slot 5 and the new point P at slot 6.
        QCOMPARE(l.Anzahl, 6);
        QCOMPARE(l.Element(6)->Name, QStringLiteral("P"));
        QCOMPARE(Als<TfrPunkt>(l.Element(6))->Koord, (TKoord3D{5, 5, 5}));
        // The line's first point is the new P, not the existing P1.
        QCOMPARE(Als<TGerade>(l.Element(5))->Punkt1, l.Element(6));
    }

    void namenfeldSperrtUndEntsperrt()
    {
        ImModalen([](QWidget* dlg) {
            Klick(dlg, "GeradenDLGPVButton");
            // Naming the existing point B fills in its coordinates and locks them.
            Namenfeld(dlg, "GeradenDLGPV1", QStringLiteral("B"));
            auto* x = Teil<QLineEdit>(dlg, "GeradenDLGPVX1");
            QVERIFY(x->isReadOnly());
            QCOMPARE(x->text(), QStringLiteral("4"));
            // An unknown name unlocks the fields and keeps the values shown.
            Namenfeld(dlg, "GeradenDLGPV1", QStringLiteral("Bneu"));
            QVERIFY(!x->isReadOnly());
            QCOMPARE(x->text(), QStringLiteral("4"));
            // The existing vector v likewise fills and locks the direction fields.
            Namenfeld(dlg, "GeradenDLGPV2", QStringLiteral("v"));
            QVERIFY(Teil<QLineEdit>(dlg, "GeradenDLGPVZ2")->isReadOnly());
            Klick(dlg, "AbbruchBtn");
        });
        // Cancelled with nothing taken, so 0 is returned and the list still holds three elements.
        QCOMPARE(haupt->Elementdialoge().Neueingabe(DGerade, Dok()), 0);
        QCOMPARE(Dok().Liste().Anzahl, 3);
    }

    void abgeleitetesElementNurNameUndEigenschaften()
    {
        TAufbau bau(Dok());
        TfrPunkt* bild = bau.Punkt(-1, -2, -3, "A'");
        // Marked as derived (eaPSpiegelung), with element 1 as the original and element 2 as the
        // generating element.
        bild->Entstehung.Entstehungsart = eaPSpiegelung;
        bild->Entstehung.Originalelement = bau.Element(1);
        bild->Entstehung.Entstehungselemente[0] = bau.Element(2);
        const int slot = Dok().Liste().SlotVon(bild);
        ImModalen([](QWidget* dlg) {
            // For a derived element, coordinates and the choice group are locked, its origin is
            // shown, and Übernehmen is disabled.
            QVERIFY(Teil<QLineEdit>(dlg, "Editx")->isReadOnly());
            QVERIFY(!Teil<QGroupBox>(dlg, "RadioGroup1")->isEnabled());
            QVERIFY(Teil<QGroupBox>(dlg, "GroupBoxEntstehung")->isVisible());
            QVERIFY(!Teil<QPushButton>(dlg, "UebernehmenBtn")->isEnabled());
            Tippen(dlg, "Name", QStringLiteral("Bild"));
            // The origin text follows the name as it is being typed.
            QVERIFY(Teil<QLabel>(dlg, "LabelEntstehung")->text().startsWith(QStringLiteral("Bild ")));
            Klick(dlg, "OKBtn");
        });
        QVERIFY(haupt->Elementdialoge().Bearbeiten(Dok(), slot));
        QCOMPARE(bild->Name, QStringLiteral("Bild"));
        // OK renames the point but leaves its derivation untouched.
        QCOMPARE(bild->Entstehung.Entstehungsart, std::uint8_t(eaPSpiegelung));
        QCOMPARE(bild->Entstehung.Entstehungselemente[0], Dok().Liste().Element(2));
    }

    void abbruchSchreibtNichts()
    {
        Dok().GeaendertSetzen(false);
        ImModalen([](QWidget* dlg) {
            Tippen(dlg, "Name", QStringLiteral("Z"));
            Tippen(dlg, "Editx", QStringLiteral("9"));
            Klick(dlg, "AbbruchBtn");
        });
        // Bearbeiten returns false on cancel, and nothing is written.
        QVERIFY(!haupt->Elementdialoge().Bearbeiten(Dok(), 1));
        const auto* a = Als<TfrPunkt>(Dok().Liste().Element(1));
        QCOMPARE(a->Name, QStringLiteral("A"));
        QCOMPARE(a->Koord.x, Real(1));
    }

    // The drawing stays as it is under an element dialog and under the
    // dialog's warning box.
    void zeichnungBleibtUnterDemDialog()
    {
        TAnaGraphBox& box = haupt->AktivesDokument()->GraphBox();
        // Rebuilt first, so the grab shows a drawn scene; the centre pixel check confirms the grab
        // holds an image.
        haupt->AktivesDokument()->SzeneNeuAufbauen();
        const QImage vorher = box.widget()->grab().toImage();
        QVERIFY(vorher.pixelColor(vorher.width() / 2, vorher.height() / 2).isValid());
        QImage imDialog, unterDerWarnung;
        ImModalen([&](QWidget* dlg) {
            imDialog = box.widget()->grab().toImage();
            // Queued before the click, this runs inside the warning box's own event loop: it grabs
            // the drawing while the box is open, then accepts the box.
            QTimer::singleShot(0, [&] {
                unterDerWarnung = box.widget()->grab().toImage();
                if (auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) b->accept();
            });
            // An empty name makes OK raise a warning, so the dialog stays open until Abbruch
            // closes it.
            Teil<QLineEdit>(dlg, "Name")->clear();
            Klick(dlg, "OKBtn");
            Klick(dlg, "AbbruchBtn");
        });
        QVERIFY(haupt->Elementdialoge().Bearbeiten(Dok(), 1) == false);
        QVERIFY(!imDialog.isNull() && !unterDerWarnung.isNull());
        // The images must match pixel for pixel.
        QCOMPARE(imDialog, vorher);
        QCOMPARE(unterDerWarnung, vorher);
    }

    // Tab goes from the name through the kind's fields before it reaches a
    // button.
    void tabGehtVomNamenDurchDieFelder_data()
    {
        QTest::addColumn<int>("art");
        QTest::newRow("Punkt") << int(DfrPunkt);
        QTest::newRow("Vektor") << int(DVektor);
        QTest::newRow("Gerade") << int(DGerade);
        QTest::newRow("Ebene") << int(DEbene);
        QTest::newRow("Strecke") << int(DStrecke);
        QTest::newRow("Pfeil") << int(DPfeil);
        QTest::newRow("Dreieck") << int(DDreieck);
        QTest::newRow("Pyramide") << int(DPyramide3);
    }
    void tabGehtVomNamenDurchDieFelder()
    {
        QFETCH(int, art);
        QStringList besucht, felder;
        ImModalen([&](QWidget* dlg) {
            QApplication::setActiveWindow(dlg);
            auto* name = Teil<QLineEdit>(dlg, "Name");
            // The name field has the keyboard when the dialog opens.
            QCOMPARE(QApplication::focusWidget(), name);
            // Collects every visible, enabled, writable field. A combo box's inner line edit is
            // recorded under the combo box's name, because focus lands on the inner edit.
            for (auto* e : dlg->findChildren<QLineEdit*>())
                if (e != name && e->isVisible() && e->isEnabled() && !e->isReadOnly())
                    felder << (qobject_cast<QComboBox*>(e->parentWidget()) ? e->parentWidget()->objectName()
                                                                           : e->objectName());
            // At most 60 Tab presses, so a focus chain that never reaches a button cannot loop
            // forever.
            for (int i = 0; i < 60; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QWidget* w = QApplication::focusWidget();
                // Stops at the first push button; every field must have been visited before it.
                if (qobject_cast<QPushButton*>(w)) break;
                if (qobject_cast<QComboBox*>(w->parentWidget())) w = w->parentWidget();
                besucht << w->objectName();
            }
            Klick(dlg, "AbbruchBtn");
        });
        haupt->Elementdialoge().Neueingabe(art, Dok());
        QVERIFY(!felder.isEmpty());
        for (const QString& f : felder) QVERIFY2(besucht.contains(f), qPrintable(f + " | " + besucht.join(',')));
    }

    // After "Übernehmen" and after a warning about a field, that field has
    // the keyboard with its text selected.
    void fokusNachUebernehmenUndWarnung()
    {
        ImModalen([this](QWidget* dlg) {
            QApplication::setActiveWindow(dlg);
            auto* name = Teil<QLineEdit>(dlg, "Name");
            Tippen(dlg, "Editx", QStringLiteral("1"));
            Tippen(dlg, "Edity", QStringLiteral("1"));
            Tippen(dlg, "Editz", QStringLiteral("1"));
            Klick(dlg, "UebernehmenBtn");
            // After Übernehmen, the name has the keyboard with its whole text selected, so typing
            // "Q" replaces the proposed name.
            QCOMPARE(dlg->focusWidget(), name);
            QCOMPARE(name->selectedText(), name->text());
            QTest::keyClicks(name, QStringLiteral("Q"));
            QCOMPARE(name->text(), QStringLiteral("Q"));

            Tippen(dlg, "Name", QStringLiteral("A"));
            Tippen(dlg, "Editx", QStringLiteral("2"));
            Tippen(dlg, "Edity", QStringLiteral("2"));
            Tippen(dlg, "Editz", QStringLiteral("2"));
            MeldungBeantworten(meldungen);
            Klick(dlg, "OKBtn");
            // The warning box had the keyboard; the dialog gets it back.
            QCOMPARE(dlg->focusWidget(), name);
            // The duplicate name "A" is selected, ready to be overtyped.
            QCOMPARE(name->selectedText(), QStringLiteral("A"));

            Tippen(dlg, "Name", QStringLiteral("Q"));
            // "zwei" is not a number, so OK warns and hands the keyboard to that field with its
            // text selected.
            Tippen(dlg, "Edity", QStringLiteral("zwei"));
            MeldungBeantworten(meldungen);
            Klick(dlg, "OKBtn");
            auto* y = Teil<QLineEdit>(dlg, "Edity");
            QCOMPARE(dlg->focusWidget(), y);
            QCOMPARE(y->selectedText(), QStringLiteral("zwei"));
            Klick(dlg, "AbbruchBtn");
        });
        haupt->Elementdialoge().Neueingabe(DfrPunkt, Dok());
        // One warning for the duplicate name, one for the bad number.
        QCOMPARE(meldungen.size(), 2);
    }

    // The point dialog keeps one size, whatever its name or origin text.
    void punktdialogBehaeltSeineGroesse()
    {
        TAufbau bau(Dok());
        TfrPunkt* bild = bau.Punkt(-1, -2, -3, "A'");
        bild->Entstehung.Entstehungsart = eaPSpiegelung;
        bild->Entstehung.Originalelement = bau.Element(1);
        bild->Entstehung.Entstehungselemente[0] = bau.Element(2);
        const int slot = Dok().Liste().SlotVon(bild);
        QList<QSize> groessen;
        const auto messen = [&groessen](QWidget* dlg) {
            // The layout is activated first, so the size reflects the current contents.
            dlg->layout()->activate();
            groessen << dlg->size();
        };
        ImModalen([&](QWidget* dlg) {
            messen(dlg);
            // A long name must not widen the dialog.
            Tippen(dlg, "Name", QStringLiteral("MMMMMMMMMMMM"));
            messen(dlg);
            Klick(dlg, "AbbruchBtn");
        });
        haupt->Elementdialoge().Neueingabe(DfrPunkt, Dok());
        // The derived point's dialog, with its origin group shown, must have the same size as
        // well.
        ImModalen([&](QWidget* dlg) {
            messen(dlg);
            Klick(dlg, "AbbruchBtn");
        });
        haupt->Elementdialoge().Bearbeiten(Dok(), slot);
        QCOMPARE(groessen.size(), 3);
        QCOMPARE(groessen[1], groessen[0]);
        QCOMPARE(groessen[2], groessen[0]);
    }

    void doppelklickOeffnetDenDialogDesElements()
    {
        bool geoeffnet = false;
        ImModalen([&geoeffnet](QWidget* dlg) {
            geoeffnet = true;
            QCOMPARE(dlg->windowTitle(), QStringLiteral("Festlegen eines Vektors"));
            QCOMPARE(Teil<QLineEdit>(dlg, "Name")->text(), QStringLiteral("v"));
            QCOMPARE(Teil<QLineEdit>(dlg, "Editz")->text(), QStringLiteral("1"));
            Tippen(dlg, "Name", QStringLiteral("w"));
            Klick(dlg, "OKBtn");
        });
        // A double-click on element 3 (v) opens its edit dialog, which is why the title is the
        // vector's.
        emit haupt->AktivesDokument()->GraphBox().ElementDoppelklick(3);
        QVERIFY(geoeffnet);
        QCOMPARE(Dok().Liste().Element(3)->Name, QStringLiteral("w"));
        // The double-clicked element also becomes the current one.
        QCOMPARE(Dok().AktuellesElement, std::uint16_t(3));
    }

    void dickeFarbeUndHilfethemen()
    {
        ImModalen([this](QWidget* dlg) {
            // Help on the first page records the Bestimmung topic.
            Klick(dlg, "HilfeBtn");
            Teil<QTabWidget>(dlg, "Seiten")->setCurrentIndex(1);
            // HilfethemaFuer maps a widget to the topic of the page it sits on.
            QCOMPARE(TMainForm::HilfethemaFuer(Teil<QCheckBox>(dlg, "CheckDuenn")),
                     QStringLiteral("IDH_Dialog_Gerade_Eigenschaften"));
            auto* duenn = Teil<QCheckBox>(dlg, "CheckDuenn");
            auto* dick = Teil<QCheckBox>(dlg, "CheckDick");
            QVERIFY(duenn->isChecked() && !dick->isChecked());
            // The two boxes act as a pair: clicking the checked one unchecks it and checks the
            // other, so exactly one stays checked.
            QTest::mouseClick(duenn, Qt::LeftButton);   // the checked one hands over
            QVERIFY(!duenn->isChecked() && dick->isChecked());
            QTest::mouseClick(duenn, Qt::LeftButton);
            QVERIFY(duenn->isChecked() && !dick->isChecked());
            // Choosing thick, so the new line takes the document's default thick-line thickness.
            QTest::mouseClick(dick, Qt::LeftButton);
            Klick(dlg, "HilfeBtn");
            Teil<QTabWidget>(dlg, "Seiten")->setCurrentIndex(0);
            // The parametric form: point (0|0|0) and direction (0|0|1).
            Tippen(dlg, "GeradenDLGPARPX", QStringLiteral("0"));
            Tippen(dlg, "GeradenDLGPARPY", QStringLiteral("0"));
            Tippen(dlg, "GeradenDLGPARPZ", QStringLiteral("0"));
            Tippen(dlg, "GeradenDLGPARVX", QStringLiteral("0"));
            Tippen(dlg, "GeradenDLGPARVY", QStringLiteral("0"));
            Tippen(dlg, "GeradenDLGPARVZ", QStringLiteral("1"));
            Klick(dlg, "OKBtn");
        });
        haupt->Elementdialoge().Neueingabe(DGerade, Dok());
        QCOMPARE(hilfe.themen,
                 (QStringList{"IDH_Dialog_Gerade_Bestimmung", "IDH_Dialog_Gerade_Eigenschaften"}));
        // The thick line's Dicke equals DickgeradenDicke from the document's defaults.
        QCOMPARE(Dok().Liste().Element(4)->Dicke, std::uint16_t(Dok().Vorgaben().DickgeradenDicke));

        ImModalen([](QWidget* dlg) {
            Klick(dlg, "HilfeBtn");
            Klick(dlg, "AbbruchBtn");
        });
        haupt->Elementdialoge().Neueingabe(DVektor, Dok());
        // The vector dialog requests a single topic of its own.
        QCOMPARE(hilfe.themen.last(), QStringLiteral("IDH_Dialog_Vektor"));
    }

    void leererDialogSchliesstOhneMeldung()
    {
        // OK on a form left empty closes the dialog without any message and adds nothing.
        ImModalen([](QWidget* dlg) { Klick(dlg, "OKBtn"); });
        QCOMPARE(haupt->Elementdialoge().Neueingabe(DVektor, Dok()), 0);
        QVERIFY(meldungen.isEmpty());
        QCOMPARE(Dok().Liste().Anzahl, 3);
    }

    void volleListeWeistAb()
    {
        TAufbau bau(Dok());
        while (Dok().Liste().Anzahl < TListe::MaxElemente) bau.Punkt(0, 0, 0);
        ImModalen([this](QWidget* dlg) {
            Tippen(dlg, "Editx", QStringLiteral("1"));
            Tippen(dlg, "Edity", QStringLiteral("1"));
            Tippen(dlg, "Editz", QStringLiteral("1"));
            // OK warns that the list is full and keeps the dialog open, so Abbruch closes it and
            // nothing is added.
            MeldungBeantworten(meldungen);
            Klick(dlg, "OKBtn");
            Klick(dlg, "AbbruchBtn");
        });
        QCOMPARE(haupt->Elementdialoge().Neueingabe(DfrPunkt, Dok()), 0);
        QCOMPARE(meldungen, QStringList{"Die Höchstzahl von 100 Objekten ist erreicht."});
        QCOMPARE(Dok().Liste().Anzahl, TListe::MaxElemente);
    }
};

QTEST_MAIN(TestElementdialoge)
#include "test_elementdialoge.moc"

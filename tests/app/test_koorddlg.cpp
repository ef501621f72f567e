/*
 * Tests the coordinate system dialog end to end. Each test opens the dialog from the main menu on
 * a fresh document, drives its edits, buttons and tabs from inside the modal loop, and then checks
 * the document's coordinate system settings, the recorded warnings or the help topics. init
 * switches number output to a comma decimal separator, puts the recording help and the scripted
 * colour chooser into the frame, and creates a new document marked unchanged. cleanup closes the
 * frame and restores the saved number output. Oeffnen is the only way the tests reach the dialog:
 * it queues the steps before triggering the menu action, because the trigger blocks while the
 * dialog is open.
 */
#include "Hilfeaufzeichnung.h"
#include "Testhilfen.h"

#include "app/GrafChildForm.h"
#include "tests/testbau/Meldungsprotokoll.h"
#include "app/MainForm.h"
#include "dialogs/KoordDLG.h"
#include "dialogs/KoordVorschau.h"
#include "document/Dokument.h"
#include "document/Koordinatensystemeingabe.h"
#include "kernel/Zahlenausgabe.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <functional>

// The coordinate system dialog opened through "An&sicht" on a new document,
// with a recording help and a scripted colour dialog.
class TestKoordDLG : public TRahmentest {
    Q_OBJECT

    TZahlenausgabe zahlenausgabe;
    // Collects the help topics the frame asks for, in order; hilfeJeSeite compares the whole list.
    THilfeaufzeichnung hilfe;
    // Answers colour requests from its antworten list and counts them in gefragt.
    TSkriptFarbwahl farbwahl;
    // Receives the dialog's warnings once Oeffnen has routed them here; BeiWarnung, when set, also
    // runs for each one.
    TMeldungsprotokoll meldungen;
    // Alias for the recorded texts, so tests can clear and compare them directly.
    QStringList& warnungen = meldungen.Texte;

    // The active child window's document; it exists only after init's NeuClick.
    TDokument& Dok() const { return haupt->AktivesDokument()->Dokument(); }

    template <class W>
    static W* Teil(QWidget* dlg, const char* name)
    {
        // A miss only prints a warning and returns null, so a renamed widget shows up in the log
        // before the null pointer is used.
        auto* w = dlg->findChild<W*>(QString::fromLatin1(name));
        if (!w) qWarning("%s fehlt", name);
        return w;
    }

    // Opens the dialog on a page through the menu and runs the steps in it;
    // the dialog's warnings are recorded. The result of the dialog.
    bool Oeffnen(int seite, std::function<void(TKoordDLGForm*)> schritte)
    {
        // Stays false if the timer finds no dialog as the active modal widget, which makes the
        // caller's QVERIFY fail.
        bool gesehen = false;
        // Delay 0 makes the lambda run inside the dialog's own event loop once the trigger below
        // has opened it; the captures by reference rely on trigger returning only after that.
        QTimer::singleShot(0, [&] {
            auto* dlg = qobject_cast<TKoordDLGForm*>(QApplication::activeModalWidget());
            if (!dlg) return;
            gesehen = true;
            // From here on the dialog's warnings are recorded in meldungen.
            dlg->FragenUmleiten(meldungen);
            schritte(dlg);
            // A failed check returns early: the dialog must not stay open.
            if (dlg->isVisible()) dlg->reject();
        });
        (seite == 0 ? haupt->Menue().Koordinatenachsen : haupt->Menue().Koordinatenebenen)->trigger();
        return gesehen;
    }

    static void Eintragen(TKoordDLGForm* dlg, const char* edit, const QString& text)
    {
        auto* e = Teil<QLineEdit>(dlg, edit);
        // Focus and select-all first, so the typed keys replace the whole text as a user's typing
        // would; unlike setText, keyClicks also passes through any key handling of the edit.
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
    }
    // The edit loses the focus as when the user tabs or clicks elsewhere.
    static void Verlassen(TKoordDLGForm* dlg, const char* edit)
    {
        // A synthetic focus-out runs the dialog's leave handling without moving the real focus to
        // another widget.
        QFocusEvent weg(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(Teil<QLineEdit>(dlg, edit), &weg);
    }
    static void Klick(TKoordDLGForm* dlg, const char* knopf) { QTest::mouseClick(Teil<QPushButton>(dlg, knopf), Qt::LeftButton); }

private slots:
    void init()
    {
        // Saved so cleanup can restore it; the expected texts such as "-2,2" depend on the comma
        // set next.
        zahlenausgabe = Zahlenausgabe();
        Zahlenausgabe().Dezimaltrenner = QLatin1Char(',');
        warnungen.clear();
        // Drops a handler a previous test may have set, which would still capture that test's
        // dialog.
        meldungen.BeiWarnung = {};
        hilfe.themen.clear();
        // Resets both the scripted answers and the count of requests.
        farbwahl = TSkriptFarbwahl{};
        QVERIFY(RahmenOeffnen());
        haupt->HilfeSetzen(&hilfe);
        haupt->FarbwahlSetzen(&farbwahl);
        haupt->NeuClick();
        // Starting unchanged lets tests check that only accepted changes set the flag.
        Dok().GeaendertSetzen(false);
    }

    void cleanup()
    {
        RahmenSchliessen();
        // Puts back the number output saved in init, so the comma does not leak into other tests.
        Zahlenausgabe() = zahlenausgabe;
    }

    void zeigtDieWerteDesDokuments()
    {
        QVERIFY(Oeffnen(0, [](TKoordDLGForm* dlg) {
            QCOMPARE(dlg->windowTitle(), QStringLiteral("Festlegen von  Koordinatenachsen und -ebenen"));
            QCOMPARE(Teil<QTabWidget>(dlg, "KoordDLGSeiten")->currentIndex(), 0);
            // A new document's defaults, written with the comma separator: x starts at -2,2 and z
            // ends at 11.
            QCOMPARE(Teil<QLineEdit>(dlg, "xAxMinEdit")->text(), QStringLiteral("-2,2"));
            QCOMPARE(Teil<QLineEdit>(dlg, "zAxMaxEdit")->text(), QStringLiteral("11"));
            QVERIFY(Teil<QCheckBox>(dlg, "yAxZeichnenCheckBox")->isChecked());
            // The preview shows axes and the xy-plane of a new document.
            QVERIFY(dlg->findChild<TKoordVorschau*>()->Ansicht().Szene().Objektzahl() >= 4);
            dlg->reject();
        }));
    }

    void grenzenWerdenBeiOkKorrigiert()
    {
        QVERIFY(Oeffnen(0, [](TKoordDLGForm* dlg) {
            // Typed without leaving the edits, so that "OK" does the correcting.
            Teil<QLineEdit>(dlg, "xAxMinEdit")->setText(QStringLiteral("0"));
            Teil<QLineEdit>(dlg, "xAxMaxEdit")->setText(QStringLiteral("2"));
            Teil<QLineEdit>(dlg, "yAxMaxEdit")->setText(QStringLiteral("300"));
            Teil<QLineEdit>(dlg, "zAxMinEdit")->setText(QStringLiteral("-300"));
            Teil<QPushButton>(dlg, "OkButton")->click();
        }));
        // Observed corrections: x from 0..2 becomes -1..3, y's top 300 is cut to 256, z's bottom
        // -300 is cut to -256, and R becomes 256.
        const CoordinateSystemSettings& ks = Dok().Koordinatensystem();
        QCOMPARE(double(ks.Achse[AchseX].Unten), -1.0);
        QCOMPARE(double(ks.Achse[AchseX].Oben), 3.0);
        QCOMPARE(double(ks.Achse[AchseY].Oben), 256.0);
        QCOMPARE(double(ks.Achse[AchseZ].Unten), -256.0);
        QCOMPARE(double(ks.R), 256.0);
        // One warning for each corrected axis.
        QCOMPARE(warnungen, QStringList(3, GrenzenKorrigiertText));
        QVERIFY(Dok().Geaendert());
        // The window set its view up for the new range.
        QCOMPARE(double(haupt->AktivesDokument()->Ansicht().Szene().Zentrum().x), 0.0);
    }

    void verlassenDesFeldesKorrigiertUndFuelltNeu()
    {
        QVERIFY(Oeffnen(0, [this](TKoordDLGForm* dlg) {
            // With y's top at 11, a lower bound of 5 is corrected to -1 on leaving, and exactly
            // one warning is recorded.
            Eintragen(dlg, "yAxMinEdit", QStringLiteral("5"));
            Verlassen(dlg, "yAxMinEdit");
            QCOMPARE(warnungen, QStringList{GrenzenKorrigiertText});
            QCOMPARE(Teil<QLineEdit>(dlg, "yAxMinEdit")->text(), QStringLiteral("-1"));
            // An invalid number is warned about with the typed text, and the edit is refilled with
            // the old value 11.
            Eintragen(dlg, "yAxMaxEdit", QStringLiteral("x7"));
            Verlassen(dlg, "yAxMaxEdit");
            QCOMPARE(warnungen.last(), QStringLiteral("x7 ist keine gültige Dezimalzahl."));
            QCOMPARE(Teil<QLineEdit>(dlg, "yAxMaxEdit")->text(), QStringLiteral("11"));
            dlg->reject();
        }));
    }

    // Enter in a range edit presses "O&K", also after the focus passed a
    // "wie x-Achse" button; the y axis keeps what was typed.
    void enterDruecktOk()
    {
        QVERIFY(Oeffnen(0, [](TKoordDLGForm* dlg) {
            Eintragen(dlg, "xAxMaxEdit", QStringLiteral("9"));
            // The focus passes through the button as with Tab before the next edit takes it.
            Teil<QPushButton>(dlg, "y_wie_x_Button")->setFocus(Qt::TabFocusReason);
            Eintragen(dlg, "yAxMaxEdit", QStringLiteral("7"));
            QTest::keyClick(Teil<QLineEdit>(dlg, "yAxMaxEdit"), Qt::Key_Return);
            QVERIFY(!dlg->isVisible());
            QCOMPARE(dlg->result(), int(QDialog::Accepted));
        }));
        const CoordinateSystemSettings& ks = Dok().Koordinatensystem();
        // y keeps the typed 7 rather than x's 9, so the focused button copied nothing.
        QCOMPARE(double(ks.Achse[AchseX].Oben), 9.0);
        QCOMPARE(double(ks.Achse[AchseY].Oben), 7.0);
    }

    // Leaving an edit takes that edit only and warns once, although the
    // warning box takes the focus from the window.
    void verlassenWarntEinmalUndNimmtNurDasFeld()
    {
        QVERIFY(Oeffnen(0, [this](TKoordDLGForm* dlg) {
            // Shows a real modal warning box, closed by a timer after 20 ms, so the box really
            // takes the activation from the dialog.
            meldungen.BeiWarnung = [dlg](const QString& text) {
                QTimer::singleShot(20, [] {
                    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
                });
                QMessageBox::warning(dlg, QStringLiteral("Stereon"), text);
            };
            // The dialog is made the active window, so the focus changes below happen in an active
            // window, as they would for a user.
            QApplication::setActiveWindow(dlg);
            QCOMPARE(QApplication::activeWindow(), dlg);
            Eintragen(dlg, "xAxMinEdit", QStringLiteral("abc"));
            // A Tab-reason focus move to the next edit counts as leaving xAxMinEdit; exactly one
            // warning must result.
            Teil<QLineEdit>(dlg, "xAxMaxEdit")->setFocus(Qt::TabFocusReason);
            QCOMPARE(warnungen, QStringList{QStringLiteral("abc ist keine gültige Dezimalzahl.")});
            warnungen.clear();
            // The other edit of the axis holds no number: not its turn.
            Teil<QLineEdit>(dlg, "xAxMinEdit")->setText(QStringLiteral("abc"));
            Eintragen(dlg, "xAxMaxEdit", QStringLiteral("8"));
            // Leaving the max edit while the min edit holds a non-number must warn nothing and
            // keep the typed 8.
            Teil<QLineEdit>(dlg, "yAxMinEdit")->setFocus(Qt::TabFocusReason);
            QVERIFY2(warnungen.isEmpty(), qPrintable(warnungen.join(QLatin1Char('|'))));
            QCOMPARE(Teil<QLineEdit>(dlg, "xAxMaxEdit")->text(), QStringLiteral("8"));
            dlg->reject();
        }));
    }

    // The preview draws the sphere's circle only with "Mit Sphäre zeichnen".
    void vorschauFolgtDerSphaerenoption()
    {
        for (const bool an : {false, true}) {
            haupt->Ausgabeoptionen().MitSphaere = an;
            // Starts at the opposite value, so the comparison fails if the steps never run.
            bool gezeigt = !an;
            QVERIFY(Oeffnen(0, [&gezeigt](TKoordDLGForm* dlg) {
                gezeigt = dlg->findChild<TKoordVorschau*>()->MitSphaere();
                dlg->reject();
            }));
            QCOMPARE(gezeigt, an);
        }
    }

    void punktWirdZumKommaUnterDeutscherEinstellung()
    {
        QVERIFY(Oeffnen(0, [](TKoordDLGForm* dlg) {
            auto* e = Teil<QLineEdit>(dlg, "xAxMaxEdit");
            e->setFocus();
            e->clear();
            // The typed point is shown as a comma under init's separator, and the document then
            // holds 12.5.
            QTest::keyClicks(e, QStringLiteral("12.5"));
            QCOMPARE(e->text(), QStringLiteral("12,5"));
            Teil<QPushButton>(dlg, "OkButton")->click();
        }));
        QCOMPARE(double(Dok().Koordinatensystem().Achse[AchseX].Oben), 12.5);
    }

    void abbruchStelltFarbenWiederHer()
    {
        const CoordinateSystemSettings vorher = Dok().Koordinatensystem();
        // Two scripted colours, one for each colour button clicked below.
        farbwahl.antworten = {FarbeAusRGB(1, 2, 3), FarbeAusRGB(4, 5, 6)};
        QVERIFY(Oeffnen(1, [](TKoordDLGForm* dlg) {
            QCOMPARE(Teil<QTabWidget>(dlg, "KoordDLGSeiten")->currentIndex(), 1);
            // BitBtn1 and BitBtn0 each ask the colour chooser once, which gives gefragt 2.
            Klick(dlg, "BitBtn1");
            Klick(dlg, "BitBtn0");
            Teil<QCheckBox>(dlg, "yz_ZeichnenCheckBox")->setChecked(true);
            Teil<QPushButton>(dlg, "CancelButton")->click();
        }));
        QCOMPARE(farbwahl.gefragt, 2);
        const CoordinateSystemSettings& ks = Dok().Koordinatensystem();
        QCOMPARE(ks.Ebene[EbeneXY].Farbe, vorher.Ebene[EbeneXY].Farbe);
        QCOMPARE(ks.AchsenFarbe, vorher.AchsenFarbe);
        QCOMPARE(ks.Ebene[EbeneYZ].Zeichnen, vorher.Ebene[EbeneYZ].Zeichnen);
        // Cancel leaves both the settings and the changed flag as they were before the dialog.
        QVERIFY(!Dok().Geaendert());
    }

    void farbenUndEbenenWerdenMitOkUebernommen()
    {
        farbwahl.antworten = {FarbeAusRGB(1, 2, 3)};
        QVERIFY(Oeffnen(1, [](TKoordDLGForm* dlg) {
            Klick(dlg, "BitBtn3");
            Teil<QSpinBox>(dlg, "xzTransparenzSpinEdit")->setValue(9);   // held at 4
            Teil<QCheckBox>(dlg, "xz_ZeichnenCheckBox")->setChecked(true);
            Teil<QPushButton>(dlg, "OkButton")->click();
        }));
        const CoordinateSystemSettings& ks = Dok().Koordinatensystem();
        // The xz widgets and BitBtn3 act on the plane stored as EbeneZX.
        QCOMPARE(ks.Ebene[EbeneZX].Farbe, FarbeAusRGB(1, 2, 3));
        QCOMPARE(ks.Ebene[EbeneZX].Transparenz, 4);
        QVERIFY(ks.Ebene[EbeneZX].Zeichnen);
    }

    void wieXAchseUndVorgabe()
    {
        // With this settings length, AxDefaultButton fills y with -4 to 20, and R becomes 20.
        einstellungen.AchsenLaenge = 20;
        QVERIFY(Oeffnen(0, [](TKoordDLGForm* dlg) {
            Teil<QLineEdit>(dlg, "xAxMinEdit")->setText(QStringLiteral("-8"));
            Teil<QLineEdit>(dlg, "xAxMaxEdit")->setText(QStringLiteral("9"));
            Klick(dlg, "VorschauButton");
            // Copies the x range just typed, -8 to 9, into z, also after a preview.
            Klick(dlg, "z_wie_x_Button");
            QCOMPARE(Teil<QLineEdit>(dlg, "zAxMinEdit")->text(), QStringLiteral("-8"));
            QCOMPARE(Teil<QLineEdit>(dlg, "zAxMaxEdit")->text(), QStringLiteral("9"));
            Klick(dlg, "AxDefaultButton");
            QCOMPARE(Teil<QLineEdit>(dlg, "yAxMinEdit")->text(), QStringLiteral("-4"));
            QCOMPARE(Teil<QLineEdit>(dlg, "yAxMaxEdit")->text(), QStringLiteral("20"));
            Teil<QPushButton>(dlg, "OkButton")->click();
        }));
        QCOMPARE(double(Dok().Koordinatensystem().R), 20.0);
    }

    void hilfeJeSeite()
    {
        QVERIFY(Oeffnen(0, [](TKoordDLGForm* dlg) {
            Klick(dlg, "HelpButton");
            Teil<QTabWidget>(dlg, "KoordDLGSeiten")->setCurrentIndex(1);
            Klick(dlg, "HelpButton");
            // F1 on the planes page asks for the same topic as that page's help button, which
            // gives the third entry.
            QTest::keyClick(dlg, Qt::Key_F1);
            dlg->reject();
        }));
        QCOMPARE(hilfe.themen, (QStringList{QStringLiteral("IDH_Dialog_Koordinatensystem_Achsen"),
                                            QStringLiteral("IDH_Dialog_Koordinatensystem_Ebenen"),
                                            QStringLiteral("IDH_Dialog_Koordinatensystem_Ebenen")}));
    }
};

QTEST_MAIN(TestKoordDLG)
#include "test_koorddlg.moc"

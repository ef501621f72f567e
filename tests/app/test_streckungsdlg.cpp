/*
 * Tests TStreckungsDLG, the dialog that sets the dilation centre and factor. It covers what the
 * dialog shows for the marked point B, a ratio of two lengths entered through the menu, the
 * warnings for a zero or non-numeric factor, cancelling, and the key filter for the decimal
 * separator. init builds a fresh document in the main frame, and cleanup restores the global
 * Zahlenausgabe settings, so each test starts with A as the centre with factor 3 and an unchanged
 * document. Tests that open the dialog modally queue their steps with ImModalen first, because the
 * opening call blocks until the dialog closes.
 */
#include "Testhilfen.h"

#include "app/GrafChildForm.h"
#include "app/MainForm.h"
#include "dialogs/StreckungsDLG.h"
#include "document/Dokument.h"
#include "kernel/Einstellungen.h"
#include "kernel/Zahlenausgabe.h"
#include "tests/testbau/Aufbau.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <functional>

// The dilation dialog on a document whose point B is marked: A is the centre
// with factor 3, B has the factor 2.5 of its own, s is a segment of length
// 4, v and a are vectors.
class TestStreckungsDLG : public TRahmentest {
    Q_OBJECT

    TZahlenausgabe zahlenausgabe;
    // Set anew by each init to the points of that test's document.
    TfrPunkt *A = nullptr, *B = nullptr;

    // The document of the active child window, which init creates through NeuClick.
    TDokument& Dok() const { return haupt->AktivesDokument()->Dokument(); }

    template <class W>
    static W* Teil(QWidget* dlg, const char* name)
    {
        // findChild searches all descendants by object name. A missing name is logged, so a
        // renamed widget can be found in the output.
        auto* w = dlg->findChild<W*>(QString::fromLatin1(name));
        if (!w) qWarning("%s fehlt", name);
        return w;
    }
    static QString Text(QWidget* dlg, const char* label) { return Teil<QLabel>(dlg, label)->text(); }

    // Runs the function as soon as the next modal window is open (a nested
    // event loop runs while it is), and gives that window to it.
    static void ImModalen(std::function<void(QWidget*)> schritte)
    {
        // The zero-delay timer fires only once an event loop runs, which is the modal window's
        // nested loop. If no modal window is active at that moment, the steps are skipped.
        // schritte is captured by value because the lambda outlives this call.
        QTimer::singleShot(0, [schritte] {
            if (QWidget* w = QApplication::activeModalWidget()) schritte(w);
        });
    }

private slots:
    void init()
    {
        // Saves the global number format before it is changed, so cleanup can put it back.
        zahlenausgabe = Zahlenausgabe();
        // A point as separator and four digits give the expected texts such as "2.5" and "= 1.5".
        Zahlenausgabe().Dezimaltrenner = QLatin1Char('.');
        Zahlenausgabe().Stellen = 4;
        QVERIFY(RahmenOeffnen());
        haupt->NeuClick();
        TAufbau bau(Dok());   // one change
        A = bau.Punkt(0, 0, 0, "A");
        A->Abbildungsrollen.IstStreckungszentrum = true;
        A->Abbildungsrollen.Streckungsfaktor = 3;
        B = bau.Punkt(1, 1, 1, "B");
        B->Abbildungsrollen.Streckungsfaktor = 2.5L;
        // Marking B makes it the dialog's centre, so the dialog shows B's own factor 2.5 rather
        // than A's 3.
        B->markiert = true;
        bau.Strecke(A, bau.Punkt(0, 0, 4, "C"), "s");
        bau.Vektor(3, 4, 0, "v");
        bau.Vektor(1, 0, 0, "a");
        // Clears the modified flag that the set-up left, so the tests can check that only OK sets
        // it.
        Dok().GeaendertSetzen(false);
    }

    void cleanup()
    {
        RahmenSchliessen();
        Zahlenausgabe() = zahlenausgabe;
    }

    void zeigtZentrumFaktorUndNamen()
    {
        TStreckungsDLG dlg(Dok(), haupt);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Streckungsfaktor festlegen"));
        QCOMPARE(dlg.property("Hilfethema").toString(), QStringLiteral("IDH_Dialog_Streckung"));
        QCOMPARE(Teil<QGroupBox>(&dlg, "ZentrumBox")->title(), QStringLiteral("Zentrum: "));
        QCOMPARE(Text(&dlg, "StreckungsDLGZentrum"), QStringLiteral("B"));
        QCOMPARE(Teil<QLineEdit>(&dlg, "StreckungsDLGZahl")->text(), QStringLiteral("2.5"));
        QVERIFY(Teil<QRadioButton>(&dlg, "StreckungsDLGZahlButton")->isChecked());
        QCOMPARE(Teil<QRadioButton>(&dlg, "StreckungsDLGVerhaeltnisButton")->text(), QStringLiteral("Verhältnis"));
        QVERIFY(Teil<QGroupBox>(&dlg, "StreckungsDLGZahlBox")->isVisible());
        QVERIFY(!Teil<QGroupBox>(&dlg, "StreckungsDLGVerhaeltnisBox")->isVisible());
        QCOMPARE(Text(&dlg, "StreckungsDLGVerhaeltnis"), QStringLiteral("nicht festgelegt!"));
        for (const char* name : {"StreckungsDLGS1", "StreckungsDLGS2"}) {
            auto* box = Teil<QComboBox>(&dlg, name);
            QVERIFY(box->isEditable());
            QStringList namen;
            for (int i = 0; i < box->count(); ++i) namen.append(box->itemText(i));
            // Only the segment and the vectors are offered, sorted by name (a, s, v), although
            // they were created as s, v, a. The points A, B and C are not listed.
            QCOMPARE(namen, (QStringList{"a", "s", "v"}));
            QCOMPARE(box->currentText(), QString());
        }
        for (const char* name : {"Laenge1", "Laenge2", "Kla1", "Kla2"}) QCOMPARE(Text(&dlg, name), QString());
        QCOMPARE(Teil<QPushButton>(&dlg, "HilfeBtn")->text(), QStringLiteral("&Hilfe"));
        QCOMPARE(Teil<QPushButton>(&dlg, "AbbruchBtn")->text(), QStringLiteral("Abbruch"));
        QVERIFY(Teil<QPushButton>(&dlg, "OKBtn")->isDefault());

        // "Zahl" clicked again starts from the factor 1.
        QTest::mouseClick(Teil<QRadioButton>(&dlg, "StreckungsDLGZahlButton"), Qt::LeftButton);
        QCOMPARE(Teil<QLineEdit>(&dlg, "StreckungsDLGZahl")->text(), QStringLiteral("1"));
    }

    void verhaeltnisUeberDasMenue()
    {
        QStringList gesehen;   // label after each entry
        QString rahmen;
        bool offen = false;
        // Queued before the menu action, because trigger does not return until the dialog is
        // closed.
        ImModalen([&](QWidget* dlg) {
            offen = qobject_cast<TStreckungsDLG*>(dlg) != nullptr;
            if (!offen) return;
            QTest::mouseClick(Teil<QRadioButton>(dlg, "StreckungsDLGVerhaeltnisButton"), Qt::LeftButton);
            auto* s1 = Teil<QComboBox>(dlg, "StreckungsDLGS1");
            auto* s2 = Teil<QComboBox>(dlg, "StreckungsDLGS2");
            QTest::keyClicks(s1->lineEdit(), "3/2");
            // With only the first field filled, the ratio is still "nicht festgelegt!".
            gesehen.append(Text(dlg, "StreckungsDLGVerhaeltnis"));
            QTest::keyClicks(s2->lineEdit(), "1");
            // Once both fields hold numbers, the ratio shows (3/2) / 1 = 1.5.
            gesehen.append(Text(dlg, "StreckungsDLGVerhaeltnis"));
            rahmen = Text(dlg, "Laenge1") + Text(dlg, "Kla1");
            s1->lineEdit()->clear();
            QTest::keyClicks(s1->lineEdit(), "s");
            s2->lineEdit()->clear();
            QTest::keyClicks(s2->lineEdit(), "v");
            // s has length 4 and v = (3, 4, 0) has length 5, so the ratio is 4 / 5 = 0.8, which OK
            // then stores as B's factor.
            gesehen.append(Text(dlg, "StreckungsDLGVerhaeltnis"));
            rahmen += Text(dlg, "Laenge1") + Text(dlg, "Kla1") + Text(dlg, "Laenge2") + Text(dlg, "Kla2");
            QTest::mouseClick(Teil<QPushButton>(dlg, "OKBtn"), Qt::LeftButton);
        });
        // Runs what opening the Abbildungen menu runs, so the enabled state of MStreckung is
        // current before it is checked.
        emit haupt->Menue().Abbildungen->aboutToShow();
        QVERIFY(haupt->Menue().MStreckung->isEnabled());
        haupt->Menue().MStreckung->trigger();

        QVERIFY(offen);
        QCOMPARE(gesehen, (QStringList{"nicht festgelegt!", "= 1.5", "= 0.8"}));
        QCOMPARE(rahmen, QStringLiteral("Länge()Länge()"));
        // OK moves the centre role from A to B, and A falls back to factor 1.
        QVERIFY(!A->Abbildungsrollen.IstStreckungszentrum);
        QCOMPARE(A->Abbildungsrollen.Streckungsfaktor, 1.0L);
        QVERIFY(B->Abbildungsrollen.IstStreckungszentrum);
        QCOMPARE(B->Abbildungsrollen.Streckungsfaktor, 0.8L);
        QVERIFY(Dok().Geaendert());
        // The child window shows the change as well as the document.
        QVERIFY(haupt->AktivesDokument()->isWindowModified());
        QVERIFY(!QApplication::activeModalWidget());
    }

    void okMitFalscherZahlWarntUndBleibtOffen_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("warnung");
        QTest::newRow("null") << "0" << "Streckungsfaktor ist 0!";
        QTest::newRow("keine Zahl") << "abc" << "Falsche Eingabe des Streckungsfaktors!";
    }
    void okMitFalscherZahlWarntUndBleibtOffen()
    {
        QFETCH(QString, eingabe);
        QFETCH(QString, warnung);
        TStreckungsDLG dlg(Dok(), haupt);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        // setText sets the text directly, without going through the key filter.
        Teil<QLineEdit>(&dlg, "StreckungsDLGZahl")->setText(eingabe);
        QString gezeigt;
        QMessageBox::Icon symbol = QMessageBox::NoIcon;
        // The dialog here is shown with show, not run modally, so the warning box that the OK
        // click opens is the active modal widget.
        ImModalen([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                gezeigt = box->text();
                symbol = box->icon();
                box->button(QMessageBox::Ok)->click();
            }
        });
        QTest::mouseClick(Teil<QPushButton>(&dlg, "OKBtn"), Qt::LeftButton);
        QCOMPARE(gezeigt, warnung);
        QCOMPARE(symbol, QMessageBox::Warning);
        QVERIFY(dlg.isVisible());
        // The dialog was never accepted, so its result stays Rejected.
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        // A refused factor leaves the centre roles and the modified flag as init left them.
        QVERIFY(A->Abbildungsrollen.IstStreckungszentrum);
        QVERIFY(!B->Abbildungsrollen.IstStreckungszentrum);
        QVERIFY(!Dok().Geaendert());
    }

    void abbruchAendertNichts()
    {
        bool offen = false;
        ImModalen([&](QWidget* dlg) {
            offen = qobject_cast<TStreckungsDLG*>(dlg) != nullptr;
            if (!offen) return;
            Teil<QLineEdit>(dlg, "StreckungsDLGZahl")->setText(QStringLiteral("2"));
            QTest::mouseClick(Teil<QPushButton>(dlg, "AbbruchBtn"), Qt::LeftButton);
        });
        // MStreckungClick opens the dialog modally without going through the menu.
        haupt->MStreckungClick();
        QVERIFY(offen);
        QVERIFY(A->Abbildungsrollen.IstStreckungszentrum);
        QVERIFY(!B->Abbildungsrollen.IstStreckungszentrum);
        QVERIFY(!Dok().Geaendert());

        // Two marked points: no dialog.
        A->markiert = true;
        offen = false;
        // If a dialog opened anyway, these steps would close it, so the test can go on and offen
        // reports it.
        ImModalen([&](QWidget* dlg) {
            offen = true;
            dlg->close();
        });
        haupt->MStreckungClick();
        QVERIFY(!offen);
        // Lets the queued single shot run now, while no modal window is open, so it does nothing
        // and does not carry over into the next test.
        QTest::qWait(0);
    }

    void tastenfilterSetztDenDezimaltrenner_data()
    {
        QTest::addColumn<char>("trenner");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("ergebnis");
        // With a comma as separator, the typed point becomes a comma and the semicolon passes
        // unchanged.
        QTest::newRow("Komma") << ',' << "1.5;" << "1,5;";
        // With a point as separator, the semicolon becomes a point and the comma passes unchanged.
        QTest::newRow("Punkt") << '.' << "1;5," << "1.5,";
    }
    void tastenfilterSetztDenDezimaltrenner()
    {
        QFETCH(char, trenner);
        QFETCH(QString, getippt);
        QFETCH(QString, ergebnis);
        Zahlenausgabe().Dezimaltrenner = QLatin1Char(trenner);
        TStreckungsDLG dlg(Dok(), haupt);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        auto* zahl = Teil<QLineEdit>(&dlg, "StreckungsDLGZahl");
        // Removes the shown factor 2.5, so only the typed text is compared.
        zahl->clear();
        QTest::keyClicks(zahl, getippt);
        QCOMPARE(zahl->text(), ergebnis);
    }
};

QTEST_MAIN(TestStreckungsDLG)
#include "test_streckungsdlg.moc"

/*
 * Tests for the input line that sits in the menu bar's corner, with a label in front of it. Tippen
 * focuses the field, sets a line and presses Return, so the line runs on the active document.
 * Warnings and information go to rueckfrage, where the tests read them. Each test opens a frame
 * with a new, empty document and closes it again afterwards.
 */
#include "Testhilfen.h"

#include "app/Eingabeleiste.h"
#include "app/GrafChildForm.h"
#include "app/MainForm.h"
#include "document/Dokument.h"
#include "elements/Liste.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QtTest>

// The input line of the frame: typed lines run on the active document
// through the window-free runner, their messages come in the usual boxes.
class TestEingabeleiste : public TRahmentest {
    Q_OBJECT

    TEingabefeld& Feld() const { return haupt->Eingabeleiste().Feld(); }
    TDokument& Dokument() const { return haupt->AktivesDokument()->Dokument(); }
    // Focus comes first so Return reaches the field, as it would for a user.
    void Tippen(const QString& zeile)
    {
        Feld().setFocus();
        Feld().setText(zeile);
        QTest::keyClick(&Feld(), Qt::Key_Return);
    }

private slots:
    void init()
    {
        QVERIFY(RahmenOeffnen());
        haupt->NeuClick();
        QVERIFY(haupt->AktivesDokument());
    }
    void cleanup() { RahmenSchliessen(); }

    void stehtInDerMenuezeileMitBeschriftung()
    {
        auto* beschriftung = haupt->Eingabeleiste().findChild<QLabel*>();
        QVERIFY(beschriftung);
        QCOMPARE(beschriftung->text(), QStringLiteral("Eingabe:"));
        QCOMPARE(beschriftung->buddy(), &Feld());
        QCOMPARE(haupt->menuBar()->cornerWidget(Qt::TopRightCorner), &haupt->Eingabeleiste());
        QVERIFY(Feld().isVisible());
    }

    // A maximized document window keeps its title bar: the menu bar's corner
    // stays the input line's, and typed lines still run.
    void bleibtNebenMaximiertemDokument()
    {
        // The document window's parent is its MDI frame, which is what gets maximized.
        auto* rahmen = qobject_cast<QMdiSubWindow*>(haupt->AktivesDokument()->parentWidget());
        QVERIFY(rahmen);
        rahmen->showMaximized();
        QVERIFY(rahmen->isMaximized());
        QCOMPARE(haupt->menuBar()->cornerWidget(Qt::TopRightCorner), &haupt->Eingabeleiste());
        QVERIFY(Feld().isVisible());
        // F6 sent to the main window moves focus into the field, even next to a maximized
        // document.
        QTest::keyClick(haupt, Qt::Key_F6);
        QVERIFY(Feld().hasFocus());
        Tippen(QStringLiteral("A(4|0|0)"));
        QCOMPARE(Dokument().Liste().Anzahl, 1);
    }

    void f6GibtDerZeileDenFokus()
    {
        haupt->AktivesDokument()->setFocus();
        QTest::keyClick(haupt, Qt::Key_F6);
        QVERIFY(Feld().hasFocus());
    }

    // One accepted line adds one element, gives one undo step named after it, and clears the
    // field.
    void zeileBautEinenSchrittUndLeertSich()
    {
        Tippen(QStringLiteral("A(4|0|0)"));
        const TListe& liste = Dokument().Liste();
        QCOMPARE(liste.Anzahl, 1);
        QCOMPARE(liste.Element(1)->Name, QStringLiteral("A"));
        QCOMPARE(Dokument().RueckgaengigTitel(), QStringLiteral("Rückgängig: Punkt"));
        QCOMPARE(haupt->Menue().Rueckgaengig->text(), QStringLiteral("Rückgängig: Punkt"));
        QVERIFY(Feld().text().isEmpty());
        QVERIFY(rueckfrage->warnungen.isEmpty());
    }

    void abgelehnteZeileZeigtDieWarnungUndBleibt()
    {
        Tippen(QStringLiteral("A(4|0|0)"));
        // A second A is refused with the duplicate-name warning; the list stays at one, and the
        // text stays for editing.
        Tippen(QStringLiteral("A(1|1|1)"));
        QCOMPARE(rueckfrage->warnungen, QStringList{QStringLiteral("Name bereits vergeben!")});
        QCOMPARE(Dokument().Liste().Anzahl, 1);
        QCOMPARE(Feld().text(), QStringLiteral("A(1|1|1)"));
    }

    void unverstandeneZeileWaehltDenFehlerAus()
    {
        // In "A(4|0 0)" the character at index 6 is the second "0", where "|" was expected; it is
        // selected, and nothing is built.
        Tippen(QStringLiteral("A(4|0 0)"));
        QCOMPARE(rueckfrage->warnungen,
                 QStringList{QStringLiteral("Eingabe nicht verstanden: nach „A(4|0“ fehlt „|“.")});
        QCOMPARE(Feld().text(), QStringLiteral("A(4|0 0)"));
        QCOMPARE(Feld().selectionStart(), 6);
        QCOMPARE(Feld().selectedText(), QStringLiteral("0"));
        QCOMPARE(Dokument().Liste().Anzahl, 0);
    }

    void messungKommtAlsInformation()
    {
        Tippen(QStringLiteral("A(4|0|0)"));
        Tippen(QStringLiteral("B(0|3|0)"));
        // |AB| = √(4² + 3²) = 5, and it is reported as information, not as a warning.
        Tippen(QStringLiteral("Länge(A, B)"));
        QCOMPARE(rueckfrage->informationen.size(), 1);
        QVERIFY2(rueckfrage->informationen.first().contains(QStringLiteral("5")),
                 qPrintable(rueckfrage->informationen.first()));
    }

    void aufUndAbGehenDurchDieZeilen()
    {
        Tippen(QStringLiteral("A(4|0|0)"));
        Tippen(QStringLiteral("B(0|4|0)"));
        Feld().setText(QStringLiteral("C("));
        // Up walks back through the accepted lines and stops at the oldest; Down walks forward and
        // then returns the unfinished "C(".
        QTest::keyClick(&Feld(), Qt::Key_Up);
        QCOMPARE(Feld().text(), QStringLiteral("B(0|4|0)"));
        QTest::keyClick(&Feld(), Qt::Key_Up);
        QCOMPARE(Feld().text(), QStringLiteral("A(4|0|0)"));
        QTest::keyClick(&Feld(), Qt::Key_Up);
        QCOMPARE(Feld().text(), QStringLiteral("A(4|0|0)"));
        QTest::keyClick(&Feld(), Qt::Key_Down);
        QCOMPARE(Feld().text(), QStringLiteral("B(0|4|0)"));
        QTest::keyClick(&Feld(), Qt::Key_Down);
        QCOMPARE(Feld().text(), QStringLiteral("C("));
    }
};

QTEST_MAIN(TestEingabeleiste)
#include "test_eingabeleiste.moc"

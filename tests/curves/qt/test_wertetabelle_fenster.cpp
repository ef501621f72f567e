// "Ansicht" → "Wertetabelle": the table shows the curve, follows it when it
// changes, shows f′ with its graph, refuses a bad range and copies itself.
#include "curves/fenster/KurvenForm.h"
#include "curves/fenster/Wertetabellenfenster.h"
#include "Drehbuch.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QtTest>

using namespace bogenzeit;
using bogenzeit_test::Drehbuch;

// Each test gets a fresh form from init and loses it in cleanup, so actions and the table window
// are looked up again through the form's children every time instead of being kept.
class TestWertetabelle : public QObject {
    Q_OBJECT

private:
    // Created in init and deleted in cleanup; null between tests.
    TKurvenForm* form = nullptr;

    QAction* Aktion(const char* name) const { return form->findChild<QAction*>(QString::fromLatin1(name)); }
    // Returns the first table window among the form's descendants; Tabelle uses the result without
    // a check, so the window must already be open.
    Wertetabellenfenster* Fenster() const { return form->findChild<Wertetabellenfenster*>(); }
    QTableWidget* Tabelle() const { return Fenster()->findChild<QTableWidget*>(QStringLiteral("Tabelle")); }

private slots:
    // Test mode points QStandardPaths at test locations, so anything the form stores there stays
    // out of the user's own directories.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        // Set before the form is built, so numbers come out with a decimal comma, as in "9,00",
        // which every comparison below expects.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        form = new TKurvenForm(std::make_unique<Drehbuch>());
        form->resize(800, 600);
        form->show();
        // Waits until the window is really shown, so the visibility check and mouse click later
        // act on an exposed window.
        QVERIFY(QTest::qWaitForWindowExposed(form));
    }

    void cleanup()
    {
        delete form;
        form = nullptr;
    }

    void theTableFollowsTheCurve()
    {
        Aktion("Normalparabel")->trigger();
        Aktion("WertetabelleZeigen")->trigger();
        QVERIFY(Fenster() && Fenster()->isVisible());
        QCOMPARE(Tabelle()->rowCount(), 7);  // −3 … 3
        QCOMPARE(Tabelle()->columnCount(), 2);
        // The first row is x = −3, where the normal parabola gives 9, shown with two decimals.
        QCOMPARE(Tabelle()->item(0, 1)->text(), QStringLiteral("9,00"));

        // f′ joins with its graph; a new round of points empties the table,
        // and undo brings the parabola back.
        Aktion("Ableitung1")->trigger();
        QCOMPARE(Tabelle()->columnCount(), 3);
        // f′(x) = 2x, so at x = −3 the third column shows −6, written with an ASCII hyphen.
        QCOMPARE(Tabelle()->item(0, 2)->text(), QStringLiteral("-6,00"));
        // The same action toggles f′ off again, taking its column away.
        Aktion("Ableitung1")->trigger();
        QCOMPARE(Tabelle()->columnCount(), 2);
        Aktion("ParabelDreiPunkte")->trigger();
        QCOMPARE(Tabelle()->rowCount(), 0);
        QCOMPARE(Fenster()->findChild<QLabel*>(QStringLiteral("Meldung"))->text(), QStringLiteral("Keine Kurve eingegeben"));
        Aktion("Rueckgaengig")->trigger();
        QCOMPARE(Tabelle()->rowCount(), 7);

        QLineEdit* ende = Fenster()->findChild<QLineEdit*>(QStringLiteral("Ende"));
        ende->setText(QStringLiteral("-2"));
        // Setting the text alone refreshes the table; from −3 to −2 in steps of 1 leaves the two
        // rows x = −3 and x = −2.
        QCOMPARE(Tabelle()->rowCount(), 2);
        // A header line, then one line per row, each value tab-separated and each line ending in a
        // newline.
        QCOMPARE(Fenster()->Text(), QStringLiteral("x\tf(x)\n-3,00\t9,00\n-2,00\t4,00\n"));

        // Cleared first, so the comparison can only pass if the click wrote the table text.
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(Fenster()->findChild<QPushButton*>(QStringLiteral("Kopieren")), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), Fenster()->Text());
    }

    void aBadRangeIsNamed()
    {
        Aktion("Normalparabel")->trigger();
        Aktion("WertetabelleZeigen")->trigger();
        // A step of 0 would never reach the end of the range, so the window refuses it, empties
        // the table and names the reason instead.
        Fenster()->findChild<QLineEdit*>(QStringLiteral("Schritt"))->setText(QStringLiteral("0"));
        QCOMPARE(Tabelle()->rowCount(), 0);
        QCOMPARE(Fenster()->findChild<QLabel*>(QStringLiteral("Meldung"))->text(),
                 QStringLiteral("Die Schrittweite muss größer als 0 sein."));
        QVERIFY(Fenster()->Text().isEmpty());
    }
};

QTEST_MAIN(TestWertetabelle)
#include "test_wertetabelle_fenster.moc"

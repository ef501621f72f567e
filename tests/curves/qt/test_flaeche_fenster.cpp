// "Ansicht" → "Fläche...": the dialog starts between the zeros nearest the
// origin and computes integral and area as the bounds are typed.
#include "curves/fenster/Flaechendialog.h"
#include "curves/fenster/KurvenForm.h"
#include "Drehbuch.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

using namespace bogenzeit;
using bogenzeit_test::Drehbuch;

// Each test gets a fresh 800×600 window with a German locale and no curve yet.
class TestFlaeche : public QObject {
    Q_OBJECT

private:
    TKurvenForm* form = nullptr;
    QAction* Aktion(const char* name) const { return form->findChild<QAction*>(QString::fromLatin1(name)); }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        form = new TKurvenForm(std::make_unique<Drehbuch>());
        form->resize(800, 600);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
    }

    void cleanup()
    {
        delete form;
        form = nullptr;
    }

    void theAreaBetweenTheZeros()
    {
        QVERIFY(!Aktion("Flaeche")->isEnabled());  // no curve yet
        Aktion("Normalparabel")->trigger();
        QVERIFY(Aktion("Flaeche")->isEnabled());
        QString zuerst, danach, fehler;
        // The timer fires inside the dialog's modal loop once trigger() has opened it, and the
        // lambda rejects the dialog so that trigger() returns.
        QTimer::singleShot(0, this, [&] {
            auto* d = qobject_cast<Flaechendialog*>(QApplication::activeModalWidget());
            QVERIFY2(d, "the area dialog is not open");
            zuerst = d->Ergebnis();
            // The result is read right after each setText, so the dialog must recompute as the
            // bounds change, with no button pressed.
            d->findChild<QLineEdit*>(QStringLiteral("von"))->setText(QStringLiteral("-1"));
            d->findChild<QLineEdit*>(QStringLiteral("bis"))->setText(QStringLiteral("2"));
            danach = d->Ergebnis();
            d->findChild<QLineEdit*>(QStringLiteral("bis"))->setText(QStringLiteral("zwei"));
            fehler = d->Ergebnis();
            d->reject();
        });
        Aktion("Flaeche")->trigger();
        // x² has one (double) zero: the dialog starts from 0 to 1.
        QCOMPARE(zuerst, QStringLiteral("Integral von 0,00 bis 1,00: 0,33\nFläche zwischen Kurve und x-Achse: 0,33"));
        // ∫₋₁² x² dx = (8 + 1)/3 = 3. x² is never negative, so the area equals the integral.
        QCOMPARE(danach, QStringLiteral("Integral von -1,00 bis 2,00: 3,00\nFläche zwischen Kurve und x-Achse: 3,00"));
        QCOMPARE(fehler, QStringLiteral("Die obere Grenze ist keine Zahl."));
    }
};

QTEST_MAIN(TestFlaeche)
#include "test_flaeche_fenster.moc"

// The end of the program as main() runs it: the frame, the list window and
// the help window on screen, "&Beenden" answered, and the event loop must
// return.

#include "Testhilfen.h"

#include "app/Hilfefenster.h"
#include "app/Listenformular.h"

#include <QApplication>
#include <QTimer>
#include <QtTest>

class TestProgrammende : public TRahmentest {
    Q_OBJECT

    TListenformular* liste = nullptr;

    // Runs the application's loop until it returns, at most a few seconds;
    // 99 when it had to be stopped from outside.
    static int LaufBisZumEnde(const std::function<void()>& ausloeser)
    {
        QTimer::singleShot(0, qApp, ausloeser);
        QTimer wache;
        wache.setSingleShot(true);
        QObject::connect(&wache, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
        wache.start(5000);
        return QApplication::exec();
    }

private slots:
    void init()
    {
        QVERIFY(RahmenOeffnen());
        liste = new TListenformular(*haupt);
        haupt->ListenfensterSetzen(liste);
        liste->show();
        haupt->NeuClick();
        QVERIFY(QTest::qWaitForWindowExposed(liste));
    }
    void cleanup() { RahmenSchliessen(); }

    void beendenEndetDasProgramm_data()
    {
        QTest::addColumn<bool>("ueberDasMenue");
        QTest::addColumn<bool>("mitHilfe");
        QTest::newRow("Beenden") << true << false;
        QTest::newRow("Schließfeld") << false << false;
        QTest::newRow("Beenden bei offener Hilfe") << true << true;
    }
    void beendenEndetDasProgramm()
    {
        QFETCH(bool, ueberDasMenue);
        QFETCH(bool, mitHilfe);
        if (mitHilfe) {
            haupt->HilfeInhaltClick();
            QVERIFY(QApplication::topLevelWidgets().size() > 0);
        }
        rueckfrage->antworten = {TRueckfrage::Antwort::Ja};
        const int ende = LaufBisZumEnde([this, ueberDasMenue] {
            if (ueberDasMenue) haupt->Menue().Beenden->trigger();
            else haupt->close();
        });
        QCOMPARE(ende, 0);
        QCOMPARE(ablage->gespeichert, 1);
        QVERIFY(!haupt->isVisible());
        QVERIFY(!liste->isVisible());
        for (QWidget* w : QApplication::topLevelWidgets()) QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    }

    void neinLaesstEsLaufen()
    {
        rueckfrage->antworten = {TRueckfrage::Antwort::Nein};
        const int ende = LaufBisZumEnde([this] { haupt->Menue().Beenden->trigger(); });
        QCOMPARE(ende, 99);
        QVERIFY(haupt->isVisible());
        QVERIFY(liste->isVisible());
        QCOMPARE(ablage->gespeichert, 0);
    }
};

QTEST_MAIN(TestProgrammende)
#include "test_programmende.moc"

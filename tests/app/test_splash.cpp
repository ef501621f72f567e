/*
 * Tests that the start picture TSplashForm closes at the right moments: before a warning box from
 * TDialogRueckfrage opens, after fifteen one-second ticks, the second time it loses activation,
 * and early on a key, a click into it or its Weiter button. Each test holds the form in a
 * QPointer, so QTRY_VERIFY(s.isNull()) can wait until the form has been deleted through the event
 * loop; no test deletes it itself.
 */
#include "app/Rueckfrage.h"
#include "app/SplashForm.h"

#include <QApplication>
#include <QMessageBox>

#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

class TestSplash : public QObject {
    Q_OBJECT
private slots:
    // A message box (a start file's warning) closes the picture before it
    // shows, so the box is not hidden behind it and "&Weiter" is never blocked.
    void schliesstVorEinerMeldung()
    {
        QPointer<TSplashForm> s = new TSplashForm;
        s->show();
        QVERIFY(QTest::qWaitForWindowExposed(s));
        bool bildSichtbar = true;
        // The zero-delay timer fires inside the nested event loop that the warning box runs. It
        // records whether the picture is still visible while the box is open, then accepts the box
        // so that Warnung can return.
        QTimer::singleShot(0, [&] {
            bildSichtbar = s && s->isVisible();
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
        });
        TDialogRueckfrage rueckfrage;
        rueckfrage.Warnung(QStringLiteral("Stereon"), QStringLiteral("Die Datei ist beschädigt."));
        QVERIFY(!bildSichtbar);
        QTRY_VERIFY(s.isNull());
    }

    void schliesstNachFuenfzehnTicks()
    {
        QPointer<TSplashForm> s = new TSplashForm;
        s->show();
        QVERIFY(QTest::qWaitForWindowExposed(s));
        // The timer ticks once a second; the test calls Tick directly instead of waiting for it.
        QCOMPARE(s->Zeitgeber()->interval(), 1000);
        QVERIFY(s->Zeitgeber()->isActive());
        s->Tick();
        s->Tick();
        // Focus moves to Weiter on the third tick, not before.
        QVERIFY(s->focusWidget() != s->Weiter());
        s->Tick();
        QCOMPARE(s->focusWidget(), s->Weiter());
        // i runs from 3 to 13, so this makes eleven more ticks, fourteen in all, and the picture
        // must still be up.
        for (int i = 3; i < 14; ++i) s->Tick();
        QVERIFY(s->isVisible());
        // The fifteenth tick hides the picture.
        s->Tick();
        QVERIFY(!s->isVisible());
        QTRY_VERIFY(s.isNull());
    }

    void schliesstBeimZweitenAktivierungsverlust()
    {
        QPointer<TSplashForm> s = new TSplashForm;
        QWidget anderes;
        s->show();
        QVERIFY(QTest::qWaitForWindowExposed(s));
        s->activateWindow();
        QTRY_VERIFY(s->isActiveWindow());
        // The main window coming up takes the activation the first time.
        anderes.show();
        anderes.activateWindow();
        QTRY_VERIFY(anderes.isActiveWindow());
        // The first loss of activation is tolerated, so the picture stays.
        QVERIFY(!s.isNull() && s->isVisible());
        s->activateWindow();
        QTRY_VERIFY(s->isActiveWindow());
        // Losing activation a second time closes the picture.
        anderes.activateWindow();
        QTRY_VERIFY(s.isNull());
    }

    void schliesstFrueher_data()
    {
        QTest::addColumn<int>("art");
        QTest::newRow("Taste") << 0;
        QTest::newRow("Klick ins Bild") << 1;
        QTest::newRow("Weiter") << 2;
    }
    void schliesstFrueher()
    {
        QFETCH(int, art);
        QPointer<TSplashForm> s = new TSplashForm;
        s->show();
        QVERIFY(QTest::qWaitForWindowExposed(s));
        if (art == 0) QTest::keyClick(s, Qt::Key_X);
        // childAt(200, 250) picks the widget under that point, so the click goes to the picture's
        // content rather than to the form.
        if (art == 1) QTest::mouseClick(s->childAt(200, 250), Qt::LeftButton);
        if (art == 2) s->Weiter()->click();
        QTRY_VERIFY(s.isNull());
    }
};

QTEST_MAIN(TestSplash)
#include "test_splash.moc"

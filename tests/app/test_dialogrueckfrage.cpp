#include "app/Rueckfrage.h"
#include "app/SplashForm.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QtTest>

// The real dialogs, closed by a timer as a user would close them.
class TestDialogrueckfrage : public QObject {
    Q_OBJECT

    // Rejects the modal dialog as soon as it is open.
    static void GleichAbbrechen()
    {
        auto* warten = new QTimer;
        QObject::connect(warten, &QTimer::timeout, [warten] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                dialog->reject();
                warten->deleteLater();
            }
        });
        warten->start(10);
    }

private slots:
    // Without a window manager nobody gives the keyboard back to the window
    // that opened a dialog: the window must take it back itself.
    void fensterBekommtNachDemDialogDieTastenZurueck_data()
    {
        QTest::addColumn<int>("art");
        QTest::newRow("Warnung") << 0;
        QTest::newRow("Ja/Nein") << 1;
        QTest::newRow("Ja/Nein/Abbrechen") << 2;
        QTest::newRow("Dokument wählen") << 3;
        QTest::newRow("Speicherort wählen") << 4;
        QTest::newRow("Information") << 5;
    }
    void fensterBekommtNachDemDialogDieTastenZurueck()
    {
        QFETCH(int, art);
        QWidget fenster;
        fenster.show();
        QApplication::setActiveWindow(&fenster);
        QVERIFY(QTest::qWaitForWindowActive(&fenster));

        TDialogRueckfrage rueckfrage;
        GleichAbbrechen();
        bool schreibgeschuetzt = false;
        switch (art) {
        case 0: rueckfrage.Warnung(QStringLiteral("Stereon"), QStringLiteral("Text")); break;
        case 1:
            QCOMPARE(rueckfrage.JaNein(QStringLiteral("Stereon"), QStringLiteral("Text")), TRueckfrage::Antwort::Nein);
            break;
        case 2:
            QCOMPARE(rueckfrage.JaNeinAbbrechen(QStringLiteral("Stereon"), QStringLiteral("Text")),
                     TRueckfrage::Antwort::Abbrechen);
            break;
        case 3:
            QVERIFY(rueckfrage.DokumentWaehlen(QStringLiteral("Elemente laden"), {}, schreibgeschuetzt).isEmpty());
            break;
        case 4:
            QVERIFY(rueckfrage.SpeicherortWaehlen(QStringLiteral("Speichern"), {}, QStringLiteral("neu1.orx")).isEmpty());
            break;
        case 5: rueckfrage.Information(QStringLiteral("Stereon"), QStringLiteral("Text")); break;
        }
        QVERIFY(QTest::qWaitForWindowActive(&fenster, 1000));
    }

    // A warning about a start file may come while the start picture is the
    // active window; the picture deletes itself when it closes and must not
    // take the waiting box with it.
    // File dialogs open at a size that shows names and dates uncut (Qt's
    // own is 624 x 412), within the screen, and at the size the user left
    // the last one.
    void dateidialogGroesseWirdGemerkt()
    {
        QSize erste, zweite;
        auto* warten = new QTimer;
        int runde = 0;
        QObject::connect(warten, &QTimer::timeout, [&, warten] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            if (runde++ == 0) {
                erste = dialog->size();
                dialog->resize(dialog->width() - 40, dialog->height() - 30);
            } else {
                zweite = dialog->size();
                warten->deleteLater();
            }
            dialog->reject();
        });
        warten->start(10);
        TDialogRueckfrage rueckfrage;
        bool schreibgeschuetzt = false;
        rueckfrage.DokumentWaehlen(QStringLiteral("Elemente laden"), {}, schreibgeschuetzt);
        const QSize frei = QApplication::primaryScreen()->availableGeometry().size();
        QVERIFY2(erste.width() > 624 && erste.height() > 412, qPrintable(QStringLiteral("%1 x %2").arg(erste.width()).arg(erste.height())));
        QVERIFY(erste.width() <= frei.width() && erste.height() <= frei.height());
        rueckfrage.GrafikdateiWaehlen(QStringLiteral("Grafik-Datei speichern unter"), {});
        QCOMPARE(zweite, erste - QSize(40, 30));
    }

    void startbildWirdNichtElternfenster()
    {
        QPointer<TSplashForm> splash = new TSplashForm;
        splash->show();
        QApplication::setActiveWindow(splash);
        QVERIFY(QTest::qWaitForWindowActive(splash));

        QPointer<QWidget> eltern = splash.data();
        auto* warten = new QTimer;
        QObject::connect(warten, &QTimer::timeout, [warten, &eltern] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                eltern = dialog->parentWidget();
                dialog->reject();
                warten->deleteLater();
            }
        });
        warten->start(10);
        TDialogRueckfrage().Warnung(QStringLiteral("Stereon"), QStringLiteral("Text"));
        QVERIFY(eltern.isNull());
        delete splash;
    }
};

QTEST_MAIN(TestDialogrueckfrage)
#include "test_dialogrueckfrage.moc"

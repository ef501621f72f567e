#include "curves/fenster/KurvenForm.h"
#include "curves/fenster/Zeichenblatt.h"
#include "Drehbuch.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QStandardPaths>
#include <QtTest>
#include <functional>

using namespace bogenzeit;

using bogenzeit_test::Drehbuch;

class TestKurvenForm : public QObject {
    Q_OBJECT

private:
    TKurvenForm* form = nullptr;
    Drehbuch* buch = nullptr;

    Zeichenblatt* blatt() const { return form->Blatt(); }
    const Abbildung& abb() const { return form->Bildabbildung(); }
    QPoint Bild(double x, double y) const { return QPoint(abb().BildX(x), abb().BildY(y)); }

    void Ausloesen(const char* name)
    {
        QAction* a = form->findChild<QAction*>(QString::fromLatin1(name));
        QVERIFY2(a, name);
        a->trigger();
    }

    void Klick(QPoint p) { QTest::mouseClick(blatt(), Qt::LeftButton, Qt::NoModifier, p); }
    void Bewege(QPoint p) { QTest::mouseMove(blatt(), p); }

private slots:
    // The window reads its settings; the user's own must not reach the tests.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        auto skript = std::make_unique<Drehbuch>();
        buch = skript.get();
        form = new TKurvenForm(std::move(skript));
        form->resize(800, 600);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        form->Neuzeichnen();
        // QTest only reports a move when the pointer really changes place;
        // park it where no test hovers, so each test's first move counts.
        Bewege(QPoint(2, 2));
    }

    void cleanup()
    {
        delete form;
        form = nullptr;
    }

    void thirdClickInModeTwoCompletesTheCurve()
    {
        Ausloesen("ParabelDreiPunkte");
        QCOMPARE(form->Statustext(), QStringLiteral("drei Punkte mit der Maus setzen"));
        QCOMPARE(blatt()->cursor().shape(), Qt::CrossCursor);
        QVERIFY(!form->KurveGueltig());

        Klick(Bild(0, 0));
        QCOMPARE(form->Statustext(), QStringLiteral("... und nun einen weiteren Punkt mit der Maus setzen"));
        Klick(Bild(1, 1));
        QVERIFY(!form->KurveGueltig());
        Klick(Bild(-1, 1));

        QVERIFY(form->KurveGueltig());
        QCOMPARE(form->Statustext(), QString());
        QCOMPARE(blatt()->cursor().shape(), Qt::ArrowCursor);
        const Kurve& k = form->AktuelleKurve();
        QCOMPARE(k.Modus, 2);
        QVERIFY(qAbs(k.Koeff[2] - 1) < 1e-9 && qAbs(k.Koeff[1]) < 1e-9 && qAbs(k.Koeff[0]) < 1e-9);
        // The graph is drawn: the pixel of (1.5, 2.25) is black.
        QCOMPARE(blatt()->Puffer().pixel(Bild(1.5, 2.25)) & 0xffffff, 0u);
    }

    void clickSnapsToTenths()
    {
        Ausloesen("ParabelScheitel");
        const QPoint p(abb().UrsprungX + 13, abb().UrsprungY - 52);  // world (0.26, 1.04)
        Klick(p);
        QVERIFY(qAbs(form->AktuelleKurve().PunktX[0] - 0.3) < 1e-12);
        QVERIFY(qAbs(form->AktuelleKurve().PunktY[0] - 1.0) < 1e-12);
    }

    // A second click where a point of this round already stands sets no
    // second point: two equal points would admit no curve, and moving the
    // whole curve could never part them again.
    void aClickOnAPointAlreadySetIsIgnored_data()
    {
        QTest::addColumn<QString>("einrasten");
        QTest::addColumn<QPointF>("punkt");  // where the first click sets the point
        QTest::addColumn<QPointF>("nochmal");
        QTest::addColumn<bool>("doppelklick");
        QTest::newRow("double click, tenths") << "Zehntel1" << QPointF(1, 1) << QPointF(1, 1) << true;
        QTest::newRow("double click, no snapping") << "KeinEinrasten1" << QPointF(1.02, 0.98) << QPointF(1.02, 0.98) << true;
        QTest::newRow("integers, a click snapping onto the point") << "GanzeZahlen1" << QPointF(1, 1) << QPointF(1.2, 0.9) << false;
    }
    void aClickOnAPointAlreadySetIsIgnored()
    {
        QFETCH(QString, einrasten);
        QFETCH(QPointF, punkt);
        QFETCH(QPointF, nochmal);
        QFETCH(bool, doppelklick);
        Ausloesen(einrasten.toLatin1().constData());
        Ausloesen("ParabelDreiPunkte");
        Klick(Bild(punkt.x(), punkt.y()));
        const QPoint zweiter = Bild(nochmal.x(), nochmal.y());
        if (doppelklick) {
            // The rest of a double click: a double-click press, then the release.
            QTest::mouseDClick(blatt(), Qt::LeftButton, Qt::NoModifier, zweiter);
            QTest::mouseRelease(blatt(), Qt::LeftButton, Qt::NoModifier, zweiter);
        } else {
            Klick(zweiter);
        }
        QCOMPARE(form->Statustext(), QStringLiteral("... und nun einen weiteren Punkt mit der Maus setzen"));

        Klick(Bild(2, 3));
        QVERIFY(!form->KurveGueltig());
        Klick(Bild(-1, 2));
        QVERIFY(form->KurveGueltig());
        const Kurve& k = form->AktuelleKurve();
        QVERIFY(k.Definiert);
        const QPointF erwartet[] = {punkt, QPointF(2, 3), QPointF(-1, 2)};
        for (int i = 0; i < 3; ++i)
            QVERIFY(qAbs(k.PunktX[i] - erwartet[i].x()) < 1e-12 && qAbs(k.PunktY[i] - erwartet[i].y()) < 1e-12);
    }

    void equalXCoordinatesShowOnlyThePointsAndSayWhy()
    {
        Ausloesen("GleichungKnopf");
        Ausloesen("Deformieren1");
        Ausloesen("ParabelDreiPunkte");
        Klick(Bild(1, 0));
        Klick(Bild(2, 1));
        Klick(Bild(1, 2));
        QCOMPARE(form->Statustext(), QStringLiteral("Zwei Punkte haben die gleiche x-Koordinate."));
        QVERIFY(!form->AktuelleKurve().Definiert);
        QCOMPARE(form->Gleichungslabel(), QString());
        // No graph: away from the points the picture is background only.
        const QImage& bild = blatt()->Puffer();
        for (int px = 5; px < bild.width() - 5; px += 7)
            for (QPoint mark : {Bild(1, 0), Bild(2, 1), Bild(1, 2)})
                if (qAbs(px - mark.x()) > 5)
                    QVERIFY(bild.pixel(px, mark.y() + 20) != qRgb(0, 0, 0));

        // The reason stays while the mouse moves, also over a point ...
        const QString gleicheX = QStringLiteral("Zwei Punkte haben die gleiche x-Koordinate.");
        Bewege(Bild(3, -1));
        QCOMPARE(form->Statustext(), gleicheX);
        Bewege(Bild(1, 2));
        QCOMPARE(blatt()->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(form->Statustext(), gleicheX);
        // ... and goes once a point is pulled aside.
        QTest::mousePress(blatt(), Qt::LeftButton, Qt::NoModifier, Bild(1, 2));
        Bewege(Bild(1.5, 2));
        QTest::mouseRelease(blatt(), Qt::LeftButton, Qt::NoModifier, Bild(1.5, 2));
        QVERIFY(form->AktuelleKurve().Definiert);
        QVERIFY(form->Statustext() != gleicheX);
        Bewege(Bild(3, -1));
        QCOMPARE(form->Statustext(), QStringLiteral("Maus in die Nähe eines Punktes bringen ... auch mal die rechte Maustaste bedienen"));
    }

    void grabRadius_data()
    {
        QTest::addColumn<int>("massstab");
        QTest::addColumn<int>("abstand");
        QTest::addColumn<bool>("gefasst");
        QTest::newRow("50, 4 px") << 50 << 4 << true;
        QTest::newRow("50, 6 px") << 50 << 6 << false;
        QTest::newRow("75, 7 px") << 75 << 7 << true;
        QTest::newRow("75, 8 px") << 75 << 8 << false;
    }

    void grabRadius()
    {
        QFETCH(int, massstab);
        QFETCH(int, abstand);
        QFETCH(bool, gefasst);
        Ausloesen("Normalparabel");
        form->SetzeMassstab(massstab);
        Bewege(Bild(1, 1) + QPoint(abstand, -abstand));
        QCOMPARE(form->Statustext() == QStringLiteral("Punkt mit der Maus bewegen"), gefasst);
        QCOMPARE(blatt()->cursor().shape() == Qt::PointingHandCursor, gefasst);
    }

    void zoom_data()
    {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<int>("vorher");
        QTest::addColumn<int>("nachher");
        QTest::newRow("verkleinern 26") << "Verkleinern" << 26 << 17;
        QTest::newRow("verkleinern 25") << "Verkleinern" << 25 << 25;
        QTest::newRow("vergroessern 50") << "Vergroessern" << 50 << 75;
        QTest::newRow("vergroessern at a third of the width") << "Vergroessern" << 266 << 266;
    }

    void zoom()
    {
        QFETCH(QString, befehl);
        QFETCH(int, vorher);
        QFETCH(int, nachher);
        form->SetzeMassstab(vorher);
        Ausloesen(befehl.toLatin1().constData());
        QCOMPARE(abb().MassstabX, nachher);
        QCOMPARE(abb().MassstabY, nachher);
    }

    void draggingTheWholeCurveSnapsToIntegers()
    {
        Ausloesen("Normalparabel");
        Ausloesen("GanzeZahlen1");
        QCOMPARE(form->Einrasten(), 2);
        const QImage ruhe = blatt()->Puffer().copy();

        Bewege(Bild(1, 1));
        QTest::mousePress(blatt(), Qt::LeftButton, Qt::NoModifier, Bild(1, 1));
        Bewege(Bild(1.6, 1.9));
        Bewege(Bild(2.4, 3.3));
        const Kurve& k = form->AktuelleKurve();
        QCOMPARE(k.PunktX[0], 1.0);
        QCOMPARE(k.PunktY[0], 2.0);
        QCOMPARE(k.PunktX[1], 2.0);
        QCOMPARE(k.PunktY[1], 3.0);
        QVERIFY(blatt()->Puffer() != ruhe);
        QCOMPARE(blatt()->contextMenuPolicy(), Qt::NoContextMenu);

        QTest::mouseRelease(blatt(), Qt::LeftButton, Qt::NoModifier, Bild(2.4, 3.3));
        QCOMPARE(blatt()->contextMenuPolicy(), Qt::CustomContextMenu);
        // After the drag the picture is the plain picture of the moved curve.
        const QImage nachher = blatt()->Puffer().copy();
        form->Neuzeichnen();
        QCOMPARE(blatt()->Puffer(), nachher);
        QCOMPARE(nachher.pixel(Bild(2, 3)) & 0xffffff, 0u);
    }

    // The button can go up where the drawing never hears of it: over a menu
    // opened meanwhile, over the exit question, or over another window.
    void aDragEndsWhenTheWindowLosesTheMouse_data()
    {
        QTest::addColumn<QString>("unterbrechung");
        QTest::newRow("menu opened with Alt+D") << "menu";
        QTest::newRow("exit question with Alt+X") << "frage";
        QTest::newRow("release missed") << "";
    }
    void aDragEndsWhenTheWindowLosesTheMouse()
    {
        QFETCH(QString, unterbrechung);
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        Ausloesen("Normalparabel");
        Ausloesen("Deformieren1");
        Bewege(Bild(1, 1));
        QTest::mousePress(blatt(), Qt::LeftButton, Qt::NoModifier, Bild(1, 1));
        // QTest and the application keep the button down until some release;
        // the next tests need it up.
        const auto tasteHoch = qScopeGuard([this] { QTest::mouseRelease(blatt(), Qt::LeftButton); });
        Bewege(Bild(1.5, 2));

        if (unterbrechung == QLatin1String("menu")) {
            QTest::keyClick(form, Qt::Key_D, Qt::AltModifier);
            QMenu* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menue);
            menue->close();
        } else if (unterbrechung == QLatin1String("frage")) {
            buch->waehrendFrage = [this] {
                QEvent inaktiv(QEvent::WindowDeactivate);
                QApplication::sendEvent(form, &inaktiv);
            };
            QTest::keyClick(form, Qt::Key_X, Qt::AltModifier);
            QCOMPARE(buch->fragen.size(), 1);
        }
        // Losing the mouse to the menu or the box ends the drag at once.
        if (!unterbrechung.isEmpty())
            QCOMPARE(blatt()->contextMenuPolicy(), Qt::CustomContextMenu);
        // The button went up over the menu, the box or another window; the
        // drawing only sees the pointer come back without it.
        const QPoint weiter = Bild(-2, 3);
        QMouseEvent ohneTaste(QEvent::MouseMove, weiter, blatt()->mapToGlobal(weiter), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(blatt(), &ohneTaste);

        const Kurve& k = form->AktuelleKurve();
        QCOMPARE(k.PunktX[1], 1.5);
        QCOMPARE(k.PunktY[1], 2.0);
        QCOMPARE(blatt()->contextMenuPolicy(), Qt::CustomContextMenu);
        // A clean picture of the curve where the drag left it: no grey start.
        const QImage nachher = blatt()->Puffer().copy();
        form->Neuzeichnen();
        QCOMPARE(nachher, blatt()->Puffer());
    }

    // Switching the snap mode moves the points at once; the picture must
    // show that curve at once, or the visible point could not be grabbed
    // and the next drag would leave the old curve behind.
    void snappingRedrawsAtOnce_data()
    {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QPointF>("gerastet");
        QTest::newRow("tenths") << "Zehntel1" << QPointF(1.4, 2.1);
        QTest::newRow("integers") << "GanzeZahlen2" << QPointF(1, 2);
    }
    void snappingRedrawsAtOnce()
    {
        QFETCH(QString, befehl);
        QFETCH(QPointF, gerastet);
        Ausloesen("Normalparabel");
        Ausloesen("KeinEinrasten1");
        Ausloesen("Deformieren1");
        Bewege(Bild(1, 1));
        QTest::mousePress(blatt(), Qt::LeftButton, Qt::NoModifier, Bild(1, 1));
        Bewege(Bild(1.36, 2.12));
        QTest::mouseRelease(blatt(), Qt::LeftButton, Qt::NoModifier, Bild(1.36, 2.12));
        const QImage ungerastet = blatt()->Puffer().copy();

        Ausloesen(befehl.toLatin1().constData());
        const Kurve& k = form->AktuelleKurve();
        QVERIFY(qAbs(k.PunktX[1] - gerastet.x()) < 1e-12 && qAbs(k.PunktY[1] - gerastet.y()) < 1e-12);
        const QImage bild = blatt()->Puffer().copy();
        QVERIFY(bild != ungerastet);
        QCOMPARE(bild.pixel(Bild(gerastet.x(), gerastet.y())) & 0xffffff, 0u);
        form->Neuzeichnen();
        QCOMPARE(bild, blatt()->Puffer());
    }

    // Playback shows the curves the user made, one per tick: after a drag of
    // one point as after moving the whole curve, and in any zoom.
    void playbackShowsTheRecordedMovesThenStops_data()
    {
        QTest::addColumn<QString>("ziehart");
        QTest::addColumn<bool>("zoomen");
        QTest::newRow("deform") << "Deformieren1" << false;
        QTest::newRow("move the whole curve") << "Verschieben1" << false;
        QTest::newRow("deform, zoomed in before playback") << "Deformieren1" << true;
    }
    void playbackShowsTheRecordedMovesThenStops()
    {
        QFETCH(QString, ziehart);
        QFETCH(bool, zoomen);
        using Punkte = QList<QPointF>;
        const auto punkte = [this] {
            const Kurve& k = form->AktuelleKurve();
            Punkte p;
            for (int i = 0; i <= k.Modus; ++i)
                p << QPointF(k.PunktX[i], k.PunktY[i]);
            return p;
        };
        const auto gleich = [](const Punkte& a, const Punkte& b) {
            for (int i = 0; i < a.size(); ++i)
                if (qAbs(a[i].x() - b[i].x()) > 1e-9 || qAbs(a[i].y() - b[i].y()) > 1e-9)
                    return false;
            return a.size() == b.size();
        };
        Ausloesen("Normalparabel");
        Ausloesen(ziehart.toLatin1().constData());
        Ausloesen("Aufnahme");
        QAction* wiedergabe = form->findChild<QAction*>(QStringLiteral("Wiedergabe"));
        QVERIFY(!wiedergabe->isEnabled());

        const Punkte anfang = punkte();
        Bewege(Bild(1, 1));
        QTest::mousePress(blatt(), Qt::LeftButton, Qt::NoModifier, Bild(1, 1));
        QList<Punkte> gezogen;
        for (int i = 1; i <= 10; ++i) {
            Bewege(Bild(1 + 0.1 * i, 1 + 0.2 * i));
            gezogen << punkte();
        }
        QTest::mouseRelease(blatt(), Qt::LeftButton, Qt::NoModifier, Bild(2, 3));
        QVERIFY(wiedergabe->isEnabled());
        if (zoomen)
            Ausloesen("Vergroessern");

        wiedergabe->trigger();
        QTimer* timer = form->findChild<QTimer*>(QStringLiteral("Timer"));
        QWidget* pfeile = form->findChild<QWidget*>(QStringLiteral("Tempoknoepfe"));
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 200);
        QVERIFY(pfeile->isVisible());
        QVERIFY2(gleich(punkte(), anfang), "back at the start");

        for (int i = 0; i < 10; ++i) {
            form->TimerTimer();
            QVERIFY(timer->isActive());
            QVERIFY2(gleich(punkte(), gezogen[i]), qPrintable(QStringLiteral("tick %1").arg(i + 1)));
        }
        form->TimerTimer();
        QVERIFY(!timer->isActive());
        QVERIFY(!pfeile->isVisible());
        QCOMPARE(form->Statustext(), QString());
    }

    void speedArrowsStayWithinTheirLimits()
    {
        QTimer* timer = form->findChild<QTimer*>(QStringLiteral("Timer"));
        for (int i = 0; i < 10; ++i)
            form->kleinerClick();
        QCOMPARE(timer->interval(), 450);
        for (int i = 0; i < 20; ++i)
            form->groesserClick();
        QCOMPARE(timer->interval(), 50);
    }

    void cancellingTheSaveDialogWritesNoFile()
    {
        QTemporaryDir ordner;
        Ausloesen("Normalparabel");
        buch->speichern.clear();
        Ausloesen("Speichern");
        QCOMPARE(buch->speichernGefragt, 1);
        QVERIFY(QDir(ordner.path()).entryList(QDir::Files).isEmpty());

        // Answering "No" to the exit question runs the save command instead.
        buch->speichern = ordner.filePath(QStringLiteral("kurve"));
        Ausloesen("Beenden");
        QCOMPARE(buch->fragen, QStringList{QStringLiteral("Beenden ohne zu speichern ?")});
        QVERIFY(form->isVisible());
        QVERIFY(QFile::exists(ordner.filePath(QStringLiteral("kurve.kur"))));
    }

    void failedSaveOnExitIsReportedAndKeepsTheWindow()
    {
        // The chosen name is a folder: the save fails, the user reads why,
        // and the window with its curve stays.
        QTemporaryDir ordner;
        QVERIFY(QDir(ordner.path()).mkdir(QStringLiteral("ordner.kur")));
        buch->speichern = ordner.filePath(QStringLiteral("ordner.kur"));
        QVERIFY(!form->close());
        QCOMPARE(buch->fehler, QStringList{QStringLiteral("Die Datei \"%1\" konnte nicht gespeichert werden.")
                                               .arg(QDir::toNativeSeparators(buch->speichern))});
        QVERIFY(form->isVisible());
    }

    void closingFromTheTitleBarAsksLikeExit()
    {
        // "No" keeps the window open and offers to save (cancelled here).
        buch->speichern.clear();
        QVERIFY(!form->close());
        QCOMPARE(buch->fragen, QStringList{QStringLiteral("Beenden ohne zu speichern ?")});
        QCOMPARE(buch->speichernGefragt, 1);
        QVERIFY(form->isVisible());

        buch->antwortJa = true;
        QVERIFY(form->close());
        QVERIFY(!form->isVisible());
    }

    // The menu asks for the file; a file named at the start is loaded the same way.
    void openingTakesTheCurveOrRejectsTheFile_data()
    {
        QTest::addColumn<bool>("ausDemMenue");
        QTest::newRow("menu") << true;
        QTest::newRow("command line") << false;
    }
    void openingTakesTheCurveOrRejectsTheFile()
    {
        QFETCH(bool, ausDemMenue);
        QTemporaryDir ordner;
        const QString gut = ordner.filePath(QStringLiteral("gut.kur"));
        const QString schlecht = ordner.filePath(QStringLiteral("schlecht.kur"));
        QFile f(gut);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("3\r\n1\r\n0\r\n0\r\n1\r\n-1\r\n0\r\n1\r\n2\r\n0\r\n1\r\n1\r\n9\r\n");
        f.close();
        QFile g(schlecht);
        QVERIFY(g.open(QIODevice::WriteOnly));
        g.write("7\r\n");
        g.close();
        const auto oeffnen = [&](const QString& datei) {
            if (!ausDemMenue)
                return form->DateiOeffnen(datei);
            buch->oeffnen = datei;
            Ausloesen("Oeffnen");
        };

        oeffnen(gut);
        QVERIFY(buch->fehler.isEmpty());
        QVERIFY(form->KurveGueltig());
        QCOMPARE(form->AktuelleKurve().Modus, 3);
        QVERIFY(form->findChild<QAction*>(QStringLiteral("KurveGrad3"))->isChecked());

        oeffnen(schlecht);
        QCOMPARE(buch->fehler.size(), 1);
        QVERIFY(buch->fehler[0].contains(QStringLiteral("schlecht.kur")));
        QCOMPARE(form->AktuelleKurve().Modus, 3);
        QCOMPARE(buch->oeffnenGefragt, ausDemMenue ? 2 : 0);
    }

    void equationLabelFollowsTheLocale()
    {
        Ausloesen("ParabelScheitel");
        Klick(Bild(1, 2));
        Klick(Bild(2, 4));
        Ausloesen("GleichungAnzeigen2");
        QVERIFY(form->findChild<QAction*>(QStringLiteral("GleichungKnopf"))->isChecked());
        QVERIFY(form->findChild<QAction*>(QStringLiteral("GleichungAnzeigen1"))->isChecked());
        QCOMPARE(form->Gleichungslabel(), QStringLiteral("f(x) = 2,00 ( x - 1,00 ) ² + 2,00"));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        form->Neuzeichnen();
        QCOMPARE(form->Gleichungslabel(), QStringLiteral("f(x) = 2.00 ( x - 1.00 ) ² + 2.00"));
        Ausloesen("GleichungKnopf");
        QCOMPARE(form->Gleichungslabel(), QString());
    }

    // The equation goes to the clipboard as text, from the menu, its short
    // cut or the label's own menu, whether the label shows it or not.
    void copyingTheEquation_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::addColumn<bool>("gleichungZeigen");
        QTest::newRow("menu") << "menu" << false;
        QTest::newRow("short cut") << "taste" << false;
        QTest::newRow("label menu") << "label" << true;
    }

    void copyingTheEquation()
    {
        QFETCH(QString, weg);
        QFETCH(bool, gleichungZeigen);
        QAction* kopieren = form->findChild<QAction*>(QStringLiteral("GleichungKopieren"));
        QLabel* label = form->findChild<QLabel*>(QStringLiteral("Gleichungslabel"));
        QVERIFY(kopieren && label);
        auto ausfuehren = [&] {
            if (weg == QLatin1String("menu")) {
                kopieren->trigger();
            } else if (weg == QLatin1String("taste")) {
                QTest::keyClick(form, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
            } else {
                QCOMPARE(label->contextMenuPolicy(), Qt::ActionsContextMenu);
                QVERIFY(label->actions().contains(kopieren));
                kopieren->trigger();
            }
        };
        const QString vorher = QStringLiteral("vorher");

        // No curve yet, points still being set, or points that admit none.
        QApplication::clipboard()->setText(vorher);
        QVERIFY(!kopieren->isEnabled());
        ausfuehren();
        QCOMPARE(QApplication::clipboard()->text(), vorher);
        Ausloesen("ParabelDreiPunkte");
        Klick(Bild(1, 0));
        Klick(Bild(2, 1));
        QVERIFY(!kopieren->isEnabled());
        Klick(Bild(1, 2));
        QVERIFY(!form->AktuelleKurve().Definiert);
        QVERIFY(!kopieren->isEnabled());
        ausfuehren();
        QCOMPARE(QApplication::clipboard()->text(), vorher);

        if (gleichungZeigen)
            Ausloesen("GleichungKnopf");
        Ausloesen("KurveGrad4");
        const double xs[] = {-2, -1, 0, 1, 2};
        for (double x : xs)
            Klick(Bild(x, 0.5 * x * x * x * x - 2 * x * x));
        QVERIFY(kopieren->isEnabled());
        ausfuehren();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("f(x) = 0,50 x⁴ - 2,00 x²"));
        QCOMPARE(form->Gleichungslabel(), gleichungZeigen ? QApplication::clipboard()->text() : QString());

        Ausloesen("Normalparabel");
        ausfuehren();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("f(x) = x²"));
    }

    // Each curve type is in the "Kurve" menu with its short cut; menu and
    // tool bar show the same choice whichever way it was made.
    void curveMenuKeepsInStepWithTheToolBar_data()
    {
        QTest::addColumn<int>("nummer");
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("modus");
        QTest::newRow("Ctrl+1") << 1 << "Normalparabel" << "&Normal-Parabel" << 1;
        QTest::newRow("Ctrl+2") << 2 << "ParabelScheitel" << "Parabel : &Scheitel und einen Punkt setzen" << 1;
        QTest::newRow("Ctrl+3") << 3 << "ParabelDreiPunkte" << "Parabel : &3 Punkte setzen" << 2;
        QTest::newRow("Ctrl+4") << 4 << "KurveGrad3" << "Kurve &dritten Grades : 4 Punkte setzen" << 3;
        QTest::newRow("Ctrl+5") << 5 << "KurveGrad4" << "Kurve &vierten Grades : 5 Punkte setzen" << 4;
    }

    void curveMenuKeepsInStepWithTheToolBar()
    {
        QFETCH(int, nummer);
        QFETCH(QString, knopf);
        QFETCH(QString, text);
        QFETCH(int, modus);
        QMenu* menu = form->findChild<QMenu*>(QStringLiteral("Kurvenmenue"));
        QVERIFY(menu);
        QVERIFY(form->menuBar()->actions().contains(menu->menuAction()));
        QCOMPARE(menu->title(), QStringLiteral("&Kurve"));
        QCOMPARE(menu->actions().size(), 5);
        QAction* eintrag = menu->actions().at(nummer - 1);
        QCOMPARE(eintrag->objectName(), knopf);
        QCOMPARE(eintrag->text(), text);
        QCOMPARE(eintrag->shortcut(), QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + nummer)));
        QToolBar* leiste = form->findChild<QToolBar*>(QStringLiteral("Werkzeugleiste"));
        auto* knopfWidget = qobject_cast<QToolButton*>(leiste->widgetForAction(eintrag));
        QVERIFY(knopfWidget);
        QVERIFY(knopfWidget->toolTip() != text);  // the button keeps its hint

        QTest::keyClick(form, Qt::Key(Qt::Key_0 + nummer), Qt::ControlModifier);
        QCOMPARE(form->AktuelleKurve().Modus, modus);
        QCOMPARE(form->KurveGueltig(), nummer == 1);
        QVERIFY(eintrag->isChecked());
        QVERIFY(knopfWidget->isChecked());
        for (QAction* anderer : menu->actions())
            if (anderer != eintrag)
                QVERIFY(!anderer->isChecked());

        // A click on another button of the tool bar takes the check away.
        QAction* naechster = menu->actions().at(nummer % 5);
        QTest::mouseClick(leiste->widgetForAction(naechster), Qt::LeftButton);
        QVERIFY(naechster->isChecked());
        QVERIFY(!eintrag->isChecked());
        QVERIFY(!knopfWidget->isChecked());
    }

    // Tab leads from the drawing to the tool bar's buttons, and Space there
    // chooses the curve type.
    void tabReachesTheToolBar()
    {
        QVERIFY(QTest::qWaitForWindowActive(form));
        blatt()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), blatt());
        QToolBar* leiste = form->findChild<QToolBar*>(QStringLiteral("Werkzeugleiste"));
        QWidget* norm = leiste->widgetForAction(form->findChild<QAction*>(QStringLiteral("Normalparabel")));
        for (int i = 0; i < 20 && QApplication::focusWidget() != norm; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), norm);
        QTest::keyClick(norm, Qt::Key_Space);
        QVERIFY(form->KurveGueltig());
        QCOMPARE(form->AktuelleKurve().Modus, 1);
    }

    void readingModesNeedACurveAndTheFunctionGraph()
    {
        Ausloesen("Tangente");
        QCOMPARE(buch->fehler, QStringList{QStringLiteral("Keine Kurve eingegeben")});
        Ausloesen("Normalparabel");
        Ausloesen("Funktion");
        Ausloesen("Kruemmungskreis");
        QCOMPARE(buch->fehler.last(), QStringLiteral("Kurve fehlt ! Erst bei Ansicht - Funktion wählen"));
    }

    void escapeRemovesTheReadingFigure_data()
    {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QString>("anfang");
        QTest::newRow("Koordinaten") << "Ablesen" << "Punkt auf der Kurve : (0,50|0,25) ...";
        QTest::newRow("Tangente") << "Tangente" << "Punkt auf der Kurve : (0,50|0,25)   Steigung = 1,00";
        QTest::newRow("Kruemmung") << "Kruemmungskreis" << "Punkt auf der Kurve : (0,50|0,25)   Krümmung = 0,71";
    }

    void escapeRemovesTheReadingFigure()
    {
        QFETCH(QString, befehl);
        QFETCH(QString, anfang);
        Ausloesen("Normalparabel");
        Ausloesen("Ableitung1");
        const QImage ruhe = blatt()->Puffer().copy();
        Ausloesen(befehl.toLatin1().constData());
        Bewege(Bild(0.5, 3));
        QVERIFY2(form->Statustext().startsWith(anfang), qPrintable(form->Statustext()));
        QVERIFY(form->Statustext().endsWith(QStringLiteral(" ... ablesen mit Esc beenden")));
        QCOMPARE(blatt()->cursor().shape(), Qt::BlankCursor);
        QVERIFY(blatt()->Puffer() != ruhe);
        // A click meanwhile must not start a drag over the figure.
        Klick(Bild(1, 1));
        Bewege(Bild(-1.2, 0));
        QTest::keyClick(blatt(), Qt::Key_Escape);
        QCOMPARE(blatt()->Puffer(), ruhe);
        QCOMPARE(form->Statustext(), QString());
        QCOMPARE(blatt()->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(form->AktuelleKurve().PunktX[1], 1.0);
    }

    // The arrow keys step the reading position from where the mouse left it:
    // a tenth, or with Ctrl one grid line; values and figure as with the mouse.
    void readingModesStepWithTheArrowKeys_data()
    {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<int>("taste");
        QTest::addColumn<bool>("strg");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("anfang");
        QTest::newRow("Koordinaten, right") << "Ablesen" << int(Qt::Key_Right) << false << 1 << 0.6
                                            << "Punkt auf der Kurve : (0,60|0,36) ...";
        QTest::newRow("Tangente, left twice") << "Tangente" << int(Qt::Key_Left) << false << 2 << 0.3
                                              << "Punkt auf der Kurve : (0,30|0,09)   Steigung = 0,60";
        QTest::newRow("Kruemmung, Ctrl+right") << "Kruemmungskreis" << int(Qt::Key_Right) << true << 1 << 1.0
                                               << "Punkt auf der Kurve : (1,00|1,00)   Krümmung = 0,18";
        QTest::newRow("Koordinaten, Ctrl+left") << "Ablesen" << int(Qt::Key_Left) << true << 1 << 0.0
                                                << "Punkt auf der Kurve : (0,00|0,00) ...";
    }
    void readingModesStepWithTheArrowKeys()
    {
        QFETCH(QString, befehl);
        QFETCH(int, taste);
        QFETCH(bool, strg);
        QFETCH(int, anzahl);
        QFETCH(double, x);
        QFETCH(QString, anfang);
        Ausloesen("Normalparabel");
        const QImage ruhe = blatt()->Puffer().copy();
        Ausloesen(befehl.toLatin1().constData());
        Bewege(Bild(0.5, 3));
        for (int i = 0; i < anzahl; ++i)
            QTest::keyClick(blatt(), Qt::Key(taste), strg ? Qt::ControlModifier : Qt::NoModifier);
        QVERIFY2(form->Statustext().startsWith(anfang), qPrintable(form->Statustext()));
        // The figure stands at the new place: the one drawn there by hand
        // covers the same pixels, so drawing it again in not-xor clears it.
        QImage bild = blatt()->Puffer().copy();
        {
            Kurve k = form->AktuelleKurve();
            QPainter maler(&bild);
            maler.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
            const Figur figur = befehl == QLatin1String("Tangente")
                ? Tangentenfigur(k, abb(), x)
                : (befehl == QLatin1String("Kruemmungskreis") ? Kruemmungsfigur(k, abb(), x) : Ablesefigur(k, abb(), x));
            ZeichneFigur(maler, figur);
        }
        QCOMPARE(bild, ruhe);
        QTest::keyClick(blatt(), Qt::Key_Escape);
        QCOMPARE(blatt()->Puffer(), ruhe);
    }

    // "Besondere Punkte" marks the zeros, extrema and points of inflection
    // and keeps them with the curve while it is dragged.
    void characteristicPointsFollowTheCurve()
    {
        // A marker's colour somewhere within a pixel of p.
        auto farbeBei = [&](QPoint p, const QColor& farbe) {
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if ((blatt()->Puffer().pixel(p + QPoint(dx, dy)) & 0xffffff) == (farbe.rgb() & 0xffffff))
                        return true;
            return false;
        };
        const QColor& blau = Farben[4];  // zero: ring of radius 6
        const QColor& rot = Farben[1];   // minimum: triangle pointing down to 6 pixels below
        Ausloesen("Normalparabel");
        Ausloesen("GanzeZahlen1");
        QVERIFY(form->AngezeigteBesonderePunkte().empty());
        QVERIFY(!farbeBei(Bild(0, 0) + QPoint(0, -6), blau));

        Ausloesen("BesonderePunkte");
        std::vector<BesondererPunkt> punkte = form->AngezeigteBesonderePunkte();
        QCOMPARE(punkte.size(), size_t(2));  // the double zero of x², once, and the minimum
        QCOMPARE(punkte[0].Art, Punktart::Nullstelle);
        QCOMPARE(punkte[1].Art, Punktart::Tiefpunkt);
        QVERIFY(farbeBei(Bild(0, 0) + QPoint(0, -6), blau));
        QVERIFY(farbeBei(Bild(0, 0) + QPoint(0, 6), rot));

        // Moving the whole curve one unit down: the points follow at once.
        Bewege(Bild(1, 1));
        QTest::mousePress(blatt(), Qt::LeftButton, Qt::NoModifier, Bild(1, 1));
        Bewege(Bild(1, 0));
        punkte = form->AngezeigteBesonderePunkte();
        QCOMPARE(punkte.size(), size_t(3));
        QCOMPARE(punkte[0].x, -1.0);
        QCOMPARE(punkte[1].x, 1.0);
        QCOMPARE(punkte[2].Art, Punktart::Tiefpunkt);
        QCOMPARE(punkte[2].y, -1.0);
        QTest::mouseRelease(blatt(), Qt::LeftButton, Qt::NoModifier, Bild(1, 0));
        for (double x : {-1.0, 1.0})
            QVERIFY(farbeBei(Bild(x, 0) + QPoint(0, -6), blau));
        QVERIFY(farbeBei(Bild(0, -1) + QPoint(0, 6), rot));
        QVERIFY(!farbeBei(Bild(0, 0) + QPoint(0, -6), blau));

        Ausloesen("BesonderePunkte");
        QVERIFY(form->AngezeigteBesonderePunkte().empty());
        QVERIFY(!farbeBei(Bild(1, 0) + QPoint(0, -6), blau));
    }

    void f1OpensTheGermanHelp()
    {
        QTest::keyClick(form, Qt::Key_F1);
        QWidget* hilfe = form->findChild<QWidget*>(QStringLiteral("Hilfefenster"));
        QVERIFY(hilfe);
        QVERIFY(hilfe->isVisible());
        QTextBrowser* browser = hilfe->findChild<QTextBrowser*>();
        QVERIFY(browser->toPlainText().contains(QStringLiteral("Krümmungskreis")));
    }

    void theHelpWindowCloses_data()
    {
        QTest::addColumn<bool>("mitEsc");
        QTest::newRow("Esc") << true;
        QTest::newRow("Schließen") << false;
    }

    void theHelpWindowCloses()
    {
        QFETCH(bool, mitEsc);
        Ausloesen("Hilfe");
        QWidget* hilfe = form->findChild<QWidget*>(QStringLiteral("Hilfefenster"));
        QVERIFY(hilfe);
        QVERIFY(QTest::qWaitForWindowExposed(hilfe));
        auto* schliessen = hilfe->findChild<QPushButton*>(QStringLiteral("Schliessen"));
        QVERIFY(schliessen);
        QCOMPARE(schliessen->text(), QStringLiteral("Schließen"));
        if (mitEsc)  // pressed where the focus is, on the page
            QTest::keyClick(hilfe->findChild<QTextBrowser*>(), Qt::Key_Escape);
        else
            QTest::mouseClick(schliessen, Qt::LeftButton);
        QVERIFY(!hilfe->isVisible());
        QVERIFY(form->isVisible());
        // It opens again, with its text.
        Ausloesen("Hilfe");
        QVERIFY(hilfe->isVisible());
        QVERIFY(hilfe->findChild<QTextBrowser*>()->toPlainText().contains(QStringLiteral("Krümmungskreis")));
    }
};

QTEST_MAIN(TestKurvenForm)
#include "test_kurvenform.moc"

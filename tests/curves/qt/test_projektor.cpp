// The projector mode: kept in the settings, thick lines and large points,
// reading figures in strong colours that go without a trace.
#include "curves/fenster/KurvenForm.h"
#include "curves/fenster/Zeichenblatt.h"
#include "Drehbuch.h"

#include <QAction>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

using namespace bogenzeit;
using bogenzeit_test::Drehbuch;

// Each test starts from a fresh window that shows the normal parabola, with the settings cleared
// in init, so projector mode is off unless the slot turns it on. Because cleanup deletes the
// window, calling cleanup and then Oeffne acts like closing and reopening it, which is how a test
// checks what the settings kept.
class TestProjektor : public QObject {
    Q_OBJECT

private:
    // Created by Oeffne and deleted by cleanup; it is null between tests.
    TKurvenForm* form = nullptr;

    Zeichenblatt* blatt() const { return form->Blatt(); }
    const Abbildung& abb() const { return form->Bildabbildung(); }
    // Maps curve coordinates to pixels of the drawing sheet through the form's current mapping, so
    // positions follow the window's real size and scale.
    QPoint Bild(double x, double y) const { return QPoint(abb().BildX(x), abb().BildY(y)); }
    QAction* Aktion(const char* name) const { return form->findChild<QAction*>(QString::fromLatin1(name)); }
    // Masks off the alpha byte so a pixel compares by colour only against qRgb values, and 0 means
    // black.
    QRgb Pixel(QPoint p) const { return blatt()->Puffer().pixel(p) & 0xffffff; }

    void Oeffne()
    {
        // The form takes ownership of the script object.
        form = new TKurvenForm(std::make_unique<Drehbuch>());
        form->resize(800, 600);
        form->show();
        // Waits until the window is exposed before drawing, so the buffer and the mapping used by
        // Bild match what is painted.
        QVERIFY(QTest::qWaitForWindowExposed(form));
        form->Neuzeichnen();
        // Gives the sheet a defined pointer position before any command runs.
        QTest::mouseMove(blatt(), QPoint(2, 2));
        // Every test begins with the normal parabola drawn, and the pixel checks below rely on its
        // points.
        Aktion("Normalparabel")->trigger();
    }

private slots:
    // Redirects QStandardPaths to test locations so the user's real settings are neither read nor
    // changed.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        // Fixes a German default locale before the window is built, so number formatting is the
        // same on every machine.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // Clears the stored settings before Oeffne reads them, so a projector mode left by an
        // earlier test or run does not carry over.
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("stereon"),
                  QCoreApplication::applicationName()).clear();
        Oeffne();
    }

    void cleanup()
    {
        delete form;
        form = nullptr;
    }

    void theModeIsKeptInTheSettings()
    {
        QVERIFY(!Aktion("Projektor")->isChecked());
        // The pixel at offset (4, 5) lies about 6.4 px from the centre of the point at (1, 1).
        // That is outside a radius of 4, so in screen mode it shows light grey.
        QCOMPARE(Pixel(Bild(1, 1) + QPoint(4, 5)), qRgb(192, 192, 192) & 0xffffff);  // screen point: radius 4
        Aktion("Projektor")->trigger();
        QVERIFY(Aktion("Projektor")->isChecked());
        cleanup();
        // The checked state now has to come back from the settings, since the old window object is
        // gone.
        Oeffne();
        QVERIFY(Aktion("Projektor")->isChecked());
        QVERIFY(qGray(Pixel(Bild(1, 1) + QPoint(4, 5))) < 30);  // projector point: radius 7 (smooth edge)
        // Turning the mode off must be stored as well, which the third opening checks.
        Aktion("Projektor")->trigger();
        cleanup();
        Oeffne();
        QVERIFY(!Aktion("Projektor")->isChecked());
    }

    void linesAreThick()
    {
        // This pixel lies on the normal parabola, since 0.5² = 0.25.
        const QPoint p = Bild(0.5, 0.25);
        QCOMPARE(Pixel(p), 0u);
        // The screen line is thin, so at least one pixel two rows above or below is not black.
        QVERIFY(Pixel(p + QPoint(0, -2)) != 0u || Pixel(p + QPoint(0, 2)) != 0u);
        Aktion("Projektor")->trigger();
        // In projector mode both neighbouring rows are black, so the line covers at least three
        // rows here.
        QCOMPARE(Pixel(p + QPoint(0, -1)), 0u);
        QCOMPARE(Pixel(p + QPoint(0, 1)), 0u);
        // The axes are 2 pixels wide.
        const QRgb grau = qRgb(128, 128, 128) & 0xffffff;
        // A pixel on the x axis at x = -3, where the parabola is at 9, far from the axis.
        const QPoint achse(Bild(-3, 0).x(), abb().UrsprungY);
        QCOMPARE(Pixel(achse), grau);
        // The second grey row is accepted on either side of the axis row.
        QVERIFY(Pixel(achse + QPoint(0, 1)) == grau || Pixel(achse + QPoint(0, -1)) == grau);
    }

    // The projector paints the reading figure over the picture in its own
    // colour, not inverted; Esc and every move leave nothing behind.
    void readingFiguresInStrongColours_data()
    {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QPoint>("versatz");  // from the point on the curve to a pixel of the figure
        QTest::addColumn<QColor>("farbe");
        // The tangent to x² at x = 0.5 has slope 1 and rises to the right; since pixel y grows
        // downwards, the offset (20, -20) points up and to the right.
        QTest::newRow("cross-hair, red") << "Ablesen" << QPoint(30, 0) << QColor(255, 0, 0);
        QTest::newRow("tangent rising, blue") << "Tangente" << QPoint(20, -20) << QColor(0, 0, 255);
    }
    void readingFiguresInStrongColours()
    {
        QFETCH(QString, befehl);
        QFETCH(QPoint, versatz);
        QFETCH(QColor, farbe);
        Aktion("Projektor")->trigger();
        // The projector picture with no reading figure, compared pixel for pixel at the end.
        const QImage ruhe = blatt()->Puffer().copy();
        Aktion(befehl.toLatin1().constData())->trigger();
        // Moving first to x = -1.3 and then to 0.5 makes the figure draw, erase and redraw before
        // the pixel is read. The pointer stays at y = 3, yet the figure sits at the curve point
        // (0.5, 0.25).
        QTest::mouseMove(blatt(), Bild(-1.3, 3));
        QTest::mouseMove(blatt(), Bild(0.5, 3));
        QCOMPARE(Pixel(Bild(0.5, 0.25) + versatz), farbe.rgb() & 0xffffff);
        // Two steps right and two back must leave the figure at the same place in the same colour.
        QTest::keyClick(blatt(), Qt::Key_Right);
        QTest::keyClick(blatt(), Qt::Key_Right);
        QTest::keyClick(blatt(), Qt::Key_Left);
        QTest::keyClick(blatt(), Qt::Key_Left);
        QCOMPARE(Pixel(Bild(0.5, 0.25) + versatz), farbe.rgb() & 0xffffff);
        // Switching back to the screen mid-way keeps the picture clean too.
        Aktion("Projektor")->trigger();
        QTest::mouseMove(blatt(), Bild(1, 3));
        QTest::keyClick(blatt(), Qt::Key_Escape);
        Aktion("Projektor")->trigger();
        QCOMPARE(blatt()->Puffer(), ruhe);
    }

    void aDragLeavesACleanPicture()
    {
        Aktion("Projektor")->trigger();
        // The drag starts at (1, 1) on the parabola and goes through (1.5, 0.5) to (2, -1), with
        // projector mode and BesonderePunkte both active.
        Aktion("BesonderePunkte")->trigger();
        QTest::mouseMove(blatt(), Bild(1, 1));
        QTest::mousePress(blatt(), Qt::LeftButton, Qt::NoModifier, Bild(1, 1));
        QTest::mouseMove(blatt(), Bild(1.5, 0.5));
        QTest::mouseMove(blatt(), Bild(2, -1));
        QTest::mouseRelease(blatt(), Qt::LeftButton, Qt::NoModifier, Bild(2, -1));
        const QImage nachher = blatt()->Puffer().copy();
        // A full redraw must reproduce the picture left by the drag, so the drag left no stale
        // pixels.
        form->Neuzeichnen();
        QCOMPARE(blatt()->Puffer(), nachher);
        QCOMPARE(Pixel(Bild(2, -1)), 0u);
    }
};

QTEST_MAIN(TestProjektor)
#include "test_projektor.moc"

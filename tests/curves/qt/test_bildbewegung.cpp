// Moving the picture with the right button and the arrow keys, zooming it
// with the wheel towards the mouse and with the menu about the origin.
#include "curves/fenster/KurvenForm.h"
#include "curves/fenster/Zeichenblatt.h"
#include "Drehbuch.h"

#include <QAction>
#include <QApplication>
#include <QLocale>
#include <QMenu>
#include <QWheelEvent>
#include <QStandardPaths>
#include <QtTest>

using namespace bogenzeit;
using bogenzeit_test::Drehbuch;

// Each test starts with the Normalparabel in an 800×600 window, a German locale and the pointer
// parked at (2, 2).
class TestBildbewegung : public QObject {
    Q_OBJECT

private:
    TKurvenForm* form = nullptr;

    Zeichenblatt* blatt() const { return form->Blatt(); }
    const Abbildung& abb() const { return form->Bildabbildung(); }
    // Converts world coordinates to pixels through the window's current mapping, so the result
    // follows any pan or zoom.
    QPoint Bild(double x, double y) const { return QPoint(abb().BildX(x), abb().BildY(y)); }
    QPoint Ursprung() const { return QPoint(abb().UrsprungX, abb().UrsprungY); }
    QAction* Aktion(const char* name) const { return form->findChild<QAction*>(QString::fromLatin1(name)); }
    // Masks off the alpha byte, so only the colour decides whether a pixel is black.
    bool Schwarz(QPoint p) const { return (blatt()->Puffer().pixel(p) & 0xffffff) == 0; }

    // Sends a wheel event with the vertical angle delta `winkel` and no pixel delta. In Qt, 120 is
    // one notch.
    void Rad(QPoint pos, int winkel)
    {
        QWheelEvent rad(pos, blatt()->mapToGlobal(pos), QPoint(), QPoint(0, winkel), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
        QApplication::sendEvent(blatt(), &rad);
    }

private slots:
    // The window reads its settings; the user's own must not reach the tests.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        form = new TKurvenForm(std::make_unique<Drehbuch>());
        form->resize(800, 600);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        form->Neuzeichnen();
        // QTest reports a move only when the position really changes, so the pointer is parked
        // away from where the tests hover.
        QTest::mouseMove(blatt(), QPoint(2, 2));
        Aktion("Normalparabel")->trigger();
    }

    void cleanup()
    {
        // rightClickStillOpensTheMenu leaves its context menu open. It is closed before the window
        // is deleted.
        if (QWidget* menu = QApplication::activePopupWidget())
            menu->close();
        delete form;
        form = nullptr;
    }

    void rightDragMovesThePicture()
    {
        const QPoint vorher = Ursprung();
        const QPoint start = Bild(3, -2);
        QTest::mousePress(blatt(), Qt::RightButton, Qt::NoModifier, start);
        QTest::mouseMove(blatt(), start + QPoint(30, -10));
        QTest::mouseMove(blatt(), start + QPoint(60, -40));
        QTest::mouseRelease(blatt(), Qt::RightButton, Qt::NoModifier, start + QPoint(60, -40));
        // The origin moves by exactly the drag's total offset, (60, −40).
        QCOMPARE(Ursprung(), vorher + QPoint(60, -40));
        QCOMPARE(QApplication::activePopupWidget(), nullptr);  // a drag opens no menu
        // Points of x² are still black at their new pixel positions, so the picture was redrawn
        // after the move.
        QVERIFY(Schwarz(Bild(1, 1)));
        QVERIFY(Schwarz(Bild(1.5, 2.25)));
        QCOMPARE(form->AktuelleKurve().PunktX[1], 1.0);  // the curve itself stays
        // A redraw keeps the move.
        form->Neuzeichnen();
        QCOMPARE(Ursprung(), vorher + QPoint(60, -40));
    }

    void rightClickStillOpensTheMenu()
    {
        const QPoint p = Bild(3, -2);
        QTest::mousePress(blatt(), Qt::RightButton, Qt::NoModifier, p);
        QTest::mouseMove(blatt(), p + QPoint(2, 1));  // a hand's jitter is no drag
        QTest::mouseRelease(blatt(), Qt::RightButton, Qt::NoModifier, p + QPoint(2, 1));
        QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), QStringLiteral("Kontextmenue"));
        // The origin has not moved from its start at the middle of the drawing. x = 400 is half of
        // the 800 pixel width.
        QCOMPARE(Ursprung(), QPoint(400, blatt()->height() / 2));
    }

    void theRightButtonDoesNotMoveUnderADragOrAReadingFigure_data()
    {
        QTest::addColumn<bool>("lesen");
        QTest::newRow("left drag") << false;
        QTest::newRow("reading mode") << true;
    }
    void theRightButtonDoesNotMoveUnderADragOrAReadingFigure()
    {
        QFETCH(bool, lesen);
        const QPoint vorher = Ursprung();
        if (lesen) {
            Aktion("Ablesen")->trigger();
        } else {
            QTest::mouseMove(blatt(), Bild(1, 1));
            QTest::mousePress(blatt(), Qt::LeftButton, Qt::NoModifier, Bild(1, 1));
        }
        const QPoint p = Bild(-3, -2);
        // Built by hand so that the press carries both buttons as held: the left from the drag, or
        // the right alone in reading mode.
        QMouseEvent druck(QEvent::MouseButtonPress, p, blatt()->mapToGlobal(p), Qt::RightButton,
                          Qt::LeftButton | Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(blatt(), &druck);
        const QPoint q = p + QPoint(50, 50);
        QMouseEvent zug(QEvent::MouseMove, q, blatt()->mapToGlobal(q), Qt::NoButton,
                        lesen ? Qt::RightButton : (Qt::LeftButton | Qt::RightButton), Qt::NoModifier);
        QApplication::sendEvent(blatt(), &zug);
        QCOMPARE(Ursprung(), vorher);
        // The left button is released and the reading figure is ended with Esc, so the next test
        // starts without a held button or a reading mode.
        QTest::mouseRelease(blatt(), Qt::LeftButton);
        QTest::keyClick(blatt(), Qt::Key_Escape);
    }

    void arrowKeysMoveByAGridLine_data()
    {
        QTest::addColumn<int>("taste");
        QTest::addColumn<QPoint>("schritt");
        // One grid line is 50 pixels at the starting scale of 50. An arrow moves the picture the
        // opposite way, so Left raises the origin's x.
        QTest::newRow("left") << int(Qt::Key_Left) << QPoint(50, 0);
        QTest::newRow("right") << int(Qt::Key_Right) << QPoint(-50, 0);
        QTest::newRow("up") << int(Qt::Key_Up) << QPoint(0, 50);
        QTest::newRow("down") << int(Qt::Key_Down) << QPoint(0, -50);
    }
    void arrowKeysMoveByAGridLine()
    {
        QFETCH(int, taste);
        QFETCH(QPoint, schritt);
        const QPoint mitte = Ursprung();
        QTest::keyClick(blatt(), Qt::Key(taste));
        QTest::keyClick(blatt(), Qt::Key(taste));
        // Two presses give twice the step, e.g. 100 pixels for Left. Home then returns to the
        // starting origin.
        QCOMPARE(Ursprung(), mitte + 2 * schritt);
        QVERIFY(Schwarz(Bild(1, 1)));
        QTest::keyClick(blatt(), Qt::Key_Home);
        QCOMPARE(Ursprung(), mitte);
    }

    // The wheel keeps the world point under the mouse; the menu keeps the
    // origin where it is, also after the picture was moved.
    void wheelZoomsTowardsTheMouse()
    {
        const QPoint maus = Bild(2, 1);
        Rad(maus, 120);
        // One notch takes the scale from 50 to 75. The world point under the mouse may drift by at
        // most half a pixel at the new scale, 0.5/75.
        QCOMPARE(abb().MassstabX, 75);
        QVERIFY(qAbs(abb().WeltX(maus.x()) - 2) <= 0.5 / 75);
        QVERIFY(qAbs(abb().WeltY(maus.y()) - 1) <= 0.5 / 75);
        Rad(maus, 60);  // half a notch does nothing yet
        QCOMPARE(abb().MassstabX, 75);
        // Together with the earlier 60 this makes 60 − 180 = −120, one full notch back to 50. The
        // pixel tolerance is wider here because two zooms have been rounded.
        Rad(maus, -180);  // the rest of it and one more back
        QCOMPARE(abb().MassstabX, 50);
        QVERIFY(qAbs(abb().WeltX(maus.x()) - 2) <= 1.0 / 50);

        // The picture is moved first so that the origin is not at the middle, which shows that the
        // menu zooms keep the origin wherever it is.
        QTest::keyClick(blatt(), Qt::Key_Left);
        const QPoint ursprung = Ursprung();
        Aktion("Vergroessern")->trigger();
        QCOMPARE(abb().MassstabX, 75);
        QCOMPARE(Ursprung(), ursprung);
        Aktion("Verkleinern")->trigger();
        QCOMPARE(Ursprung(), ursprung);
    }

    void wheelKeepsTheMenusLimits()
    {
        // At the lowest scale of 25 the wheel does not zoom out further. At the highest, 266, it
        // does not zoom in.
        form->SetzeMassstab(25);
        Rad(Bild(1, 1), -120);
        QCOMPARE(abb().MassstabX, 25);
        form->SetzeMassstab(266);
        Rad(Bild(1, 1), 120);
        QCOMPARE(abb().MassstabX, 266);
    }
};

QTEST_MAIN(TestBildbewegung)
#include "test_bildbewegung.moc"

// Setting points from the keyboard's side: Backspace takes back the last
// point, Esc cancels the round, and the point dialog types a point exactly.
#include "curves/fenster/KurvenForm.h"
#include "curves/fenster/Punktdialog.h"
#include "curves/fenster/Zeichenblatt.h"
#include "Drehbuch.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QStandardPaths>
#include <QtTest>
#include <functional>

using namespace bogenzeit;
using bogenzeit_test::Drehbuch;

// Each test builds a fresh window in init and drives it through actions found by object name,
// clicks on the sheet, key presses and the point dialog. It checks the results through the picture
// buffer, the status text and the current curve.
class TestPunkteingabe : public QObject {
    Q_OBJECT

private:
    TKurvenForm* form = nullptr;
    // Points to the script the form owns; it is valid only while form lives.
    Drehbuch* buch = nullptr;

    Zeichenblatt* blatt() const { return form->Blatt(); }
    const Abbildung& abb() const { return form->Bildabbildung(); }
    QPoint Bild(double x, double y) const { return QPoint(abb().BildX(x), abb().BildY(y)); }
    QAction* Aktion(const char* name) const { return form->findChild<QAction*>(QString::fromLatin1(name)); }
    void Klick(QPoint p) { QTest::mouseClick(blatt(), Qt::LeftButton, Qt::NoModifier, p); }
    // True when the pixel is black, with alpha ignored; points and curves are checked this way.
    bool Schwarz(QPoint p) const { return (blatt()->Puffer().pixel(p) & 0xffffff) == 0; }

    // Runs `fuellen` on the point dialog as soon as it is open and modal
    // (call it right before the command that opens the dialog).
    void ImDialog(std::function<void(Punktdialog*)> fuellen)
    {
        // The modal dialog runs its own event loop inside the command that opens it. A zero-delay
        // timer queued beforehand therefore fires inside that loop, when the dialog is the active
        // modal widget.
        QTimer::singleShot(0, this, [fuellen] {
            auto* dialog = qobject_cast<Punktdialog*>(QApplication::activeModalWidget());
            // On failure QVERIFY2 records it and returns from this lambda, so fuellen never runs
            // on a null dialog.
            QVERIFY2(dialog, "the point dialog is not open");
            fuellen(dialog);
            // Closes a dialog that fuellen left open, for example after a refused entry, so the
            // opening command returns and the test can go on.
            if (dialog->isVisible())
                dialog->reject();
        });
    }
    static void Eintragen(Punktdialog* d, const QString& x, const QString& y)
    {
        d->findChild<QLineEdit*>(QStringLiteral("x"))->setText(x);
        d->findChild<QLineEdit*>(QStringLiteral("y"))->setText(y);
        // Clicks OK instead of calling accept, so the dialog's own checks of the entries run.
        QTest::mouseClick(d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    }

private slots:
    // The window reads its settings; the user's own must not reach the tests.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        auto skript = std::make_unique<Drehbuch>();
        // Keeps a non-owning pointer before ownership moves to the form.
        buch = skript.get();
        form = new TKurvenForm(std::move(skript));
        form->resize(800, 600);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        form->Neuzeichnen();
        QTest::mouseMove(blatt(), QPoint(2, 2));
    }

    void cleanup()
    {
        delete form;
        form = nullptr;
    }

    void backspaceTakesBackTheLastPoint()
    {
        // Going by the status text checked below, KurveGrad3 asks for four points.
        Aktion("KurveGrad3")->trigger();
        // The picture after the round has started but before any point is set.
        const QImage leer = blatt()->Puffer().copy();
        Klick(Bild(-1, 0));
        Klick(Bild(0, 1));
        Klick(Bild(1, 2));
        QVERIFY(Schwarz(Bild(1, 2)));

        // Backspace removes the third point (1, 2) and its mark but keeps the second.
        QTest::keyClick(blatt(), Qt::Key_Backspace);
        QVERIFY(!Schwarz(Bild(1, 2)));
        QVERIFY(Schwarz(Bild(0, 1)));
        QCOMPARE(form->Statustext(), QStringLiteral("... und nun einen weiteren Punkt mit der Maus setzen"));
        QTest::keyClick(blatt(), Qt::Key_Backspace);
        QTest::keyClick(blatt(), Qt::Key_Backspace);
        QCOMPARE(form->Statustext(), QStringLiteral("vier Punkte mit der Maus setzen"));
        QCOMPARE(blatt()->Puffer(), leer);
        // Once no point is left, another Backspace must do nothing, and there is still no valid
        // curve.
        QTest::keyClick(blatt(), Qt::Key_Backspace);  // nothing left to take back
        QVERIFY(!form->KurveGueltig());

        // The next clicks fill the places again from the first.
        const QPointF neu[] = {{-2, 0}, {-1, 1}, {1, 0}, {2, 3}};
        // After the fourth click the curve is complete, with its points stored in click order.
        for (QPointF p : neu)
            Klick(Bild(p.x(), p.y()));
        QVERIFY(form->KurveGueltig());
        const Kurve& k = form->AktuelleKurve();
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(k.PunktX[i], neu[i].x());
            QCOMPARE(k.PunktY[i], neu[i].y());
        }
        // With the curve complete, Backspace changes nothing.
        QTest::keyClick(blatt(), Qt::Key_Backspace);
        QVERIFY(form->KurveGueltig());
        QCOMPARE(k.PunktX[3], 2.0);
    }

    // Esc goes back to how things stood before the first click of the round:
    // the earlier curve (or none), its button, a clean picture.
    void escapeCancelsSettingPoints_data()
    {
        QTest::addColumn<QString>("vorher");  // the curve button pressed before, if any
        QTest::addColumn<bool>("artWechseln");
        QTest::newRow("no curve yet") << "" << false;
        QTest::newRow("normal parabola") << "Normalparabel" << false;
        QTest::newRow("normal parabola, type changed midway") << "Normalparabel" << true;
    }
    void escapeCancelsSettingPoints()
    {
        QFETCH(QString, vorher);
        QFETCH(bool, artWechseln);
        if (!vorher.isEmpty())
            Aktion(vorher.toLatin1().constData())->trigger();
        // Copies of the curve, its validity and the picture from before the round, compared after
        // Esc.
        const Kurve alt = form->AktuelleKurve();
        const bool gueltig = form->KurveGueltig();
        const QImage bild = blatt()->Puffer().copy();

        Aktion("KurveGrad4")->trigger();
        Klick(Bild(-2, 1));
        Klick(Bild(-1, 2));
        if (artWechseln) {
            // Switching to ParabelDreiPunkte mid-round and clicking once more must still let Esc
            // return to the state from before KurveGrad4.
            Aktion("ParabelDreiPunkte")->trigger();
            Klick(Bild(2, 2));
        }
        QTest::keyClick(blatt(), Qt::Key_Escape);

        QCOMPARE(form->KurveGueltig(), gueltig);
        QCOMPARE(form->AktuelleKurve().Modus, alt.Modus);
        QCOMPARE(form->AktuelleKurve().PunktX, alt.PunktX);
        QCOMPARE(form->AktuelleKurve().PunktY, alt.PunktY);
        QCOMPARE(form->Statustext(), QString());
        QCOMPARE(blatt()->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(blatt()->Puffer(), bild);
        // The checked curve button must be the one pressed before, or none when vorher is empty;
        // none compares as an empty QString.
        QAction* gedrueckt = Aktion("Normalparabel")->actionGroup()->checkedAction();
        QCOMPARE(gedrueckt ? gedrueckt->objectName() : QString(), vorher);
        // Clicks no longer set points.
        Klick(Bild(3, 3));
        QCOMPARE(form->AktuelleKurve().PunktX, alt.PunktX);
    }

    // From the menu and by a double click on the point: the typed point
    // stands exactly where it was told, and the curve goes through it.
    void theDialogMovesAPointExactly_data()
    {
        QTest::addColumn<bool>("doppelklick");
        QTest::newRow("menu") << false;
        QTest::newRow("double click") << true;
    }
    void theDialogMovesAPointExactly()
    {
        QFETCH(bool, doppelklick);
        QAction* befehl = Aktion("PunktEingeben");
        // PunktEingeben stays disabled until the three points of ParabelDreiPunkte are set.
        QVERIFY(!befehl->isEnabled());
        Aktion("ParabelDreiPunkte")->trigger();
        QVERIFY(!befehl->isEnabled());
        Klick(Bild(-1, 1));
        Klick(Bild(0, 0));
        Klick(Bild(1, 1));
        QVERIFY(befehl->isEnabled());

        QString gezeigt;
        QString auswahl;
        int breite = 0;
        int titelbreite = 0;
        // Runs inside the dialog. It records the width, the title width, the chosen point and the
        // shown values, then enters x and y and clicks OK.
        const auto fuellen = [&](Punktdialog* d) {
            breite = d->width();
            titelbreite = d->fontMetrics().horizontalAdvance(d->windowTitle());
            auto* wahl = d->findChild<QComboBox*>(QStringLiteral("Punktwahl"));
            if (!doppelklick)
                wahl->setCurrentIndex(2);
            auswahl = wahl->currentText();
            gezeigt = d->findChild<QLineEdit*>(QStringLiteral("x"))->text() + QLatin1Char('|')
                + d->findChild<QLineEdit*>(QStringLiteral("y"))->text();
            // The x value uses a decimal comma and the y value a decimal point; the exact values
            // checked below show that both are read.
            Eintragen(d, QStringLiteral("1,37"), QStringLiteral("2.5"));
        };
        if (doppelklick) {
            const QPoint p = Bild(1, 1);
            QTest::mouseMove(blatt(), p);
            Klick(p);
            // The timer is queued only after the single click, so it fires during the dialog
            // opened by the double click.
            ImDialog(fuellen);
            QTest::mouseDClick(blatt(), Qt::LeftButton, Qt::NoModifier, p);
            QTest::mouseRelease(blatt(), Qt::LeftButton, Qt::NoModifier, p);
        } else {
            ImDialog(fuellen);
            befehl->trigger();
        }
        // Wide enough for its title beside the title bar's buttons.
        QVERIFY(breite >= titelbreite * 3 / 2 + 100);
        QCOMPARE(auswahl, QStringLiteral("Punkt 3"));
        // The third point (1, 1) is shown without decimals.
        QCOMPARE(gezeigt, QStringLiteral("1|1"));
        const Kurve& k = form->AktuelleKurve();
        // The value is compared exactly, so 1.37 is stored as typed.
        QCOMPARE(k.PunktX[2], 1.37);  // not snapped to tenths
        QCOMPARE(k.PunktY[2], 2.5);
        // The parabola now passes through (-1, 1), (0, 0) and (1.37, 2.5); the two untouched
        // points still hold.
        QVERIFY(qAbs(k.Wert(1.37) - 2.5) < 1e-12);
        QVERIFY(qAbs(k.Wert(-1) - 1) < 1e-12);
        QVERIFY(Schwarz(Bild(1.37, 2.5)));
        const QImage bild = blatt()->Puffer().copy();
        // A full redraw must match the picture, so the dialog left no traces.
        form->Neuzeichnen();
        QCOMPARE(blatt()->Puffer(), bild);
    }

    // What the dialog refuses keeps it open with the reason; cancelling then
    // leaves the curve as it was.
    void theDialogRefuses_data()
    {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("meldung");
        // The expected messages are compared word for word with the dialog's label.
        QTest::newRow("x of another point") << "0" << "3" << "Zwei Punkte haben die gleiche x-Koordinate.";
        QTest::newRow("x no number") << "eins" << "3" << "Die x-Koordinate ist keine Zahl.";
        QTest::newRow("y empty") << "0,5" << "" << "Die y-Koordinate ist keine Zahl.";
    }
    void theDialogRefuses()
    {
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QString, meldung);
        Aktion("Normalparabel")->trigger();
        const Kurve alt = form->AktuelleKurve();
        QString gesehen;
        bool offen = false;
        ImDialog([&](Punktdialog* d) {
            // Index 1 is chosen; the row's x "0" has to clash with another point of the normal
            // parabola, as its message says.
            d->findChild<QComboBox*>(QStringLiteral("Punktwahl"))->setCurrentIndex(1);
            Eintragen(d, x, y);
            // Read while the dialog is still open; ImDialog rejects it after this handler returns.
            offen = d->isVisible();
            gesehen = d->findChild<QLabel*>(QStringLiteral("Meldung"))->text();
        });
        Aktion("PunktEingeben")->trigger();
        QVERIFY(offen);
        QCOMPARE(gesehen, meldung);
        // After the rejection the curve keeps its points and stays defined.
        QCOMPARE(form->AktuelleKurve().PunktX, alt.PunktX);
        QCOMPARE(form->AktuelleKurve().PunktY, alt.PunktY);
        QVERIFY(form->AktuelleKurve().Definiert);
    }
};

QTEST_MAIN(TestPunkteingabe)
#include "test_punkteingabe_fenster.moc"

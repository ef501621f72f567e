// "Kurve" → "Aus Bedingungen...", the list of conditions beside the
// picture, the equation's style items and the exact area in the window.
#include "curves/fenster/Bedingungsdialog.h"
#include "curves/fenster/Flaechendialog.h"
#include "curves/fenster/KurvenForm.h"
#include "curves/fenster/Zeichenblatt.h"
#include "Drehbuch.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

using namespace bogenzeit;
using bogenzeit_test::Drehbuch;

// Each test gets a fresh window from init() and loses it in cleanup(), so no dialog, condition
// list or curve carries over from one test to the next.
class TestBedingungenFenster : public QObject {
    Q_OBJECT

private:
    // The window under test. It is null between tests, and fractionsAndFormsAreKeptInTheSettings
    // replaces it in the middle of a test.
    TKurvenForm* form = nullptr;
    // Finds an action by its object name. findChild returns null for an unknown name, so a
    // misspelt name fails at the trigger() that follows.
    QAction* Aktion(const char* name) const { return form->findChild<QAction*>(QString::fromLatin1(name)); }
    QListWidget* Liste() const { return form->findChild<QListWidget*>(QStringLiteral("Bedingungsliste")); }

    // Kept apart from init() so that one test can close the window and open a new one, which then
    // reads the settings the first window left.
    void Oeffne()
    {
        form = new TKurvenForm(std::make_unique<Drehbuch>());
        form->resize(900, 600);
        form->show();
        // Drawing and the pixel positions from Bildabbildung() only count once the window is
        // exposed.
        QVERIFY(QTest::qWaitForWindowExposed(form));
    }

    // Runs the conditions dialog with `fuellen` and returns its last message.
    QString Bedingungen(const std::function<void(Bedingungsdialog*)>& fuellen, bool annehmen)
    {
        QString meldung;
        // The zero timer is queued before the action opens the dialog. It fires inside the
        // dialog's modal loop, and trigger() returns only after the lambda has closed the dialog,
        // so meldung is filled by the time it is returned.
        QTimer::singleShot(0, this, [&] {
            auto* d = qobject_cast<Bedingungsdialog*>(QApplication::activeModalWidget());
            QVERIFY2(d, "the conditions dialog is not open");
            fuellen(d);
            // The message is read before the dialog closes, so a refused set of conditions still
            // reports its reason.
            meldung = d->Meldung();
            auto* ok = d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
            // OK is clicked only when the dialog enables it. Otherwise the dialog is rejected, so
            // refused conditions never reach the curve, as the check of Modus 1 in the refusal
            // test shows.
            if (annehmen && ok->isEnabled())
                ok->click();
            else
                d->reject();
        });
        Aktion("AusBedingungen")->trigger();
        return meldung;
    }

private slots:
    // Test mode sends QSettings and other standard paths to a test location, so the user's own
    // settings neither affect nor receive the tests' choices.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        // The expected texts use the German decimal comma, e.g. "0,27" and "10,67".
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Oeffne();
        // The style options persist in the settings, so any left checked by an earlier test are
        // switched off here. Triggering a checked action unchecks it.
        for (const char* name : {"Schulschreibweise", "Brueche", "Scheitelform", "Linearfaktoren", "Normale"})
            if (Aktion(name)->isChecked())
                Aktion(name)->trigger();
    }

    void cleanup()
    {
        delete form;
        form = nullptr;
    }

    void aCubicFromAMaximumAndSymmetry()
    {
        QVERIFY(Liste()->isHidden());
        // For ax³ + cx, symmetry removes the even terms. f(1) = 2 gives a + c = 2 and f'(1) = 0
        // gives 3a + c = 0, so a = −1 and c = 3, which is the expected −x³ + 3x.
        const QString meldung = Bedingungen(
            [](Bedingungsdialog* d) {
                d->GradSetzen(3);
                // All default rows are removed, so only the three conditions set below remain for
                // degree 3.
                while (d->Zeilenzahl() > 0)
                    d->ZeileEntfernen(0);
                d->ZeileSetzen(0, Bedingungsart::SymmetrischUrsprung, QString());
                d->ZeileSetzen(1, Bedingungsart::Wert, QStringLiteral("1"), QStringLiteral("2"));
                d->ZeileSetzen(2, Bedingungsart::Extremum, QStringLiteral("1"));
            },
            true);
        QCOMPARE(meldung, QStringLiteral("f(x) = −x³ + 3x"));
        QCOMPARE(form->AktuelleKurve().Modus, 3);
        QVERIFY(!Liste()->isHidden());
        QCOMPARE(form->Bedingungszeilen(),
                 QStringList({QStringLiteral("Kurve 3. Grades mit:"), QStringLiteral("✓ symmetrisch zum Ursprung"),
                              QStringLiteral("✓ f(1) = 2"), QStringLiteral("✓ Extremum bei x = 1")}));
        // One step to undo, which takes the list away.
        Aktion("Rueckgaengig")->trigger();
        QVERIFY(Liste()->isHidden());
        Aktion("Wiederholen")->trigger();
        QVERIFY(!Liste()->isHidden());

        // A drag of a point: the conditions stay, marked where they no longer hold.
        Zeichenblatt* blatt = form->Blatt();
        const Abbildung& abb = form->Bildabbildung();
        const Kurve& k = form->AktuelleKurve();
        // Point 3 of the curve in pixels, the start of the drag below.
        const QPoint p(abb.BildX(k.PunktX[3]), abb.BildY(k.PunktY[3]));
        Aktion("Deformieren1")->trigger();
        QTest::mouseMove(blatt, p);
        QTest::mousePress(blatt, Qt::LeftButton, Qt::NoModifier, p);
        // Moving point 3 up by 25 pixels changes its y value, so at least one condition is no
        // longer met and its line shows ✗.
        QTest::mouseMove(blatt, p + QPoint(0, -25));
        QTest::mouseRelease(blatt, Qt::LeftButton, Qt::NoModifier, p + QPoint(0, -25));
        QVERIFY(form->Bedingungszeilen().join(QLatin1Char('\n')).contains(QStringLiteral("✗")));
    }

    void conditionsThatDoNotDetermineACurveAreRefused()
    {
        Aktion("Normalparabel")->trigger();
        const QString zuWenig = Bedingungen(
            [](Bedingungsdialog* d) {
                d->GradSetzen(3);
                d->ZeileSetzen(0, Bedingungsart::Wert, QStringLiteral("0"), QStringLiteral("1"));
            },
            true);
        // Degree 3 has four coefficients and one condition is given, so 4 − 1 = 3 are missing.
        QCOMPARE(zuWenig, QStringLiteral("Die Bedingungen legen die Kurve noch nicht fest: es fehlen 3 Bedingungen."));
        const QString widerspruch = Bedingungen(
            [](Bedingungsdialog* d) {
                d->GradSetzen(2);
                d->ZeileSetzen(0, Bedingungsart::Wert, QStringLiteral("0"), QStringLiteral("1"));
                // f(0) = 1 and f(0) = 2 cannot both hold, and the message names the second row,
                // counting from 1.
                d->ZeileSetzen(1, Bedingungsart::Wert, QStringLiteral("0"), QStringLiteral("2"));
                d->ZeileSetzen(2, Bedingungsart::Extremum, QStringLiteral("1"));
            },
            true);
        QVERIFY2(widerspruch.startsWith(QStringLiteral("Bedingung 2 (f(0) = 2) widerspricht")), qPrintable(widerspruch));
        const QString keineZahl = Bedingungen(
            [](Bedingungsdialog* d) { d->ZeileSetzen(0, Bedingungsart::Wert, QStringLiteral("1/0"), QStringLiteral("1")); },
            true);
        QCOMPARE(keineZahl, QStringLiteral("Bedingung 1: a ist keine Zahl."));
        // None of the three attempts was accepted, so the Normalparabel from the start is still
        // the curve.
        QCOMPARE(form->AktuelleKurve().Modus, 1);  // nothing changed
        QVERIFY(Liste()->isHidden());
    }

    void fractionsAndFormsAreKeptInTheSettings()
    {
        form->Modell().GleichungSetzen({1, -4, 1, 0, 0});
        Aktion("GleichungAnzeigen1")->trigger();
        // Both zeros of x² − 4x + 1 are 2 ± √3, about 0,27 and 3,73. The fraction style shows them
        // exactly.
        QCOMPARE(form->Gleichungslabel(), QStringLiteral("f(x) = 1,00 x² - 4,00 x + 1,00"));
        Aktion("Schulschreibweise")->trigger();
        QCOMPARE(form->Gleichungslabel(), QStringLiteral("f(x) = x² − 4x + 1"));
        Aktion("Linearfaktoren")->trigger();
        QCOMPARE(form->Gleichungslabel(), QStringLiteral("f(x) = (x − 0,27)(x − 3,73)"));
        Aktion("Brueche")->trigger();
        QCOMPARE(form->Gleichungslabel(), QStringLiteral("f(x) = (x − (2 − √3))(x − (2 + √3))"));
        Aktion("Normale")->trigger();
        QVERIFY(form->Modell().NormaleZeigen());
        QVERIFY(Aktion("Normale")->isChecked());
        // Closing and reopening shows which choices the window stored in the settings.
        cleanup();
        Oeffne();
        QVERIFY(Aktion("Normale")->isChecked());
        QVERIFY(form->Modell().NormaleZeigen());
        QVERIFY(Aktion("Brueche")->isChecked());
        QVERIFY(Aktion("Linearfaktoren")->isChecked());
        QVERIFY(!Aktion("Scheitelform")->isChecked());
    }

    void theAreaIsShadedAndExact()
    {
        // The coefficients run from the constant term up, so these give −x² + 4x, with zeros at 0
        // and 4.
        form->Modell().GleichungSetzen({0, 4, -1, 0, 0});
        // The copy is made before the dialog opens and is compared inside it, so the shading has
        // to be drawn while the dialog is still open.
        const QImage vorher = form->Blatt()->Puffer().copy();
        QString exakt;
        bool schattiert = false;
        QTimer::singleShot(0, this, [&] {
            auto* d = qobject_cast<Flaechendialog*>(QApplication::activeModalWidget());
            QVERIFY2(d, "the area dialog is not open");
            exakt = d->ExaktesErgebnis();
            schattiert = form->Modell().FlaecheZeigen() && form->Blatt()->Puffer() != vorher;
            d->reject();
        });
        Aktion("Flaeche")->trigger();
        // 2·4² − 4³/3 = 32 − 64/3 = 32/3 ≈ 10,67. The curve lies above the axis on [0, 4], so
        // integral and area agree.
        QCOMPARE(exakt, QStringLiteral("∫₀⁴ (−x² + 4x) dx = 32/3 ≈ 10,67\nFläche = 32/3 ≈ 10,67"));
        QVERIFY(schattiert);
        // The shading stays until Esc.
        QVERIFY(form->Modell().FlaecheZeigen());
        QTest::keyClick(form->Blatt(), Qt::Key_Escape);
        QVERIFY(!form->Modell().FlaecheZeigen());
        // After Esc the picture matches the one taken before the shading, pixel for pixel.
        QCOMPARE(form->Blatt()->Puffer(), vorher);
    }
};

QTEST_MAIN(TestBedingungenFenster)
#include "test_bedingungen_fenster.moc"

// "Kurve" → "Gleichung eingeben...": the typed equation becomes the curve,
// the dialog keeps a refused text open with its reason, and Strg+G opens it.
#include "curves/fenster/Gleichungsdialog.h"
#include "curves/fenster/KurvenForm.h"
#include "curves/fenster/Zeichenblatt.h"
#include "Drehbuch.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>
#include <functional>

using namespace bogenzeit;
using bogenzeit_test::Drehbuch;

// Each test gets a fresh 800×600 window with a German locale.
class TestGleichungseingabe : public QObject {
    Q_OBJECT

private:
    TKurvenForm* form = nullptr;

    QAction* Aktion(const char* name) const { return form->findChild<QAction*>(QString::fromLatin1(name)); }

    // Runs `fuellen` on the equation dialog once it is open and modal.
    void ImDialog(std::function<void(Gleichungsdialog*)> fuellen)
    {
        QTimer::singleShot(0, this, [fuellen] {
            auto* dialog = qobject_cast<Gleichungsdialog*>(QApplication::activeModalWidget());
            QVERIFY2(dialog, "the equation dialog is not open");
            fuellen(dialog);
            // An accepted equation has already closed the dialog. A refused one leaves it open,
            // and it is then rejected so that the opening call returns.
            if (dialog->isVisible())
                dialog->reject();
        });
    }
    // Types the text into the equation field and clicks OK with the mouse, as a user would.
    static void Eintragen(Gleichungsdialog* d, const QString& text)
    {
        d->findChild<QLineEdit*>(QStringLiteral("Gleichung"))->setText(text);
        QTest::mouseClick(d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    }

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

    void theCommandStandsInTheCurveMenu()
    {
        QAction* befehl = Aktion("GleichungEingeben");
        QVERIFY(befehl);
        QCOMPARE(befehl->text(), QStringLiteral("&Gleichung eingeben..."));
        QCOMPARE(befehl->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
        auto* menue = form->findChild<QMenu*>(QStringLiteral("Kurvenmenue"));
        QVERIFY(menue->actions().contains(befehl));
    }

    void aTypedEquationBecomesTheCurve()
    {
        // For x³ − 3x: f(2) = 8 − 6 = 2 and f(−2) = −8 + 6 = −2, which the checks below compare to
        // 1e-12.
        ImDialog([](Gleichungsdialog* d) { Eintragen(d, QStringLiteral("x³ − 3x")); });
        QTest::keyClick(form, Qt::Key_G, Qt::ControlModifier);
        const Kurve& k = form->AktuelleKurve();
        QCOMPARE(k.Modus, 3);
        QVERIFY(k.Definiert);
        QVERIFY(qAbs(k.Wert(2) - 2) < 1e-12);
        QVERIFY(qAbs(k.Wert(-2) + 2) < 1e-12);
        // The next time the dialog offers the text again.
        QString angeboten;
        ImDialog([&](Gleichungsdialog* d) { angeboten = d->findChild<QLineEdit*>(QStringLiteral("Gleichung"))->text(); });
        Aktion("GleichungEingeben")->trigger();
        QCOMPARE(angeboten, QStringLiteral("x³ − 3x"));
    }

    void aRefusedEquationKeepsTheDialogOpen()
    {
        Aktion("Normalparabel")->trigger();
        // A copy of the curve, since the reference from AktuelleKurve() would follow any change.
        const Kurve alt = form->AktuelleKurve();
        bool offen = false;
        QString gesehen;
        // −1 is no valid cursor position, so a lambda that never ran cannot pass the check.
        int cursor = -1;
        ImDialog([&](Gleichungsdialog* d) {
            Eintragen(d, QStringLiteral("x^5 + 1/x"));
            offen = d->isVisible();
            gesehen = d->findChild<QLabel*>(QStringLiteral("Meldung"))->text();
            cursor = d->findChild<QLineEdit*>(QStringLiteral("Gleichung"))->cursorPosition();
        });
        Aktion("GleichungEingeben")->trigger();
        QVERIFY(offen);
        QVERIFY2(gesehen.contains(QStringLiteral("keine ganzrationale Funktion")), qPrintable(gesehen));
        // In "x^5 + 1/x", position 8 lies between the "/" and the final "x".
        QCOMPARE(cursor, 8);
        // The refused text leaves the Normalparabel unchanged.
        QCOMPARE(form->AktuelleKurve(), alt);
    }
};

QTEST_MAIN(TestGleichungseingabe)
#include "test_gleichungseingabe_fenster.moc"

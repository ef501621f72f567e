/*
 * Drives the settings dialog against fresh settings, number-output, help-recorder and
 * colour-chooser records, which init resets and hands to a newly built dialog for every test.
 * Widgets are found by object name through Teil, which logs a warning when a name is missing, so a
 * renamed widget shows up in the log before its null pointer is used. Questions the dialog would
 * ask in a message box are redirected into a message protocol, whose texts the tests read as
 * warnungen. A test changes widgets, presses OK or cancel, and then checks what was written back
 * into the records. Some tests then reopen the dialog with Neu to see the stored value loaded
 * again.
 */
#include "Hilfeaufzeichnung.h"

#include "dialogs/EinstDLG.h"
#include "tests/testbau/Meldungsprotokoll.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QGroupBox>
#include <QtTest>

// The settings dialog on a settings record of its own.
class TestEinstDLG : public QObject {
    Q_OBJECT

    TEinstellungen einstellungen;
    TZahlenausgabe zahlenausgabe;
    THilfeaufzeichnung hilfe;
    TSkriptFarbwahl farbwahl;
    TMeldungsprotokoll meldungen;
    // A reference into the protocol's own text list, so clearing warnungen in init empties the
    // protocol itself.
    QStringList& warnungen = meldungen.Texte;
    // Reset in cleanup, so each test's dialog is destroyed before the next test builds its own.
    std::unique_ptr<TEinstDLG> dlg;

    template <class W>
    W* Teil(const char* name)
    {
        // findChild searches all descendants of the dialog and yields nullptr when nothing of that
        // type carries the name.
        auto* w = dlg->findChild<W*>(QString::fromLatin1(name));
        if (!w) qWarning("%s fehlt", name);
        return w;
    }

    void Neu()
    {
        // Assigning destroys any earlier dialog. The dialog works on the fixture's records, so a
        // reopened dialog reads what the previous OK stored.
        dlg = std::make_unique<TEinstDLG>(einstellungen, zahlenausgabe, farbwahl, &hilfe);
        // Redirected before show, so no question can open a real modal box and block the test.
        dlg->FragenUmleiten(meldungen);
        dlg->show();
    }

private slots:
    void init()
    {
        // Every record goes back to its defaults so no test sees values written by an earlier one.
        // The help recorder only has its topic list cleared.
        einstellungen = TEinstellungen{};
        zahlenausgabe = TZahlenausgabe{};
        hilfe.themen.clear();
        farbwahl = TSkriptFarbwahl{};
        warnungen.clear();
        // Built after the resets, so the dialog loads default values.
        Neu();
    }
    void cleanup() { dlg.reset(); }

    void dickeGeradeDreiIstHundert()
    {
        // The spin box shows a grade while the record stores a thickness: the default stores 75
        // and shows grade 2, and grade 3 stores 100.
        QCOMPARE(Teil<QSpinBox>("SpinEditStandardGeradendicke")->value(), 2);   // 75
        Teil<QSpinBox>("SpinEditStandardGeradendicke")->setValue(3);
        Teil<QPushButton>("BitBtnOK")->click();
        QCOMPARE(dlg->result(), int(QDialog::Accepted));
        QCOMPARE(einstellungen.DickgeradenDicke, 100);
        // Reopening checks the reverse mapping: the stored 100 is shown as grade 3 again.
        Neu();
        QCOMPARE(Teil<QSpinBox>("SpinEditStandardGeradendicke")->value(), 3);
    }

    // The spin edit ends at 4: a stored plane transparency above it stays
    // unless the user chooses another grade.
    void gespeicherteTransparenzUeberVierBleibt()
    {
        einstellungen.EbenenTransparenz = 5;
        Neu();
        // The stored 5 is shown at the spin box's maximum of 4.
        QCOMPARE(Teil<QSpinBox>("SpinEditStandardEbenenTransparenz")->value(), 4);
        Teil<QPushButton>("BitBtnOK")->click();
        // OK without touching the grade keeps the stored 5, so the dialog writes the value back
        // only when the grade was changed.
        QCOMPARE(einstellungen.EbenenTransparenz, 5);
        Neu();
        Teil<QSpinBox>("SpinEditStandardEbenenTransparenz")->setValue(2);
        Teil<QPushButton>("BitBtnOK")->click();
        QCOMPARE(einstellungen.EbenenTransparenz, 2);
    }

    // The captions are spelt right.
    void beschriftungenRichtigGeschrieben()
    {
        QStringList titel;
        for (auto* g : dlg->findChildren<QGroupBox*>()) titel << g->title();
        QVERIFY(titel.contains(QStringLiteral("Koordinatenebenen zeichnen")));
        // Compared exactly, including the doubled and trailing spaces in the title.
        QVERIFY(titel.contains(QStringLiteral("Vorgaben für die Hilfslinien bei  Abbildungen  ")));
        // Every group title is searched for the misspelt word and for a trailing " zeichen".
        for (const QString& t : titel) QVERIFY2(!t.contains(QStringLiteral("Hilfslininien")) && !t.endsWith(QStringLiteral(" zeichen")), qPrintable(t));
    }

    void alleSeitenUebernehmen()
    {
        // Seven pages, and the dialog opens on the first.
        QCOMPARE(Teil<QTabWidget>("EinstDLGSeiten")->count(), 7);
        QCOMPARE(Teil<QTabWidget>("EinstDLGSeiten")->currentIndex(), 0);
        Teil<QRadioButton>("RadioGroupStandardNamesichtbar1")->setChecked(true);
        Teil<QComboBox>("ComboBoxStandardFrPunktform")->setCurrentIndex(2);
        Teil<QRadioButton>("RadiogroupStandardHilfslinien1")->setChecked(true);
        Teil<QRadioButton>("RadioGroupSkalierung5")->setChecked(true);
        // The spin box's maximum holds the value at 4, which is the 4 expected in
        // KoordEbenenTransparenz below.
        Teil<QSpinBox>("SpinEditTransparenz")->setValue(7);   // held at 4
        Teil<QLineEdit>("MaxNennerEdit")->setText(QStringLiteral("64"));
        Teil<QSpinBox>("NachkommaSpinEdit")->setValue(5);
        // Off by default, so that every text stays as it was.
        QVERIFY(!Teil<QCheckBox>("WurzelnCheckBox")->isChecked());
        // The caption's two leading spaces are part of the comparison.
        QCOMPARE(Teil<QCheckBox>("WurzelnCheckBox")->text(), QStringLiteral("  Wurzeln exakt ausgeben"));
        Teil<QCheckBox>("WurzelnCheckBox")->setChecked(true);
        Teil<QPushButton>("BitBtnOK")->click();
        QVERIFY(!einstellungen.NameSichtbar);
        QCOMPARE(einstellungen.PunktForm, 2);
        QVERIFY(!einstellungen.HilfslinienEinzeichnen);
        QCOMPARE(einstellungen.Skalierung, 5);
        QCOMPARE(einstellungen.KoordEbenenTransparenz, 4);
        QCOMPARE(zahlenausgabe.MaxNenner, 64);
        QCOMPARE(zahlenausgabe.Stellen, 5);
        QVERIFY(zahlenausgabe.WurzelnExakt);
    }

    void falscherNennerLaesstDialogOffenUndNimmtNichts()
    {
        // The thickness is changed as well, so that a partial write would show: if any page were
        // stored before the denominator check failed, DickgeradenDicke would no longer hold its
        // default of 75.
        Teil<QSpinBox>("SpinEditStandardGeradendicke")->setValue(5);
        Teil<QLineEdit>("MaxNennerEdit")->setText(QStringLiteral("zehn"));
        Teil<QPushButton>("BitBtnOK")->click();
        QCOMPARE(warnungen.size(), 1);
        QVERIFY(warnungen[0].contains(QStringLiteral("Maximaler Nenner")));
        QVERIFY(dlg->isVisible());
        // The dialog switches to page 6, where the denominator field sits.
        QCOMPARE(Teil<QTabWidget>("EinstDLGSeiten")->currentIndex(), 6);
        QCOMPARE(einstellungen.DickgeradenDicke, 75);
    }

    void farbeBleibtAuchNachAbbruch()
    {
        // Only one answer is queued for the colour chooser, so the second click finds none and
        // counts as cancelled.
        farbwahl.antworten = {FarbeAusRGB(10, 20, 30)};
        QTest::mouseClick(Teil<QLabel>("PanelStandardfarbe"), Qt::LeftButton);
        // The colour is written into the record at once, on the click, not on OK.
        QCOMPARE(einstellungen.ElementFarbe, FarbeAusRGB(10, 20, 30));
        QTest::mouseClick(Teil<QLabel>("PanelStandardHilfslinienFarbe"), Qt::LeftButton);   // cancelled
        QCOMPARE(einstellungen.HilfslinienFarbe, TEinstellungen{}.HilfslinienFarbe);
        Teil<QPushButton>("BitBtnAbbruch")->click();
        QCOMPARE(dlg->result(), int(QDialog::Rejected));
        // Cancelling the dialog does not take back a colour that was already chosen.
        QCOMPARE(einstellungen.ElementFarbe, FarbeAusRGB(10, 20, 30));
    }

    void hilfeJeSeite()
    {
        auto* seiten = Teil<QTabWidget>("EinstDLGSeiten");
        // Help is pressed once on each of the seven pages, so the recorder lists the topics in
        // page order.
        for (int i = 0; i < 7; ++i) {
            seiten->setCurrentIndex(i);
            Teil<QPushButton>("BitBtnHilfe")->click();
        }
        QCOMPARE(hilfe.themen,
                 (QStringList{QStringLiteral("IDH_Dialog_Einstellungen_Allgemein"),
                              QStringLiteral("IDH_Dialog_Einstellungen_Punkte"),
                              QStringLiteral("IDH_Dialog_Einstellungen_Geraden"),
                              QStringLiteral("IDH_Dialog_Einstellungen_Ebenen"),
                              QStringLiteral("IDH_Dialog_Einstellungen_Hilfslinien"),
                              QStringLiteral("IDH_Dialog_Einstellungen_KSystem"),
                              QStringLiteral("IDH_Dialog_Einstellungen_Zahlenausgabe")}));
        // The dialog's Hilfethema property follows the current page, which is the last page after
        // the loop.
        QCOMPARE(dlg->property("Hilfethema").toString(), QStringLiteral("IDH_Dialog_Einstellungen_Zahlenausgabe"));
    }
};

// QTEST_MAIN creates the application object that the widgets need, then runs every private slot in
// turn, with init and cleanup around each.
QTEST_MAIN(TestEinstDLG)
#include "test_einstdlg.moc"

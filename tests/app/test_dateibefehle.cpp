/*
 * Tests the main window's file commands on real files in a temporary folder that is made anew for
 * each test: saving, save as, closing, opening, inserting, read-only opening and opening named
 * files. The scripted answers hand out file names in order from dateien. They record each file
 * dialog's title, folder and suggestion in dateidialoge, and collect warnings. init clears both
 * remembered folders and opens the frame with one new document, so each test starts with one
 * window and a document counter of 1. Tests then check the written files, the window titles and
 * which folder the settings remember.
 */
#include "Testhilfen.h"
#include "tests/testbau/Unsichtbare.h"

#include "persistence/Dokumentnamen.h"
#include "app/GrafChildForm.h"
#include "app/MainForm.h"
#include "document/Dokument.h"
#include "elements/Element.h"
#include "kernel/Einstellungen.h"
#include "persistence/Dokumentdatei.h"

#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using Antwort = TRueckfrage::Antwort;

// The file commands of the main window on real files in a temporary folder,
// with the file dialogs answered from a script.
class TestDateibefehle : public TRahmentest {
    Q_OBJECT

    QTemporaryDir* ordner = nullptr;

    // Ordner ends with a slash, the form in which the settings' folders are compared.
    QString Pfad(const QString& name) const { return ordner->filePath(name); }
    QString Ordner() const { return ordner->path() + QLatin1Char('/'); }

    // A file holding one point "P" (and, when asked, a second point "Q").
    QString DateiMitPunkten(const QString& name, bool zweiPunkte = false)
    {
        // The document is built outside any window and saved directly; an empty return marks a
        // failed save, which callers check.
        TDokument d;
        auto* p = static_cast<TfrPunkt*>(d.Anhaengen(DfrPunkt));
        p->Name = QStringLiteral("P");
        p->Koord = {1, 2, 3};
        if (zweiPunkte) {
            auto* q = static_cast<TfrPunkt*>(d.Anhaengen(DfrPunkt));
            q->Name = QStringLiteral("Q");
            q->Koord = {3, 2, 1};
        }
        const QString pfad = Pfad(name);
        if (!SaveDocument(d, pfad).Erfolg) return {};
        return pfad;
    }

    TGrafChildForm* Aktiv() const { return haupt->AktivesDokument(); }

private slots:
    void init()
    {
        ordner = new QTemporaryDir;
        QVERIFY(ordner->isValid());
        // With both folders cleared, a remembered folder can only come from the test itself.
        einstellungen.PfadSzenen.clear();
        einstellungen.PfadEinfuegeSzenen.clear();
        QVERIFY(RahmenOeffnen());
        haupt->NeuClick();
    }

    void cleanup()
    {
        RahmenSchliessen();
        delete ordner;
    }

    void namensregeln_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("ungespeichert");
        // These rows count an empty name, a bare "neu1.orx" and a file name beginning with
        // lowercase "neu" as unsaved. A capital "Neues" or a folder named "neu" does not count.
        QTest::newRow("leer") << "" << true;
        QTest::newRow("neu1.orx") << "neu1.orx" << true;
        QTest::newRow("neues Haus") << "/tmp/neues Haus.orx" << true;
        QTest::newRow("Neues Haus") << "/tmp/Neues Haus.orx" << false;
        QTest::newRow("Ordner neu") << "/tmp/neu/Haus.orx" << false;
    }
    void namensregeln()
    {
        QFETCH(QString, name);
        QFETCH(bool, ungespeichert);
        QCOMPARE(GiltAlsUngespeichert(name), ungespeichert);
    }

    void endungWirdOrx()
    {
        // The last suffix is replaced rather than kept, a dot in a folder name is left alone, and
        // an upper-case ".ORX" becomes ".orx".
        QCOMPARE(MitEndungOrx("/a/b/haus"), QStringLiteral("/a/b/haus.orx"));
        QCOMPARE(MitEndungOrx("/a/b.c/haus.txt"), QStringLiteral("/a/b.c/haus.orx"));
        QCOMPARE(MitEndungOrx("haus.ORX"), QStringLiteral("haus.orx"));
    }

    void neuesDokumentGehtZuSpeichernUnter()
    {
        Aktiv()->Dokument().GeaendertSetzen(true);
        const QString neuName = Aktiv()->Dokument().Titel();
        QVERIFY(neuName.startsWith(QStringLiteral("neu")));
        // "haus" has no suffix; the saved file is expected as haus.orx.
        rueckfrage->dateien = {Pfad("haus")};
        haupt->SpeichernClick();
        QCOMPARE(rueckfrage->dateidialoge.size(), 1);
        QCOMPARE(rueckfrage->dateidialoge[0].titel, QStringLiteral("ORX-Datei speichern unter"));
        // The document's own name, ready to be typed over.
        QCOMPARE(rueckfrage->dateidialoge[0].vorschlag, neuName);
        QVERIFY(QFile::exists(Pfad("haus.orx")));
        QCOMPARE(Aktiv()->Dokument().Dateiname(), Pfad("haus.orx"));
        // "[*]" is Qt's placeholder for the modified mark in a window title.
        QCOMPARE(Aktiv()->windowTitle(), QStringLiteral("haus.orx[*]"));
        QVERIFY(!Aktiv()->Dokument().Geaendert());
        QVERIFY(!Aktiv()->isWindowModified());
        QCOMPARE(einstellungen.PfadSzenen, Ordner());
    }

    void gespeichertWirdDirektGeschrieben_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("dialoge");
        // A name that does not count as unsaved is written without a dialog; "neues Haus.orx"
        // counts as unsaved, so it goes to the dialog and is saved as anders.orx.
        QTest::newRow("Neues Haus.orx direkt") << "Neues Haus.orx" << 0;
        QTest::newRow("neues Haus.orx mit Dialog") << "neues Haus.orx" << 1;
    }
    void gespeichertWirdDirektGeschrieben()
    {
        QFETCH(QString, name);
        QFETCH(int, dialoge);
        Aktiv()->Dokument().DateinameSetzen(Pfad(name));
        Aktiv()->Dokument().GeaendertSetzen(true);
        rueckfrage->dateien = {Pfad("anders.orx")};
        haupt->SpeichernClick();
        QCOMPARE(rueckfrage->dateidialoge.size(), dialoge);
        QVERIFY(!Aktiv()->Dokument().Geaendert());
        QVERIFY(QFile::exists(Pfad(dialoge ? "anders.orx" : name)));
    }

    void fehlgeschlagenesSpeichernFuehrtZuSpeichernUnter()
    {
        // The folder "fehlt" does not exist, so the write fails.
        Aktiv()->Dokument().DateinameSetzen(Pfad("fehlt/Haus.orx"));
        Aktiv()->Dokument().GeaendertSetzen(true);
        rueckfrage->dateien = {};
        QVERIFY(!haupt->Dateibefehle().Speichern(Aktiv()->Dokument()));
        QCOMPARE(rueckfrage->warnungen.size(), 1);
        QCOMPARE(rueckfrage->dateidialoge.size(), 1);
        // After the warning, the dialog suggests the bare file name; with no file scripted,
        // nothing is saved, Speichern returns false and the document stays modified.
        QCOMPARE(rueckfrage->dateidialoge[0].vorschlag, QStringLiteral("Haus.orx"));
        QVERIFY(Aktiv()->Dokument().Geaendert());
    }

    void schliessenMitJaSpeichertUndSchliesst()
    {
        Aktiv()->Dokument().GeaendertSetzen(true);
        // Ja to the save question, then the save-as dialog is answered with ende.orx.
        rueckfrage->antworten = {Antwort::Ja};
        rueckfrage->dateien = {Pfad("ende.orx")};
        haupt->SchliessenClick();
        QVERIFY(haupt->Dokumentfenster().isEmpty());
        QVERIFY(QFile::exists(Pfad("ende.orx")));
    }

    void oeffnenInNeuemFenster()
    {
        const QString datei = DateiMitPunkten("Wuerfel.orx");
        QVERIFY(!datei.isEmpty());
        einstellungen.PfadSzenen = QStringLiteral("/irgendwo/");
        rueckfrage->dateien = {datei};
        // The file opens in a second window, and the dialog starts in the remembered folder;
        // afterwards the folder of the opened file is remembered.
        haupt->OeffnenClick();
        QCOMPARE(rueckfrage->dateidialoge[0].titel, QStringLiteral("Elemente laden"));
        QCOMPARE(rueckfrage->dateidialoge[0].ordner, QStringLiteral("/irgendwo/"));
        QCOMPARE(haupt->Dokumentfenster().size(), 2);
        QCOMPARE(haupt->Dokumentzaehler(), 2);
        QCOMPARE(Aktiv()->windowTitle(), QStringLiteral("Wuerfel.orx[*]"));
        QCOMPARE(Aktiv()->Dokument().Dateiname(), datei);
        QCOMPARE(Aktiv()->Dokument().Liste().Anzahl, 1);
        QVERIFY(!Aktiv()->Dokument().Geaendert());
        QCOMPARE(einstellungen.PfadSzenen, Ordner());
        QVERIFY(haupt->Menue().Speichern->isEnabled());
    }

    void abgebrochenesOeffnenAendertNichts()
    {
        // With no file scripted nothing is opened, and the document counter stays at 1.
        haupt->OeffnenClick();
        QCOMPARE(haupt->Dokumentfenster().size(), 1);
        QCOMPARE(haupt->Dokumentzaehler(), 1);
    }

    void schreibgeschuetztOeffnen_data()
    {
        QTest::addColumn<bool>("attribut");
        QTest::addColumn<bool>("angekreuzt");
        // Read-only comes either from the file having no write permission or from the box ticked
        // in the open dialog.
        QTest::newRow("Dateiattribut") << true << false;
        QTest::newRow("im Dialog gewählt") << false << true;
    }
    void schreibgeschuetztOeffnen()
    {
        QFETCH(bool, attribut);
        QFETCH(bool, angekreuzt);
        const QString datei = DateiMitPunkten("Alt.orx");
        if (attribut) QVERIFY(QFile::setPermissions(datei, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        rueckfrage->schreibschutzAnkreuzen = angekreuzt;
        rueckfrage->dateien = {datei};
        haupt->OeffnenClick();
        QCOMPARE(Aktiv()->windowTitle(), QStringLiteral("Alt.orx (schreibgeschützt)[*]"));
        QVERIFY(!haupt->Menue().Speichern->isEnabled());
        QVERIFY(haupt->Menue().Speichern_unter->isEnabled());
        // Saving on closing asks for a new name instead of writing over it.
        const QByteArray vorher = [&] { QFile f(datei); f.open(QIODevice::ReadOnly); return f.readAll(); }();
        Aktiv()->Dokument().GeaendertSetzen(true);
        rueckfrage->antworten = {Antwort::Ja};
        rueckfrage->dateien = {Pfad("Kopie.orx")};
        QVERIFY(Aktiv()->Schliessen());
        QCOMPARE(rueckfrage->dateidialoge.last().titel, QStringLiteral("ORX-Datei speichern unter"));
        QVERIFY(QFile::exists(Pfad("Kopie.orx")));
        QFile f(datei);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), vorher);
    }

    void einfuegenMarkiertGeaendertUndMerktOrdner()
    {
        const QString datei = DateiMitPunkten("Teil.orx", true);
        einstellungen.PfadSzenen = QStringLiteral("/dokumente/");
        rueckfrage->dateien = {datei};
        // With true the file is inserted into the current document: both points are added and the
        // document is marked modified. Its title and the window count stay the same, and only the
        // insert folder is remembered.
        haupt->OeffnenClick(true);
        QCOMPARE(rueckfrage->dateidialoge[0].titel, QStringLiteral("Elemente einfügen"));
        // With no insert folder yet, the document folder is offered.
        QCOMPARE(rueckfrage->dateidialoge[0].ordner, QStringLiteral("/dokumente/"));
        QCOMPARE(haupt->Dokumentfenster().size(), 1);
        QCOMPARE(Aktiv()->Dokument().Liste().Anzahl, 2);
        QVERIFY(Aktiv()->Dokument().Geaendert());
        QVERIFY(Aktiv()->isWindowModified());
        QCOMPARE(Aktiv()->windowTitle(), QStringLiteral("neu1.orx[*]"));
        QCOMPARE(einstellungen.PfadEinfuegeSzenen, Ordner());
        QCOMPARE(einstellungen.PfadSzenen, QStringLiteral("/dokumente/"));
    }

    void einlesefehlerBehaeltNeuenNamen()
    {
        // A reference to an element the file does not hold ends the reading.
        const QString datei = DateiMitPunkten("Kaputt.orx");
        QFile f(datei);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(f.readAll());
        f.close();
        // Finds the end of the first line that contains "Elementart"; the dangling reference is
        // inserted right after that line break.
        const qsizetype ende = text.indexOf(QLatin1Char('\n'), text.indexOf(QStringLiteral("Elementart")));
        QVERIFY(ende > 0);
        text.insert(ende + 1, QStringLiteral("Projektionsvektor=Gibtsnicht\r\n"));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
        f.close();

        rueckfrage->dateien = {datei};
        haupt->OeffnenClick();
        // The window still opens, but under the next new name, neu2.orx, and no folder is
        // remembered.
        QCOMPARE(rueckfrage->warnungen, QStringList{QStringLiteral("Einlesefehler")});
        QCOMPARE(haupt->Dokumentfenster().size(), 2);
        // Saving must not overwrite the file that could not be read.
        QCOMPARE(Aktiv()->windowTitle(), QStringLiteral("neu2.orx[*]"));
        QVERIFY(GiltAlsUngespeichert(Aktiv()->Dokument().Dateiname()));
        QVERIFY(einstellungen.PfadSzenen.isEmpty());
    }

    void genannteDateienJeInEigenemFenster()
    {
        const QString a = DateiMitPunkten("A.orx");
        const QString b = DateiMitPunkten("B.orx", true);
        // The missing file in the middle gives one warning naming it; the other two open in
        // windows of their own, in order, and the last one ends up active. The return value counts
        // the opened files, so an empty list gives 0.
        QCOMPARE(haupt->DateienOeffnen({a, Pfad("fehlt.orx"), b}), 2);
        QVERIFY(rueckfrage->dateidialoge.isEmpty());
        QCOMPARE(rueckfrage->warnungen.size(), 1);
        QVERIFY(rueckfrage->warnungen[0].contains(QStringLiteral("fehlt.orx")));
        const auto fenster = haupt->Dokumentfenster();
        QCOMPARE(fenster.size(), 3);
        QCOMPARE(fenster[1]->windowTitle(), QStringLiteral("A.orx[*]"));
        QCOMPARE(fenster[2]->windowTitle(), QStringLiteral("B.orx[*]"));
        QCOMPARE(fenster[2]->Dokument().Liste().Anzahl, 2);
        QCOMPARE(Aktiv(), fenster[2]);
        QCOMPARE(haupt->Dokumentzaehler(), 3);
        QCOMPARE(einstellungen.PfadSzenen, Ordner());
        QCOMPARE(haupt->DateienOeffnen({}), 0);
    }

    // The window shows on opening exactly what stereon-cli reports for the
    // same file (tests/tools): one warning, the element hidden.
    void oeffnenMeldetUnsichtbaresWieStereonCli()
    {
        // Each case is written to its own file and opened. Its message must be the only warning,
        // the named element must be found (slot above 0) and hidden, and the document must stay
        // unchanged.
        for (const TUnsichtbarFall& fall : UnsichtbarFaelle) {
            const QString datei = Pfad(QString::fromUtf8(fall.Name) + QStringLiteral(".orx"));
            QFile f(datei);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(UnsichtbarDatei(fall));
            f.close();
            // The warnings pile up across cases, so they are cleared each round.
            rueckfrage->warnungen.clear();
            QCOMPARE(haupt->DateienOeffnen({datei}), 1);
            QCOMPARE(rueckfrage->warnungen, QStringList{QString::fromUtf8(fall.Meldung)});
            const TListe& liste = Aktiv()->Dokument().Liste();
            const int slot = liste.IndexVon(QString::fromUtf8(fall.Element));
            QVERIFY2(slot > 0 && !liste.Element(slot)->sichtbar, fall.Name);
            QVERIFY(!Aktiv()->Dokument().Geaendert());
        }
    }

    void offeneDateiZeigtIhrFensterStattEinesZweiten()
    {
        const QString a = DateiMitPunkten("A.orx");
        const QString b = DateiMitPunkten("B.orx");
        QCOMPARE(haupt->DateienOeffnen({a, b}), 2);
        const auto fenster = haupt->Dokumentfenster();
        QCOMPARE(Aktiv(), fenster[2]);
        // Named again, through a path of its own, or chosen in the dialog.
        QCOMPARE(haupt->DateienOeffnen({Ordner() + QStringLiteral("./A.orx")}), 0);
        QCOMPARE(Aktiv(), fenster[1]);
        rueckfrage->dateien = {b};
        haupt->OeffnenClick();
        QCOMPARE(haupt->Dokumentfenster().size(), 3);
        QCOMPARE(Aktiv(), fenster[2]);
        QVERIFY(rueckfrage->warnungen.isEmpty());
    }

    void vieleUnlesbareDateienGebenEineWarnung()
    {
        QStringList pfade;
        // 29 missing files plus a pipe make 30 failures; they end in a single warning that names
        // fehlt0.orx and sums up the rest as "20 weitere".
        for (int i = 0; i < 29; ++i) pfade.append(Pfad(QStringLiteral("fehlt%1.orx").arg(i)));
        // A pipe in a file's place is refused at once instead of waiting for a writer.
        const QString rohr = Pfad(QStringLiteral("rohr.orx"));
        // mkfifo creates a named pipe with owner read and write permission and returns 0 on
        // success.
        QCOMPARE(::mkfifo(QFile::encodeName(rohr).constData(), 0600), 0);
        pfade.append(rohr);
        QCOMPARE(haupt->DateienOeffnen(pfade), 0);
        QCOMPARE(rueckfrage->warnungen.size(), 1);
        QVERIFY(rueckfrage->warnungen[0].contains(QStringLiteral("fehlt0.orx")));
        QVERIFY(rueckfrage->warnungen[0].contains(QStringLiteral("20 weitere")));
    }

    void vonAussenErstNachDemOffenenDialog()
    {
        const QString datei = DateiMitPunkten("Spaeter.orx");
        QDialog dialog(haupt);
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // While an application-modal dialog is open, the file stays unopened, checked again after
        // 300 ms. Once the dialog closes, QTRY_COMPARE polls until its window appears.
        haupt->DateienVonAussenOeffnen({datei});
        QTest::qWait(300);
        QCOMPARE(haupt->Dokumentfenster().size(), 1);
        dialog.close();
        QTRY_COMPARE(haupt->Dokumentfenster().size(), 2);
        QCOMPARE(Aktiv()->windowTitle(), QStringLiteral("Spaeter.orx[*]"));
    }

    void unlesbareDateiGibtWarnungOhneFenster()
    {
        // A file that does not exist gives one warning and no window, and the counter stays
        // unchanged.
        rueckfrage->dateien = {Pfad("gibtsnicht.orx")};
        haupt->OeffnenClick();
        QCOMPARE(haupt->Dokumentfenster().size(), 1);
        QCOMPARE(haupt->Dokumentzaehler(), 1);
        QCOMPARE(rueckfrage->warnungen.size(), 1);
    }
};

QTEST_MAIN(TestDateibefehle)
#include "test_dateibefehle.moc"

/*
 * Drives the main window's graphic output against a real frame: the output options dialog,
 * printing to PDF, saving graphic files and copying to the clipboard. Each slot gets a 900 × 700
 * frame with one new document from init, and cleanup closes it and restores the number format
 * switched to comma decimals. Dialogs are answered through rueckfrage, whose dialog callback fills
 * the output dialog and whose dateien list gives the names a save dialog returns. Printed PDFs are
 * measured by rasterizing them with the poppler tools pdfinfo and pdftoppm, which must be found on
 * the path.
 */
#include "Testhilfen.h"

#include "app/AnaGraphBox.h"
#include "app/GrafChildForm.h"
#include "app/Grafikausgabe.h"
#include "app/MainForm.h"
#include "dialogs/AusgabeDlg.h"
#include "dialogs/Hilfe.h"
#include "kernel/Zahlenausgabe.h"
#include "scene/Ausgabeoptionen.h"
#include "scene/GraphBox.h"
#include "tests/testbau/Bildvergleich.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <functional>

namespace {

// Help provider that records every requested topic key instead of showing it, so the key sent by
// the help button can be compared.
class TAufzeichnendeHilfe : public THilfe {
public:
    QStringList themen;
    void ThemaZeigen(const QString& schluessel) override { themen.append(schluessel); }
};

// Finds a dialog child by its object name; a missing child logs a warning that names it and yields
// null.
template <class W>
W* Teil(QWidget* dlg, const char* name)
{
    auto* w = dlg->findChild<W*>(QString::fromLatin1(name));
    if (!w) qWarning("%s fehlt", name);
    return w;
}

// Fills the dialog's size and check boxes and presses "O&k"; true when it closed accepted.
bool Ausfuellen(QDialog& d, const QString& breite, const QString& hoehe, bool rahmen, bool sphaere = true)
{
    Teil<QLineEdit>(&d, "BreiteEdit")->setText(breite);
    Teil<QLineEdit>(&d, "HoeheEdit")->setText(hoehe);
    Teil<QCheckBox>(&d, "RahmenCheckBox")->setChecked(rahmen);
    Teil<QCheckBox>(&d, "SphaereCheckBox")->setChecked(sphaere);
    Teil<QPushButton>(&d, "OKBtn")->click();
    return d.result() == QDialog::Accepted;
}

// The bounding box of the dark pixels of an image.
QRect DunklerBereich(const QImage& bild)
{
    // Unites a 1 × 1 rectangle for every pixel whose gray value is below 100; an image without
    // such pixels gives a null QRect.
    QRect r;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (qGray(bild.pixel(x, y)) < 100) r |= QRect(x, y, 1, 1);
    return r;
}

}  // namespace

class TestGrafikausgabe : public TRahmentest {
    Q_OBJECT

    TZahlenausgabe zahlenausgabe;

private slots:
    void init()
    {
        // Copies the global number format first so cleanup can put it back. The comma separator
        // set next is what the expected field texts such as "7,5" depend on.
        zahlenausgabe = Zahlenausgabe();
        Zahlenausgabe().Dezimaltrenner = QLatin1Char(',');
        QVERIFY(RahmenOeffnen(QSize(900, 700)));
        haupt->NeuClick();
        QVERIFY(haupt->AktivesDokument());
    }
    void cleanup()
    {
        RahmenSchliessen();
        // Restored after the frame is closed, so no later slot sees the comma separator.
        Zahlenausgabe() = zahlenausgabe;
    }

    void dialogZeigtUndPrueft()
    {
        TAusgabeoptionen optionen;
        optionen.MitSphaere = false;
        TGraphBoxAbbildung box;
        // 250 per pixel stands for 0.25 mm, so the 400 × 300 screen size passed below comes to 10
        // × 7,5 cm, the texts checked next.
        box.PixellaengeX = box.PixellaengeY = 250;
        TAufzeichnendeHilfe hilfe;
        int druckereinstellungen = 0;
        // The printer settings callback only counts its calls; pressing DruckerButton must call it
        // exactly once.
        TAusgabeDlg dlg(optionen, box, QSize(400, 300), [&] { ++druckereinstellungen; }, &hilfe, haupt);
        QCOMPARE(dlg.windowTitle(), QStringLiteral(" Optionen für die Ausgabe "));
        QCOMPARE(Teil<QLineEdit>(&dlg, "BreiteEdit")->text(), QStringLiteral("10"));
        QCOMPARE(Teil<QLineEdit>(&dlg, "HoeheEdit")->text(), QStringLiteral("7,5"));
        QCOMPARE(Teil<QLineEdit>(&dlg, "xRichtungEdit")->text(), QStringLiteral("1"));
        QVERIFY(!Teil<QCheckBox>(&dlg, "RahmenCheckBox")->isChecked());
        QVERIFY(Teil<QCheckBox>(&dlg, "SphaereCheckBox")->isChecked());   // starts at its default
        // Each title, with its surrounding spaces, is looked for among all group boxes of the
        // dialog.
        for (const char* gruppe : {" Vorgabe für die Abmessungen ", " Abmessungen ",
                                   " Länge einer Einheit bei maßhaltiger Darstellung ", "Rahmen"}) {
            bool da = false;
            for (auto* g : dlg.findChildren<QGroupBox*>()) da |= g->title() == QString::fromUtf8(gruppe);
            QVERIFY2(da, gruppe);
        }

        // The A5 button fills 19 × 12,85 cm, and WieAmBildschirm then goes back to the screen
        // size.
        Teil<QPushButton>(&dlg, "DIN_A5_FormatButton")->click();
        QCOMPARE(Teil<QLineEdit>(&dlg, "BreiteEdit")->text(), QStringLiteral("19"));
        QCOMPARE(Teil<QLineEdit>(&dlg, "HoeheEdit")->text(), QStringLiteral("12,85"));
        Teil<QPushButton>(&dlg, "WieAmBildschirmButton")->click();   // 400 x 300 pixels of 0.25 mm
        QCOMPARE(Teil<QLineEdit>(&dlg, "BreiteEdit")->text(), QStringLiteral("10"));
        QCOMPARE(Teil<QLineEdit>(&dlg, "HoeheEdit")->text(), QStringLiteral("7,5"));
        Teil<QPushButton>(&dlg, "HelpBtn")->click();
        QCOMPARE(hilfe.themen, QStringList{QStringLiteral("IDH_Dialog_Ausgabe")});
        Teil<QPushButton>(&dlg, "DruckerButton")->click();
        QCOMPARE(druckereinstellungen, 1);

        // Not a number: the warning names the field, the dialog stays, nothing changes.
        QString warnung;
        // Queued before the click, the zero timer fires inside the warning box's modal loop. It
        // captures the box's text and accepts it, so click() returns instead of blocking.
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                warnung = box->text();
                box->accept();
            }
        });
        // Shown so that isVisible afterwards tells whether the rejected OK kept the dialog open.
        dlg.show();
        QVERIFY(!Ausfuellen(dlg, QStringLiteral("abc"), QStringLiteral("5"), true, false));
        QVERIFY2(warnung.contains(QStringLiteral("Breite")), qPrintable(warnung));
        QVERIFY(dlg.isVisible());
        QCOMPARE(optionen.Breite, 10000);
        QVERIFY(!box.AusgabeRahmen);

        // Valid entries close the dialog. The test expects 25 and 0,5 back as 19000 and 1000, with
        // the same numbers in the output rectangle, and the unchecked sphere box keeps MitSphaere
        // false.
        QVERIFY(Ausfuellen(dlg, QStringLiteral("25"), QStringLiteral("0,5"), true, false));
        QCOMPARE(optionen.Breite, 19000);
        QCOMPARE(optionen.Hoehe, 1000);
        QVERIFY(!optionen.MitSphaere);
        QVERIFY(box.AusgabeRahmen);
        QCOMPARE(box.Ausgaberechteck, (TLogRechteck{0, 0, 19000, 1000}));
    }

    void sphaereAusGiltAuchFuerDenBildschirm()
    {
        // KopierenClick opens the output dialog through rueckfrage. Filling it with the sphere box
        // unchecked must switch MitSphaere off in the main window's own options as well.
        rueckfrage->dialog = [](QDialog& d) { return Ausfuellen(d, "10", "7,5", false, false); };
        haupt->KopierenClick();
        QVERIFY(!haupt->Ausgabeoptionen().MitSphaere);
        rueckfrage->dialog = [](QDialog& d) {
            // Cancel closes the dialog without accepting, so the options set by the first copy
            // must stay.
            Teil<QPushButton>(&d, "CancelBtn")->click();
            return false;
        };
        haupt->KopierenClick();   // cancelled: nothing changes
        QVERIFY(!haupt->Ausgabeoptionen().MitSphaere);
    }

    void drucktAufDieGewaehlteGroesse()
    {
        const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
        // Both poppler tools are required, and the slot fails rather than skips when they are
        // missing.
        QVERIFY2(!pdftoppm.isEmpty() && !pdfinfo.isEmpty(), "poppler-utils fehlt (scripts/setup.sh)");
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("druck.pdf"));
        QPrinter& drucker = haupt->Drucker();
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(datei);
        // A4 with 10 mm margins puts the printable corner 10 mm in, which is 100 pixels at the
        // raster resolution used below.
        drucker.setPageSize(QPageSize(QPageSize::A4));
        drucker.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        for (const bool rahmen : {true, false}) {
            // The first pass prints with the frame and the second without. druckdialoge counts
            // every print dialog, so it reads 1 and then 2.
            rueckfrage->dialog = [rahmen](QDialog& d) { return Ausfuellen(d, "8", "6", rahmen); };
            haupt->Grafik_DruckenClick();
            QCOMPARE(rueckfrage->druckdialoge, rahmen ? 1 : 2);

            QProcess info;
            info.start(pdfinfo, {datei});
            QVERIFY(info.waitForFinished(60000));
            const QString seiteninfo = QString::fromUtf8(info.readAllStandardOutput());
            // Either the exact A4 size in points or its rounded form is accepted from pdfinfo's
            // output.
            QVERIFY2(seiteninfo.contains(QStringLiteral("595.276 x 841.89 pts")) || seiteninfo.contains(QStringLiteral("595 x 842 pts")), qPrintable(seiteninfo));
            QProcess raster;
            const QString basis = ordner.filePath(QStringLiteral("seite"));
            raster.start(pdftoppm, {"-png", "-singlefile", "-r", "254", datei, basis});   // 10 pixels per mm
            QVERIFY(raster.waitForFinished(60000));
            const QImage seite(basis + ".png");
            QVERIFY(!seite.isNull());
            const QRect dunkel = DunklerBereich(seite);
            if (!rahmen) {
                // Without the frame nothing reaches the output rectangle's corner.
                QVERIFY(dunkel.left() > 100 + 5 || dunkel.top() > 100 + 5);
                continue;
            }
            // The frame: at the printable area's corner, 8 cm wide or 6 cm high, with the
            // drawing area's proportions.
            TAnaGraphBox& box = haupt->AktivesDokument()->GraphBox();
            const QSize flaeche = box.Flaechengroesse();
            // Pixellaenge times 0.1 turns the pixel length into the units in which 8 cm is 8000,
            // giving the drawing area's size at that scale. AusgabeEinpassen then fits that size
            // into 8 × 6 cm while keeping its proportions.
            const double l = Pixellaenge(box) * 0.1;
            int b = 0, h = 0;
            AusgabeEinpassen(8000, 6000, std::nearbyint(flaeche.width() * l), std::nearbyint(flaeche.height() * l), b, h);
            QVERIFY(b == 8000 || h == 6000);
            QVERIFY2(std::abs(dunkel.left() - 100) <= 5 && std::abs(dunkel.top() - 100) <= 5,
                     qPrintable(QStringLiteral("%1 %2").arg(dunkel.left()).arg(dunkel.top())));
            // b is in hundredths of a millimetre and the raster has 10 pixels per mm, so b / 10 is
            // the frame width in pixels: 8000 gives 800, and the frame must match it within 5
            // pixels.
            QVERIFY2(std::abs(dunkel.width() - b / 10.0) <= 5, qPrintable(QString::number(dunkel.width())));
            QVERIFY2(std::abs(dunkel.height() - h / 10.0) <= 5, qPrintable(QString::number(dunkel.height())));
        }
    }

    // The printout shows what the PNG export of the same size shows: the
    // transparent planes let what lies behind them through on paper too.
    void druckZeigtWasDieGrafikdateiZeigt_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::newRow("beispiel") << QStringLiteral("beispiel.orx");
        QTest::newRow("schnitt") << QStringLiteral("schnitt.orx");
    }
    void druckZeigtWasDieGrafikdateiZeigt()
    {
        QFETCH(QString, datei);
        const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        QVERIFY2(!pdftoppm.isEmpty(), "poppler-utils fehlt (scripts/setup.sh)");
        // DateienOeffnen returns the number of files opened, and the file comes from the test data
        // folder.
        QCOMPARE(haupt->DateienOeffnen({QStringLiteral(STEREON_TESTDATEN "/") + datei}), 1);
        QTemporaryDir ordner;
        const QString pdf = ordner.filePath(QStringLiteral("druck.pdf"));
        QPrinter& drucker = haupt->Drucker();
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(pdf);
        // 600 dpi with zero margins, so the output rectangle starts at the page corner and the
        // page is drawn at twice the 300 dpi of the comparison raster.
        drucker.setResolution(600);
        drucker.setPageSize(QPageSize(QPageSize::A4));
        drucker.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        rueckfrage->dialog = [](QDialog& d) { return Ausfuellen(d, "12", "9", true); };
        haupt->Grafik_DruckenClick();
        QCOMPARE(rueckfrage->druckdialoge, 1);
        const QString png = ordner.filePath(QStringLiteral("bild.png"));
        // The same callback answers the output dialog again, so the PNG gets the same 12 × 9 cm;
        // dateien supplies the name that the save dialog returns.
        rueckfrage->dateien = {png};
        haupt->Grafik_speichernClick();
        const QImage export_(png);
        QVERIFY(!export_.isNull());

        // The output rectangle starts at the page's corner; the PNG has 300 dpi.
        QProcess raster;
        const QString basis = ordner.filePath(QStringLiteral("seite"));
        // Cropping from (0, 0) to the export's pixel size cuts the output rectangle out of the
        // page raster.
        raster.start(pdftoppm, {"-png", "-singlefile", "-r", "300", "-x", "0", "-y", "0", "-W",
                                QString::number(export_.width()), "-H", QString::number(export_.height()), pdf, basis});
        QVERIFY(raster.waitForFinished(60000));
        const QImage druck(basis + ".png");
        QCOMPARE(druck.size(), export_.size());
        const double anders = Abweichung(export_, druck);
        qInfo("%s: %.1f %% der Zeichnung abweichend", qPrintable(datei), 100 * anders);
        // Abweichung must be at most 0.05, so no more than 5 % of the drawing may differ.
        QVERIFY2(anders <= 0.05, qPrintable(QString::number(100 * anders)));
    }

    void speichertUndKopiert()
    {
        QTemporaryDir ordner;
        rueckfrage->dialog = [](QDialog& d) { return Ausfuellen(d, "12", "9", true); };
        // The same dialog filling is used for each of the four extensions, and every saved file
        // must exist with more than 100 bytes.
        for (const char* name : {"bild.wmf", "bild.svg", "bild.pdf", "bild.png"}) {
            rueckfrage->dateien = {ordner.filePath(QString::fromLatin1(name))};
            haupt->Grafik_speichernClick();
            QFile f(ordner.filePath(QString::fromLatin1(name)));
            QVERIFY2(f.open(QIODevice::ReadOnly), name);
            QVERIFY2(f.size() > 100, name);
        }
        QCOMPARE(rueckfrage->dateidialoge.last().titel, QStringLiteral("Grafik-Datei speichern unter"));
        // The folder is the setting "Pfade" / "Grafiken", offered next time.
        QCOMPARE(einstellungen.PfadGrafiken, QFileInfo(ordner.path()).absoluteFilePath());
        QCOMPARE(rueckfrage->dateidialoge.last().ordner, einstellungen.PfadGrafiken);
        QFile wmf(ordner.filePath(QStringLiteral("bild.wmf")));
        QVERIFY(wmf.open(QIODevice::ReadOnly));
        // The WMF file must begin with its fixed four-byte signature, not just with any data.
        QVERIFY(wmf.read(4) == QByteArray::fromHex("d7cdc69a"));

        // Copying puts PNG, SVG and WMF on the clipboard together, and each format must be present
        // and non-empty.
        haupt->KopierenClick();
        const QMimeData* daten = QGuiApplication::clipboard()->mimeData();
        QVERIFY(daten);
        for (const char* typ : {"image/png", "image/svg+xml", WmfMimetyp})
            QVERIFY2(daten->hasFormat(QString::fromLatin1(typ)) && !daten->data(QString::fromLatin1(typ)).isEmpty(), typ);
        QImage bild;
        QVERIFY(bild.loadFromData(daten->data(QStringLiteral("image/png")), "PNG"));
        // 300 dpi of at most 12 cm x 9 cm.
        QVERIFY(bild.width() <= 1418 && bild.height() <= 1063);
        QVERIFY(bild.width() >= 1416 || bild.height() >= 1061);
    }
};

QTEST_MAIN(TestGrafikausgabe)
#include "test_grafikausgabe.moc"

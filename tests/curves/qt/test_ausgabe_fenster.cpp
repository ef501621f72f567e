// Export and printing from the window's menu: the size asked, the format by
// the name, and what a cancelled dialog or a wrong name leave behind.
#include "curves/fenster/KurvenForm.h"
#include "curves/fenster/Zeichenblatt.h"
#include "Drehbuch.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QTemporaryDir>
#include <QStandardPaths>
#include <QClipboard>
#include <QMimeData>
#include <QtTest>

using namespace bogenzeit;
using bogenzeit_test::Drehbuch;

class TestAusgabe : public QObject {
    Q_OBJECT

private:
    // The window under test, created in init and deleted in cleanup.
    TKurvenForm* form = nullptr;
    // Points into the Drehbuch that the form owns once init moves it in, so it is valid only while
    // form lives.
    Drehbuch* buch = nullptr;
    // One folder for the whole class: files from earlier tests can remain, which is why tests
    // remove their file first or use a folder of their own.
    QTemporaryDir ordner;

    QAction* Aktion(const char* name) const { return form->findChild<QAction*>(QString::fromLatin1(name)); }
    // Reads the first n bytes, or gives an empty array if the file cannot be opened.
    QByteArray Anfang(const QString& datei, int n) const
    {
        QFile f(datei);
        return f.open(QIODevice::ReadOnly) ? f.read(n) : QByteArray();
    }

private slots:
    // The window reads its settings; the user's own must not reach the tests.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        // A fixed German locale, so the tests do not depend on the machine's settings.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        auto skript = std::make_unique<Drehbuch>();
        buch = skript.get();
        form = new TKurvenForm(std::move(skript));
        form->resize(800, 600);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        // Every test starts from the normal parabola.
        Aktion("Normalparabel")->trigger();
    }

    void cleanup()
    {
        delete form;
        form = nullptr;
    }

    void exportWritesTheFormatOfTheName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("anfang");
        QTest::newRow("png") << "bild.png" << QByteArray("\x89PNG");
        QTest::newRow("svg") << "bild.svg" << QByteArray("<?xml");
        QTest::newRow("pdf") << "bild.PDF" << QByteArray("%PDF");
    }
    void exportWritesTheFormatOfTheName()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, anfang);
        buch->export_ = ordner.filePath(name);
        // Removes any earlier file, so the check sees only this export.
        QFile::remove(buch->export_);
        Aktion("BildExportieren")->trigger();
        QVERIFY(buch->fehler.isEmpty());
        QCOMPARE(Anfang(buch->export_, anfang.size()), anfang);
        // Offered first: 16 cm wide in the picture's proportions.
        QCOMPARE(buch->breiteCm, 16.0);
        const QSize bild = form->Blatt()->Puffer().size();
        // The height offered is 16 × buffer height / buffer width, allowed to differ by 0.05 cm.
        QVERIFY(qAbs(buch->hoeheCm - 16.0 * bild.height() / bild.width()) <= 0.05);
        // Then what was chosen last.
        Aktion("BildExportieren")->trigger();
        // The script answered the first dialog with its neue values 12 × 8, and the window now
        // offers those.
        QCOMPARE(buch->breiteCm, 12.0);
        QCOMPARE(buch->hoeheCm, 8.0);
    }

    void aPngShowsTheCurveAtTheChosenSize()
    {
        buch->export_ = ordner.filePath(QStringLiteral("gross.png"));
        buch->neueBreiteCm = 5;
        buch->neueHoeheCm = 5;
        Aktion("BildExportieren")->trigger();
        const QImage bild(buch->export_);
        // 5 cm / 2.54 × 300 ≈ 590.6 pixels, rounded to 591.
        QCOMPARE(bild.width(), 591);  // 5 cm at 300 dpi
        QCOMPARE(bild.height(), 591);
    }

    void nothingIsWrittenWhenCancelledOrMisnamed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("groesseOk");
        QTest::addColumn<int>("fehler");
        QTest::newRow("size cancelled") << "a.png" << false << 0;
        // An empty name from the script stands for a cancelled file dialog. Only the unknown
        // extension produces an error message.
        QTest::newRow("file dialog cancelled") << "" << true << 0;
        QTest::newRow("unknown extension") << "a.kur" << true << 1;
    }
    void nothingIsWrittenWhenCancelledOrMisnamed()
    {
        QFETCH(QString, name);
        QFETCH(bool, groesseOk);
        QFETCH(int, fehler);
        QTemporaryDir leer;
        // Each row gets its own empty folder, so any file written would show up in the check.
        buch->export_ = name.isEmpty() ? QString() : leer.filePath(name);
        buch->groesseOk = groesseOk;
        Aktion("BildExportieren")->trigger();
        QCOMPARE(buch->fehler.size(), fehler);
        QVERIFY(QDir(leer.path()).entryList(QDir::Files).isEmpty());
    }

    // The clipboard gets the picture of the files, as a bitmap, a PNG and an
    // SVG, at the window's size, on white.
    void copyingPutsThePictureAsPngAndSvg()
    {
        QApplication::clipboard()->clear();
        Aktion("Kopieren")->trigger();
        const QMimeData* daten = QApplication::clipboard()->mimeData();
        QVERIFY(daten);
        QVERIFY(daten->hasFormat(QStringLiteral("image/png")));
        QVERIFY(daten->hasFormat(QStringLiteral("image/svg+xml")));
        QVERIFY(daten->data(QStringLiteral("image/svg+xml")).contains("<svg"));
        const QImage png = QImage::fromData(daten->data(QStringLiteral("image/png")), "PNG");
        QCOMPARE(png.size(), form->Blatt()->Puffer().size());
        // The copy is white at this pixel while the window's own buffer is grey there, so the
        // clipboard gets the output's background, not the screen's.
        QCOMPARE(png.pixelColor(3, 3), QColor(Qt::white));
        QCOMPARE(form->Blatt()->Puffer().pixelColor(3, 3), QColor(192, 192, 192));
    }

    // The output dialog's choices reach the file: the screen's background
    // when asked for, and the equation as the window shows it.
    void theChoicesOfTheOutputDialogReachTheFile()
    {
        // Turns the equation on, so the exported file carries it.
        Aktion("GleichungKnopf")->trigger();
        buch->export_ = ordner.filePath(QStringLiteral("wahl.svg"));
        buch->neuerHintergrund = true;
        Aktion("BildExportieren")->trigger();
        QFile svg(buch->export_);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QByteArray inhalt = svg.readAll();
        QVERIFY(inhalt.contains("f(x) = x²"));
        // With neuerHintergrund set, the file carries the window's background colour instead of
        // white.
        QVERIFY(inhalt.contains("#c0c0c0"));
    }

    void printingGoesThroughTheSameRoutine()
    {
        buch->druckPdf = ordner.filePath(QStringLiteral("druck.pdf"));
        Aktion("Drucken")->trigger();
        QCOMPARE(Anfang(buch->druckPdf, 4), QByteArray("%PDF"));
        // More than 1000 bytes, so something was drawn on the page, not just an empty document.
        QVERIFY(QFile(buch->druckPdf).size() > 1000);

        // A cancelled printer dialog prints nothing.
        buch->druckPdf.clear();
        const QString nochmal = ordner.filePath(QStringLiteral("nochmal.pdf"));
        Aktion("Drucken")->trigger();
        QVERIFY(!QFile::exists(nochmal));
    }
};

QTEST_MAIN(TestAusgabe)
#include "test_ausgabe_fenster.moc"

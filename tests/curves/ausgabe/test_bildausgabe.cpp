#include "curves/fenster/Bildausgabe.h"
#include "../../testbau/Dateigroessengrenze.h"

#include "curves/BesonderePunkte.h"

#include <QDir>
#include <algorithm>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace bogenzeit;

namespace {

struct NamensFall {
    const char* datei;
    bool ok;
    Bildformat format;
};

class FormatAusNameTest : public testing::TestWithParam<NamensFall> {};

TEST_P(FormatAusNameTest, TakesTheExtension)
{
    const NamensFall& f = GetParam();
    Bildformat format = Bildformat::Png;
    EXPECT_EQ(FormatAusName(QString::fromUtf8(f.datei), format), f.ok);
    if (f.ok) {
        EXPECT_EQ(format, f.format);
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, FormatAusNameTest,
                         testing::Values(NamensFall{"/tmp/a.png", true, Bildformat::Png},
                                         NamensFall{"Bild.SVG", true, Bildformat::Svg},
                                         NamensFall{"x.y.pdf", true, Bildformat::Pdf},
                                         NamensFall{"kurve.kur", false, Bildformat::Png},
                                         NamensFall{"ohne", false, Bildformat::Png}));

Bildinhalt Parabel()
{
    Bildinhalt inhalt;
    inhalt.kurve.Normalparabel();
    inhalt.kurveZeigen = true;
    inhalt.schrift.setPixelSize(13);
    return inhalt;
}

class BildSpeichernTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Text needs the font machinery of a GUI application.
        if (!QGuiApplication::instance()) {
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
                qputenv("QT_QPA_PLATFORM", "offscreen");
            static int argc = 1;
            static char name[] = "test_bogenzeit";
            static char* argv[] = {name, nullptr};
            new QGuiApplication(argc, argv);
        }
        ASSERT_TRUE(ordner.isValid());
    }
    QByteArray Inhalt(const QString& datei)
    {
        QFile f(datei);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir ordner;
};

// 12 cm at 300 dpi are 1417 pixels; the curve is drawn where the plane's
// point (1, 1) falls, 50 screen pixels (about 1.3 cm) right and up of the centre.
TEST_F(BildSpeichernTest, PngHasTheSizeAtThreeHundredDpi)
{
    const QString datei = ordner.filePath(QStringLiteral("bild.png"));
    ASSERT_TRUE(BildSpeichern(datei, Bildformat::Png, 12, 8, Parabel()).Ok);
    const QImage bild(datei);
    ASSERT_FALSE(bild.isNull());
    EXPECT_NEAR(bild.width(), 1417, 2);
    EXPECT_NEAR(bild.height(), 945, 2);
    EXPECT_NEAR(bild.dotsPerMeterX(), 11811, 1);
    const double faktor = 300.0 / 96.0;
    const QPoint eins(int(std::lround((std::lround(12 * PixelProZentimeter) / 2 + 50) * faktor)),
                      int(std::lround((std::lround(8 * PixelProZentimeter) / 2 - 50) * faktor)));
    EXPECT_EQ(bild.pixel(eins) & 0xffffff, 0u);
    // The line is as wide as 2 screen pixels: 6 pixels at 300 dpi.
    EXPECT_EQ(bild.pixel(eins + QPoint(-2, 0)) & 0xffffff, 0u);
}

TEST_F(BildSpeichernTest, SvgAndPdfCarryTheirPhysicalSize)
{
    const QString svg = ordner.filePath(QStringLiteral("bild.svg"));
    const QString pdf = ordner.filePath(QStringLiteral("bild.pdf"));
    ASSERT_TRUE(BildSpeichern(svg, Bildformat::Svg, 10, 5, Parabel()).Ok);
    ASSERT_TRUE(BildSpeichern(pdf, Bildformat::Pdf, 10, 5, Parabel()).Ok);
    const QByteArray s = Inhalt(svg);
    EXPECT_TRUE(s.contains("<svg"));
    EXPECT_TRUE(s.contains("width=\"10")) << s.left(400).toStdString();  // in cm or mm, as the generator writes
    EXPECT_TRUE(s.contains("<polyline") || s.contains("<path"));
    const QByteArray p = Inhalt(pdf);
    EXPECT_TRUE(p.startsWith("%PDF"));
    // 10 cm × 5 cm are 283.46 × 141.73 points; the page keeps whole points.
    EXPECT_TRUE(p.contains("/MediaBox [0 0 283.000000 142.000000]"));
}

TEST_F(BildSpeichernTest, RefusesNoSizeAndUnwritablePlaces)
{
    EXPECT_FALSE(BildSpeichern(ordner.filePath(QStringLiteral("a.png")), Bildformat::Png, 0, 5, Parabel()).Ok);
    const Ausgabeergebnis e =
        BildSpeichern(ordner.filePath(QStringLiteral("fehlt/a.png")), Bildformat::Png, 5, 5, Parabel());
    EXPECT_FALSE(e.Ok);
    EXPECT_TRUE(e.Meldung.contains(QStringLiteral("fehlt/a.png")));
}

// A cubic whose extrema lie far outside the window's part of the plane,
// with its equation shown.
Bildinhalt Kubik()
{
    Bildinhalt inhalt;
    inhalt.kurve.Modus = 3;
    inhalt.kurve.PunktX = {-1, 0, 1, 2};
    for (int i = 0; i < 4; ++i) {
        const double x = inhalt.kurve.PunktX[i];
        inhalt.kurve.PunktY[i] = x * x * x - 12 * x;  // extrema at (±2, ∓16)
    }
    inhalt.kurve.BerechneKoeff();
    inhalt.kurveZeigen = true;
    inhalt.besonderePunkte = true;
    inhalt.schaubilder.Ableitung1 = true;
    inhalt.schrift.setPixelSize(13);
    inhalt.gleichung = QStringLiteral("f(x) = x³ - 12,00 x");
    inhalt.gleichungsschrift.setPixelSize(16);
    return inhalt;
}

// The share of the places with ink (on either side) where two pictures of
// one size differ clearly, both looked at a third as large: a line a little wider or a
// text edge blended otherwise count as the same picture, a line or a label
// elsewhere does not.
double Abweichung(const QImage& a, const QImage& b)
{
    const QSize klein = a.size() / 3;
    const QImage x = a.scaled(klein, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage y = b.scaled(klein, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    int anders = 0;
    int tinten = 0;
    for (int j = 0; j < klein.height(); ++j)
        for (int i = 0; i < klein.width(); ++i) {
            const QColor p = x.pixelColor(i, j);
            const QColor q = y.pixelColor(i, j);
            // Ink (dark or coloured) on one side; the thin grey grid, drawn
            // one device pixel wide, is finer on paper than on the screen.
            const bool tinte = std::min({p.red(), p.green(), p.blue(), q.red(), q.green(), q.blue()}) < 110;
            tinten += tinte;
            anders += tinte
                && std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) > 120;
        }
    return tinten == 0 ? 1.0 : double(anders) / tinten;
}

// The picture the screen shows of `inhalt` in a window of `groesse`,
// painted the way the window paints it, on white.
QImage Bildschirm(Bildinhalt inhalt, QSize groesse)
{
    inhalt.hintergrund = Qt::white;
    QImage bild(groesse, QImage::Format_RGB32);
    Bildschirmbild schirm;
    schirm.Male(bild, inhalt);
    return bild;
}

// The files show what the screen shows (drawn with the output's set-up:
// white, lines at least two pixels wide, graphs sampled at every pixel),
// with the equation; the screen and MaleBild are one routine.
TEST_F(BildSpeichernTest, PngSvgAndPdfMatchTheScreen)
{
    const QSize groesse(454, 303);  // 12 cm × 8 cm at 96 pixels per inch
    const Ausgabewahl wahl{12, 8, false, false};
    Bildinhalt bildschirm = Kubik();
    bildschirm.gleichung.clear();
    bildschirm.ausgangZeigen = true;  // a drag under way: the files show no dim copy
    bildschirm.ausgang = bildschirm.kurve;
    bildschirm.ausgang.PunktY[0] += 5;
    bildschirm.ausgang.BerechneKoeff();
    bildschirm.lesen = Lesemodus::Tangente;  // nor a reading figure
    const Bildinhalt ausgabe = FuerAusgabe(Kubik(), wahl, groesse);
    EXPECT_EQ(ausgabe.hintergrund, QColor(Qt::white));
    EXPECT_EQ(FuerAusgabe(Kubik(), Ausgabewahl{12, 8, true, false}, groesse).hintergrund, Silber);
    EXPECT_EQ(ausgabe.darstellung.Linienbreite, 2);
    EXPECT_EQ(ausgabe.schritt, 1);
    const Bildinhalt gesaeubert = FuerAusgabe(bildschirm, wahl, groesse);
    EXPECT_FALSE(gesaeubert.ausgangZeigen);
    EXPECT_EQ(gesaeubert.lesen, Lesemodus::Keiner);

    Bildinhalt ohneGleichung = ausgabe;
    ohneGleichung.gleichung.clear();
    const QImage schirm = Bildschirm(ohneGleichung, groesse);
    {
        QImage gemalt(groesse, QImage::Format_RGB32);
        QPainter maler(&gemalt);
        MaleBild(maler, groesse, ohneGleichung);
        maler.end();
        EXPECT_EQ(gemalt, schirm);
    }

    const QString png = ordner.filePath(QStringLiteral("bild.png"));
    const QString svg = ordner.filePath(QStringLiteral("bild.svg"));
    const QString pdf = ordner.filePath(QStringLiteral("bild.pdf"));
    ASSERT_TRUE(BildSpeichern(png, Bildformat::Png, 12, 8, ausgabe).Ok);
    ASSERT_TRUE(BildSpeichern(svg, Bildformat::Svg, 12, 8, ausgabe).Ok);
    ASSERT_TRUE(BildSpeichern(pdf, Bildformat::Pdf, 12, 8, ausgabe).Ok);

    std::vector<std::pair<const char*, QImage>> bilder;
    bilder.emplace_back("png", QImage(png).scaled(groesse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    QImage ausSvg(groesse, QImage::Format_RGB32);
    ausSvg.fill(Qt::white);
    {
        QSvgRenderer leser(svg);
        ASSERT_TRUE(leser.isValid());
        QPainter maler(&ausSvg);
        leser.render(&maler);
    }
    bilder.emplace_back("svg", ausSvg);
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (!pdftoppm.isEmpty()) {
        QProcess p;
        p.start(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-singlefile"),
                           pdf, ordner.filePath(QStringLiteral("ausPdf"))});
        ASSERT_TRUE(p.waitForFinished(30000));
        bilder.emplace_back("pdf", QImage(ordner.filePath(QStringLiteral("ausPdf.png")))
                                       .scaled(groesse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    } else {
        ADD_FAILURE() << "pdftoppm (poppler-utils) is needed to look at the PDF";
    }

    const QRect gleichungsfeld(6, 6, 160, 24);
    for (auto& [name, bild] : bilder) {
        ASSERT_EQ(bild.size(), groesse) << name;
        // Away from the equation's field the picture is the screen's.
        QImage ohneFeld = bild.convertToFormat(QImage::Format_RGB32);
        QImage schirmOhneFeld = schirm.copy();
        QPainter(&ohneFeld).fillRect(gleichungsfeld, Qt::white);
        QPainter(&schirmOhneFeld).fillRect(gleichungsfeld, Qt::white);
        // About 2 % for the same picture; a graph or the labels left out, or
        // the picture moved by a few pixels, make 14 % and more.
        EXPECT_LT(Abweichung(ohneFeld, schirmOhneFeld), 0.05) << name;
        // The equation is there: red text in its field, none on the screen.
        int rot = 0;
        for (int y = gleichungsfeld.top(); y <= gleichungsfeld.bottom(); ++y)
            for (int x = gleichungsfeld.left(); x <= gleichungsfeld.right(); ++x) {
                const QColor c = bild.pixelColor(x, y);
                rot += c.red() > 180 && c.green() < 120 && c.blue() < 120;
            }
        EXPECT_GT(rot, 20) << name;
    }
    EXPECT_TRUE(Inhalt(svg).contains("f(x) = x³ - 12,00 x"));
}

// "alle besonderen Punkte": the picture holds every defining and
// characteristic point, whatever part of the plane the window shows.
TEST_F(BildSpeichernTest, AllCharacteristicPointsAreInThePicture)
{
    for (QSize groesse : {QSize(454, 303), QSize(300, 600), QSize(800, 200)}) {
        Bildinhalt inhalt = Kubik();
        inhalt.abbildung.MassstabX = inhalt.abbildung.MassstabY = 50;
        const Bildinhalt sichtbar = FuerAusgabe(inhalt, Ausgabewahl{12, 8, false, false}, groesse);
        const Bildinhalt alle = FuerAusgabe(inhalt, Ausgabewahl{12, 8, false, true}, groesse);
        Abbildung abb = alle.abbildung;
        abb.Zentriere(groesse.width(), groesse.height());
        Abbildung vorher = sichtbar.abbildung;
        vorher.Zentriere(groesse.width(), groesse.height());
        const QRect bild(QPoint(0, 0), groesse);
        const std::vector<BesondererPunkt> punkte = BesonderePunkte(inhalt.kurve);
        ASSERT_EQ(punkte.size(), 5u);
        bool vorherAlle = true;
        for (const BesondererPunkt& p : punkte) {
            EXPECT_TRUE(bild.contains(abb.BildX(p.x), abb.BildY(p.y))) << groesse.width() << " " << p.x;
            vorherAlle = vorherAlle && bild.contains(vorher.BildX(p.x), vorher.BildY(p.y));
        }
        EXPECT_FALSE(vorherAlle);  // the visible part alone cuts some off
        for (int i = 0; i <= 3; ++i)
            EXPECT_TRUE(bild.contains(abb.BildX(inhalt.kurve.PunktX[i]), abb.BildY(inhalt.kurve.PunktY[i])));
        // The maximum's red marker is painted in the picture.
        QImage gemalt(groesse, QImage::Format_RGB32);
        QPainter maler(&gemalt);
        MaleBild(maler, groesse, alle);
        maler.end();
        const QPoint hoch(abb.BildX(-2), abb.BildY(16));
        int rot = 0;
        for (int dy = -8; dy <= 8; ++dy)
            for (int dx = -8; dx <= 8; ++dx)
                rot += gemalt.pixelColor(hoch.x() + dx, hoch.y() + dy) == QColor(Qt::red);
        EXPECT_GT(rot, 10) << groesse.width();
    }
}

// A picture is written like a save: when the disk fills up, the message
// comes and the old file stays as it was, for every format.
TEST_F(BildSpeichernTest, AFailedWriteLeavesTheOldFile)
{
    for (Bildformat format : {Bildformat::Png, Bildformat::Svg, Bildformat::Pdf}) {
        const QString datei = ordner.filePath(QStringLiteral("alt.bild"));
        {
            QFile alt(datei);
            ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
            alt.write("das alte Bild");
        }
        Ausgabeergebnis e;
        {
            TDateigroessengrenze grenze(2000);
            ASSERT_TRUE(grenze.Gesetzt());
            e = BildSpeichern(datei, format, 12, 8, FuerAusgabe(Kubik(), Ausgabewahl{12, 8}, QSize(454, 303)));
        }
        EXPECT_FALSE(e.Ok) << int(format);
        EXPECT_TRUE(e.Meldung.contains(datei));
        EXPECT_EQ(Inhalt(datei), QByteArray("das alte Bild")) << int(format);
        EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{QStringLiteral("alt.bild")});
    }
}

}  // namespace

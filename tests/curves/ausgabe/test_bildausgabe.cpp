#include "curves/fenster/Bildausgabe.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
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

}  // namespace

#include "curves/Kurvenbild.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace bogenzeit;

namespace {

// The labels of the characteristic points are text, which needs the font
// machinery of a GUI application.
class GuiAnwendung : public testing::Environment {
public:
    void SetUp() override
    {
        if (QGuiApplication::instance())
            return;
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "test_bogenzeit";
        static char* argv[] = {name, nullptr};
        new QGuiApplication(argc, argv);
    }
};
testing::Environment* const guiAnwendung = testing::AddGlobalTestEnvironment(new GuiAnwendung);

class KurvenbildTest : public testing::Test {
protected:
    QImage bild{400, 300, QImage::Format_RGB32};
    Abbildung abb;
    Kurve quartik;

    void SetUp() override
    {
        abb.Zentriere(bild.width(), bild.height());
        bild.fill(QColor(192, 192, 192));
        // Some grid-like content under the figure, so that not-xor meets more than one colour.
        QPainter p(&bild);
        p.setPen(Farben[6]);
        for (int x = 0; x < bild.width(); x += 25)
            p.drawLine(x, 0, x, bild.height());
        p.end();
        quartik.Modus = 4;
        quartik.PunktX = {-2, -1, 0, 1, 2};
        quartik.PunktY = {1, -1, 0.5, -1, 1.5};
        ASSERT_EQ(quartik.BerechneKoeff(), Berechnung::Ok);
    }

    void Male(const Figur& figur, QPainter::CompositionMode modus)
    {
        QPainter p(&bild);
        p.setCompositionMode(modus);
        ZeichneFigur(p, figur);
    }

    QRgb Pixel(int x, int y) const { return bild.pixel(x, y) & 0xffffff; }
};

}  // namespace

TEST_F(KurvenbildTest, DrawingAFigureTwiceWithNotXorRemovesIt)
{
    const Schaubilder alle{true, true, true};
    const std::vector<Figur> figuren = {
        GraphenFigur(quartik, abb, bild.width(), 3, alle, 0, true),
        GraphenFigur(quartik, abb, bild.width(), 3, alle, 6, false),
        Ablesefigur(quartik, abb, 0.3),
        Tangentenfigur(quartik, abb, -0.8),
        Kruemmungsfigur(quartik, abb, 1.1),
        BesonderePunkteFigur(quartik, abb, QLatin1Char(',')),
    };
    for (size_t i = 0; i < figuren.size(); ++i) {
        const QImage vorher = bild.copy();
        Male(figuren[i], QPainter::RasterOp_NotSourceXorDestination);
        EXPECT_NE(bild, vorher) << "figure " << i;
        Male(figuren[i], QPainter::RasterOp_NotSourceXorDestination);
        EXPECT_EQ(bild, vorher) << "figure " << i;
    }
}

TEST_F(KurvenbildTest, GraphsLieOnTheCurveInTheirColours)
{
    Kurve parabel;
    parabel.Normalparabel();
    Male(GraphenFigur(parabel, abb, bild.width(), 1, Schaubilder{true, true, false}, 0, true),
         QPainter::CompositionMode_SourceOver);
    // f at x = 1.5: y = 2.25; f′ is negative left of the vertex (red), positive right (blue).
    EXPECT_EQ(Pixel(abb.BildX(1.5), abb.BildY(2.25)), Farben[0].rgb() & 0xffffff);
    EXPECT_EQ(Pixel(abb.BildX(-1), abb.BildY(-2)), Farben[1].rgb() & 0xffffff);
    EXPECT_EQ(Pixel(abb.BildX(1), abb.BildY(2)), Farben[4].rgb() & 0xffffff);
    // Point marks: black discs at the vertex and the second point.
    EXPECT_EQ(Pixel(abb.BildX(1) + 2, abb.BildY(1) - 2), 0u);
}

TEST_F(KurvenbildTest, UndefinedCurveShowsOnlyItsPoints)
{
    Kurve k;
    k.Modus = 2;
    k.PunktX = {0, 1, 1};
    k.PunktY = {0, 1, 2};
    ASSERT_EQ(k.BerechneKoeff(), Berechnung::GleicheX);
    const Figur f = GraphenFigur(k, abb, bild.width(), 3, Schaubilder{true, true, true}, 0, true);
    ASSERT_EQ(f.Teile.size(), 3u);
    for (const Figurteil& t : f.Teile)
        EXPECT_EQ(t.art, Figurteil::Scheibe);
}

TEST_F(KurvenbildTest, CurvatureCircleOfTheParabolaHasHalfAUnitRadius)
{
    Kurve parabel;
    parabel.Normalparabel();
    const Figur f = Kruemmungsfigur(parabel, abb, 0);
    ASSERT_EQ(f.Teile.size(), 3u);
    EXPECT_EQ(f.Teile[0].Radius, 25);
    EXPECT_EQ(f.Teile[0].Mitte, QPoint(abb.BildX(0), abb.BildY(0.5)));
}

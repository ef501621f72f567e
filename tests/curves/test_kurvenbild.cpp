/*
 * Tests the drawing side. GraphenFigur and Kruemmungsfigur turn a curve and an Abbildung into a
 * Figur, a list of discs, circles and lines, and ZeichneFigur paints that list. Achsenbeschriftung
 * places the axis numbers and axis names. Painting is checked on a 400 × 300 image with a grey
 * background and vertical lines. The axis texts are measured with the default font. A global
 * environment creates the QGuiApplication that the font machinery needs before any test runs.
 */
#include "curves/Kurvenbild.h"

#include <QGuiApplication>
#include <QImage>
#include <QFontMetrics>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>

using namespace bogenzeit;

namespace {

// The labels of the characteristic points are text, which needs the font
// machinery of a GUI application.
class GuiAnwendung : public testing::Environment {
public:
    // Creates the QGuiApplication once for the whole run.
    void SetUp() override
    {
        // Only one application object may exist, so an existing one is used as it is.
        if (QGuiApplication::instance())
            return;
        // A platform chosen from outside is kept; otherwise the offscreen platform needs no
        // display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // The arguments are static because the application holds on to argc and argv for as long
        // as it exists.
        static int argc = 1;
        static char name[] = "test_bogenzeit";
        static char* argv[] = {name, nullptr};
        // The application is never deleted and lives until the process ends.
        new QGuiApplication(argc, argv);
    }
};
// Registering at static initialisation runs SetUp before the first test; gtest takes ownership of
// the environment.
testing::Environment* const guiAnwendung = testing::AddGlobalTestEnvironment(new GuiAnwendung);

class KurvenbildTest : public testing::Test {
protected:
    QImage bild{400, 300, QImage::Format_RGB32};
    Abbildung abb;
    Kurve quartik;

    void SetUp() override
    {
        // Centres the origin in the 400 × 300 image, so BildX and BildY below convert world points
        // to pixels of this image.
        abb.Zentriere(bild.width(), bild.height());
        bild.fill(QColor(192, 192, 192));
        // Some grid-like content under the figure.
        QPainter p(&bild);
        p.setPen(Farben[6]);
        for (int x = 0; x < bild.width(); x += 25)
            p.drawLine(x, 0, x, bild.height());
        p.end();
        quartik.Modus = 4;
        quartik.PunktX = {-2, -1, 0, 1, 2};
        quartik.PunktY = {1, -1, 0.5, -1, 1.5};
        // An assert in SetUp stops the test before any check if these five points give no curve.
        ASSERT_EQ(quartik.BerechneKoeff(), Berechnung::Ok);
    }

    // Paints one figure over the prepared image with the given composition mode.
    void Male(const Figur& figur, QPainter::CompositionMode modus)
    {
        QPainter p(&bild);
        p.setCompositionMode(modus);
        ZeichneFigur(p, figur);
    }

    // The alpha byte is masked off, so black compares as 0 whatever the alpha.
    QRgb Pixel(int x, int y) const { return bild.pixel(x, y) & 0xffffff; }
};

}  // namespace

TEST_F(KurvenbildTest, GraphsLieOnTheCurveInTheirColours)
{
    Kurve parabel;
    parabel.Normalparabel();
    Male(GraphenFigur(parabel, abb, bild.width(), 1, Schaubilder{true, true, false}, 0, true),
         QPainter::CompositionMode_SourceOver);
    // f at x = 1.5: y = 2.25; f′ is negative left of the vertex (red),
    // positive right (blue). The lines are smoothed: a pixel on the line is
    // its colour up to a little of the background.
    auto nahe = [&](int x, int y, const QColor& farbe) {
        const QColor c = bild.pixelColor(x, y);
        // A summed channel difference under 120 accepts an anti-aliased pixel that has mixed with
        // some grey background.
        return std::abs(c.red() - farbe.red()) + std::abs(c.green() - farbe.green()) + std::abs(c.blue() - farbe.blue()) < 120;
    };
    EXPECT_TRUE(nahe(abb.BildX(1.5), abb.BildY(2.25), Farben[0]));
    EXPECT_TRUE(nahe(abb.BildX(-1), abb.BildY(-2), Farben[1]));
    EXPECT_TRUE(nahe(abb.BildX(1), abb.BildY(2), Farben[4]));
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
    // The second and third points share x = 1, so GraphenFigur yields exactly three parts, one
    // disc per point, even with all three graphs asked for.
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
    // A see-through fill and its outline, then the point and the centre.
    ASSERT_EQ(f.Teile.size(), 4u);
    for (int i : {0, 1}) {
        // A radius of half a unit is 25 pixels at this picture's scale, centred at world (0, 0.5).
        EXPECT_EQ(f.Teile[i].Radius, 25);
        EXPECT_EQ(f.Teile[i].Mitte, QPoint(abb.BildX(0), abb.BildY(0.5)));
    }
    EXPECT_EQ(f.Teile[0].art, Figurteil::Scheibe);
    // An alpha under 128 keeps the grid visible through the fill.
    EXPECT_LT(f.Teile[0].Farbe.alpha(), 128);
    EXPECT_EQ(f.Teile[1].art, Figurteil::Kreis);
}

namespace {

struct AchsenFall {
    const char* name;
    int massstab;
    int versatzY;
    // Texts that must appear at least once.
    std::vector<const char*> mit;
    // Texts that must not appear at all.
    std::vector<const char*> ohne;
};

class AchsenTest : public testing::TestWithParam<AchsenFall> {};

// Joins all texts for the failure messages.
QString Texte(const std::vector<Achsentext>& texte)
{
    QStringList liste;
    for (const Achsentext& t : texte)
        liste << t.Text;
    return liste.join(QLatin1Char(' '));
}

TEST_P(AchsenTest, NumbersTheGridLinesThatHaveRoom)
{
    const AchsenFall& f = GetParam();
    Abbildung abb;
    // The scale and the vertical offset are set before Zentriere, so centring works from them.
    abb.MassstabX = abb.MassstabY = f.massstab;
    abb.VersatzY = f.versatzY;
    abb.Zentriere(800, 600);
    const QFontMetrics masse{QFont()};
    const std::vector<Achsentext> texte = Achsenbeschriftung(QSize(800, 600), abb, QLatin1Char(','), masse);
    auto zaehle = [&](const char* text) {
        return std::count_if(texte.begin(), texte.end(), [&](const Achsentext& t) { return t.Text == QLatin1String(text); });
    };
    for (const char* text : f.mit)
        EXPECT_GE(zaehle(text), 1) << text << " in " << Texte(texte).toStdString();
    for (const char* text : f.ohne)
        EXPECT_EQ(zaehle(text), 0) << text << " in " << Texte(texte).toStdString();
    // Each axis name appears exactly once.
    EXPECT_EQ(zaehle("x"), 1);
    EXPECT_EQ(zaehle("y"), 1);
    // Every text lies inside the picture, and no two overlap.
    for (size_t i = 0; i < texte.size(); ++i) {
        // Each text's box starts at its Ort and has the measured width and height of its text.
        const QRect a(texte[i].Ort, QSize(masse.horizontalAdvance(texte[i].Text), masse.height()));
        EXPECT_TRUE(QRect(0, 0, 800, 600).contains(a)) << texte[i].Text.toStdString();
        for (size_t j = i + 1; j < texte.size(); ++j) {
            const QRect b(texte[j].Ort, QSize(masse.horizontalAdvance(texte[j].Text), masse.height()));
            EXPECT_FALSE(a.intersects(b)) << texte[i].Text.toStdString() << " / " << texte[j].Text.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, AchsenTest,
    testing::Values(AchsenFall{"every_unit", 50, 0, {"0", "1", "-1", "5", "-7"}, {"0,5"}},
                    AchsenFall{"dense_lines_every_second", 17, 0, {"0", "2", "-2", "10"}, {"1", "-1", "3"}},
                    AchsenFall{"zoomed_in_halves", 200, 0, {"0,5", "-1", "1,5"}, {"0,25"}},
                    AchsenFall{"x_axis_above_the_picture", 50, -400, {"3", "-3", "-5"}, {"1,5"}}),
    [](const testing::TestParamInfo<AchsenFall>& info) { return std::string(info.param.name); });

}  // namespace

// The unit marks stand where the "1" always stood: at the grid line right of
// the origin below the x axis, and beside the y axis under the line y = 1.
TEST(Achsenbeschriftung, TheOnesStayInTheirPlace)
{
    Abbildung abb;
    abb.Zentriere(800, 600);
    const QFontMetrics masse{QFont()};
    std::vector<QPoint> einsen;
    for (const Achsentext& t : Achsenbeschriftung(QSize(800, 600), abb, QLatin1Char(','), masse))
        if (t.Text == QLatin1String("1"))
            einsen.push_back(t.Ort);
    ASSERT_EQ(einsen.size(), 2u);
    // With the default mapping the origin is at (400, 300) and one unit is 50 pixels. So the "1"
    // on the x axis starts at x 450, two pixels below the axis. The "1" on the y axis starts two
    // pixels right of the axis, at the height of y = 1, which is pixel row 250.
    EXPECT_EQ(einsen[0], QPoint(450, 302));
    EXPECT_EQ(einsen[1], QPoint(402, 250));
}

TEST(Achsenbeschriftung, AnAxisOutsideKeepsItsNumbersAtTheEdge)
{
    Abbildung abb;
    abb.VersatzY = -400;  // the x axis lies 100 pixels above the picture
    abb.Zentriere(800, 600);
    const QFontMetrics masse{QFont()};
    int gefunden = 0;
    for (const Achsentext& t : Achsenbeschriftung(QSize(800, 600), abb, QLatin1Char(','), masse)) {
        if (t.Text == QLatin1String("2")) {
            // Instead of following the axis off the top of the picture, the number is held two
            // pixels below the top edge.
            EXPECT_EQ(t.Ort.y(), 2);
            ++gefunden;
        }
    }
    EXPECT_EQ(gefunden, 1);
}

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "kernel/Matrix.h"
#include "kernel/Zahlenausgabe.h"
#include "SzenenHilfe.h"

namespace {

constexpr Real R = 4;
const TFarbe Rot = FarbeAusRGB(255, 0, 0);
const TFarbe Gruen = FarbeAusRGB(0, 160, 0);
const TFarbe Blau = FarbeAusRGB(0, 0, 255);

class Zeichnen : public ::testing::Test {
protected:
    TGSzene szene;
    TGraphBoxAbbildung box;
    void SetUp() override
    {
        AnwendungSicherstellen();
        szene.SetRange(Nullvektor, R);
        DokumentFenster(box, R);
    }
    TLogPunkt Bildpunkt(const TKoord3D& p) const { return box.WorldToLogical(Schraegbild(p)); }
    int EbeneXNull()  // the plane x = 0, facing the viewer, opaque
    {
        const int e = szene.AddPlane({0, 0, 0}, {0, 1, 0}, {0, 0, 1});
        szene.SetFill(e, Gruen, KeineSchraffur);
        return e;
    }
    void Fertig()
    {
        szene.Project(box);
        szene.Order();
    }
    // pixels of a colour in a square around a logical point
    static int Zaehle(const TBild& b, const TLogPunkt& l, int halb, QRgb farbe)
    {
        const QPoint m = b.Pixel(l);
        int n = 0;
        for (int y = m.y() - halb; y <= m.y() + halb; ++y)
            for (int x = m.x() - halb; x <= m.x() + halb; ++x)
                if (b.bild.valid(x, y) && (b.bild.pixel(x, y) & 0xFFFFFF) == farbe) ++n;
        return n;
    }
    // pixels near a point whose colour passes a test (text is antialiased)
    template <class F>
    static int ZaehleWenn(const TBild& b, const TLogPunkt& l, int halb, F test)
    {
        const QPoint m = b.Pixel(l);
        int n = 0;
        for (int y = m.y() - halb; y <= m.y() + halb; ++y)
            for (int x = m.x() - halb; x <= m.x() + halb; ++x)
                if (b.bild.valid(x, y) && test(QColor(b.bild.pixel(x, y)))) ++n;
        return n;
    }
    static bool Roetlich(const QColor& c) { return c.red() > 150 && c.green() < 110 && c.blue() < 110; }
    static bool Dunkel(const QColor& c) { return c.red() < 120 && c.green() < 120 && c.blue() < 120; }
    static int NichtWeiss(const TBild& b, const TLogPunkt& l, int halb) { return (2 * halb + 1) * (2 * halb + 1) - Zaehle(b, l, halb, 0xFFFFFF); }
};

TEST_F(Zeichnen, NothingBeforeProjection)
{
    szene.AddPoint({0, 0, 0});
    szene.SetPointForm(1, 0, 3);
    QImage bild(100, 100, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    szene.Draw(p);
    p.end();
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) ASSERT_EQ(bild.pixel(x, y) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(Zeichnen, PointInFrontOfAnOpaquePlaneIsVisibleOneBehindIsCovered)
{
    EbeneXNull();
    const TKoord3D vorn{1, 1.35355339L, 0.35355339L};
    const TKoord3D hinten{-1, -1.35355339L, -0.35355339L};  // projects to (-1, 0)
    const int a = szene.AddPoint(vorn);
    const int b = szene.AddPoint(hinten);
    szene.SetPen(a, Rot, 1, 0);
    szene.SetPen(b, Rot, 1, 0);
    szene.SetPointForm(a, 0, 2);
    szene.SetPointForm(b, 0, 2);
    Fertig();
    const TBild bild(szene, box);
    EXPECT_EQ(bild.Farbe(Bildpunkt(vorn)), Rgb(Rot));
    EXPECT_EQ(bild.Farbe(Bildpunkt(hinten)), Rgb(Gruen));
}

TEST_F(Zeichnen, TransparencyGrades)
{
    // an opaque blue plane behind a tinted green one: what shows through
    const int hinten = szene.AddPlane({-2, 0, 0}, {0, 1, 0}, {0, 0, 1});
    szene.SetFill(hinten, Blau, KeineSchraffur);
    const int vorn = EbeneXNull();
    szene.SetPen(vorn, 0, 1, 0);
    Fertig();
    const TLogPunkt mitte = Bildpunkt({0, 0, 0});
    struct Fall {
        int grad;
        QRgb erwartet;  // most frequent colour near the centre
        int mindestens;
    };
    const QRgb und = qRgb(0, 0, 0) & 0xFFFFFF;  // green AND blue
    for (const Fall& f : {Fall{0, Rgb(Gruen), 121}, Fall{1, und, 121}, Fall{5, Rgb(Blau), 121}}) {
        szene.SetTransparency(vorn, f.grad);
        const TBild bild(szene, box);
        EXPECT_EQ(Zaehle(bild, mitte, 5, f.erwartet), f.mindestens) << "grade " << f.grad;
    }
    // grade 4: one tinted pixel in every 8 x 8 block
    szene.SetTransparency(vorn, 4);
    const TBild bild(szene, box);
    const int getoent = Zaehle(bild, mitte, 15, und);
    EXPECT_GE(getoent, 9);  // 3 or 4 pattern columns and rows in 31 pixels
    EXPECT_LE(getoent, 16);
    EXPECT_EQ(getoent + Zaehle(bild, mitte, 15, Rgb(Blau)), 31 * 31);
    // grade 5 on a white background leaves it white, the edges are drawn
    szene.SetRange(Nullvektor, R);
    const int e = EbeneXNull();
    szene.SetTransparency(e, 5);
    szene.SetPen(e, Rot, 1, 0);
    Fertig();
    const TBild leer(szene, box);
    EXPECT_EQ(NichtWeiss(leer, mitte, 20), 0);
    const TLogPunkt ecke = szene.Stueck(1).Proj[0];
    const TLogPunkt ecke2 = szene.Stueck(1).Proj[1];
    EXPECT_GT(Zaehle(leer, {(ecke.x + ecke2.x) / 2, (ecke.y + ecke2.y) / 2}, 1, Rgb(Rot)), 0);
}

TEST_F(Zeichnen, HatchedOpaquePlaneCoversWhatLiesBehind)
{
    const int hinten = szene.AddPlane({-2, 0, 0}, {0, 1, 0}, {0, 0, 1});
    szene.SetFill(hinten, Blau, KeineSchraffur);
    const int vorn = EbeneXNull();
    szene.SetFill(vorn, Gruen, 4);
    Fertig();
    const TBild bild(szene, box);
    const TLogPunkt mitte = Bildpunkt({0, 0, 0});
    EXPECT_EQ(Zaehle(bild, mitte, 10, Rgb(Blau)), 0);
    EXPECT_GT(Zaehle(bild, mitte, 10, Rgb(Gruen)), 0);
    EXPECT_GT(Zaehle(bild, mitte, 10, 0xFFFFFF), 0);
}

TEST_F(Zeichnen, LabelOnlyOnTheLastPieceOfASplitLine)
{
    EbeneXNull();
    // runs toward -x: its end (and label) lies behind the opaque plane
    const int g = szene.AddLine({0, 0.5L, 0.5L}, {-1, 0, 0});
    szene.SetPen(g, Rot, 1, 0);
    szene.SetLabel(g, QStringLiteral("WWW"), 3, Rot);
    szene.ShowLabel(g, true);
    Fertig();
    const TLogPunkt lp = szene.GetLabelPoint(g);
    const int h = Runde(0.035L * box.Sichtgroesse());
    const TLogPunkt textmitte{lp.x + h, lp.y - h / 2};
    {
        const TBild bild(szene, box);
        EXPECT_EQ(ZaehleWenn(bild, textmitte, 6, Roetlich), 0);
    }
    // the same line the other way round ends in front: the label shows
    szene.SetRange(Nullvektor, R);
    EbeneXNull();
    const int g2 = szene.AddLine({0, 0.5L, 0.5L}, {1, 0, 0});
    szene.SetLabel(g2, QStringLiteral("WWW"), 3, Rot);
    szene.ShowLabel(g2, true);
    Fertig();
    const TLogPunkt lp2 = szene.GetLabelPoint(g2);
    const TBild bild2(szene, box);
    EXPECT_GT(ZaehleWenn(bild2, {lp2.x + h, lp2.y - h / 2}, 6, Roetlich), 5);
}

TEST_F(Zeichnen, ArrowheadOnlyAtTheEnd)
{
    const int s = szene.AddSegment({0, 0, -3}, {0, 0, 6}, 1, 0);
    szene.SetPen(s, Rot, 1, 0);
    szene.ShowArrowhead(s, true);
    Fertig();
    const TBild bild(szene, box);
    const TSzenenObjekt& o = szene.Objekt(s);
    const TLogPunkt innen{(o.PfeilProj[0].x + o.PfeilProj[1].x + o.PfeilProj[2].x) / 3,
                          (o.PfeilProj[0].y + o.PfeilProj[1].y + o.PfeilProj[2].y) / 3};
    EXPECT_GT(Zaehle(bild, innen, 1, Rgb(Rot)), 5);
}

// A drawn arrowhead's barb measured from the middle of its base, across and
// along the shaft, in world units of the picture.
struct TKopfmass {
    Real quer, laengs;
};
TKopfmass KopfImBild(const TSzenenObjekt& o, const TGraphBoxAbbildung& box)
{
    const Real sx = std::fabs(box.WeltProLogischX()), sy = std::fabs(box.WeltProLogischY());
    auto welt = [&](const TLogPunkt& p) { return TKoord2D{p.x * sx, p.y * sy}; };
    const TKoord2D spitze = welt(o.PfeilProj[0]), l = welt(o.PfeilProj[1]), r = welt(o.PfeilProj[2]);
    const TKoord2D fuss{(l.x + r.x) / 2, (l.y + r.y) / 2};
    const Real tx = spitze.x - fuss.x, ty = spitze.y - fuss.y, dx = l.x - fuss.x, dy = l.y - fuss.y;
    const Real t = std::hypot(tx, ty);
    return {std::fabs(tx * dy - ty * dx) / t, std::fabs(tx * dx + ty * dy) / t};
}

TEST_F(Zeichnen, ArrowheadsKeepHalfTheirWidthInEveryDirectionOfThePicture)
{
    const Real k = 0.35355339L;  // the picture's shortening of x
    const Real a = std::atan(k);
    struct Fall {
        const char* name;
        bool achse;
        TKoord3D v;
        TMatrix4 drehung;
        Real halbbreite;
        bool kanteAufKante;  // the barbs lie exactly along the shaft's picture
    };
    // Each head's barbs lie in a world direction that the picture sees edge on.
    const Fall faelle[] = {
        {"segment whose picture runs along the y axis's", false, {2, 0, 2 * k}, Einheitsmatrix, 0.15L, true},
        {"segment turned from x to y", false, {2, 0, 0}, DrehmatrixZ(std::numbers::pi_v<Real> / 2), 0.15L, false},
        {"x axis tilted up by the shortening", true, {}, Drehmatrix(Nullvektor, {0, -1, 0}, a), 0.1L, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        szene.Clear();
        const int s = f.achse ? szene.AddAxis('X', 3, -3) : szene.AddSegment(Nullvektor, f.v, 1, 0);
        ASSERT_GT(s, 0);
        szene.ShowArrowhead(s, true);
        szene.Rotate(f.drehung);
        Fertig();
        const Real logisch = std::fabs(box.WeltProLogischX()) + std::fabs(box.WeltProLogischY());
        const TKopfmass kopf = KopfImBild(szene.Objekt(s), box);
        EXPECT_GE(kopf.quer, f.halbbreite / 2 - logisch);
        if (f.kanteAufKante) {
            EXPECT_LE(kopf.laengs, logisch);  // not skewed
        }
    }
}

TEST_F(Zeichnen, ArrowheadWideEnoughKeepsItsTurnedShape)
{
    const int s = szene.AddSegment(Nullvektor, {2, 0, 0}, 1, 0);
    szene.ShowArrowhead(s, true);
    Fertig();
    const TSzenenObjekt& o = szene.Objekt(s);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(o.PfeilProj[i], Bildpunkt(o.Pfeil[i])) << i;
}

TEST_F(Zeichnen, AxisTickNumberAtTheLastTick)
{
    const int x = szene.AddAxis('Y', 4, -1);
    szene.SetAxisScale(x, 3);
    szene.ShowAxisNumbers(x, true);
    Fertig();
    const TBild bild(szene, box, 1000, 1000);
    const TSzenenObjekt& o = szene.Objekt(x);
    ASSERT_EQ(o.Markenzahl, 5);
    // the number "3" sits beyond the outer end of the tick at 3
    const TLogPunkt f = o.MarkenProj[8], e = o.MarkenProj[9];
    const TLogPunkt ort{2 * e.x - f.x, 2 * e.y - f.y};
    const int h = Runde(0.02L * box.Sichtgroesse());
    EXPECT_GT(ZaehleWenn(bild, {ort.x, ort.y - h / 6}, 8, Dunkel), 3);
    szene.ShowAxisNumbers(x, false);
    const TBild ohne(szene, box, 1000, 1000);
    EXPECT_EQ(ZaehleWenn(ohne, {ort.x, ort.y - h / 6}, 8, Dunkel), 0);
}

TEST_F(Zeichnen, EveryTickOfASplitAxisIsDrawnInTheAxisPen)
{
    // An invisible plane across the y-axis cuts it in two; each piece draws
    // the ticks that lie on it, none is lost at the cut.
    struct Fall {
        const char* name;
        bool geteilt;
        Real y;  // of the cutting plane
    };
    for (const Fall& f : {Fall{"ungeteilt", false, 0}, Fall{"zwischen zwei Marken", true, 1.5L},
                          Fall{"kurz vor einer Marke", true, 0.9L}, Fall{"kurz nach einer Marke", true, 2.3L}}) {
        szene.SetRange(Nullvektor, R);
        if (f.geteilt) {
            const int e = szene.AddPlane({0, f.y, 0}, {1, 0, 0}, {0, 0, 1});
            szene.SetTransparency(e, 5);
            for (int k = 1; k <= 4; ++k) szene.HideObject(e + k);
        }
        const int y = szene.AddAxis('Y', 4, -1);
        szene.SetPen(y, Blau, 1, 0);
        szene.SetAxisScale(y, 3);  // ticks at -1, 0, 1, 2, 3
        Fertig();
        int stuecke = 0;
        for (int k = 1; k <= szene.Stueckzahl(); ++k) stuecke += szene.Stueck(k).Objekt == y;
        ASSERT_EQ(stuecke, f.geteilt ? 2 : 1) << f.name;
        const TSzenenObjekt& o = szene.Objekt(y);
        ASSERT_EQ(o.Markenzahl, 5);
        const TBild bild(szene, box, 1000, 1000);
        for (int nr : {0, 2, 3, 4}) {  // the tick at 0 has no length
            const TLogPunkt aussen = o.MarkenProj[2 * nr + 1];
            EXPECT_GT(Zaehle(bild, aussen, 1, Rgb(Blau)), 0) << f.name << ", tick " << nr;
        }
    }
    // without ticks nothing of the axis colour lies at their outer ends
    const std::vector<TLogPunkt> enden = szene.Objekt(szene.Objektzahl()).MarkenProj;
    szene.SetAxisScale(szene.Objektzahl(), 0);
    const TBild ohne(szene, box, 1000, 1000);
    for (int nr : {0, 2, 3, 4}) EXPECT_EQ(Zaehle(ohne, enden[2 * nr + 1], 1, Rgb(Blau)), 0) << "tick " << nr;
}

TEST_F(Zeichnen, PlaneLabelMovesFromTheCornerInward)
{
    const int e = EbeneXNull();
    szene.SetTransparency(e, 5);
    szene.SetLabel(e, QStringLiteral("E"), 3, Blau);
    szene.ShowLabel(e, true);
    Fertig();
    const TBild bild(szene, box);
    const TLogPunkt ecke = szene.GetLabelPoint(e);
    const TLogPunkt gegen = szene.Objekt(e + 3).Beschriftungspunkt;
    const int h = Runde(0.035L * box.Sichtgroesse());
    const Real dx = gegen.x - ecke.x, dy = gegen.y - ecke.y, len = std::sqrt(dx * dx + dy * dy);
    const TLogPunkt innen{int(ecke.x + 1.5L * h * dx / len), int(ecke.y + 1.5L * h * dy / len)};
    EXPECT_GT(Zaehle(bild, innen, 8, Rgb(Blau)), 3);
    EXPECT_EQ(Zaehle(bild, ecke, 3, Rgb(Blau)), 0);
}

TEST_F(Zeichnen, PickingPointsLinesAndPlanes)
{
    const int e = EbeneXNull();
    const int p = szene.AddPoint({3, 3, -2});
    const int g = szene.AddSegment({1, -3, 1.5L}, {0, 1, 0}, 1, 0);
    const int q = szene.AddPoint({1, 1, 1});
    szene.SetPointForm(q, 3, 1);  // coordinate lines: never picked
    Fertig();
    int liste[5];
    const TLogPunkt pp = szene.Stueck(szene.Stueckzahl()).Proj[0];
    const TLogPunkt pk = Bildpunkt({3, 3, -2});
    struct Fall {
        int dx, dy;
        bool treffer;
    };
    for (const Fall& f : {Fall{199, 199, true}, Fall{-199, 0, true}, Fall{200, 0, false}, Fall{0, -200, false}}) {
        const int n = szene.HitTest({pk.x + f.dx, pk.y + f.dy}, 5, liste);
        bool gefunden = false;
        for (int i = 0; i < n; ++i) gefunden |= liste[i] == p;
        EXPECT_EQ(gefunden, f.treffer) << f.dx << "," << f.dy;
    }
    (void)pp;
    // a segment within 200 units across its direction
    const TLogPunkt s0 = Bildpunkt({1, -2.5L, 1.5L});
    int n = szene.HitTest({s0.x, s0.y + 150}, 5, liste);
    ASSERT_GE(n, 1);
    EXPECT_EQ(liste[0], g);
    n = szene.HitTest({s0.x, s0.y + 250}, 5, liste);
    for (int i = 0; i < n; ++i) EXPECT_NE(liste[i], g);
    // on the plane's edge and on coordinate lines: the plane, never an edge or line
    const TLogPunkt kante = szene.Stueck(1).Proj[0];
    const TLogPunkt kante2 = szene.Stueck(1).Proj[1];
    n = szene.HitTest({(kante.x + kante2.x) / 2, (kante.y + kante2.y) / 2}, 5, liste);
    for (int i = 0; i < n; ++i) EXPECT_TRUE(liste[i] == e) << liste[i];
    const TLogPunkt linie = Bildpunkt({0.5L, 1, 1});
    n = szene.HitTest(linie, 5, liste);
    for (int i = 0; i < n; ++i) EXPECT_TRUE(liste[i] == e || liste[i] == q) << liste[i];
    // front-most first, without repetitions, at most the capacity
    const TLogPunkt mitte = Bildpunkt({1, 1, 1});
    n = szene.HitTest(mitte, 5, liste);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(liste[0], q);
    EXPECT_EQ(liste[1], e);
    EXPECT_EQ(szene.HitTest(mitte, 1, liste), 1);
    szene.HideObject(q);
    n = szene.HitTest(mitte, 5, liste);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(liste[0], e);
}

}  // namespace

// The number at an axis's end in plain notation, rounded to one significant
// digit as before: pupils read "1E1" as an error.
TEST(Markenzahl, SchlichteSchreibweise)
{
    TZahlenausgabe vorher = Zahlenausgabe();
    Zahlenausgabe().Dezimaltrenner = QLatin1Char(',');
    const struct {
        Real wert;
        const char* text;
    } faelle[] = {{10, "10"}, {0.5L, "0,5"}, {20, "20"}, {4, "4"}, {100, "100"},   {200, "200"},
                  {-10, "-10"}, {0.05L, "0,05"}, {0, "0"}, {96, "100"}, {-0.5L, "-0,5"}};
    for (const auto& f : faelle) EXPECT_EQ(Markenzahl(f.wert), QString::fromLatin1(f.text)) << double(f.wert);
    Zahlenausgabe() = vorher;
}

// On a screen of double pixel density (the window's buffer has the ratio
// 2) every line is twice as many device pixels wide as at ratio 1, as the
// labels are twice as high.
TEST_F(Zeichnen, LinienWachsenMitDerPixeldichte)
{
    const int g = szene.AddLine(Nullvektor, {0, 1, 0});
    szene.SetPen(g, Blau, 1, Stiftstil::Voll);
    const int d = szene.AddLine({0, 0, 2}, {0, 1, 0});
    szene.SetPen(d, Blau, 400, Stiftstil::Voll);
    Fertig();
    // Pixels of the line colour in the column through the middle, near the
    // line's height.
    const auto breite = [&](qreal dichte, int linie) {
        const int b = 400, h = 400;
        QImage bild(int(b * dichte), int(h * dichte), QImage::Format_RGB32);
        bild.setDevicePixelRatio(dichte);
        bild.fill(Qt::white);
        {
            QPainter p(&bild);
            p.setTransform(box.LogischZuGeraet(b, h));
            szene.Draw(p);
        }
        const QPointF mitte = box.LogischZuGeraet(b, h).map(
            QPointF(Bildpunkt({0, 0, linie == g ? 0.0L : 2.0L}).x, Bildpunkt({0, 0, linie == g ? 0.0L : 2.0L}).y));
        const int x = int((mitte.x() + 40) * dichte), y0 = int(mitte.y() * dichte);
        int n = 0;
        for (int y = std::max(0, y0 - int(20 * dichte)); y < std::min(bild.height(), y0 + int(20 * dichte)); ++y)
            n += (bild.pixel(x, y) & 0xFFFFFF) == Rgb(Blau);
        return n;
    };
    for (int linie : {g, d}) {
        const int einfach = breite(1, linie), doppelt = breite(2, linie);
        EXPECT_GE(einfach, 1) << linie;
        EXPECT_GE(doppelt, 2 * einfach) << linie << ": " << einfach << " -> " << doppelt;
        EXPECT_LE(doppelt, 2 * einfach + 1) << linie << ": " << einfach << " -> " << doppelt;
    }
}

// In a small window (tiled document windows) the labels keep a readable
// size instead of shrinking with the drawing.
TEST_F(Zeichnen, BeschriftungBleibtLesbar)
{
    const int p = szene.AddPoint({0, 0, 0});
    szene.SetPointForm(p, 0, 0);
    szene.SetLabel(p, QStringLiteral("H"), 3, Blau);
    szene.ShowLabel(p, true);
    Fertig();
    // The height of the letter's pixels in a picture of 120 x 120 pixels.
    const TBild bild(szene, box, 120, 120);
    int oben = bild.bild.height(), unten = -1;
    for (int y = 0; y < bild.bild.height(); ++y)
        for (int x = 0; x < bild.bild.width(); ++x)
            if ((bild.bild.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                oben = std::min(oben, y);
                unten = std::max(unten, y);
            }
    ASSERT_GE(unten, oben);
    EXPECT_GE(unten - oben + 1, 6) << "Buchstabe " << unten - oben + 1 << " Pixel hoch";
}

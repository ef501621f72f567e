// The labels of the characteristic points: no "-0,00", one label per place,
// and no label over another, over the axes' numbers or over a point.
#include "curves/Kurvenbild.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <gtest/gtest.h>
#include <iostream>

using namespace bogenzeit;

namespace {

// One curve for the label test: modus is the curve's mode and the index of the last defining
// point, xs holds modus + 1 x positions, f gives the y at each, and massstab is used for both
// scales of the picture.
struct Testkurve {
    const char* name;
    int modus;
    std::vector<double> xs;
    // A plain function pointer, which the captureless lambdas in the table below convert to.
    double (*f)(double);
    int massstab;
};

// Each entry has exactly modus + 1 points. The quartic has a double zero at 1, so its maximum sits
// on the x axis.
const Testkurve testkurven[] = {
    {"x2_minus_1", 2, {-2, 0.5, 2}, [](double x) { return x * x - 1; }, 50},
    {"x3_minus_x", 3, {-2, -0.5, 1.5, 2.5}, [](double x) { return x * x * x - x; }, 50},
    {"double_zero_quartic", 4, {-2.5, -1, 0, 2, 4},
     [](double x) { return (x - 1) * (x - 1) * (x + 2) * (x - 3); }, 20},
};

// Sets each defining point to (x, f(x)) and then lets BerechneKoeff build the polynomial through
// them.
Kurve Aus(const Testkurve& t)
{
    Kurve k;
    k.Modus = t.modus;
    for (size_t i = 0; i < t.xs.size(); ++i) {
        k.PunktX[i] = t.xs[i];
        k.PunktY[i] = t.f(t.xs[i]);
    }
    k.BerechneKoeff();
    return k;
}

// The same font goes to the labelling and to the QFontMetrics below, so the measured axis texts
// have the sizes the labeller works with. The projector font is 24 px bold, the normal one 16 px
// regular.
QFont Schrift(bool projektor)
{
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setPixelSize(projektor ? 24 : 16);
    schrift.setBold(projektor);
    return schrift;
}

// How many pairs overlap: label and label, label and axis number, label and
// a defining point or another characteristic point's marker, and labels
// that leave the picture.
int Ueberdeckungen(const Kurve& k, bool projektor, QSize groesse, Abbildung abb, std::vector<Beschriftung>& b)
{
    // Punktradius and Markenhalbe are read from this display, so the obstacle squares grow with
    // the projector settings.
    const Darstellung d = projektor ? Projektordarstellung() : Darstellung();
    const QFont schrift = Schrift(projektor);
    // b is filled for the caller, which prints and checks the texts after the count.
    b = BesonderePunkteBeschriften(k, abb, groesse, QLatin1Char(','), d, schrift);
    const QFontMetrics masse(schrift);
    std::vector<QRect> hindernisse;
    // Each axis number becomes a rectangle at its Ort, as wide as its text and one font height
    // tall.
    for (const Achsentext& t : Achsenbeschriftung(groesse, abb, QLatin1Char(','), masse))
        hindernisse.push_back(QRect(t.Ort, QSize(masse.horizontalAdvance(t.Text), masse.height())));
    // i runs up to Modus inclusive, covering all defining points. Each becomes a square of side 2r
    // + 1 around its pixel, e.g. r = 4 gives 9 × 9.
    for (int i = 0; i <= k.Modus; ++i) {
        const int r = d.Punktradius;
        hindernisse.push_back(QRect(abb.BildX(k.PunktX[i]) - r, abb.BildY(k.PunktY[i]) - r, 2 * r + 1, 2 * r + 1));
    }
    const int m = d.Markenhalbe;
    // Every label's marker is an obstacle, its own included, so a label placed over its own point
    // counts too.
    for (const Beschriftung& x : b)
        hindernisse.push_back(QRect(abb.BildX(x.punkt.x) - m, abb.BildY(x.punkt.y) - m, 2 * m + 1, 2 * m + 1));
    int zahl = 0;
    const QRect bild(QPoint(0, 0), groesse);
    // Pairs of labels are counted once through j > i. A single label adds one for leaving the
    // picture and one for each obstacle it touches.
    for (size_t i = 0; i < b.size(); ++i) {
        if (!bild.contains(b[i].flaeche))
            ++zahl;
        for (size_t j = i + 1; j < b.size(); ++j)
            if (b[i].flaeche.intersects(b[j].flaeche))
                ++zahl;
        for (const QRect& h : hindernisse)
            if (b[i].flaeche.intersects(h))
                ++zahl;
    }
    return zahl;
}

// Fonts and font metrics need a QGuiApplication, so each case fails at once if none exists.
class Beschriftungstest : public testing::TestWithParam<std::tuple<Testkurve, bool>> {
protected:
    void SetUp() override { ASSERT_NE(QGuiApplication::instance(), nullptr); }
};

TEST_P(Beschriftungstest, LabelsCoverNothingAndShowNoMinusZero)
{
    const auto& [t, projektor] = GetParam();
    const Kurve k = Aus(t);
    const QSize groesse(800, 600);
    Abbildung abb;
    abb.MassstabX = abb.MassstabY = t.massstab;
    // Both scales are set before Zentriere is given the 800 × 600 size.
    abb.Zentriere(groesse.width(), groesse.height());
    std::vector<Beschriftung> b;
    const int zahl = Ueberdeckungen(k, projektor, groesse, abb, b);
    std::cout << "[ overlaps ] " << t.name << (projektor ? " projector: " : " normal: ") << zahl << " overlaps, "
              << b.size() << " labels\n";
    EXPECT_EQ(zahl, 0);
    for (const Beschriftung& x : b) {
        // A tiny negative value rounded to two decimals would show as "-0,00".
        EXPECT_FALSE(x.text.contains(QStringLiteral("-0,00"))) << x.text.toStdString();
        std::cout << "             " << x.text.toStdString() << "\n";
    }
    // One label per place.
    for (size_t i = 0; i < b.size(); ++i)
        for (size_t j = i + 1; j < b.size(); ++j)
            EXPECT_NE(b[i].text.mid(1), b[j].text.mid(1));
}

// Combine gives 3 curves × 2 displays, 6 cases, named like "x2_minus_1_projector".
INSTANTIATE_TEST_SUITE_P(Testkurven, Beschriftungstest,
                         testing::Combine(testing::ValuesIn(testkurven), testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name)
                                  + (std::get<1>(info.param) ? "_projector" : "_normal");
                         });

// With a default Abbildung, an empty size and a default font only the texts and their order matter
// here: the minimum comes first, then the zeros.
TEST(Beschriftung, TheLabelsOfTheTestCurvesReadAsExpected)
{
    std::vector<QString> texte;
    for (const Beschriftung& b : BesonderePunkteBeschriften(Aus(testkurven[0]), Abbildung(), QSize(), QLatin1Char(','),
                                                             Darstellung(), QFont()))
        texte.push_back(b.text);
    // x² − 1: the minimum at x = 0 comes out of the interpolation as a
    // tiny negative number.
    EXPECT_EQ(texte, (std::vector<QString>{QStringLiteral("T(0,00|-1,00)"), QStringLiteral("N(-1,00|0,00)"),
                                           QStringLiteral("N(1,00|0,00)")}));
    // The list is emptied so the cubic's texts are compared on their own.
    texte.clear();
    for (const Beschriftung& b : BesonderePunkteBeschriften(Aus(testkurven[1]), Abbildung(), QSize(), QLatin1Char(','),
                                                             Darstellung(), QFont()))
        texte.push_back(b.text);
    // 1/√3 ≈ 0.577 gives 0,58 and 2/(3√3) ≈ 0.385 gives 0,38. The zero at 0 shows only as the W
    // label.
    EXPECT_EQ(texte, (std::vector<QString>{QStringLiteral("H(-0,58|0,38)"), QStringLiteral("T(0,58|-0,38)"),
                                           QStringLiteral("W(0,00|0,00)"), QStringLiteral("N(-1,00|0,00)"),
                                           QStringLiteral("N(1,00|0,00)")}));
}

}  // namespace

/*
 * Draws the tool bar icons with QPainter in a 24-pixel logical box, once each for device pixel
 * ratios 1, 2 and 3, and collects the three pixmaps in one QIcon so Qt can pick the sharpest for
 * the screen. Zeichne chooses the drawing by name; the five curve icons go through Graph, which
 * samples a function and maps it into the box. Symbol looks up a desktop theme icon for the three
 * file commands and falls back to the drawn one; any unknown name yields a fully transparent icon.
 */
#include "curves/fenster/Symbole.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>
#include <functional>

namespace bogenzeit {

namespace {

// Logical edge length in pixels; the pixmaps multiply it by the ratio.
constexpr int Groesse = 24;

// A graph of f over −1 … 1 in a 24-pixel box, with dots at the given x.
void Graph(QPainter& p, const std::function<double(double)>& f, std::initializer_list<double> punkte,
           QColor farbe = QColor(0, 0, 160))
{
    // Maps x from −1 … 1 onto 2 … 22 and y from 1 … −1 onto 4 … 22, with the origin on the axes at
    // (12, 13): x = 0.5, y = 0.25 lands at (17, 10.75).
    auto bild = [](double x, double y) { return QPointF(12 + x * 10, 13 - y * 9); };
    p.setPen(QPen(QColor(128, 128, 128), 1));
    p.drawLine(QPointF(1, 13), QPointF(23, 13));
    p.drawLine(QPointF(12, 2), QPointF(12, 23));
    QPainterPath weg;
    // 41 samples from −1.05 to 1.05 in steps of 0.0525, so the curve runs slightly past ±1, to 1.5
    // px and 22.5 px.
    for (int i = 0; i <= 40; ++i) {
        const double x = -1.05 + i * 2.1 / 40;
        if (i == 0)
            weg.moveTo(bild(x, f(x)));
        else
            weg.lineTo(bild(x, f(x)));
    }
    p.setPen(QPen(farbe, 1.6));
    p.drawPath(weg);
    // Dots are filled black with no outline, radius 1.9 logical pixels.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (double x : punkte)
        p.drawEllipse(bild(x, f(x)), 1.9, 1.9);
}

// The symbol drawn for a device pixel ratio: the pixmap has that many
// pixels per logical pixel, so a screen at ratio 2 gets sharp lines.
QPixmap Zeichne(const QString& name, int verhaeltnis)
{
    // At ratio 2 the pixmap has 48×48 pixels, yet the painter still draws in 24-pixel coordinates,
    // because the ratio is set before painting.
    QPixmap bild(Groesse * verhaeltnis, Groesse * verhaeltnis);
    bild.setDevicePixelRatio(verhaeltnis);
    // Starts transparent, so only the drawn shapes show on the tool bar.
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    if (name == QLatin1String("oeffnen")) {
        p.setPen(QPen(QColor(120, 90, 0), 1));
        p.setBrush(QColor(240, 200, 60));
        p.drawPolygon(QPolygonF({QPointF(2, 6), QPointF(9, 6), QPointF(11, 8), QPointF(21, 8),
                                 QPointF(21, 19), QPointF(2, 19)}));
        p.setBrush(QColor(255, 225, 110));
        p.drawPolygon(QPolygonF({QPointF(5, 11), QPointF(23, 11), QPointF(20, 19), QPointF(2, 19)}));
    } else if (name == QLatin1String("speichern")) {
        p.setPen(QPen(QColor(20, 30, 90), 1));
        p.setBrush(QColor(60, 80, 170));
        p.drawRoundedRect(QRectF(3, 3, 18, 18), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6, 3.5, 12, 7));
        p.setBrush(QColor(190, 190, 190));
        p.drawRect(QRectF(7, 14, 10, 7));
    } else if (name == QLatin1String("beenden")) {
        p.setPen(QPen(QColor(90, 50, 20), 1));
        p.setBrush(QColor(170, 110, 60));
        p.drawRect(QRectF(4, 3, 10, 18));
        p.setPen(QPen(QColor(180, 0, 0), 2.2));
        p.drawLine(QPointF(10, 12), QPointF(21, 12));
        p.drawLine(QPointF(17, 8), QPointF(21, 12));
        p.drawLine(QPointF(17, 16), QPointF(21, 12));
    } else if (name == QLatin1String("neu")) {
        p.setPen(QPen(QColor(0, 120, 0), 2.2));
        // Angles are in sixteenths of a degree: the arc starts at 60° and spans 290°, leaving a
        // gap at the top where the arrowhead sits.
        p.drawArc(QRectF(4, 4, 16, 16), 60 * 16, 290 * 16);
        p.setBrush(QColor(0, 120, 0));
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF({QPointF(14, 1), QPointF(20, 5.5), QPointF(13, 9)}));
    } else if (name == QLatin1String("norm")) {
        Graph(p, [](double x) { return x * x; }, {}, QColor(200, 0, 0));
    } else if (name == QLatin1String("scheitel")) {
        // Vertex at x = 0.2, with one dot on it and one further along the curve.
        Graph(p, [](double x) { return 1.1 * (x - 0.2) * (x - 0.2) - 0.6; }, {0.2, 0.9});
    } else if (name == QLatin1String("drei")) {
        Graph(p, [](double x) { return -x * x + 0.5; }, {-0.7, 0.1, 0.8});
    } else if (name == QLatin1String("grad3")) {
        Graph(p, [](double x) { return 1.2 * x * x * x - 0.9 * x; }, {-0.9, -0.4, 0.3, 0.85});
    } else if (name == QLatin1String("grad4")) {
        Graph(p, [](double x) { return 2.2 * x * x * x * x - 2 * x * x + 0.3; }, {-0.95, -0.6, 0, 0.6, 0.95});
    } else if (name == QLatin1String("gleichung")) {
        QFont schrift(QStringLiteral("Liberation Serif"));
        schrift.setItalic(true);
        schrift.setPixelSize(13);
        p.setFont(schrift);
        p.setPen(QColor(200, 0, 0));
        // The text is centred in the whole box.
        p.drawText(QRect(0, 0, Groesse, Groesse), Qt::AlignCenter, QStringLiteral("f(x)"));
    }
    return bild;
}

}  // namespace

QIcon Symbol(const QString& name)
{
    QIcon gezeichnet;
    // Ratios 1, 2 and 3 cover the usual screen scalings; Qt picks the pixmap nearest the screen's
    // ratio.
    for (int verhaeltnis : {1, 2, 3})
        gezeichnet.addPixmap(Zeichne(name, verhaeltnis));
    if (name == QLatin1String("oeffnen"))
        return QIcon::fromTheme(QStringLiteral("document-open"), gezeichnet);
    if (name == QLatin1String("speichern"))
        return QIcon::fromTheme(QStringLiteral("document-save"), gezeichnet);
    if (name == QLatin1String("beenden"))
        return QIcon::fromTheme(QStringLiteral("application-exit"), gezeichnet);
    // The other names are never looked up in the theme.
    return gezeichnet;
}

}  // namespace bogenzeit

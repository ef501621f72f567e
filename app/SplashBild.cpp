/*
 * Paints a light gradient, then in oblique view a plane, three axes and a pyramid whose base lies
 * in that plane, each layer drawn over the one before.
 */
#include "app/SplashBild.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

namespace {

// The same oblique view as the documents use, scaled to the picture.
QPointF Schraegbild(double x, double y, double z, QPointF ursprung, double einheit)
{
    // The x axis recedes down and to the left: P(1,0,0) lands k·einheit left of and below the
    // origin, while y runs right and z up at full length.
    const double k = 0.35355339;
    return ursprung + QPointF((y - k * x) * einheit, -(z - k * x) * einheit);
}

}  // namespace

void TSplashBild::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient verlauf(0, 0, 0, height());
    verlauf.setColorAt(0, QColor(255, 255, 255));
    verlauf.setColorAt(1, QColor(200, 215, 245));
    p.fillRect(rect(), verlauf);

    // One unit is a fourteenth of the width, about 9.1 pixels in the 128-pixel icon.
    const double e = width() / 14.0;
    const QPointF o(width() * 0.38, height() * 0.72);
    auto P = [&](double x, double y, double z) { return Schraegbild(x, y, z, o, e); };

    QPolygonF ebene{P(-1, -1, 0), P(6, -1, 0), P(6, 7, 0), P(-1, 7, 0)};
    p.setPen(QPen(QColor(200, 120, 120), 1));
    p.setBrush(QColor(255, 224, 224, 200));
    p.drawPolygon(ebene);

    p.setPen(QPen(QColor(255, 100, 100), 2));
    p.drawLine(P(-1, 0, 0), P(6, 0, 0));
    p.drawLine(P(0, -1, 0), P(0, 7, 0));
    p.drawLine(P(0, 0, -1), P(0, 0, 6));

    // The base corners a, b and c lie in the plane z = 0, and the apex s is five units above it.
    const QPointF a = P(4, 1, 0), b = P(1, 5, 0), c = P(4, 5, 0), s = P(3, 3.5, 5);
    p.setPen(QPen(QColor(0, 0, 200), 2));
    p.setBrush(QColor(120, 140, 230, 110));
    p.drawPolygon(QPolygonF{a, b, s});
    p.drawPolygon(QPolygonF{b, c, s});
    // Only two side faces are filled; the third base edge a–c is a plain line.
    p.setBrush(Qt::NoBrush);
    p.drawLine(a, c);
    p.setBrush(QColor(0, 0, 200));
    for (const QPointF& q : {a, b, c, s}) p.drawEllipse(q, 4, 4);
}

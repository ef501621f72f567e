/*
 * Draws the small pictures of the list window's cells with QPainter and keeps each one after it is
 * first drawn. Listenbild looks up a key made from the pixel ratio, the picture and the mark. On a
 * miss, Machen makes a white square image scaled by the ratio, Zeichnen paints into it in the
 * 20-unit cell coordinates, and the pixels are inverted for a marked row. Artbild picks the kind
 * picture for an element kind.
 */
#include "scene/Listenbilder.h"

#include "elements/Elementarten.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

const QColor Strich(0, 0, 0);
const QColor Flaeche(190, 190, 190);

// An arrow from a to b with a filled head.
void PfeilZeichnen(QPainter& p, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const qreal laenge = std::hypot(d.x(), d.y());
    // a and b must differ, because their distance is the divisor here.
    const QPointF e = d / laenge;
    const QPointF n(-e.y(), e.x());
    // The head is 5 units long and 5 wide, 2.5 to each side of the normal n. The shaft stops at
    // the head's foot, so the 1.4-wide flat-capped line does not blunt the tip.
    const QPointF fuss = b - 5.0 * e;
    p.drawLine(a, fuss);
    QPainterPath spitze;
    spitze.moveTo(b);
    spitze.lineTo(fuss + 2.5 * n);
    spitze.lineTo(fuss - 2.5 * n);
    spitze.closeSubpath();
    p.fillPath(spitze, Strich);
}

void Punkt(QPainter& p, QPointF m, qreal r = 1.8)
{
    // save and restore hand the caller's brush back after the black fill.
    p.save();
    p.setBrush(Strich);
    p.drawEllipse(m, r, r);
    p.restore();
}

void Zeichnen(QPainter& p, TListenbild bild)
{
    // Flat caps end lines exactly at their given points, and miter joins keep polygon corners
    // sharp.
    QPen stift(Strich, 1.4);
    stift.setCapStyle(Qt::FlatCap);
    stift.setJoinStyle(Qt::MiterJoin);
    p.setPen(stift);
    switch (bild) {
    case TListenbild::Punkt:
        p.drawLine(QPointF(6, 6), QPointF(14, 14));
        p.drawLine(QPointF(6, 14), QPointF(14, 6));
        Punkt(p, {10, 10}, 1.5);
        break;
    case TListenbild::Vektor:
        // A vector is a class of equal arrows: two of them side by side.
        PfeilZeichnen(p, {3, 12}, {12, 3});
        PfeilZeichnen(p, {8, 17}, {17, 8});
        break;
    case TListenbild::Pfeil:
        Punkt(p, {4, 16});
        PfeilZeichnen(p, {4, 16}, {17, 3});
        break;
    case TListenbild::Strecke:
        p.drawLine(QPointF(4, 15), QPointF(16, 5));
        Punkt(p, {4, 15}, 2);
        Punkt(p, {16, 5}, 2);
        break;
    case TListenbild::Gerade:
        p.drawLine(QPointF(1, 17), QPointF(19, 3));
        // Both points lie on the drawn line. At x = 7 its height is 17 − 6·14/18 ≈ 12.33, and at x
        // = 13 it is ≈ 7.67.
        Punkt(p, {7, 12.33}, 1.5);
        Punkt(p, {13, 7.67}, 1.5);
        break;
    case TListenbild::Dreieck: {
        const QPointF ecken[] = {{3, 16}, {17, 14}, {8, 4}};
        p.setBrush(Flaeche);
        p.drawPolygon(ecken, 3);
        break;
    }
    case TListenbild::Pyramide: {
        // Base triangle in front view, apex above, the hidden edge dashed.
        const QPointF a(3, 16), b(14, 17), c(17, 12), s(9, 3);
        // The polygon a, b, c, s closes back to a, so its outline draws the front edges. The inner
        // edge b–s is then drawn over the fill.
        const QPointF sichtbar[] = {a, b, c, s};
        p.setBrush(Flaeche);
        p.drawPolygon(sichtbar, 4);
        p.drawLine(b, s);
        QPen gestrichelt = stift;
        gestrichelt.setWidthF(1);
        gestrichelt.setDashPattern({2, 2});
        p.setPen(gestrichelt);
        p.drawLine(a, c);
        break;
    }
    case TListenbild::Ebene: {
        const QPointF ecken[] = {{1, 15}, {13, 15}, {19, 5}, {7, 5}};
        p.setBrush(Flaeche);
        p.drawPolygon(ecken, 4);
        break;
    }
    // Nothing is drawn: the cell stays white, and a marked row turns it black by inversion.
    case TListenbild::Weiss:
        break;
    case TListenbild::Haken: {
        QPen haken(Strich, 2.2);
        haken.setCapStyle(Qt::RoundCap);
        haken.setJoinStyle(Qt::RoundJoin);
        p.setPen(haken);
        const QPointF zug[] = {{5, 10}, {8.5, 14}, {15, 5}};
        p.drawPolyline(zug, 3);
        break;
    }
    case TListenbild::Raster:
        // Diagonal hatching: the cell has nothing to switch.
        p.setPen(QPen(QColor(128, 128, 128), 1));
        // The diagonals start 20 units left of the cell and end past it, so the clip keeps them
        // inside. k runs −20, −16 … 16, which gives ten lines from (k, 20) to (k + 20, 0).
        p.setClipRect(QRectF(0, 0, ListenbildGroesse, ListenbildGroesse));
        for (int k = -ListenbildGroesse; k < ListenbildGroesse; k += 4)
            p.drawLine(QPointF(k, ListenbildGroesse), QPointF(k + ListenbildGroesse, 0));
        break;
    }
}

QImage Machen(TListenbild bild, bool invertiert, qreal pixeldichte)
{
    // Side in device pixels: 20 at ratio 1, 30 at 1.5, 40 at 2.
    const int seite = static_cast<int>(std::lround(ListenbildGroesse * pixeldichte));
    QImage img(seite, seite, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        // The painter lives in this block only, so it has ended on the image before invertPixels
        // changes it.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(pixeldichte, pixeldichte);
        Zeichnen(p, bild);
    }
    if (invertiert) img.invertPixels();
    // With the ratio set, the image covers 20 logical pixels when drawn.
    img.setDevicePixelRatio(pixeldichte);
    return img;
}

}  // namespace

TListenbild Artbild(int art)
{
    switch (art) {
    case DVektor: return TListenbild::Vektor;
    case DPfeil: return TListenbild::Pfeil;
    case DStrecke: return TListenbild::Strecke;
    case DGerade: return TListenbild::Gerade;
    case DDreieck: return TListenbild::Dreieck;
    case DPyramide3: return TListenbild::Pyramide;
    case DEbene: return TListenbild::Ebene;
    // Every kind not listed, points included, gets the point picture.
    default: return TListenbild::Punkt;
    }
}

const QImage& Listenbild(TListenbild bild, bool invertiert, qreal pixeldichte)
{
    // Few ratios ever occur; each picture is drawn once per ratio.
    static QHash<quint64, QImage> bilder;
    // The ratio in hundredths sits above bit 8, the picture's index in bits 1 to 7 and the mark in
    // bit 0. For example, ratio 1.5, Haken (9), marked gives 150·256 + 18 + 1 = 38419. Ratios that
    // round to the same hundredth share one image.
    const quint64 schluessel = (static_cast<quint64>(std::lround(pixeldichte * 100)) << 8) |
                               (static_cast<quint64>(bild) << 1) | (invertiert ? 1u : 0u);
    auto it = bilder.find(schluessel);
    if (it == bilder.end()) it = bilder.insert(schluessel, Machen(bild, invertiert, pixeldichte));
    return *it;
}

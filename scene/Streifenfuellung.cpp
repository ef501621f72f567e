#include "scene/Streifenfuellung.h"

#include <QPaintEngine>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Rows per band: below the 96 spans at which the raster engine splits a fill.
constexpr int Streifenhoehe = 90;

}  // namespace

void PolygonFuellen(QPainter& painter, const QPolygon& poly)
{
    const QPaintEngine* e = painter.paintEngine();
    const QTransform T = painter.combinedTransform();
    // Bands are cut in device rows, so the transform may only scale and move.
    if (!e || e->type() != QPaintEngine::Raster || T.type() > QTransform::TxScale) {
        painter.drawPolygon(poly);
        return;
    }
    const QRectF geraet = T.mapRect(QRectF(poly.boundingRect()));
    // Rows outside the device need no band (its height times the ratio is
    // at least its rows in pixels, for images and for windows).
    const QPaintDevice* d = painter.device();
    const qreal dichte = d ? d->devicePixelRatio() : 1.0;
    const int zeilen = d ? int(std::ceil(d->height() * dichte)) : 0;
    const int oben = std::max(0, int(std::floor(geraet.top())) - 1);
    const int unten = d ? std::min(zeilen, int(std::ceil(geraet.bottom())) + 1) : 0;
    if (unten - oben < 96) {
        painter.drawPolygon(poly);
        return;
    }
    const int links = int(std::floor(geraet.left())) - 1;
    const int breite = int(std::ceil(geraet.right())) + 1 - links;
    // Each band's clip is its rows in device pixels within the painter's own
    // clip (the combined transform includes the pixel ratio, which the
    // painter applies below the world transform); save and restore give
    // transform and clip back exactly.
    const QTransform welt = painter.worldTransform();
    const QTransform pixel = QTransform::fromScale(1 / dichte, 1 / dichte);
    for (int y = oben; y < unten; y += Streifenhoehe) {
        painter.save();
        painter.setWorldTransform(pixel);
        painter.setClipRect(QRect(links, y, breite, std::min(Streifenhoehe, unten - y)), Qt::IntersectClip);
        painter.setWorldTransform(welt);
        painter.drawPolygon(poly);
        painter.restore();
    }
}

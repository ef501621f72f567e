#pragma once

#include <QPolygon>

class QPainter;

// Fills a polygon with the painter's brush (and no outline, as the painter's
// pen says) on the calling thread. Qt's raster engine hands every fill of 96
// spans or more (for a convex polygon drawn without antialiasing: 96 rows or
// more) to its thread pool and waits for it; on two busy cores the hand-over
// costs more than the fill. A tall polygon on a raster device is therefore
// filled in bands of fewer rows, each clipped to its rows: the rasterizer only
// visits the rows inside the clip, and each row gets the same span as without
// bands. Other devices (SVG, PDF, printers) get the polygon whole.
void PolygonFuellen(QPainter& painter, const QPolygon& poly);

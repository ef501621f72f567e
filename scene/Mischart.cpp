/*
 * Chooses how partly transparent planes reach a device and makes the replacement colour for
 * writers without raster operations.
 */
#include "scene/Mischart.h"

#include "scene/Farbhilfe.h"

#include <QPaintEngine>
#include <QPainter>

#include <cmath>

TMischart Mischart(const QPainter& painter)
{
    const QPaintEngine* e = painter.paintEngine();
    // A painter without an engine takes the raster path.
    if (!e) return TMischart::Rasteroperation;
    if (e->type() == QPaintEngine::SVG || e->type() == QPaintEngine::Pdf) return TMischart::Markiert;
    return TMischart::Rasteroperation;
}

double MusteranteilTransparenz(int grad)
{
    switch (grad) {
    case 1: return 1.0;
    case 2: return 16.0 / 64;
    case 3: return 4.0 / 64;
    case 4: return 1.0 / 64;
    default: return 0.0;
    }
}

QColor MultiplizierFarbe(TFarbe farbe, int grad, TMischart art)
{
    const QColor c = AlsQColor(farbe);
    const double anteil = MusteranteilTransparenz(grad);
    // Each channel moves from white toward the colour by the share. Grade 2, channel 100: 255 −
    // 0.25·155 = 216.25, which rounds to 216.
    auto mischen = [anteil](int kanal) { return int(std::lround(255 - anteil * (255 - kanal))); };
    QColor ergebnis(mischen(c.red()), mischen(c.green()), mischen(c.blue()));
    if (art == TMischart::Markiert) ergebnis.setAlpha(SvgMultiplizierAlpha);
    return ergebnis;
}


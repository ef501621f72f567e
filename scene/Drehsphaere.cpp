/*
 * Fits a sphere around 3D points, puts its outline onto the logical drawing plane, turns mouse
 * steps into rotations and draws the outline. FitToPoints comes first: it sets Zentrum and Radius
 * and clears Gueltig. PlaceOnScreen then derives Bildzentrum and Bildradius from them and sets
 * Gueltig again. DragRotation works from these values, and DrawSphere draws nothing until
 * PlaceOnScreen has run.
 */
#include "scene/Drehsphaere.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

#include "kernel/Matrix.h"
#include "kernel/Projektion.h"
#include "kernel/Toleranz.h"
#include "kernel/Vektor.h"
#include "scene/GraphBox.h"

void TDrehSphaere::FitToPoints(const TKoord3D* punkte, int anzahl, int modus)
{
    // Reset first, so a null or empty point array leaves an invalid sphere of radius 0 at the
    // origin.
    Gueltig = false;
    Zentrum = Nullvektor;
    Radius = 0;
    if (punkte == nullptr || anzahl <= 0) return;
    if (modus == 0) {
        TKoord3D lo = punkte[0], hi = punkte[0];
        for (int i = 1; i < anzahl; ++i) {
            lo = {std::min(lo.x, punkte[i].x), std::min(lo.y, punkte[i].y), std::min(lo.z, punkte[i].z)};
            hi = {std::max(hi.x, punkte[i].x), std::max(hi.y, punkte[i].y), std::max(hi.z, punkte[i].z)};
        }
        // E.g. (0,0,0) and (2,4,0) give the centre (1,2,0) and, after the last loop, the radius
        // √5.
        Zentrum = Mitte(lo, hi);
    } else if (modus == 1) {
        TKoord3D summe = Nullvektor;
        for (int i = 0; i < anzahl; ++i) summe = summe + punkte[i];
        Zentrum = (1.0L / anzahl) * summe;
    } else {
        int a = 0, b = 0;
        Real weiteste = -1;
        for (int i = 0; i < anzahl; ++i)
            for (int j = i + 1; j < anzahl; ++j) {
                const Real d = Betrag(punkte[j] - punkte[i]);
                if (d > weiteste) {
                    weiteste = d;
                    a = i;
                    b = j;
                }
            }
        Zentrum = Mitte(punkte[a], punkte[b]);
    }
    for (int i = 0; i < anzahl; ++i) Radius = std::max(Radius, Betrag(punkte[i] - Zentrum));
}

void TDrehSphaere::PlaceOnScreen(const TGraphBoxAbbildung& box, int code, const TKoord3D& auge, Real abstand)
{
    Projektionscode = code;
    Augpunkt = auge;
    Augabstand = abstand;
    Gueltig = true;
    // Horizontal share of the view direction (2*sqrt2, 1, 1): |dx| / |d|.
    const Real anteil = 2 * std::sqrt(2.0L) / std::sqrt(10.0L);
    const TKoord2D c = Schraegbild(Zentrum);
    const TKoord2D oben{c.x, c.y + Radius / anteil};
    Bildzentrum = box.WorldToLogical(c);
    const TLogPunkt rand = box.WorldToLogical(oben);
    const Real dx = Real(rand.x) - Bildzentrum.x, dy = Real(rand.y) - Bildzentrum.y;
    // Two percent wider than the mapped distance, rounded, then cut so that centre plus radius
    // stays inside the int32 range.
    Real r = std::nearbyint(1.02L * std::sqrt(dx * dx + dy * dy));
    const Real grenze = std::numeric_limits<std::int32_t>::max();
    r = std::min({r, grenze - std::fabs(Real(Bildzentrum.x)), grenze - std::fabs(Real(Bildzentrum.y))});
    Bildradius = static_cast<std::int32_t>(std::max<Real>(r, 0));
}

TMatrix4 TDrehSphaere::DragRotation(const TLogPunkt& von, const TLogPunkt& nach) const
{
    if (Bildradius <= 0) return Einheitsmatrix;
    // Lifts a point onto the unit sphere, inside the circle onto its cap and outside onto the rim;
    // e.g. the circle's centre gives (1,0,0) and its right rim point (0,1,0), whose cross product
    // (0,0,1) is turned about by 90 degrees.
    auto heben = [this](const TLogPunkt& p) {
        const Real b = (Real(p.x) - Bildzentrum.x) / Bildradius;
        const Real c = (Real(p.y) - Bildzentrum.y) / Bildradius;
        const Real q = b * b + c * c;
        if (q >= 1) {
            const Real w = std::sqrt(q);
            return TKoord3D{0, b / w, c / w};
        }
        return TKoord3D{std::sqrt(1 - q), b, c};
    };
    const TKoord3D p = heben(von);
    const TKoord3D q = heben(nach);
    const TKoord3D achse = Vektorprodukt(p, q);
    // Without an axis there is nothing to turn about; this also covers two
    // opposite points, which would otherwise give a point reflection.
    if (IstExaktNullvektor(achse)) return Einheitsmatrix;
    const Real bp = Betrag(p), bq = Betrag(q);
    Real winkel = 0;
    // Clamped because rounding can push the cosine just past ±1, where acos gives NaN.
    if (bp > 0 && bq > 0) winkel = std::acos(std::clamp(Skalarprodukt(p, q) / (bp * bq), -1.0L, 1.0L));
    return Drehmatrix(Zentrum, achse, winkel);
}

void TDrehSphaere::DrawSphere(QPainter& painter) const
{
    QPen pen(Qt::black);
    pen.setCosmetic(true);
    pen.setStyle(Qt::DotLine);
    DrawSphere(painter, pen);
}

void TDrehSphaere::DrawSphere(QPainter& painter, const QPen& stift) const
{
    if (!Gueltig) return;
    // Saving and restoring leave the caller's pen and brush as they were.
    painter.save();
    painter.setPen(stift);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(Bildzentrum.x, Bildzentrum.y), double(Bildradius), double(Bildradius));
    painter.restore();
}

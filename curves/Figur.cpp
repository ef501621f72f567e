#include "curves/Figur.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace bogenzeit {

namespace {

// Width 1 is the cosmetic pen of the screen; wider lines get round ends and
// joins so a thick graph has no notches at its samples.
QPen Stift(const Figurteil& teil)
{
    if (teil.Breite <= 1)
        return QPen(teil.Farbe, 0, Qt::SolidLine);
    return QPen(teil.Farbe, teil.Breite, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin);
}

}  // namespace

void Figur::Linie(QColor farbe, QPolygon punkte, int breite)
{
    Figurteil teil;
    teil.art = Figurteil::Linienzug;
    teil.Farbe = farbe;
    teil.Breite = breite;
    teil.Punkte = std::move(punkte);
    Teile.push_back(std::move(teil));
}

void Figur::Kreis(QColor farbe, QPoint mitte, int radius, int breite)
{
    Figurteil teil;
    teil.art = Figurteil::Kreis;
    teil.Farbe = farbe;
    teil.Breite = breite;
    teil.Mitte = mitte;
    teil.Radius = radius;
    Teile.push_back(std::move(teil));
}

void Figur::Scheibe(QColor farbe, QPoint mitte, int radius)
{
    Figurteil teil;
    teil.art = Figurteil::Scheibe;
    teil.Farbe = farbe;
    teil.Mitte = mitte;
    teil.Radius = radius;
    Teile.push_back(std::move(teil));
}

void Figur::Text(QColor farbe, QPoint grundlinie, QString inhalt, QSize groesse)
{
    Figurteil teil;
    teil.art = Figurteil::Text;
    teil.Farbe = farbe;
    teil.Mitte = grundlinie;
    teil.Inhalt = std::move(inhalt);
    teil.Textgroesse = groesse;
    Teile.push_back(std::move(teil));
}

void Figur::Vieleck(QColor farbe, QPolygon punkte)
{
    Figurteil teil;
    teil.art = Figurteil::Vieleck;
    teil.Farbe = farbe;
    teil.Punkte = std::move(punkte);
    Teile.push_back(std::move(teil));
}

namespace {

// A graph's polyline: samples from left to right, each x further than the last.
bool IstGraph(const QPolygon& zug)
{
    if (zug.size() < 3)
        return false;
    for (int i = 1; i < zug.size(); ++i)
        if (zug[i].x() <= zug[i - 1].x())
            return false;
    return true;
}

// The outline of a graph's polyline `breite` pixels wide, for a filling: at each
// point half the width across the line, measured vertically (so a steep
// part reaches further up and down, as a stroked line does).
QPolygonF Band(const QPolygon& zug, int breite)
{
    const int n = int(zug.size());
    QPolygonF band(2 * n);
    for (int i = 0; i < n; ++i) {
        const QPoint a = zug[std::max(0, i - 1)];
        const QPoint b = zug[std::min(n - 1, i + 1)];
        const double dx = b.x() - a.x(), dy = b.y() - a.y();
        const double halb = std::min(0.5 * breite * std::sqrt(1 + (dy / dx) * (dy / dx)), 1e5);
        band[i] = QPointF(zug[i].x(), zug[i].y() - halb);
        band[2 * n - 1 - i] = QPointF(zug[i].x(), zug[i].y() + halb);
    }
    return band;
}

}  // namespace

void ZeichneFigur(QPainter& maler, const Figur& figur)
{
    // Thin graphs, markers and circles get smooth edges. The projector's
    // thick lines hide their steps, and stroking them smoothly would cost
    // several times a whole drag step.
    maler.setRenderHint(QPainter::Antialiasing, true);
    // The figure's points are whole pixels; smooth lines through their
    // centres keep a straight line one pixel wide instead of two half-tones.
    // An image painted pixel for pixel (the screen's picture, not a
    // printout or a file at another scale) takes the fast thick lines.
    const bool pixelgenau = maler.device() && maler.device()->devType() == QInternal::Image
                         && maler.worldTransform().type() <= QTransform::TxTranslate;
    maler.save();
    maler.translate(0.5, 0.5);
    for (const Figurteil& teil : figur.Teile) {
        switch (teil.art) {
        case Figurteil::Linienzug:
            maler.setRenderHint(QPainter::Antialiasing, teil.Breite <= 1);
            maler.setBrush(Qt::NoBrush);
            if (teil.Breite > 1 && pixelgenau && IstGraph(teil.Punkte)) {
                // A thick line on the screen: filled as a band, each sample
                // shifted up and down by half the width across the line. The
                // stroker would compute a join at every sample of the graph,
                // which costs more than the rest of the picture.
                maler.setPen(Qt::NoPen);
                maler.setBrush(teil.Farbe);
                maler.drawPolygon(Band(teil.Punkte, teil.Breite), Qt::WindingFill);
                maler.setBrush(Qt::NoBrush);
                break;
            }
            maler.setPen(Stift(teil));
            if (teil.Punkte.size() == 1)
                maler.drawPoint(teil.Punkte.first());
            else
                maler.drawPolyline(teil.Punkte);
            break;
        case Figurteil::Kreis:
            maler.setRenderHint(QPainter::Antialiasing, true);
            maler.setPen(Stift(teil));
            maler.setBrush(Qt::NoBrush);
            maler.drawEllipse(teil.Mitte, teil.Radius, teil.Radius);
            break;
        case Figurteil::Scheibe:
            maler.setRenderHint(QPainter::Antialiasing, true);
            maler.setPen(Qt::NoPen);
            maler.setBrush(teil.Farbe);
            maler.drawEllipse(teil.Mitte, teil.Radius, teil.Radius);
            break;
        case Figurteil::Text:
            maler.setPen(QPen(teil.Farbe, 0, Qt::SolidLine));
            maler.drawText(teil.Mitte, teil.Inhalt);
            break;
        case Figurteil::Vieleck:
            maler.setRenderHint(QPainter::Antialiasing, false);
            maler.setPen(Qt::NoPen);
            maler.setBrush(teil.Farbe);
            maler.drawPolygon(teil.Punkte);
            break;
        }
    }
    maler.restore();
}

namespace {

// The boxes a polyline covers: flat runs of samples one box each, a steep
// segment cut into bands of a few rows, each as wide as the segment is
// within it. A box around a whole steep piece would take in a triangle of
// background on either side, copied back at every step for nothing. Rows
// outside `bild` (where valid) are left out: far points lie at ±32767.
void Zugflaechen(std::vector<QRect>& flaechen, const QPolygon& p, int rand, const QRect& bild)
{
    constexpr int Flach = 12;  // rows of a flat run, and of a band of a steep segment
    const int n = int(p.size());
    if (n == 1) {
        flaechen.push_back(QRect(p[0].x() - rand, p[0].y() - rand, 2 * rand + 1, 2 * rand + 1));
        return;
    }
    const int obenGrenze = bild.isValid() ? bild.top() - rand - Flach : -32768;
    const int untenGrenze = bild.isValid() ? bild.bottom() + rand + Flach : 32767;
    int i = 0;
    while (i < n - 1) {
        int links = p[i].x(), rechts = links, oben = p[i].y(), unten = oben;
        int k = i + 1;
        for (; k < n; ++k) {
            const int o = std::min(oben, p[k].y()), u = std::max(unten, p[k].y());
            if (u - o > Flach || std::max(rechts, p[k].x()) - std::min(links, p[k].x()) > 64)
                break;
            oben = o;
            unten = u;
            links = std::min(links, p[k].x());
            rechts = std::max(rechts, p[k].x());
        }
        if (k > i + 1) {
            flaechen.push_back(QRect(QPoint(links - rand, oben - rand), QPoint(rechts + rand, unten + rand)));
            i = k - 1;
            continue;
        }
        // One segment alone: a long flat one is its box, a steep one is cut
        // into bands of rows.
        const QPoint a = p[i], b = p[i + 1];
        if (std::abs(b.y() - a.y()) <= Flach) {
            flaechen.push_back(QRect(QPoint(std::min(a.x(), b.x()) - rand, std::min(a.y(), b.y()) - rand),
                                     QPoint(std::max(a.x(), b.x()) + rand, std::max(a.y(), b.y()) + rand)));
            ++i;
            continue;
        }
        const int y0 = std::max(std::min(a.y(), b.y()), obenGrenze);
        const int y1 = std::min(std::max(a.y(), b.y()), untenGrenze);
        const double dxdy = double(b.x() - a.x()) / double(b.y() - a.y());
        for (int y = y0; y < y1; y += Flach) {
            const int ye = std::min(y + Flach, y1);
            const int xa = int(std::lround(a.x() + (y - a.y()) * dxdy));
            const int xe = int(std::lround(a.x() + (ye - a.y()) * dxdy));
            flaechen.push_back(QRect(QPoint(std::min(xa, xe) - rand - 1, y - rand), QPoint(std::max(xa, xe) + rand + 1, ye + rand)));
        }
        i = i + 1;
    }
}

}  // namespace

std::vector<QRect> Figurflaechen(const Figur& figur, const QFont& schrift, const QRect& bild)
{
    std::vector<QRect> flaechen;
    const QFontMetrics masse(schrift);
    for (const Figurteil& teil : figur.Teile) {
        const int rand = teil.Breite / 2 + 2;
        switch (teil.art) {
        case Figurteil::Linienzug:
            if (!teil.Punkte.isEmpty())
                Zugflaechen(flaechen, teil.Punkte, rand, bild);
            break;
        case Figurteil::Kreis:
        case Figurteil::Scheibe:
            flaechen.push_back(QRect(teil.Mitte.x() - teil.Radius - rand, teil.Mitte.y() - teil.Radius - rand,
                                     2 * (teil.Radius + rand) + 1, 2 * (teil.Radius + rand) + 1));
            break;
        case Figurteil::Vieleck:
            if (!teil.Punkte.isEmpty())
                flaechen.push_back(teil.Punkte.boundingRect().adjusted(-2, -2, 2, 2));
            break;
        case Figurteil::Text: {
            const int breite = teil.Textgroesse.isValid() ? teil.Textgroesse.width() : masse.horizontalAdvance(teil.Inhalt);
            flaechen.push_back(QRect(teil.Mitte.x() - 2, teil.Mitte.y() - masse.ascent() - 2, breite + 4,
                                     masse.height() + 4));
            break;
        }
        }
    }
    return flaechen;
}

}  // namespace bogenzeit

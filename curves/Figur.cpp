#include "curves/Figur.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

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

void ZeichneFigur(QPainter& maler, const Figur& figur)
{
    // Thin graphs, markers and circles get smooth edges. The projector's
    // thick lines hide their steps, and stroking them smoothly would cost
    // several times a whole drag step.
    maler.setRenderHint(QPainter::Antialiasing, true);
    // The figure's points are whole pixels; smooth lines through their
    // centres keep a straight line one pixel wide instead of two half-tones.
    maler.save();
    maler.translate(0.5, 0.5);
    for (const Figurteil& teil : figur.Teile) {
        switch (teil.art) {
        case Figurteil::Linienzug:
            maler.setRenderHint(QPainter::Antialiasing, teil.Breite <= 1);
            maler.setPen(Stift(teil));
            maler.setBrush(Qt::NoBrush);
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

std::vector<QRect> Figurflaechen(const Figur& figur, const QFont& schrift)
{
    constexpr int Stueck = 8;  // points per piece of a polyline
    std::vector<QRect> flaechen;
    const QFontMetrics masse(schrift);
    for (const Figurteil& teil : figur.Teile) {
        const int rand = teil.Breite / 2 + 2;
        switch (teil.art) {
        case Figurteil::Linienzug:
            for (int i = 0; i < teil.Punkte.size(); i += Stueck) {
                const int ende = std::min<int>(teil.Punkte.size(), i + Stueck + 1);
                int links = teil.Punkte[i].x(), rechts = links, oben = teil.Punkte[i].y(), unten = oben;
                for (int k = i + 1; k < ende; ++k) {
                    links = std::min(links, teil.Punkte[k].x());
                    rechts = std::max(rechts, teil.Punkte[k].x());
                    oben = std::min(oben, teil.Punkte[k].y());
                    unten = std::max(unten, teil.Punkte[k].y());
                }
                flaechen.push_back(QRect(QPoint(links - rand, oben - rand), QPoint(rechts + rand, unten + rand)));
            }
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

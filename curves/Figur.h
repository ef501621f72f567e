#pragma once

#include <QColor>
#include <QPoint>
#include <QPolygon>
#include <QString>
#include <vector>

class QPainter;

namespace bogenzeit {

// A drawing kept as data, so that the window can paint exactly the same
// pixels a second time: under the not-xor mix mode that removes it again.
struct Figurteil {
    enum Art { Linienzug, Kreis, Scheibe, Text };
    Art art = Linienzug;
    QColor Farbe;
    QPolygon Punkte;  // Linienzug
    QPoint Mitte;     // Kreis (outline) and Scheibe (filled, no outline)
    int Radius = 0;
    int Breite = 1;       // pen width of Linienzug and Kreis, in pixels
    QString Inhalt;       // Text, starting at Mitte on its base line
};

struct Figur {
    std::vector<Figurteil> Teile;

    bool leer() const { return Teile.empty(); }
    void Linie(QColor farbe, QPolygon punkte, int breite = 1);
    void Kreis(QColor farbe, QPoint mitte, int radius, int breite = 1);
    void Scheibe(QColor farbe, QPoint mitte, int radius);
    void Text(QColor farbe, QPoint grundlinie, QString inhalt);
};

// Paints with the painter's current composition mode and font; antialiasing
// is switched off, for lines and for text, since blended edge pixels would
// not cancel under not-xor. A wide polyline is filled as one outline, so each
// pixel is painted once and not-xor still removes it.
void ZeichneFigur(QPainter& maler, const Figur& figur);

}  // namespace bogenzeit

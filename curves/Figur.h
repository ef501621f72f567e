#pragma once

#include <QColor>
#include <QPoint>
#include <QFont>
#include <QPolygon>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

class QPainter;

namespace bogenzeit {

// A drawing kept as data: painted once, and its covered rectangles known, so
// the screen can put back the background under it for the next picture.
struct Figurteil {
    enum Art { Linienzug, Kreis, Scheibe, Text, Vieleck };
    Art art = Linienzug;
    QColor Farbe;
    QPolygon Punkte;  // Linienzug, and Vieleck (filled, no outline)
    QPoint Mitte;     // Kreis (outline) and Scheibe (filled, no outline)
    int Radius = 0;
    int Breite = 1;       // pen width of Linienzug and Kreis, in pixels
    QString Inhalt;       // Text, starting at Mitte on its base line
    QSize Textgroesse;    // Text: its size when already measured
};

struct Figur {
    std::vector<Figurteil> Teile;

    bool leer() const { return Teile.empty(); }
    void Linie(QColor farbe, QPolygon punkte, int breite = 1);
    void Kreis(QColor farbe, QPoint mitte, int radius, int breite = 1);
    void Scheibe(QColor farbe, QPoint mitte, int radius);
    void Text(QColor farbe, QPoint grundlinie, QString inhalt, QSize groesse = QSize());
    void Vieleck(QColor farbe, QPolygon punkte);
};

// Paints with the painter's current font, antialiased.
void ZeichneFigur(QPainter& maler, const Figur& figur);

// The rectangles the figure's parts cover, with a margin for the line
// width; a long polyline counts as its pieces of a few points each, so a
// graph across the picture covers a band, not the whole picture. Texts are
// measured in `schrift`, the font the figure is painted with.
// Rows outside `bild` (where it is valid) are left out of the lines'.
std::vector<QRect> Figurflaechen(const Figur& figur, const QFont& schrift, const QRect& bild = QRect());

}  // namespace bogenzeit

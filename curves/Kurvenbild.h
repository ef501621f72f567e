#pragma once

#include "curves/Abbildung.h"
#include "curves/Figur.h"
#include "curves/Kurve.h"

#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>
#include <vector>
#include <array>

class QFontMetrics;
class QPainter;

namespace bogenzeit {

// black, red, teal, fuchsia, blue, lime, gray, maroon, green
extern const std::array<QColor, 9> Farben;

// Line width and sizes of the picture: the screen's, or the projector's with
// thick lines, large points and markers (Projektordarstellung).
struct Darstellung {
    int Linienbreite = 1;
    int Punktradius = 4;
    int Markenhalbe = 6;  // half the size of a characteristic point's marker
    // The graphs are sampled this many times further apart: a thick line
    // hides the longer chords, and stroking it costs far more per segment.
    int Schrittfaktor = 1;
    bool Projektor = false;
};
Darstellung Projektordarstellung();

// Which graphs are switched on.
struct Schaubilder {
    bool Funktion = true;
    bool Ableitung1 = false;
    bool Ableitung2 = false;
};

// Silver field with a black frame, gray axes through the origin, a dotted
// grid of whole (or, when zoomed in, half) units, and the axes' numbers and
// letters (Achsenbeschriftung) in the painter's font.
// The projector draws the axes 2 pixels wide.
void Hintergrund(QPainter& maler, QSize groesse, const Abbildung& abbildung, QChar dezimal,
                 const Darstellung& darstellung = Darstellung());

// One text at the axes, placed by its top left corner.
struct Achsentext {
    QString Text;
    QPoint Ort;
};

// The numbers at the grid lines and the letters "x" and "y": numbers below
// the x axis and to the right of the y axis, each beside its grid line as
// the unit mark "1" always stood; only every 2nd, 5th, 10th … line is
// numbered when the lines are closer than the numbers are wide (or high).
// An axis outside the picture keeps its numbers along the nearest edge.
// The "x" stands above the right end of the x axis, the "y" left of the top
// of the y axis; a number that would run into them or into another text
// (where an axis runs along an edge) is left out.
std::vector<Achsentext> Achsenbeschriftung(QSize groesse, const Abbildung& abbildung, QChar dezimal,
                                           const QFontMetrics& masse);

// How many grid lines the background draws per unit: 2 once a unit is wider
// than a fifth of the picture, else 1.
int Gitterteilung(int breite, const Abbildung& abbildung);

// The point marks and the switched-on graphs sampled every `schritt` pixels
// across `breite`. Graph `welche` (0 = f, 1 = f′, 2 = f″) takes
// Farben[welche + farbVersatz]; with `vorzeichenFarben` the derivatives are
// coloured by the sign of each segment's end value (negative: base colour,
// positive: base + 3, zero: black). A curve whose points admit no polynomial
// shows its points only.
Figur GraphenFigur(const Kurve& kurve, const Abbildung& abbildung, int breite, int schritt,
                   Schaubilder schaubilder, int farbVersatz, bool vorzeichenFarben,
                   const Darstellung& darstellung = Darstellung());

// The zeros (blue ring), maxima and minima (red triangle pointing up or
// down) and points of inflection (green diamond) of the curve, each with
// its label, put on the first side (in an order by kind) where it covers
// no other marker or label. The text is measured in `schrift`, which must be
// the font the figure is painted with.
Figur BesonderePunkteFigur(const Kurve& kurve, const Abbildung& abbildung, QChar dezimal,
                           const Darstellung& darstellung = Darstellung(), const QFont& schrift = QFont());

// Reading-mode figures at world x on the curve. The projector's cross-hair
// is red instead of black, since it is painted over the picture rather than
// inverted into it.
Figur Ablesefigur(const Kurve& kurve, const Abbildung& abbildung, double x,
                  const Darstellung& darstellung = Darstellung());
Figur Tangentenfigur(const Kurve& kurve, const Abbildung& abbildung, double x,
                     const Darstellung& darstellung = Darstellung());
Figur Kruemmungsfigur(const Kurve& kurve, const Abbildung& abbildung, double x,
                      const Darstellung& darstellung = Darstellung());

}  // namespace bogenzeit

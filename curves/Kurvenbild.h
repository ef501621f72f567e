#pragma once

#include "curves/Abbildung.h"
#include "curves/Figur.h"
#include "curves/Kurve.h"
#include "curves/BesonderePunkte.h"
#include "curves/Kurvenmodell.h"
#include "curves/Schaubilder.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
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


// The screen's background colour.
extern const QColor Silber;

// A field of `farbe` (silver on the screen) with a black frame, gray axes through the origin, a dotted
// grid of whole (or, when zoomed in, half) units, and the axes' numbers and
// letters (Achsenbeschriftung) in the painter's font.
// The projector draws the axes 2 pixels wide.
void Hintergrund(QPainter& maler, QSize groesse, const Abbildung& abbildung, QChar dezimal,
                 const Darstellung& darstellung = Darstellung(), const QColor& farbe = Silber);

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


// The point marks and the switched-on graphs sampled every `schritt` pixels
// across `breite`. Graph `welche` (0 = f, 1 = f′, 2 = f″) takes
// Farben[welche + farbVersatz]; with `vorzeichenFarben` the derivatives are
// coloured by the sign of each segment's end value (negative: base colour,
// positive: base + 3, zero: black). A curve whose points admit no polynomial
// shows its points only.
Figur GraphenFigur(const Kurve& kurve, const Abbildung& abbildung, int breite, int schritt,
                   Schaubilder schaubilder, int farbVersatz, bool vorzeichenFarben,
                   const Darstellung& darstellung = Darstellung());

// The label of one characteristic point and the rectangle it covers.
struct Beschriftung {
    BesondererPunkt punkt;
    QString text;
    QRect flaeche;
};

// Places the labels of the characteristic points: each tries a few
// positions around its point (its kind's side first) and takes the first
// that covers no marker, no defining point of the curve, no label placed
// before it and, in a picture of `groesse`, none of the axes' numbers and
// nothing outside the picture; where every position is taken, the one that
// covers least. Extrema and points of inflection choose before the zeros.
// The text is measured in `schrift`, the font the labels are painted with.
// With `brueche` the coordinates are exact where they read well
// (ExaktePunktbeschriftung).
std::vector<Beschriftung> BesonderePunkteBeschriften(const Kurve& kurve, const Abbildung& abbildung, QSize groesse,
                                                     QChar dezimal, const Darstellung& darstellung,
                                                     const QFont& schrift, bool brueche = false);

// The zeros (blue ring), maxima and minima (red triangle pointing up or
// down; a double zero adds its ring) and points of inflection (green
// diamond) of the curve, with the labels of BesonderePunkteBeschriften.
Figur BesonderePunkteFigur(const Kurve& kurve, const Abbildung& abbildung, QChar dezimal,
                           const Darstellung& darstellung = Darstellung(), const QFont& schrift = QFont(),
                           QSize groesse = QSize(), bool brueche = false);

// Reading-mode figures at world x on the curve, painted over the picture.
// The projector's cross-hair is red, to stand out from its thick black graph.
Figur Ablesefigur(const Kurve& kurve, const Abbildung& abbildung, double x,
                  const Darstellung& darstellung = Darstellung());
// The tangent's figure holds its equation beside the point, measured in
// `schrift`, the font the figure is painted with; with `normale` also the
// normal (3 units, gray) and its equation in the line below.
Figur Tangentenfigur(const Kurve& kurve, const Abbildung& abbildung, double x,
                     const Darstellung& darstellung = Darstellung(), QChar dezimal = QLatin1Char(','),
                     const QFont& schrift = QFont(), bool normale = false);

// The area between the curve and the x axis from a to b, filled: the parts
// above the axis light blue, those below light orange, both see-through.
Figur Flaechenfigur(const Kurve& kurve, const Abbildung& abbildung, double a, double b);
extern const QColor FlaecheOben;
extern const QColor FlaecheUnten;
Figur Kruemmungsfigur(const Kurve& kurve, const Abbildung& abbildung, double x,
                      const Darstellung& darstellung = Darstellung());

// Everything one picture shows, whatever it is painted on. The medium only
// changes the set-up: the screen takes it as the model has it (BildinhaltAus),
// paper and files take a white background, wider lines and the equation.
struct Bildinhalt {
    Kurve kurve;
    bool kurveZeigen = false;    // a complete curve; else the points set so far
    int gesetztePunkte = 0;
    bool ausgangZeigen = false;  // a drag's starting curve, left behind in dim colours
    Kurve ausgang;
    Abbildung abbildung;         // scale and the user's move; centred anew on the target
    Schaubilder schaubilder;
    bool vorzeichenFarben = true;  // the derivatives coloured by their sign
    bool besonderePunkte = false;
    Lesemodus lesen = Lesemodus::Keiner;
    double lesex = 0;
    bool festeTangente = false;  // a tangent fixed with a click
    double festeTangentex = 0;
    bool normale = false;        // tangents with their normal
    bool flaeche = false;        // the area window's area, shaded
    double flaecheVon = 0, flaecheBis = 0;
    bool brueche = false;        // characteristic points with exact coordinates
    Darstellung darstellung;
    QFont schrift;               // the picture's font, with a pixel size
    QChar dezimal = QLatin1Char(',');
    QString gleichung;           // painted at the top left when not empty
    QFont gleichungsschrift;
    QColor hintergrund = Silber;
    int schritt = 3;             // sampling step of the graphs in pixels
};

// The screen's picture of the model: its view, options and figures.
Bildinhalt BildinhaltAus(const TKurvenmodell& modell, const QFont& schrift);

// The one paint routine of the picture: background, graphs, characteristic points, the
// reading figure painted over them, and the equation, on a picture of
// `groesse` logical pixels, whatever the painter's device.
void MaleBild(QPainter& maler, QSize groesse, const Bildinhalt& inhalt);

// Everything MaleBild paints over the background but the equation; without
// the drag's dim starting curve (Ausgangsfigur) if asked.
Figur Bildfigur(const Bildinhalt& inhalt, QSize groesse, bool mitAusgang = true);
Figur Ausgangsfigur(const Bildinhalt& inhalt, QSize groesse);

// The screen's picture, painted by MaleBild's parts but kept between
// pictures: the background (with a drag's dim starting curve) is painted
// again only when its size, view, look or that curve changed, and for the next picture only the rectangles the last
// figure covered are put back from it before the new figure is painted. A
// drag step thus copies a band along the graphs, not the whole picture.
class Bildschirmbild {
public:
    void Male(QImage& puffer, const Bildinhalt& inhalt);

private:
    QImage hintergrund_;
    Abbildung abb_;
    bool projektor_ = false;
    QFont schrift_;
    QChar dezimal_;
    QColor farbe_;
    // The drag's starting curve, kept in the background while it lasts.
    bool mitAusgang_ = false;
    Kurve ausgang_;
    Schaubilder schaubilder_;
    int schritt_ = 0;
    std::vector<QRect> vorige_;  // what the last figure covered
    const QImage* puffer_ = nullptr;
    qint64 pufferSchluessel_ = 0;
};

}  // namespace bogenzeit

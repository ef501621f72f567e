#pragma once

#include <cstdint>
#include <vector>

#include <QString>

#include "scene/SzenenTypen.h"

// Where the name labels of a drawing go. Every label has a few places to
// choose from, the first being the place it has always had; each takes the
// first place that covers no label placed before it, no axis number and no
// point mark, and stays on the page. Everything is in logical units (y up),
// never in the pixels of a device, so the screen, the printout and every
// graphic file show the same placement.

// A rectangle of logical units, y up; empty when it has no width or height.
struct TKasten {
    std::int32_t links = 0;
    std::int32_t unten = 0;
    std::int32_t rechts = 0;
    std::int32_t oben = 0;

    bool Leer() const { return rechts <= links || oben <= unten; }
    friend bool operator==(const TKasten&, const TKasten&) = default;
};

// The interiors meet: boxes that only touch do not overlap.
inline bool Ueberlappen(const TKasten& a, const TKasten& b)
{
    return a.links < b.rechts && b.links < a.rechts && a.unten < b.oben && b.unten < a.oben;
}

// The box of a text whose top-left corner is at ort.
inline TKasten Textkasten(const TLogPunkt& ort, std::int32_t breite, std::int32_t hoehe)
{
    return {ort.x, ort.y - hoehe, ort.x + breite, ort.y};
}

// One label to place: the size of its text and its places (top-left
// corners) in order of preference. Labels placed first (the axes' letters)
// choose before all others.
struct TBeschriftungswunsch {
    std::int32_t breite = 0;
    std::int32_t hoehe = 0;
    std::vector<TLogPunkt> orte;
    bool zuerst = false;
    int eigeneMarke = -1;  // the label's own point mark among the soft obstacles
};

// What the labels must keep clear of besides each other: axis numbers
// (hart) and point marks (weich; a label may cover one where nothing else
// is free), and the page they should stay on.
struct TBeschriftungsumfeld {
    std::vector<TKasten> hart;
    std::vector<TKasten> weich;
    TKasten seite;
};

// The chosen place (index into orte) of every wish, in the wishes' order;
// -1 for a wish without places. The wishes placed first choose first, then
// the others, each round in the wishes' order; each takes the first place free of everything placed before
// and of the surroundings (with an eighth of its height of air to labels
// and axis numbers), else the place of least harm (overlaps with
// labels and axis numbers weigh most, then leaving the page, then covering
// point marks), the earlier of equals. Then each label that still meets
// another chooses once more among all the others. The same wishes give the
// same result.
std::vector<int> BeschriftungenPlatzieren(const std::vector<TBeschriftungswunsch>& wuensche,
                                          const TBeschriftungsumfeld& umfeld);

// Pairs of boxes that overlap (empty boxes overlap nothing).
int UeberlappendePaare(const std::vector<TKasten>& kaesten);
// Pairs of a box of the first list with one of the second that overlap.
int UeberlappendePaare(const std::vector<TKasten>& a, const std::vector<TKasten>& b);

// --- the places of the kinds of label

// Around a point drawn with radius r: its place of old (the text hanging
// right and down from the point), then the four corners just clear of the
// mark, then beside, above and below it, then the same eight a text height
// further out.
void OrteUmPunkt(const TLogPunkt& punkt, std::int32_t r, std::int32_t breite, std::int32_t hoehe,
                 std::vector<TLogPunkt>& orte);

// Along a drawn piece from von to bis (projected ends): the place of old
// first, then beside the piece on either side at the given shares of the
// way from von to bis, each just clear of the line.
void OrteLaengs(const TLogPunkt& alt, const TLogPunkt& von, const TLogPunkt& bis, const std::vector<double>& anteile,
                std::int32_t breite, std::int32_t hoehe, std::vector<TLogPunkt>& orte);

// A plane's label inside its rectangle: the text's top-left corner for a
// label centred a number of text heights from a corner toward the opposite
// one (1.5 at the first corner is the place of old).
TLogPunkt EbenenortAnEcke(const TLogPunkt& ecke, const TLogPunkt& gegenueber, std::int32_t texthoehe,
                          Real hoehen = 1.5L);

// --- sizes of texts

// Width and height of a label's text in logical units for a text height in
// logical units, measured in the font of the drawing at a large size and
// scaled, so that they are the same on every device.
struct TTextmass {
    double breite = 0;  // per unit of text height
    double hoehe = 0;
};
TTextmass TextmassJeHoehe(const QString& text);

// The placement a scene keeps between drawings: made anew when the scene
// was projected again or its labels changed, and reused by every drawing
// until then. The vectors keep their room from one placement to the next.
struct TBeschriftungsstand {
    bool gueltig = false;
    std::int32_t mindesthoehe = 0;               // smallest text height placed for
    std::vector<TLogPunkt> ort;                  // per object: its label's top-left corner
    std::vector<int> objekt;                     // per wish: the object that draws the label
    std::vector<TBeschriftungswunsch> wuensche;
    std::vector<int> wahl;                       // per wish: the place taken
    TBeschriftungsumfeld umfeld;
    // Sizes of texts by slot (objects' labels, then axes' numbers) and the
    // text each was measured for: measuring a font costs more than placing.
    std::vector<QString> gemessen;
    std::vector<TTextmass> mass;
};

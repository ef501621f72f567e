#pragma once

#include <QImage>

// The 20 × 20 pictures of the list window's cells, drawn with QPainter at
// the screen's pixel density so they stay crisp on any screen. The picture
// of a marked row is the same drawing with its colours inverted.
enum class TListenbild {
    Punkt, Vektor, Pfeil, Strecke, Gerade, Dreieck, Pyramide, Ebene,
    Weiss,    // check cell, flag off (inverted: black)
    Haken,    // check cell, flag on
    Raster,   // check cell of a vector, which has no flag
};

inline constexpr int ListenbildGroesse = 20;

// The kind icon of an element kind; Punkt for a kind without its own.
TListenbild Artbild(int art);

// The picture for a device pixel ratio; made once per ratio and kept.
const QImage& Listenbild(TListenbild bild, bool invertiert, qreal pixeldichte);

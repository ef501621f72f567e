#pragma once

#include "document/Listenzeilen.h"

#include <QRect>

class QFont;
class QPainter;

// Paints one cell of an element row of the list window from the row's
// display data: the kind icon framed in the element's colour, the name
// (white on black for a marked row) or a check cell. Nothing else is read,
// so the window and the benchmark paint the same way.
void ZelleZeichnen(QPainter& p, const QRect& zelle, const TListenzeile& zeile, TListenspalte spalte,
                   qreal pixeldichte);

// The picture of a check cell for its state and the row's mark.
enum class TListenbild;
TListenbild Pruefbild(TPruefzelle zustand);

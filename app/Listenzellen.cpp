/*
 * Paints one cell of the object list from a row's display data. The kind column shows the
 * element's kind picture with an optional coloured frame. The name column draws the name white on
 * black when the row is marked, black on white otherwise. The two flag columns show a check, a
 * raster or a blank picture. The painter's state is saved and restored around each cell, so clips
 * and pens never leak into the next one.
 */
#include "app/Listenzellen.h"

#include "app/Listenbilder.h"

#include <QPainter>

TListenbild Pruefbild(TPruefzelle zustand)
{
    switch (zustand) {
    case TPruefzelle::An: return TListenbild::Haken;
    case TPruefzelle::Raster: return TListenbild::Raster;
    case TPruefzelle::Aus: break;
    }
    // Aus, and any value the switch does not name, gets the blank picture.
    return TListenbild::Weiss;
}

void ZelleZeichnen(QPainter& p, const QRect& zelle, const TListenzeile& zeile, TListenspalte spalte,
                   qreal pixeldichte)
{
    p.save();
    switch (spalte) {
    case TListenspalte::Art:
        p.drawImage(zelle.topLeft(), Listenbild(Artbild(zeile.Art), zeile.Markiert, pixeldichte));
        // Colour 0 (black, every new vector) gets no frame.
        if (zeile.Farbe != 0) {
            p.setPen(QPen(QColor(RotAnteil(zeile.Farbe), GruenAnteil(zeile.Farbe), BlauAnteil(zeile.Farbe)), 3));
            p.setBrush(Qt::NoBrush);
            // The frame is inset one pixel at top and bottom and drawn with a 3-pixel pen over the
            // picture already painted.
            p.drawRect(QRect(QPoint(zelle.left(), zelle.top() + 1), QPoint(zelle.right(), zelle.bottom() - 1)));
        }
        break;
    case TListenspalte::Name: {
        p.setClipRect(zelle);
        // The fill reaches one pixel past the cell on every side; the clip set above keeps it
        // within the cell itself.
        p.fillRect(zelle.adjusted(-1, -1, 1, 1), zeile.Markiert ? Qt::black : Qt::white);
        p.setPen(zeile.Markiert ? Qt::white : Qt::black);
        p.drawText(zelle.adjusted(1, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, zeile.Name);
        break;
    }
    case TListenspalte::Sichtbar:
    case TListenspalte::NameSichtbar: {
        const TPruefzelle zustand =
            spalte == TListenspalte::Sichtbar ? zeile.Sichtbar : zeile.NameSichtbar;
        p.drawImage(zelle.topLeft(), Listenbild(Pruefbild(zustand), zeile.Markiert, pixeldichte));
        break;
    }
    }
    p.restore();
}

/*
 * Paints a row's cell by column. The kind and check columns draw pictures from Listenbild at the
 * given pixel ratio, with the row's mark choosing the inverted ones. The name column fills its own
 * background and draws the text, clipped only when it is too wide. Pruefbild turns a check state
 * into its picture.
 */
#include "scene/Listenzellen.h"

#include "scene/Listenbilder.h"

#include <QPainter>

TListenbild Pruefbild(TPruefzelle zustand)
{
    switch (zustand) {
    case TPruefzelle::An: return TListenbild::Haken;
    case TPruefzelle::Raster: return TListenbild::Raster;
    case TPruefzelle::Aus: break;
    }
    // Aus, and any value the switch does not name, give the white cell.
    return TListenbild::Weiss;
}

void ZelleZeichnen(QPainter& p, const QRect& zelle, const TListenzeile& zeile, TListenspalte spalte,
                   qreal pixeldichte)
{
    switch (spalte) {
    case TListenspalte::Art:
        p.drawImage(zelle.topLeft(), Listenbild(Artbild(zeile.Art), zeile.Markiert, pixeldichte));
        // Colour 0 (black, every new vector) gets no frame. The frame is a
        // rectangle from (left, top + 1) to (right, bottom - 1) drawn with a
        // 3-pixel pen; filled as four bars it needs no stroking.
        if (zeile.Farbe != 0) {
            const QColor farbe(RotAnteil(zeile.Farbe), GruenAnteil(zeile.Farbe), BlauAnteil(zeile.Farbe));
            // For a 20 × 20 cell at (0, 0), right() and bottom() are 19. The bars are then 22 wide
            // from x = −1, top at y 0–2, bottom at y 17–19, left at x −1–1 and right at x 18–20.
            // The frame reaches one pixel beyond the cell on each side.
            const int l = zelle.left() - 1, o = zelle.top(), r = zelle.right() - 1, u = zelle.bottom() - 2;
            const int breite = zelle.width() + 2, hoehe = zelle.height();
            p.fillRect(QRect(l, o, breite, 3), farbe);
            p.fillRect(QRect(l, u, breite, 3), farbe);
            p.fillRect(QRect(l, o, 3, hoehe), farbe);
            p.fillRect(QRect(r, o, 3, hoehe), farbe);
        }
        break;
    case TListenspalte::Name: {
        // The background covers one pixel beyond the cell on every side.
        p.fillRect(zelle.adjusted(-1, -1, 1, 1), zeile.Markiert ? QColor(Qt::black) : QColor(Qt::white));
        p.setPen(zeile.Markiert ? QColor(Qt::white) : QColor(Qt::black));
        const QFontMetrics masse = p.fontMetrics();
        // The baseline is the font's ascent plus 2 pixels below the cell's top.
        const QPoint grundlinie(zelle.left() + 1, zelle.top() + 2 + masse.ascent());
        // Only a name wider than its column needs the clip.
        if (masse.horizontalAdvance(zeile.Name) < zelle.width()) {
            p.drawText(grundlinie, zeile.Name);
        } else {
            p.save();
            p.setClipRect(zelle, Qt::IntersectClip);
            p.drawText(grundlinie, zeile.Name);
            p.restore();
        }
        break;
    }
    case TListenspalte::Sichtbar:
    case TListenspalte::NameSichtbar: {
        const TPruefzelle zustand = spalte == TListenspalte::Sichtbar ? zeile.Sichtbar : zeile.NameSichtbar;
        p.drawImage(zelle.topLeft(), Listenbild(Pruefbild(zustand), zeile.Markiert, pixeldichte));
        break;
    }
    }
}

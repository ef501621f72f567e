#pragma once

#include "elements/Element.h"

#include <QString>

#include <cstdint>
#include <vector>

class TListe;

// What the list window shows of the elements, without any window: the rows'
// texts and cell states, the hints and the display orders. The window only
// paints these and passes the user's clicks to the document.

// The longest display name the name column shows.
inline constexpr int AnzeigenameLaenge = 20;

// The name with a marker per mapping role ("(S)", "(Z)", "(O)", "(P)") and,
// for an arrow, the name of the vector it stands for in brackets; at most 20
// characters.
QString Anzeigename(const TDreiDBasisElement& e);

// The hint over an element's row: its origin text (or, without origin, its
// definition text) between empty lines, then a line per mapping role. Line
// breaks are CR LF, except the lone CR before " Spiegelzentrum".
QString Hinweistext(const TDreiDBasisElement& e);

// A check cell: the flag's state, or hatched for a vector, which has no flag.
enum class TPruefzelle : std::uint8_t { Aus, An, Raster };

// The display data of one element row.
struct TListenzeile {
    int Slot = 0;
    int Art = 0;
    TFarbe Farbe = 0;            // 0: no frame around the kind icon
    bool Markiert = false;       // the row is shown inverted
    QString Name;                // Anzeigename
    TPruefzelle Sichtbar = TPruefzelle::Aus;       // column "s"
    TPruefzelle NameSichtbar = TPruefzelle::Aus;   // column "B"

    bool operator==(const TListenzeile&) const = default;
};

// Row r (1 … Anzahl) shows the element in slot Reihenfolge[r]; the rows in
// display order, row 1 first.
TListenzeile Listenzeile(const TListe& liste, int zeile);
std::vector<TListenzeile> Listenzeilen(const TListe& liste);

// The slot row r shows, 0 outside 1 … Anzahl or for a row without element.
int SlotDerZeile(const TListe& liste, int zeile);

// The grid's columns.
enum class TListenspalte : int { Art = 0, Name = 1, Sichtbar = 2, NameSichtbar = 3 };

// The three buttons of "Sortieren nach".
enum class TSortierung { Entstehung, Objektart, Markierung };

// Reorders the display order by the key, keeping the order of rows with
// equal keys, so sorting by kind after creation keeps creation order within
// each kind. Lists of fewer than two elements stay as they are.
void Sortieren(TListe& liste, TSortierung sortierung);

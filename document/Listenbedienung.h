#pragma once

class TDokument;
class TListe;

// What the user does in the list window, as changes of the document. The
// window only passes on presses and keys and holds a Sammeln batch while a
// button is down, so switching flags by dragging is one change.

// A press on the cell of the column (TListenspalte) in the row of the
// display order (0 is the header): "Art" and "Name" mark as a click in the
// drawing does (mehrfachwahl: Ctrl held), "s" and "B" switch the element's
// flag (never a vector's), the header's "s" and "B" clear the flag of
// every element. Every press sets the element the edit action opens next
// (the header the first one).
void ListenzelleGedrueckt(TDokument& dokument, int spalte, int zeile, bool mehrfachwahl);

// Ctrl pressed in the list window, and Delete after its deletion, count as
// a change of the document (it then asks before closing).
void ListentasteGedrueckt(TDokument& dokument);

// A double click on a row or the header: the element the edit action opens,
// 0 when there is none. It counts as a change, as opening a dialog does.
int ListeDoppelklick(TDokument& dokument);

// "Alle Namen anzeigen" in "An&sicht" is checked: no element but a vector
// has its name hidden (also true for an empty list).
bool AlleNamenSichtbar(const TListe& liste);

// "Alle Namen anzeigen": an shows every element's name but the vectors',
// off hides every name, exactly as the header's "B" does. One step
// "Beschriftung", none when nothing changes.
void AlleNamenAnzeigen(TDokument& dokument, bool an);

/*
 * Turns presses, keys and double clicks in the list window into document changes. Flag changes go
 * through ElementAendern inside a Sammeln batch under one named step. Every press also updates
 * AktuellesElement, which decides the element the edit action opens.
 */
#include "document/Listenbedienung.h"

#include "document/Dokument.h"
#include "document/Listenzeilen.h"

void ListenzelleGedrueckt(TDokument& d, int spalte, int zeile, bool mehrfachwahl)
{
    const bool sichtbar = spalte == static_cast<int>(TListenspalte::Sichtbar);
    const bool flaggenspalte = sichtbar || spalte == static_cast<int>(TListenspalte::NameSichtbar);
    // flagge returns a reference to the column's flag, so one lambda serves both columns; gesetzt
    // only reads it.
    const auto flagge = [sichtbar](TDreiDBasisElement& e) -> bool& { return sichtbar ? e.sichtbar : e.NameSichtbar; };
    const auto gesetzt = [sichtbar](const TDreiDBasisElement& e) { return sichtbar ? e.sichtbar : e.NameSichtbar; };
    const QString schritt = sichtbar ? QStringLiteral("Sichtbarkeit") : QStringLiteral("Beschriftung");
    if (zeile == 0) {
        d.AktuellesElement = 1;
        if (!flaggenspalte) return;
        // The header's "B" uses AlleNamenAnzeigen, so it produces the same single step.
        if (!sichtbar) return AlleNamenAnzeigen(d, false);
        const TDokument::Sammeln einmal(d);
        d.SchrittBenennen(schritt);
        // There is no header action that switches the flags on.
        for (int i = 1; i <= d.Liste().Anzahl; ++i)
            if (gesetzt(*d.Liste().Element(i))) d.ElementAendern(i, [&flagge](TDreiDBasisElement& e) { flagge(e) = false; });
        return;
    }
    // Rows count in display order and map to list slots; a row without an element stops here and
    // leaves AktuellesElement unchanged.
    const int slot = SlotDerZeile(d.Liste(), zeile);
    const TDreiDBasisElement* e = d.Liste().Element(slot);
    if (!e) return;
    if (!flaggenspalte) {
        d.Anklicken(slot, mehrfachwahl);
    } else if (e->Elementart != DVektor) {
        const TDokument::Sammeln einmal(d);
        d.SchrittBenennen(schritt);
        d.ElementAendern(slot, [&flagge](TDreiDBasisElement& el) { flagge(el) = !flagge(el); });
    }
    d.AktuellesElement = static_cast<std::uint16_t>(slot);
}

void ListentasteGedrueckt(TDokument& d)
{
    d.GeaendertSetzen(true);
}

int ListeDoppelklick(TDokument& d)
{
    d.GeaendertSetzen(true);
    const int i = d.AktuellesElement;
    // An out-of-range current element gives 0, so the caller opens nothing.
    return i >= 1 && i <= d.Liste().Anzahl ? i : 0;
}

bool AlleNamenSichtbar(const TListe& liste)
{
    for (int i = 1; i <= liste.Anzahl; ++i) {
        const TDreiDBasisElement* e = liste.Element(i);
        // Vectors are skipped; for an empty list the loop never runs and the result is true.
        if (e->Elementart != DVektor && !e->NameSichtbar) return false;
    }
    return true;
}

void AlleNamenAnzeigen(TDokument& d, bool an)
{
    const TDokument::Sammeln einmal(d);
    d.SchrittBenennen(QStringLiteral("Beschriftung"));
    for (int i = 1; i <= d.Liste().Anzahl; ++i) {
        const TDreiDBasisElement* e = d.Liste().Element(i);
        // Off takes every flag, as the header's "B" always did; on leaves the
        // vectors, whose flag the list never switches and the drawing never
        // shows.
        const bool aendern = an ? e->Elementart != DVektor && !e->NameSichtbar : e->NameSichtbar;
        if (aendern) d.ElementAendern(i, [an](TDreiDBasisElement& el) { el.NameSichtbar = an; });
    }
}

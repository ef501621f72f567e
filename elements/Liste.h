#pragma once

#include "elements/Element.h"

#include <array>
#include <memory>
#include <set>

// Kinds that NameVorhanden leaves out of its search.
using TArtenmenge = std::set<int>;

// The element list of one document: at most 100 elements in slots 1 … Anzahl,
// without gaps. The slot is an element's identity within the list; every
// reference inside an element points to an element of the same list.
class TListe {
public:
    static constexpr int MaxElemente = 100;

    TListe();   // Create: empty, counters 0
    ~TListe();
    TListe(const TListe&) = delete;
    TListe& operator=(const TListe&) = delete;

    std::uint16_t Anzahl = 0;
    std::uint16_t Zaehler = 0;   // creation counter, incremented by every append
    // Display order of the list window: row r shows slot Reihenfolge[r].
    std::array<std::uint16_t, MaxElemente + 1> Reihenfolge = {};

    // The element in slot i, nullptr outside 1 … Anzahl. A const list hands
    // out const elements: only the holder of the writable list changes them.
    const TDreiDBasisElement* Element(int i) const;
    TDreiDBasisElement* Element(int i);
    // The slot of the element, 0 when it is not in this list.
    int SlotVon(const TDreiDBasisElement* e) const;

    // Some element has exactly this name and a kind that is not excluded.
    bool NameVorhanden(const QString& name, const TArtenmenge& ausgenommen = {}) const;
    // Slot of the element with exactly this name (cut to 12 characters); the
    // last one when several match, 0 when none.
    int IndexVon(const QString& name) const;
    // The kind's prefix with the smallest free number, e.g. "P2".
    QString NeuerName(int art) const;

    // Appends a new element of the kind in slot Anzahl + 1, with the
    // defaults of the settings, and returns it. Nothing happens (nullptr) when
    // the list is full or the kind has no class. The name is left empty for
    // the caller.
    TDreiDBasisElement* Anhaengen(int art, const TEinstellungen& vorgaben);

    // Frees the element in slot i and closes the gap; references of the other
    // elements to it become null, and the display order drops its row and
    // follows the moved slots. Nothing happens for i outside 1 … Anzahl.
    void Entfernen(int i);

    // Frees every element; Anzahl, Zaehler and the display order become 0.
    void Leeren();

    // Clears every reference of the list's elements to the given element.
    void VerweiseLoeschen(const TDreiDBasisElement* ziel);

    // Deep copy for undo: the target (emptied first) gets a copy of every
    // element in the same slot, with Nummer 1 … Anzahl
    // and every reference translated to the target's element in that slot.
    static void Kopiere(const TListe& quelle, TListe& ziel);
    // The same, keeping every creation stamp and the creation counter: the
    // state a document's history brings back exactly.
    static void Zustandskopie(const TListe& quelle, TListe& ziel);

private:
    // Slots 1 … 100; index 0 is never used so that slot numbers index directly.
    std::array<std::unique_ptr<TDreiDBasisElement>, MaxElemente + 1> Elemente;

    TDreiDBasisElement* einfuegen(std::unique_ptr<TDreiDBasisElement> e);
};

// Fill colours for new planes, used in turn by the plane dialog and offered
// as custom colours of the colour dialog.
inline constexpr std::array<TFarbe, 10> Ebenenfarben = {
    FarbeAusRGB(163, 253, 250), FarbeAusRGB(248, 252, 160), FarbeAusRGB(253, 173, 159), FarbeAusRGB(200, 251, 162),
    FarbeAusRGB(162, 251, 210), FarbeAusRGB(253, 225, 159), FarbeAusRGB(163, 173, 250), FarbeAusRGB(210, 164, 249),
    FarbeAusRGB(248, 165, 210), FarbeAusRGB(247, 166, 168),
};

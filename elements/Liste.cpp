/*
 * Holds up to 100 owned elements in slots 1 … Anzahl, together with a display order of slots and a
 * creation counter. Lookups by slot, pointer or name scan the used slots. Every insertion goes
 * through einfuegen, which stamps Nummer, and removal closes the gap and nulls references to the
 * removed element. The copies rebuild a list slot by slot, then translate each reference through a
 * sorted table of source pointers.
 */
#include "elements/Liste.h"

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

namespace {
// Names are cut to this length before they are compared or created, so a query of 15 characters
// finds the element whose name is its first 12.
constexpr int maxNamenslaenge = 12;
}

TListe::TListe() = default;
TListe::~TListe() = default;

const TDreiDBasisElement* TListe::Element(int i) const
{
    if (i < 1 || i > Anzahl)
        return nullptr;
    return Elemente[static_cast<std::size_t>(i)].get();
}

TDreiDBasisElement* TListe::Element(int i)
{
    return const_cast<TDreiDBasisElement*>(std::as_const(*this).Element(i));
}

int TListe::SlotVon(const TDreiDBasisElement* e) const
{
    if (!e)
        return 0;
    for (int i = 1; i <= Anzahl; ++i)
        if (Element(i) == e)
            return i;
    return 0;
}

bool TListe::NameVorhanden(const QString& name, const TArtenmenge& ausgenommen) const
{
    for (int i = 1; i <= Anzahl; ++i) {
        const TDreiDBasisElement* e = Element(i);
        if (e->Name == name && !ausgenommen.contains(e->Elementart))
            return true;
    }
    return false;
}

int TListe::IndexVon(const QString& name) const
{
    const QString gesucht = name.left(maxNamenslaenge);
    int slot = 0;
    for (int i = 1; i <= Anzahl; ++i)
        if (Element(i)->Name == gesucht)
            slot = i;
    return slot;
}

QString TListe::NeuerName(int art) const
{
    const QString praefix = NamensPraefix(art);
    // At most 100 elements, so one of the first 101 numbers is always free.
    for (int i = 1;; ++i) {
        const QString name = (praefix + QString::number(i)).left(maxNamenslaenge);
        if (!NameVorhanden(name))
            return name;
    }
}

TDreiDBasisElement* TListe::einfuegen(std::unique_ptr<TDreiDBasisElement> e)
{
    ++Anzahl;
    // Entfernen never lowers Zaehler, so a Nummer is not handed out again after a removal; only
    // Leeren resets it.
    ++Zaehler;
    const auto slot = static_cast<std::size_t>(Anzahl);
    Elemente[slot] = std::move(e);
    Reihenfolge[slot] = Anzahl;
    TDreiDBasisElement* neu = Elemente[slot].get();
    neu->Nummer = Zaehler;
    // Kopiere sets the source's roles back right after this call.
    neu->Abbildungsrollen = TAbbildungsrollen{};
    return neu;
}

TDreiDBasisElement* TListe::Anhaengen(int art, const TEinstellungen& vorgaben)
{
    if (Anzahl >= MaxElemente)
        return nullptr;
    auto e = NeuesElement(art, vorgaben);
    if (!e)
        return nullptr;
    return einfuegen(std::move(e));
}

void TListe::VerweiseLoeschen(const TDreiDBasisElement* ziel)
{
    for (int i = 1; i <= Anzahl; ++i)
        for (TDreiDBasisElement** feld : Verweisfelder(*Element(i)))
            if (*feld == ziel)
                *feld = nullptr;
}

void TListe::Entfernen(int i)
{
    if (i < 1 || i > Anzahl)
        return;
    VerweiseLoeschen(Element(i));
    // For i = Anzahl the loop does not run and the reset frees the element; otherwise the first
    // move frees it and the reset only clears a moved-from pointer.
    for (int j = i; j < Anzahl; ++j)
        Elemente[static_cast<std::size_t>(j)] = std::move(Elemente[static_cast<std::size_t>(j + 1)]);
    Elemente[Anzahl].reset();

    // The display order must keep naming existing slots: drop the row of slot i
    // and let the rows of the moved slots follow them.
    int ziel = 1;
    // Example: Anzahl 3, rows 3, 1, 2 and i = 1. Slot 3 becomes 2, slot 1 is dropped and slot 2
    // becomes 1, so the rows read 2, 1, then zeros.
    for (int r = 1; r <= Anzahl; ++r) {
        const int s = Reihenfolge[static_cast<std::size_t>(r)];
        if (s == i)
            continue;
        Reihenfolge[static_cast<std::size_t>(ziel++)] = static_cast<std::uint16_t>(s > i ? s - 1 : s);
    }
    for (int r = ziel; r <= MaxElemente; ++r)
        Reihenfolge[static_cast<std::size_t>(r)] = 0;
    --Anzahl;
}

void TListe::Leeren()
{
    for (auto& e : Elemente)
        e.reset();
    Reihenfolge.fill(0);
    Anzahl = 0;
    Zaehler = 0;
}

void TListe::Kopiere(const TListe& quelle, TListe& ziel)
{
    ziel.Leeren();
    // Target slot i receives the copy of source slot i, with Nummer i because Leeren reset the
    // counter.
    for (int i = 1; i <= quelle.Anzahl; ++i) {
        TDreiDBasisElement* kopie = ziel.einfuegen(ElementKopie(*quelle.Element(i)));
        kopie->Abbildungsrollen = quelle.Element(i)->Abbildungsrollen;
    }
    // Every step of the history copies the list: the slots of the source's
    // elements are looked up in a sorted table, not by a search of the list
    // for each reference.
    std::array<std::pair<const TDreiDBasisElement*, int>, MaxElemente> platz;
    const auto n = static_cast<std::size_t>(quelle.Anzahl);
    for (std::size_t i = 0; i < n; ++i) platz[i] = {quelle.Element(static_cast<int>(i) + 1), static_cast<int>(i) + 1};
    const auto vor = [](const std::pair<const TDreiDBasisElement*, int>& a, const TDreiDBasisElement* b) {
        return std::less<const TDreiDBasisElement*>()(a.first, b);
    };
    std::sort(platz.begin(), platz.begin() + static_cast<std::ptrdiff_t>(n),
              [&vor](const auto& a, const auto& b) { return vor(a, b.first); });
    // A pointer not found among the source's elements maps to slot 0, and Element(0) turns the
    // reference into null.
    const auto slotVon = [&](const TDreiDBasisElement* e) {
        const auto* anfang = platz.data();
        const auto* ende = anfang + n;
        const auto* it = std::lower_bound(anfang, ende, e, vor);
        return it != ende && it->first == e ? it->second : 0;
    };
    for (int i = 1; i <= ziel.Anzahl; ++i)
        for (TDreiDBasisElement** feld : Verweisfelder(*ziel.Element(i)))
            if (*feld) *feld = ziel.Element(slotVon(*feld));
    // Taken as is, since target slots match source slots one to one.
    ziel.Reihenfolge = quelle.Reihenfolge;
}

void TListe::Zustandskopie(const TListe& quelle, TListe& ziel)
{
    Kopiere(quelle, ziel);
    for (int i = 1; i <= ziel.Anzahl; ++i) ziel.Element(i)->Nummer = quelle.Element(i)->Nummer;
    ziel.Zaehler = quelle.Zaehler;
}

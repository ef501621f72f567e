/*
 * Brings equations into reduced echelon form over exact fractions, one at a time. Hinzufuegen
 * reduces the new row by the kept rows and classifies it. It then normalises the row and clears
 * its leading column from a copy of the older rows, and the copy replaces zeilen_ only if no
 * fraction overflowed. Loesung reads the right sides at the leading columns.
 */
#include "curves/Stufenform.h"

namespace bogenzeit {

Stufenform::Stufenform(int unbekannte) : n_(unbekannte) {}

Stufenform::Ergebnis Stufenform::Hinzufuegen(const std::vector<Bruch>& koeff, Bruch rechts)
{
    Zeile neu{koeff, rechts, -1};
    neu.a.resize(size_t(n_));
    // Eliminate the leading columns of the rows kept so far.
    for (const Zeile& z : zeilen_) {
        // Kept rows have 1 at their own leading column and 0 at each other's, so subtracting f
        // times a row zeroes that column alone.
        const Bruch f = neu.a[size_t(z.fuehrend)];
        if (f.IstNull())
            continue;
        for (int j = 0; j < n_; ++j)
            neu.a[size_t(j)] -= f * z.a[size_t(j)];
        neu.b -= f * z.b;
    }
    for (const Bruch& c : neu.a)
        if (!c.Gueltig())
            return Ergebnis::Ueberlauf;
    if (!neu.b.Gueltig())
        return Ergebnis::Ueberlauf;
    for (int j = 0; j < n_; ++j)
        if (!neu.a[size_t(j)].IstNull()) {
            neu.fuehrend = j;
            break;
        }
    // This is an all-zero row: with u0 = 1 kept, adding u0 = 2 leaves 0 = 1, a contradiction.
    if (neu.fuehrend < 0)
        return neu.b.IstNull() ? Ergebnis::Ueberfluessig : Ergebnis::Widerspruch;

    // Normalise and clear the new leading column from the other rows.
    const Bruch pivot = neu.a[size_t(neu.fuehrend)];
    for (Bruch& c : neu.a)
        c = c / pivot;
    neu.b = neu.b / pivot;
    // Working on a copy means an Ueberlauf return below leaves zeilen_ as it was.
    std::vector<Zeile> zeilen = zeilen_;
    for (Zeile& z : zeilen) {
        const Bruch f = z.a[size_t(neu.fuehrend)];
        if (f.IstNull())
            continue;
        for (int j = 0; j < n_; ++j)
            z.a[size_t(j)] -= f * neu.a[size_t(j)];
        z.b -= f * neu.b;
        for (const Bruch& c : z.a)
            if (!c.Gueltig())
                return Ergebnis::Ueberlauf;
        if (!z.b.Gueltig())
            return Ergebnis::Ueberlauf;
    }
    for (const Bruch& c : neu.a)
        if (!c.Gueltig())
            return Ergebnis::Ueberlauf;
    if (!neu.b.Gueltig())
        return Ergebnis::Ueberlauf;
    zeilen.push_back(std::move(neu));
    zeilen_ = std::move(zeilen);
    return Ergebnis::Neu;
}

std::vector<Bruch> Stufenform::Loesung() const
{
    // Unknowns without a row stay 0.
    std::vector<Bruch> u(size_t(n_), Bruch(0));
    for (const Zeile& z : zeilen_)
        u[size_t(z.fuehrend)] = z.b;
    return u;
}

}  // namespace bogenzeit

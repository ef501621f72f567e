#pragma once

#include "curves/Bruch.h"

#include <vector>

namespace bogenzeit {

// A system of linear equations in exact fractions, brought into reduced
// row echelon form one equation at a time (Gauss–Jordan), so that each
// new equation is known at once to add something, to follow from the
// ones before, or to contradict them.
class Stufenform {
public:
    explicit Stufenform(int unbekannte);

    enum class Ergebnis {
        Neu,            // the equation fixes something new
        Ueberfluessig,  // it follows from the equations before
        Widerspruch,    // no solution satisfies it together with those before
        Ueberlauf,      // the numbers grew beyond 64 bits
    };
    // Σ koeff[i]·u_i = rechts; koeff has one entry per unknown.
    Ergebnis Hinzufuegen(const std::vector<Bruch>& koeff, Bruch rechts);

    int Unbekannte() const { return n_; }
    int Rang() const { return int(zeilen_.size()); }
    // The unique solution; only meaningful once Rang() == Unbekannte().
    std::vector<Bruch> Loesung() const;

private:
    struct Zeile {
        std::vector<Bruch> a;  // 1 at `fuehrend`, 0 at every other row's leading column
        Bruch b;
        int fuehrend = 0;
    };
    int n_;
    std::vector<Zeile> zeilen_;
};

}  // namespace bogenzeit

#pragma once

namespace bogenzeit {

// World coordinates (x to the right, y upwards) to picture pixels and back.
struct Abbildung {
    int UrsprungX = 0;
    int UrsprungY = 0;
    int MassstabX = 50;
    int MassstabY = 50;

    // Picture positions are limited to −32768 … 32767 before rounding, so
    // values far outside the window never overflow an int.
    int BildX(double x) const;
    int BildY(double y) const;
    double WeltX(double px) const;
    double WeltY(double py) const;

    void Zentriere(int breite, int hoehe);
};

}  // namespace bogenzeit

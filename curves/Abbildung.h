#pragma once

namespace bogenzeit {

// World coordinates (x to the right, y upwards) to picture pixels and back.
struct Abbildung {
    int UrsprungX = 0;
    int UrsprungY = 0;
    int MassstabX = 50;
    int MassstabY = 50;
    // How far the user has moved the picture: the origin's distance in
    // pixels from the window centre. Zentriere keeps it.
    int VersatzX = 0;
    int VersatzY = 0;

    // Picture positions are limited to −32768 … 32767 before rounding, so
    // values far outside the window never overflow an int.
    int BildX(double x) const;
    int BildY(double y) const;
    double WeltX(double px) const;
    double WeltY(double py) const;

    // Origin at the centre of a picture of this size, moved by the Versatz.
    void Zentriere(int breite, int hoehe);

    // Both scales := massstab, so that the world point under the picture
    // position `fest` stays there (to the pixel): the wheel zooms towards the
    // mouse. With `fest` at the origin only the scale changes.
    void ZoomeUm(int massstab, int festX, int festY, int breite, int hoehe);

    bool operator==(const Abbildung&) const = default;
};

// How many grid lines the background draws per unit: 2 once a unit is wider
// than a fifth of the picture, else 1.
int Gitterteilung(int breite, const Abbildung& abbildung);

}  // namespace bogenzeit

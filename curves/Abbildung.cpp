/*
 * Maps world coordinates to integer pixels and back, with y flipped around UrsprungY. The origin
 * is the centre of the area plus the Versatz offsets, which ZoomeUm moves so that a chosen pixel
 * stays in place.
 */
#include "curves/Abbildung.h"

#include "curves/Rasten.h"

#include <cmath>

namespace bogenzeit {

namespace {

int Begrenzt(double v)
{
    // NaN becomes 32767, and other values are clamped to -32768..32767 before rounding, so 1e6
    // gives 32767.
    if (std::isnan(v))
        return 32767;
    if (v < -32768.0)
        v = -32768.0;
    else if (v > 32767.0)
        v = 32767.0;
    return static_cast<int>(Runde(v));
}

}  // namespace

int Abbildung::BildX(double x) const
{
    return Begrenzt(x * MassstabX + UrsprungX);
}

int Abbildung::BildY(double y) const
{
    return Begrenzt(UrsprungY - y * MassstabY);
}

double Abbildung::WeltX(double px) const
{
    return (px - UrsprungX) / MassstabX;
}

double Abbildung::WeltY(double py) const
{
    return (UrsprungY - py) / MassstabY;
}

void Abbildung::Zentriere(int breite, int hoehe)
{
    UrsprungX = breite / 2 + VersatzX;
    UrsprungY = hoehe / 2 + VersatzY;
}

void Abbildung::ZoomeUm(int massstab, int festX, int festY, int breite, int hoehe)
{
    Zentriere(breite, hoehe);
    // For example, going from scale 10 to 20 with festX 100 and UrsprungX 50 gives a new origin of
    // 100 - 50 * 2 = 0, so VersatzX drops by 50.
    const double faktor = double(massstab) / MassstabX;
    const int ursprungX = int(Runde(festX - (festX - UrsprungX) * faktor));
    const int ursprungY = int(Runde(festY - (festY - UrsprungY) * faktor));
    MassstabX = massstab;
    MassstabY = massstab;
    VersatzX += ursprungX - UrsprungX;
    VersatzY += ursprungY - UrsprungY;
    Zentriere(breite, hoehe);
}

int Gitterteilung(int breite, const Abbildung& abb)
{
    return breite / 5 < abb.MassstabX ? 2 : 1;
}

}  // namespace bogenzeit

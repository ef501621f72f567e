#include "curves/Abbildung.h"

#include "curves/Rasten.h"

#include <cmath>

namespace bogenzeit {

namespace {

int Begrenzt(double v)
{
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
    UrsprungX = breite / 2;
    UrsprungY = hoehe / 2;
}

}  // namespace bogenzeit

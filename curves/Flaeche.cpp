#include "curves/Flaeche.h"

#include "curves/BesonderePunkte.h"

#include <algorithm>
#include <cmath>

namespace bogenzeit {

std::array<double, 5> Potenzkoeffizienten(const Kurve& kurve)
{
    std::array<double, 5> c{};
    if (kurve.Modus == 1) {
        // a·(x − x0)² + y0
        const double a = kurve.Koeff[0], x0 = kurve.PunktX[0], y0 = kurve.PunktY[0];
        c[2] = a;
        c[1] = -2 * a * x0;
        c[0] = a * x0 * x0 + y0;
    } else {
        for (int k = 0; k <= std::min(kurve.Modus, 4); ++k)
            c[k] = kurve.Koeff[k];
    }
    return c;
}

namespace {

double Stammfunktion(const std::array<double, 5>& c, double x)
{
    double r = 0;
    for (int k = 4; k >= 0; --k)
        r = (r + c[k] / (k + 1)) * x;
    return r;
}

}  // namespace

Flaechenwert FlaecheZwischen(const Kurve& kurve, double a, double b)
{
    Flaechenwert w;
    if (!kurve.Definiert || kurve.Modus <= 0)
        return w;
    const std::array<double, 5> c = Potenzkoeffizienten(kurve);
    w.Integral = Stammfunktion(c, b) - Stammfunktion(c, a);
    const double links = std::min(a, b), rechts = std::max(a, b);
    std::vector<double> grenzen{links};
    for (double z : ReelleNullstellen(c.data(), 4))
        if (z > links && z < rechts)
            grenzen.push_back(z);
    grenzen.push_back(rechts);
    for (size_t i = 0; i + 1 < grenzen.size(); ++i)
        w.Flaeche += std::fabs(Stammfunktion(c, grenzen[i + 1]) - Stammfunktion(c, grenzen[i]));
    return w;
}

bool NaechsteNullstellen(const Kurve& kurve, double& a, double& b)
{
    if (!kurve.Definiert || kurve.Modus <= 0)
        return false;
    const std::array<double, 5> c = Potenzkoeffizienten(kurve);
    const std::vector<double> z = ReelleNullstellen(c.data(), 4);
    if (z.size() < 2)
        return false;
    size_t beste = 0;
    for (size_t i = 1; i + 1 < z.size(); ++i)
        if (std::fabs(z[i] + z[i + 1]) < std::fabs(z[beste] + z[beste + 1]))
            beste = i;
    a = z[beste];
    b = z[beste + 1];
    return true;
}

}  // namespace bogenzeit

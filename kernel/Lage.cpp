#include "kernel/Lage.h"

#include "kernel/Toleranz.h"
#include "kernel/Vektor.h"

#include <cmath>
#include <optional>

namespace {

// The y axis is checked more loosely; segments lying mostly along y would
// otherwise reject points that the drawing shows on them.
constexpr Real ParametertoleranzY = 1e-5L;

// Folds one axis into the common parameter t: an axis with a usable direction
// component must agree with t (or sets it), an axis without one requires the
// point to lie on the line's coordinate there.
bool Achsepruefen(Real w, Real u, Real toleranz, std::optional<Real>& t)
{
    if (std::fabs(u) > Eps) {
        const Real ti = w / u;
        if (!t) {
            t = ti;
            return true;
        }
        return std::fabs(ti - *t) < toleranz;
    }
    return std::fabs(w) < Eps;
}

}  // namespace

bool PunktAufGerade(const TKoord3D& P, const TKoord3D& A, const TKoord3D& u, bool istStrecke)
{
    const TKoord3D w = P - A;
    if (!IstNullvektor(Vektorprodukt(w, u))) return false;
    if (!istStrecke) return true;

    std::optional<Real> t;
    if (!Achsepruefen(w.x, u.x, Eps, t)) return false;
    if (!Achsepruefen(w.y, u.y, ParametertoleranzY, t)) return false;
    if (!Achsepruefen(w.z, u.z, Eps, t)) return false;
    return ImStreckenbereich(t.value_or(0));
}

bool PunktInEbene(const TKoord3D& X, const TKoord3D& A, const TKoord3D& d1, const TKoord3D& d2)
{
    return IstNull(Spatprodukt(d1, d2, X - A));
}

bool VierPunkteKomplanar(const TKoord3D& A, const TKoord3D& B, const TKoord3D& C, const TKoord3D& D)
{
    return Spatprodukt(C - B, D - B, A - B) == 0;
}

bool Parallel3(const TKoord3D& A, const TKoord3D& B, const TKoord3D& v)
{
    return IstExaktNullvektor(Vektorprodukt(A - B, v));
}

TSpannVektoren SpannVektoren(const TKoord3D& n)
{
    const TKoord3D u = Vektorprodukt(n, E1);
    if (IstExaktNullvektor(u)) return {Vektorprodukt(n, E2), Vektorprodukt(n, E3)};
    const TKoord3D v = Vektorprodukt(n, E2);
    if (!IstExaktNullvektor(v) && !IstExaktNullvektor(Vektorprodukt(u, v))) return {u, v};
    return {u, Vektorprodukt(n, E3)};
}

TKoord3D EbenenPunkt(const TKoord3D& n, Real d)
{
    if (n.x != 0) return {-d / n.x, 0, 0};
    if (n.y != 0) return {0, -d / n.y, 0};
    if (n.z != 0) return {0, 0, -d / n.z};
    return Nullvektor;
}

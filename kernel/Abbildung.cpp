/*
 * Maps an element's geometry with a 4×4 matrix and classifies the result. Points are moved as
 * points and directions through BildVektor. Under a projection a degenerate image is first lowered
 * to the smaller kind. Otherwise the image is compared with the original to report whether the two
 * coincide.
 */
#include "kernel/Abbildung.h"

#include "kernel/Matrix.h"
#include "kernel/Schnitt.h"
#include "kernel/Toleranz.h"
#include "kernel/Vektor.h"

namespace {

constexpr int BildGleichElement = 3;
constexpr int VektorAufNullProjiziert = 14;

TGeometrie Abgebildet(const TMatrix4& M, const TGeometrie& g)
{
    TGeometrie b = g;
    switch (g.Art) {
    case GArt::Punkt:
    case GArt::GebPunkt:
        b.A = MatPunkt(M, g.A);
        break;
    case GArt::Vektor:
        b.A = BildVektor(M, g.A);
        break;
    case GArt::Strecke:
    case GArt::Gerade:
        b.A = MatPunkt(M, g.A);
        b.u = BildVektor(M, g.u);
        break;
    case GArt::Ebene:
        b.A = MatPunkt(M, g.A);
        b.d1 = BildVektor(M, g.d1);
        b.d2 = BildVektor(M, g.d2);
        break;
    default:
        break;
    }
    return b;
}

// A projection can flatten a line to a point and a plane to a line; returns
// true when it did and rewrites the image to the lower kind.
bool Entartet(TGeometrie& b)
{
    if (b.Art == GArt::Gerade && IstNullvektor(b.u)) {
        b = Punktgeometrie(b.A);
        return true;
    }
    if (b.Art == GArt::Ebene && (IstNullvektor(b.d1) || IstNullvektor(Vektorprodukt(b.d1, b.d2)))) {
        // The line runs through A along d2 when d1 became null, otherwise along d1.
        b = Geradengeometrie(b.A, IstNullvektor(b.d1) ? b.d2 : b.d1);
        return true;
    }
    return false;
}

}  // namespace

TBildErgebnis BildElement(const TMatrix4& M, int abbildungsart, const TGeometrie& g)
{
    TBildErgebnis e;
    e.Bild = Abgebildet(M, g);
    if (IstProjektion(abbildungsart)) {
        // A projected vector that becomes null returns at once with code 14 and keeps its kind.
        if (g.Art == GArt::Vektor && IstNullvektor(e.Bild.A)) {
            e.Code = VektorAufNullProjiziert;
            return e;
        }
        if (Entartet(e.Bild)) return e;
    }
    if (IstPunktart(g.Art) || g.Art == GArt::Vektor)
        e.Code = VGleich(e.Bild.A, g.A) ? BildGleichElement : 0;
    else
        e.Code = SindIdentisch(g, e.Bild) ? BildGleichElement : 0;
    return e;
}

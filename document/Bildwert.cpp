/*
 * Computes the image of one element under a mapping. The carrier is resolved first, as a line,
 * point or plane depending on the mapping kind, and then the element is resolved by its own kind.
 * Both results feed a 4×4 matrix, and the element's value is mapped through it. A nonzero
 * resolution code from either step stops the work before any matrix is built and is returned as
 * the failure.
 */
#include "document/Bildwert.h"

#include "kernel/Abbildung.h"
#include "kernel/Matrix.h"
#include "kernel/Vektor.h"

#include "kernel/Toleranz.h"

namespace {

// The carrier in the form Abbildungsmatrix takes it: base point P, directions d1 and d2,
// projection direction v (filled only for a parallel projection) and factor k; Code is nonzero
// when the carrier gives no mapping.
struct TTraeger {
    TAuflCode Code = rcWertVorhanden;
    TKoord3D P, d1, d2, v;
    Real k = 1;
};

TTraeger traegerAufloesen(TAufloeser& aufl, const TDreiDBasisElement& c, int abbildungsart)
{
    TTraeger t;
    TAufgeloest w;
    // The mapping kind decides how the carrier is read. It is a line for an axis reflection, a
    // point for a point reflection or a dilation, and a plane for a plane reflection or either
    // projection; any other kind is unresolvable.
    switch (abbildungsart) {
    case eaASpiegelung: w = aufl.Gerade(&c); break;
    case eaPSpiegelung:
    case eaStreckung: w = aufl.Punkt(&c); break;
    case eaESpiegelung:
    case eaO_Projektion:
    case eaP_Projektion: w = aufl.Ebene(&c); break;
    default: w.Code = rcUnaufloesbar; break;
    }
    t.Code = w.Code;
    t.P = w.Wert.A;
    // A resolved line keeps its direction in u, a plane its first direction in d1.
    t.d1 = abbildungsart == eaASpiegelung ? w.Wert.u : w.Wert.d1;
    t.d2 = w.Wert.d2;
    t.k = c.Abbildungsrollen.Streckungsfaktor;
    // A parallel projection needs a direction that leaves the plane. Example: d1 = (1,0,0) and d2
    // = (0,1,0) give d1×d2 = (0,0,1); v = (1,1,0) has dot product 0 with it, so it is rejected as
    // parallel.
    if (abbildungsart == eaP_Projektion && t.Code == rcWertVorhanden) {
        const TAufgeloest d = aufl.Vektor(c.Abbildungsrollen.Projektionsvektor);
        t.v = d.Wert.A;
        // The vector's own resolution failure is reported ahead of the two geometric checks.
        if (d.Code)
            t.Code = d.Code;
        else if (IstExaktNullvektor(t.v))
            t.Code = rcProjektionsrichtungNull;
        else if (Skalarprodukt(Vektorprodukt(t.d1, t.d2), t.v) == 0)
            t.Code = rcProjektionsrichtungParallel;
    }
    return t;
}

// Kinds other than point, vector, line and plane give rcUnaufloesbar with an empty value.
TAufgeloest elementAufloesen(TAufloeser& aufl, const TDreiDBasisElement& x)
{
    switch (x.Elementart) {
    case DfrPunkt: return aufl.Punkt(&x);
    case DVektor: return aufl.Vektor(&x);
    case DGerade: return aufl.Gerade(&x);
    case DEbene: return aufl.Ebene(&x);
    default: return {rcUnaufloesbar, {}};
    }
}

}  // namespace

TBildwert Bildwert(const TDreiDBasisElement& traeger, int abbildungsart, const TDreiDBasisElement& x)
{
    TAufloeser aufl;
    TBildwert ergebnis;
    const TTraeger t = traegerAufloesen(aufl, traeger, abbildungsart);
    // Only a failing parallel-projection carrier adds the message naming x; the code is returned
    // for every kind.
    if (t.Code) {
        ergebnis.Fehler = true;
        ergebnis.Code = t.Code;
        if (abbildungsart == eaP_Projektion)
            ergebnis.Warnung = QStringLiteral("Das Element ") + x.Name + QStringLiteral(" kann nicht\r\nabgebildet werden!");
        return ergebnis;
    }
    const TAufgeloest w = elementAufloesen(aufl, x);
    // An element that does not resolve fails with its own code and no message.
    if (w.Code) {
        ergebnis.Fehler = true;
        ergebnis.Code = w.Code;
        return ergebnis;
    }
    const TMatrix4 M = Abbildungsmatrix(abbildungsart, t.P, t.d1, t.d2, t.k, t.v);
    // The kernel's outcome codes (image equals the element, vector projected
    // to null) are no failures here: the image is what it is.
    ergebnis.Bild = BildElement(M, abbildungsart, w.Wert).Bild;
    return ergebnis;
}

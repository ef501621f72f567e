#pragma once

#include "kernel/Typen.h"

// Incidence tests and plane helpers. PunktAufGerade and PunktInEbene use the
// tolerance Eps; VierPunkteKomplanar, Parallel3, SpannVektoren and EbenenPunkt
// compare exactly with 0, because the element resolution must not treat
// nearly degenerate input as degenerate.

// P on the line A + t*u; with istStrecke also 0 <= t <= 1 (within 1e-6).
// The parameter check of the y axis is looser (1e-5) than that of x and z.
bool PunktAufGerade(const TKoord3D& P, const TKoord3D& A, const TKoord3D& u, bool istStrecke);

// X in the plane through A spanned by d1, d2. Also decides whether the lines
// (A, u) and (B, v) lie in one plane: PunktInEbene(A, B, v, u).
bool PunktInEbene(const TKoord3D& X, const TKoord3D& A, const TKoord3D& d1, const TKoord3D& d2);

bool VierPunkteKomplanar(const TKoord3D& A, const TKoord3D& B, const TKoord3D& C, const TKoord3D& D);

// (A - B) x v is exactly the Nullvektor: the line through A and B is parallel to v.
bool Parallel3(const TKoord3D& A, const TKoord3D& B, const TKoord3D& v);

struct TSpannVektoren {
    TKoord3D d1;
    TKoord3D d2;
};

// Two direction vectors of a plane with normal n (neither normalised nor orthogonal).
TSpannVektoren SpannVektoren(const TKoord3D& n);

// A point of the plane n.X + d = 0 on the first axis whose normal component
// is not exactly 0; the Nullvektor when n is exactly the Nullvektor.
TKoord3D EbenenPunkt(const TKoord3D& n, Real d);

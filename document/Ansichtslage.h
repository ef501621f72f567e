#pragma once

#include "kernel/Typen.h"

#include <array>
#include <optional>

// How a document is looked at: the rotation of its drawing and where the
// picture's centre was moved by zooming towards the mouse. It belongs to the
// document so that the file keeps it, but it is no part of what the document
// is: changing it is no step of the history and leaves the modified flag.
struct TAnsichtslage {
    // The rotation the scene is turned by before the oblique projection.
    TMatrix4 Drehung;
    // The picture's centre moved in the picture plane, in units of the half
    // display range R (so it follows the range when it grows or shrinks).
    Real VerschiebungX = 0;
    Real VerschiebungY = 0;
    // The axis ends (lower, upper of x, y, z) the document had before it was
    // zoomed, where "Strg+0" goes back to; empty while it is not zoomed.
    std::optional<std::array<std::array<Real, 2>, 3>> Dokumentbereich;

    TAnsichtslage();
};

// The start view: turned by -20 degrees about the z axis.
TMatrix4 Startdrehung();

// The rotation part of two matrices agrees to rounding (1e-12 per entry).
bool GleicheDrehung(const TMatrix4& a, const TMatrix4& b);

// The rotation is the start view's, the picture is not moved and not
// zoomed: such a view needs nothing in the file.
bool IstStartlage(const TAnsichtslage& lage);

// A proper rotation close to the nine numbers (row by row), made
// orthonormal by Gram-Schmidt on the rows; nothing when they are not finite
// or too far from a rotation (a row longer than 2, or shorter than 0.5
// without its parts along the rows before it, a reflection), as a damaged file may hold.
bool DrehungAusZahlen(const Real (&zahlen)[9], TMatrix4& drehung);

// Largest shift of the picture's centre (in units of R): the display cube
// always stays near the window.
inline constexpr Real MaxVerschiebung = 4;

// Zooming by the factor about a point of the picture plane (world units)
// that is to stay where it is on the screen: the shift (in units of R) the
// view then needs, for the half range R before the zoom. The shift is kept
// within MaxVerschiebung.
TKoord2D VerschiebungNachZoom(Real R, Real verschiebungX, Real verschiebungY, Real faktor, const TKoord2D& fest);

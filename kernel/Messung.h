#pragma once

#include "kernel/Typen.h"

#include <QString>
#include <optional>
#include <vector>

// Measurements of marked elements: each function returns the measured value
// and the text of the information message that reports it. Numbers are
// written with ZahlGerundet(2, ...); the scalar product with FormatG and the
// display precision. Names are the element names as they appear in the text.

struct TMessergebnis {
    Real Wert = 0;  // degrees, length, area or volume as computed
    QString Text;   // the whole message, CR LF as line breaks
};

// Angles in degrees.
TMessergebnis WinkelVektoren(const QString& A, const TKoord3D& a, const QString& B, const TKoord3D& b);
TMessergebnis WinkelGeraden(const QString& A, const TKoord3D& u, const QString& B, const TKoord3D& v);
// 90 minus the angle between the direction and the normal d1 x d2: negative
// when the direction points to the other side than the normal.
TMessergebnis WinkelGeradeEbene(const QString& A, const TKoord3D& u, const QString& B, const TKoord3D& d1,
                                const TKoord3D& d2);
TMessergebnis WinkelEbenen(const QString& A, const TKoord3D& d1, const TKoord3D& d2, const QString& B,
                           const TKoord3D& e1, const TKoord3D& e2);

// Lengths.
TMessergebnis AbstandPunkte(const QString& A, const TKoord3D& P, const QString& B, const TKoord3D& Q);
TMessergebnis AbstandPunktGerade(const QString& A, const TKoord3D& P, const QString& B, const TKoord3D& X,
                                 const TKoord3D& u);
// Signed: positive on the side of the plane away from the origin.
TMessergebnis AbstandPunktEbene(const QString& A, const TKoord3D& P, const QString& B, const TKoord3D& X,
                                const TKoord3D& d1, const TKoord3D& d2);
TMessergebnis AbstandGeraden(const QString& A, const TKoord3D& X1, const TKoord3D& u1, const QString& B,
                             const TKoord3D& X2, const TKoord3D& u2);
TMessergebnis BetragVektor(const QString& A, const TKoord3D& a);
TMessergebnis LaengeStrecke(const QString& A, const TKoord3D& P, const TKoord3D& Q);

// Areas.
TMessergebnis FlaechePunkte(const QString& A, const TKoord3D& P, const QString& B, const TKoord3D& Q,
                            const QString& C, const TKoord3D& R);
TMessergebnis FlaecheDreieck(const QString& A, const TKoord3D& P, const TKoord3D& Q, const TKoord3D& R);
TMessergebnis FlaecheVektoren(const QString& A, const TKoord3D& a, const QString& B, const TKoord3D& b);

// Volumes; Tetraedervolumen is |(Q - P) . ((R - P) x (S - P))| / 6.
Real Tetraedervolumen(const TKoord3D& P, const TKoord3D& Q, const TKoord3D& R, const TKoord3D& S);
TMessergebnis VolumenPunkte(const QString& A, const TKoord3D& P, const QString& B, const TKoord3D& Q,
                            const QString& C, const TKoord3D& R, const QString& D, const TKoord3D& S);
// The pyramid over the triangle (Q, R, S) with apex P.
TMessergebnis VolumenPunktDreieck(const QString& A, const TKoord3D& P, const QString& B, const TKoord3D& Q,
                                  const TKoord3D& R, const TKoord3D& S);
TMessergebnis VolumenPyramide(const QString& A, const TKoord3D& spitze, const TKoord3D& Q, const TKoord3D& R,
                              const TKoord3D& S);
// Pyramid, spat and determinant of three vectors; Wert is the pyramid volume.
TMessergebnis VolumenVektoren(const QString& A, const TKoord3D& a, const QString& B, const TKoord3D& b,
                              const QString& C, const TKoord3D& c);

// Selection of marked elements by category, each in slot order, with their
// resolved values:
//   point: W[0]; vector (or an arrow's vector, under the vector's name): W[0];
//   line: W[0] point, W[1] direction; plane: W[0] point, W[1], W[2] directions;
//   segment: W[0], W[1] end points; triangle: W[0..2] corners;
//   pyramid: W[0] apex, W[1..3] corners of the base.
struct TMessobjekt {
    QString Name;
    TKoord3D W[4];
};

struct TMessauswahl {
    std::vector<TMessobjekt> Punkte, Vektoren, Geraden, Ebenen, Strecken, Dreiecke, Pyramiden;
};

enum class TMessart { Winkel, Laenge, Flaeche, Volumen };

// Chooses the measurement from the numbers of marked elements per category;
// nothing when the combination is not one the command measures.
std::optional<TMessergebnis> Messen(TMessart art, const TMessauswahl& auswahl);

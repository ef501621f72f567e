/*
 * Checks BildElement, which maps a geometry through a 4x4 mapping matrix and returns the image
 * with its kind and a code. Two fixed matrices, one projecting onto z = 0 and one reflecting in z
 * = 0, drive a table of cases for vectors, points, lines and planes. Further tests check the
 * coordinates of images that collapse to a lower kind, and how a point reflection moves a point
 * and a plane.
 */
#include "kernel/Abbildung.h"

#include "kernel/Matrix.h"
#include "kernel/Vektor.h"
#include "KoordVergleich.h"

#include <gtest/gtest.h>

namespace {

// Orthogonal projection onto z = 0 and reflection in z = 0.
const TMatrix4 ProjZ0 = Abbildungsmatrix(AbbArt::O_Projektion, Nullvektor, E1, E2, 0, {});
const TMatrix4 SpiegelZ0 = Abbildungsmatrix(AbbArt::ESpiegelung, Nullvektor, E1, E2, 0, {});

}  // namespace

TEST(BildElement, ArtUndCode)
{
    // M is a reference, so each row refers to the namespace-scope matrices, which outlive the
    // table.
    struct Fall {
        const char* name;
        const TMatrix4& M;
        int abbildungsart;
        TGeometrie g;
        int bildart, code;
    };
    // In this table, code 3 is expected wherever the image coincides with the original, including
    // the zero vector under reflection. Code 14 appears only for the nonzero vector that the
    // projection sends to zero. A projection lowers the kind when the projection direction lies in
    // the element: a line along E3 becomes a point, and a plane containing E3 becomes a line.
    const Fall faelle[] = {
        {"Vektor senkrecht projiziert", ProjZ0, AbbArt::O_Projektion, Vektorgeometrie(E3), GArt::Vektor, 14},
        {"Vektor in Ebene projiziert", ProjZ0, AbbArt::O_Projektion, Vektorgeometrie(E1), GArt::Vektor, 3},
        {"Vektor schraeg projiziert", ProjZ0, AbbArt::O_Projektion, Vektorgeometrie({1, 0, 1}), GArt::Vektor, 0},
        {"Gerade senkrecht projiziert", ProjZ0, AbbArt::O_Projektion, Geradengeometrie({1, 2, 3}, E3), GArt::Punkt, 0},
        {"Gerade schraeg projiziert", ProjZ0, AbbArt::O_Projektion, Geradengeometrie({1, 2, 3}, {1, 0, 1}),
         GArt::Gerade, 0},
        {"Gerade in Projektionsebene", ProjZ0, AbbArt::O_Projektion, Geradengeometrie({1, 2, 0}, E1), GArt::Gerade, 3},
        {"Ebene senkrecht projiziert", ProjZ0, AbbArt::O_Projektion, Ebenengeometrie({1, 0, 0}, E2, E3), GArt::Gerade,
         0},
        {"Ebene mit erstem Spannvektor senkrecht", ProjZ0, AbbArt::O_Projektion, Ebenengeometrie({1, 0, 0}, E3, E2),
         GArt::Gerade, 0},
        {"Ebene schraeg projiziert", ProjZ0, AbbArt::O_Projektion, Ebenengeometrie(Nullvektor, E1, {0, 1, 1}),
         GArt::Ebene, 0},
        {"Projektionsebene selbst", ProjZ0, AbbArt::O_Projektion,
         Ebenengeometrie(Nullvektor, E1, E2), GArt::Ebene, 3},
        {"Punkt in Spiegelebene", SpiegelZ0, AbbArt::ESpiegelung, Punktgeometrie({4, 5, 0}), GArt::Punkt, 3},
        {"Punkt ausserhalb Spiegelebene", SpiegelZ0, AbbArt::ESpiegelung, Punktgeometrie({4, 5, 1}), GArt::Punkt, 0},
        {"Spiegelung: senkrechter Vektor", SpiegelZ0, AbbArt::ESpiegelung, Vektorgeometrie(E3), GArt::Vektor, 0},
        {"Spiegelung: senkrechte Gerade bleibt", SpiegelZ0, AbbArt::ESpiegelung, Geradengeometrie({1, 1, 1}, E3),
         GArt::Gerade, 3},
        {"Spiegelung: Ebene bleibt nicht", SpiegelZ0, AbbArt::ESpiegelung, Ebenengeometrie({0, 0, 1}, E1, E2),
         GArt::Ebene, 0},
        {"Spiegelung: Vektor auf null ist kein Code 14", SpiegelZ0, AbbArt::ESpiegelung, Vektorgeometrie(Nullvektor),
         GArt::Vektor, 3},
    };
    for (const Fall& f : faelle) {
        const TBildErgebnis e = BildElement(f.M, f.abbildungsart, f.g);
        // The case name is streamed into each failure so the failing row can be identified.
        EXPECT_EQ(e.Bild.Art, f.bildart) << f.name;
        EXPECT_EQ(e.Code, f.code) << f.name;
    }
}

TEST(BildElement, BildgeometrieEntartet)
{
    // The line through (1,2,3) along E3 collapses to one point; projection drops z, giving
    // (1,2,0).
    const TBildErgebnis punkt = BildElement(ProjZ0, AbbArt::O_Projektion, Geradengeometrie({1, 2, 3}, E3));
    EXPECT_TRUE(KoordNahe(punkt.Bild.A, {1, 2, 0}));

    // E3 vanishes under projection, so the image line keeps the projected support point (1,5,0)
    // and the projected second span vector (0,2,1) -> (0,2,0) as its direction.
    const TBildErgebnis gerade = BildElement(ProjZ0, AbbArt::O_Projektion, Ebenengeometrie({1, 5, 7}, E3, {0, 2, 1}));
    EXPECT_TRUE(KoordNahe(gerade.Bild.A, {1, 5, 0}));
    EXPECT_TRUE(KoordNahe(gerade.Bild.u, {0, 2, 0}));

    const TBildErgebnis vektor = BildElement(ProjZ0, AbbArt::O_Projektion, Vektorgeometrie({0, 0, 4}));
    // The vector (0,0,4) projects to zero, and the image vector is held in A.
    EXPECT_TRUE(IstNullvektor(vektor.Bild.A));
}

TEST(BildElement, AbbildungVonPunktUndEbene)
{
    // Point reflection at C = (1,1,1) maps X to 2C - X, so (0,1,5) -> (2,1,-3).
    const TMatrix4 S = Abbildungsmatrix(AbbArt::PSpiegelung, {1, 1, 1}, {}, {}, 0, {});
    const TBildErgebnis p = BildElement(S, AbbArt::PSpiegelung, Punktgeometrie({0, 1, 5}));
    EXPECT_TRUE(KoordNahe(p.Bild.A, {2, 1, -3}, 1e-15L));

    const TBildErgebnis e = BildElement(S, AbbArt::PSpiegelung, Ebenengeometrie({0, 0, 3}, E1, {0, 1, 1}));
    EXPECT_EQ(e.Bild.Art, GArt::Ebene);
    // The support point moves like a point: (0,0,3) -> (2,2,-1). The span vectors are directions,
    // so they are only negated: E1 -> (-1,0,0) and (0,1,1) -> (0,-1,-1).
    EXPECT_TRUE(KoordNahe(e.Bild.A, {2, 2, -1}, 1e-15L));
    EXPECT_TRUE(KoordNahe(e.Bild.d1, {-1, 0, 0}, 1e-15L));
    EXPECT_TRUE(KoordNahe(e.Bild.d2, {0, -1, -1}, 1e-15L));
    // a plane through the centre is mapped onto itself
    EXPECT_EQ(BildElement(S, AbbArt::PSpiegelung, Ebenengeometrie(Nullvektor, E1, {0, 1, 1})).Code, 3);
}

/*
 * Checks the 4x4 homogeneous matrices. MatMult applies its right factor first, and MatPunkt
 * divides by the homogeneous component while BildVektor ignores the shift. The tests also cover
 * the single builders for rotation, reflection, orthogonal and parallel projection and shift, and
 * confirm that each keeps the bottom row (0,0,0,1). Abbildungsmatrix is checked for each mapping
 * kind. Images are compared with KoordNahe.
 */
#include "kernel/Matrix.h"

#include "kernel/Vektor.h"
#include "KoordVergleich.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// acos(-1) gives pi at the full precision of Real.
const Real Pi = std::acos(Real(-1));

// One case: a name for failure messages, the matrix, a pre-image point and its expected image.
struct Abbildungsfall {
    const char* name;
    TMatrix4 M;
    TKoord3D urbild, bild;
};

// Fills M row by row from the nested lists; every caller here passes four rows of four values.
TMatrix4 Mit(std::initializer_list<std::initializer_list<Real>> zeilen)
{
    TMatrix4 M;
    int i = 0;
    for (const auto& z : zeilen) {
        int j = 0;
        for (Real w : z) M.m[i][j++] = w;
        ++i;
    }
    return M;
}

}  // namespace

TEST(Matrix, MatMultWendetRechtenFaktorZuerstAn)
{
    const TMatrix4 T = Verschiebematrix({1, 0, 0});
    const TMatrix4 D = DrehmatrixZ(Pi / 2);
    // rotate first, then shift: (1,0,0) -> (0,1,0) -> (1,1,0)
    EXPECT_TRUE(KoordNahe(MatPunkt(MatMult(T, D), E1), {1, 1, 0}, 1e-15L));
    // shift first, then rotate: (1,0,0) -> (2,0,0) -> (0,2,0)
    EXPECT_TRUE(KoordNahe(MatPunkt(MatMult(D, T), E1), {0, 2, 0}, 1e-15L));

    const TMatrix4 A = Mit({{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {0, 0, 0, 1}});
    const TMatrix4 B = Mit({{2, 0, 1, 0}, {0, 1, 0, 3}, {1, 0, 0, 0}, {0, 0, 0, 1}});
    const TMatrix4 C = MatMult(A, B);
    // Row times column: row 0 of A, (1,2,3,4), against column 3 of B, (0,3,0,1), gives 6 + 4 = 10.
    const Real soll[4][4] = {{5, 2, 1, 10}, {17, 6, 5, 26}, {29, 10, 9, 42}, {0, 0, 0, 1}};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_EQ(C.m[i][j], soll[i][j]) << i << j;
}

TEST(Matrix, MatPunktTeiltDurchHomogeneKomponente)
{
    TMatrix4 M = Einheitsmatrix;
    M.m[3][3] = 2;
    // m[3][3] = 2 makes the homogeneous component 2, so (2,4,6) is divided down to (1,2,3).
    EXPECT_EQ(MatPunkt(M, {2, 4, 6}), (TKoord3D{1, 2, 3}));
    M.m[3][3] = 0;  // a degenerate divisor leaves the point undivided instead of infinite
    EXPECT_EQ(MatPunkt(M, {2, 4, 6}), (TKoord3D{2, 4, 6}));
    // The shift moves the point (1,1,1) but leaves the vector (1,1,1) unchanged.
    EXPECT_EQ(MatPunkt(Verschiebematrix({1, -2, 3}), {1, 1, 1}), (TKoord3D{2, -1, 4}));
    EXPECT_EQ(BildVektor(Verschiebematrix({1, -2, 3}), {1, 1, 1}), (TKoord3D{1, 1, 1}));
}

TEST(Matrix, EinzelneAbbildungen)
{
    // The axis and normal vectors need not be unit length, as (0,0,7) and (0,0,2) show. A turn of
    // 2*pi/3 about (1,1,1) sends x to y. The projection onto x + z = 1 takes the origin to its
    // foot point (0.5,0,0.5). Projecting (3,2,2) along (1,0,1) onto z = 0 needs t = -2, giving
    // (1,2,0).
    const Abbildungsfall faelle[] = {
        {"DrehmatrixZ 90 Grad", DrehmatrixZ(Pi / 2), {1, 0, 5}, {0, 1, 5}},
        {"Drehung um z rechtshaendig", Drehmatrix(Nullvektor, {0, 0, 7}, Pi / 2), {1, 0, 5}, {0, 1, 5}},
        {"Drehung um x", Drehmatrix(Nullvektor, E1, Pi / 2), {0, 1, 0}, {0, 0, 1}},
        {"Drehung um y", Drehmatrix(Nullvektor, E2, Pi / 2), {0, 0, 1}, {1, 0, 0}},
        {"Drehung um Raumdiagonale", Drehmatrix(Nullvektor, {1, 1, 1}, 2 * Pi / 3), {1, 0, 0}, {0, 1, 0}},
        {"Drehung um verschobene Achse", Drehmatrix({1, 1, 0}, E3, Pi), {2, 1, 3}, {0, 1, 3}},
        {"Spiegelung an z=0", Spiegelmatrix(Nullvektor, {0, 0, 2}), {1, 2, 3}, {1, 2, -3}},
        {"Spiegelung an x+y=2", Spiegelmatrix({1, 1, 0}, {1, 1, 0}), {0, 0, 4}, {2, 2, 4}},
        {"O-Projektion auf z=1", OProjektionsmatrix({5, 5, 1}, {0, 0, -3}), {1, 2, 7}, {1, 2, 1}},
        {"O-Projektion schraeg", OProjektionsmatrix({0, 0, 1}, {1, 0, 1}), {0, 0, 0}, {0.5L, 0, 0.5L}},
        {"P-Projektion auf z=0 entlang (1,0,1)", PProjektionsmatrix(Nullvektor, E3, {1, 0, 1}), {3, 2, 2}, {1, 2, 0}},
        {"P-Projektion auf z=2", PProjektionsmatrix({0, 0, 2}, {0, 0, 5}, {0, 1, -1}), {0, 0, 0}, {0, -2, 2}},
    };
    for (const Abbildungsfall& f : faelle) EXPECT_TRUE(KoordNahe(MatPunkt(f.M, f.urbild), f.bild, 1e-15L)) << f.name;
}

TEST(Matrix, UntersteZeileBleibtAffin)
{
    // Every builder, including the oblique projections, must leave the bottom row exactly at
    // (0,0,0,1), so MatPunkt's division by that component changes nothing.
    const TMatrix4 alle[] = {Drehmatrix({1, 2, 3}, {1, -1, 2}, 0.7L), Spiegelmatrix({1, 2, 3}, {1, 1, 1}),
                             OProjektionsmatrix({1, 2, 3}, {0, 1, 1}), PProjektionsmatrix({1, 2, 3}, E3, {1, 1, 1}),
                             Verschiebematrix({4, 5, 6}), DrehmatrixZ(1)};
    for (const TMatrix4& M : alle) {
        EXPECT_EQ(M.m[3][0], 0);
        EXPECT_EQ(M.m[3][1], 0);
        EXPECT_EQ(M.m[3][2], 0);
        EXPECT_EQ(M.m[3][3], 1);
    }
}

TEST(Abbildungsmatrix, JeAbbildungsart)
{
    const TKoord3D P{1, 2, 3};
    // Worked numbers: point reflection at P takes (5,-1,0) to 2P - X = (-3,5,6). Stretching by 2
    // about P takes (2,2,2) to P + 2*(1,0,-1) = (3,2,1), and by -0.5 takes (3,2,1) to (0,2,4).
    // Projecting (0,0,2) along (0,1,1) onto z = 0 gives (0,-2,0). The kind 1 yields the identity
    // whatever the other arguments are.
    const Abbildungsfall faelle[] = {
        {"Punktspiegelung", Abbildungsmatrix(AbbArt::PSpiegelung, P, {}, {}, 0, {}), Nullvektor, {2, 4, 6}},
        {"Punktspiegelung allgemein", Abbildungsmatrix(AbbArt::PSpiegelung, P, {}, {}, 0, {}), {5, -1, 0}, {-3, 5, 6}},
        {"Achsenspiegelung an x-Achse", Abbildungsmatrix(AbbArt::ASpiegelung, {4, 0, 0}, E1, {}, 0, {}), {1, 2, 3},
         {1, -2, -3}},
        {"Achsenspiegelung verschoben", Abbildungsmatrix(AbbArt::ASpiegelung, {0, 1, 0}, E3, {}, 0, {}), {1, 1, 5},
         {-1, 1, 5}},
        {"Ebenenspiegelung an y=1", Abbildungsmatrix(AbbArt::ESpiegelung, {0, 1, 0}, E1, {0, 0, 3}, 0, {}), {2, 3, 4},
         {2, -1, 4}},
        {"Streckung", Abbildungsmatrix(AbbArt::Streckung, P, {}, {}, 2, {}), {2, 2, 2}, {3, 2, 1}},
        {"Streckung negativ", Abbildungsmatrix(AbbArt::Streckung, P, {}, {}, -0.5L, {}), {3, 2, 1}, {0, 2, 4}},
        {"O-Projektion", Abbildungsmatrix(AbbArt::O_Projektion, {0, 0, 1}, E1, E2, 0, {}), {3, 4, 5}, {3, 4, 1}},
        {"P-Projektion", Abbildungsmatrix(AbbArt::P_Projektion, Nullvektor, E1, E2, 0, {0, 1, 1}), {0, 0, 2},
         {0, -2, 0}},
        {"andere Art", Abbildungsmatrix(1, P, E1, E2, 3, E3), {7, 8, 9}, {7, 8, 9}},
    };
    for (const Abbildungsfall& f : faelle) EXPECT_TRUE(KoordNahe(MatPunkt(f.M, f.urbild), f.bild, 1e-15L)) << f.name;
}

TEST(Abbildungsmatrix, BildVektorIgnoriertVerschiebung)
{
    // For vectors only the linear part acts: stretching by 3 scales (1,2,0) to (3,6,0), and point
    // reflection negates it. The centre (5,5,5) plays no part.
    const TMatrix4 M = Abbildungsmatrix(AbbArt::Streckung, {5, 5, 5}, {}, {}, 3, {});
    EXPECT_TRUE(KoordNahe(BildVektor(M, {1, 2, 0}), {3, 6, 0}));
    const TMatrix4 S = Abbildungsmatrix(AbbArt::PSpiegelung, {5, 5, 5}, {}, {}, 0, {});
    EXPECT_TRUE(KoordNahe(BildVektor(S, {1, 2, 0}), {-1, -2, 0}, 1e-15L));
}

/*
 * Checks the mapping between world coordinates and picture pixels. Zentriere puts the origin at
 * the middle of the picture plus the user's offset; BildX and BildY turn world values into rounded
 * pixels, limited to the signed 16-bit range with y growing downwards, and WeltX and WeltY turn
 * them back. ZoomeUm changes the scale while the world point under a given pixel stays there.
 */
#include "curves/Abbildung.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace bogenzeit;

TEST(Abbildung, WorldToPictureAndBack)
{
    Abbildung a;
    a.Zentriere(800, 600);
    EXPECT_EQ(a.UrsprungX, 400);
    EXPECT_EQ(a.UrsprungY, 300);
    // With origin (400|300) and a scale of 50: 400 + 0.26·50 = 413, 300 − 1.04·50 = 248, and 300 −
    // (−2)·50 = 400.
    EXPECT_EQ(a.BildX(0.26), 413);
    EXPECT_EQ(a.BildY(1.04), 248);
    EXPECT_EQ(a.BildY(-2), 400);
    EXPECT_DOUBLE_EQ(a.WeltX(413), 0.26);
    EXPECT_DOUBLE_EQ(a.WeltY(248), 1.04);
    a.MassstabX = 75;
    EXPECT_EQ(a.BildX(0.5), 438);  // 437.5 goes to the even neighbour
}

TEST(Abbildung, FarPositionsAreLimited)
{
    Abbildung a;
    a.Zentriere(800, 600);
    // A huge y lies far up, so it is clamped to the smallest 16-bit value; a huge x to the
    // largest.
    EXPECT_EQ(a.BildY(1e300), -32768);
    EXPECT_EQ(a.BildY(-1e300), 32767);
    EXPECT_EQ(a.BildX(1e300), 32767);
    EXPECT_EQ(a.BildX(-1e300), -32768);
}

TEST(Abbildung, CentringKeepsTheUsersMove)
{
    Abbildung a;
    a.VersatzX = -30;
    a.VersatzY = 25;
    a.Zentriere(800, 600);
    // 400 − 30 = 370 and 300 + 25 = 325; the offset is added after centring.
    EXPECT_EQ(a.UrsprungX, 370);
    EXPECT_EQ(a.UrsprungY, 325);
    a.Zentriere(1000, 600);  // a larger window moves the centre, not the move
    EXPECT_EQ(a.UrsprungX, 470);
}

namespace {

struct ZoomFall {
    const char* name;
    int vorher;
    int nachher;
    int festX;
    int festY;
    int versatzX;
};

class ZoomUmTest : public testing::TestWithParam<ZoomFall> {};

// The world point under the fixed position stays under it within half a
// pixel (the origin lies on whole pixels).
TEST_P(ZoomUmTest, KeepsThePointUnderTheMouse)
{
    const ZoomFall& f = GetParam();
    Abbildung a;
    a.MassstabX = a.MassstabY = f.vorher;
    a.VersatzX = f.versatzX;
    a.Zentriere(800, 600);
    const double x = a.WeltX(f.festX);
    const double y = a.WeltY(f.festY);
    a.ZoomeUm(f.nachher, f.festX, f.festY, 800, 600);
    EXPECT_EQ(a.MassstabX, f.nachher);
    EXPECT_EQ(a.MassstabY, f.nachher);
    // Maps the remembered world point forward with the new scale and origin; y uses the downward
    // form origin minus value times scale.
    EXPECT_LE(std::abs(x * a.MassstabX + a.UrsprungX - f.festX), 0.5);
    EXPECT_LE(std::abs(a.UrsprungY - y * a.MassstabY - f.festY), 0.5);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ZoomUmTest,
    testing::Values(ZoomFall{"in_right_of_origin", 50, 75, 500, 300, 0},
                    ZoomFall{"out_top_left", 75, 50, 10, 20, 0},
                    ZoomFall{"in_moved_picture", 50, 75, 123, 456, -77},
                    ZoomFall{"at_the_origin_only_the_scale", 50, 75, 400, 300, 0}),
    [](const testing::TestParamInfo<ZoomFall>& info) { return std::string(info.param.name); });

}  // namespace

TEST(Abbildung, ZoomAboutTheOriginKeepsTheOrigin)
{
    Abbildung a;
    a.VersatzX = 40;
    a.VersatzY = -10;
    a.Zentriere(800, 600);
    a.ZoomeUm(75, a.UrsprungX, a.UrsprungY, 800, 600);
    // Zooming about the origin changes only the scale: the origin stays at 400 + 40 and 300 − 10,
    // and the offset is kept.
    EXPECT_EQ(a.UrsprungX, 440);
    EXPECT_EQ(a.UrsprungY, 290);
    EXPECT_EQ(a.VersatzX, 40);
}

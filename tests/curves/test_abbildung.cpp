#include "curves/Abbildung.h"

#include <gtest/gtest.h>

using namespace bogenzeit;

TEST(Abbildung, WorldToPictureAndBack)
{
    Abbildung a;
    a.Zentriere(800, 600);
    EXPECT_EQ(a.UrsprungX, 400);
    EXPECT_EQ(a.UrsprungY, 300);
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
    EXPECT_EQ(a.BildY(1e300), -32768);
    EXPECT_EQ(a.BildY(-1e300), 32767);
    EXPECT_EQ(a.BildX(1e300), 32767);
    EXPECT_EQ(a.BildX(-1e300), -32768);
}

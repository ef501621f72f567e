/*
 * Checks the colour helpers. These convert packed RGB to HLS with H, L and S in [0, 1], and back
 * again without loss. They lighten or darken by a fraction, and they keep out-of-range HLS input
 * inside the three colour bytes.
 */
#include "kernel/Farben.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The samples include black, white and grey, whose saturation is 0, next to saturated and mixed
// colours, so a round trip meets both kinds.
const TFarbe Farben[] = {
    FarbeAusRGB(0, 0, 0),     FarbeAusRGB(255, 255, 255), FarbeAusRGB(255, 0, 0),   FarbeAusRGB(0, 255, 0),
    FarbeAusRGB(0, 0, 255),   FarbeAusRGB(128, 128, 128), FarbeAusRGB(255, 255, 0), FarbeAusRGB(200, 100, 50),
    FarbeAusRGB(12, 34, 220), FarbeAusRGB(250, 240, 230), FarbeAusRGB(1, 2, 3),     FarbeAusRGB(90, 10, 160),
};

// Each channel may differ by one step to allow for rounding through HLS. The top byte must stay 0,
// so nothing spills above the colour bytes.
void ErwarteFastGleich(TFarbe ist, TFarbe soll)
{
    EXPECT_LE(std::abs(int(RotAnteil(ist)) - int(RotAnteil(soll))), 1) << std::hex << ist << ' ' << soll;
    EXPECT_LE(std::abs(int(GruenAnteil(ist)) - int(GruenAnteil(soll))), 1) << std::hex << ist << ' ' << soll;
    EXPECT_LE(std::abs(int(BlauAnteil(ist)) - int(BlauAnteil(soll))), 1) << std::hex << ist << ' ' << soll;
    EXPECT_EQ(ist >> 24, 0u);
}

TEST(Farben, HLSWerte)
{
    struct Fall { TFarbe farbe; double h, l, s; };
    // Worked numbers for (255,128,128): max = 1 and min = 128/255, so L = 383/510. Since L > 0.5,
    // S = (max - min) / (2 - max - min) = (127/255) / (2 - 383/255).
    const Fall faelle[] = {
        {FarbeAusRGB(255, 0, 0), 0, 0.5, 1},
        {FarbeAusRGB(0, 255, 0), 1.0 / 3, 0.5, 1},
        {FarbeAusRGB(0, 0, 255), 2.0 / 3, 0.5, 1},
        {FarbeAusRGB(255, 0, 255), 5.0 / 6, 0.5, 1},  // negative hue wrapped into [0, 1]
        {FarbeAusRGB(255, 255, 255), 0, 1, 0},
        {FarbeAusRGB(128, 128, 128), 0, 128.0 / 255, 0},
        {FarbeAusRGB(255, 128, 128), 0, (255 + 128) / 510.0, 127.0 / 255 / (2 - (255 + 128) / 255.0)},
    };
    for (const auto& f : faelle) {
        const THLS hls = RGBzuHLS(f.farbe);
        EXPECT_NEAR(double(hls.H), f.h, 1e-12) << std::hex << f.farbe;
        EXPECT_NEAR(double(hls.L), f.l, 1e-12) << std::hex << f.farbe;
        EXPECT_NEAR(double(hls.S), f.s, 1e-12) << std::hex << f.farbe;
    }
}

TEST(Farben, HinUndZurueck)
{
    // The round trip must be exact here, with no one-step tolerance.
    for (const TFarbe f : Farben) EXPECT_EQ(HLSzuRGB(RGBzuHLS(f)), f) << std::hex << f;
}

TEST(Farben, AufhellenUndAbdunkeln)
{
    for (const TFarbe f : Farben) {
        ErwarteFastGleich(Aufhellen(f, 0), f);
        ErwarteFastGleich(Abdunkeln(f, 0), f);
        EXPECT_EQ(Abdunkeln(f, 1), FarbeAusRGB(0, 0, 0)) << std::hex << f;
        EXPECT_EQ(Aufhellen(f, 1), FarbeAusRGB(255, 255, 255)) << std::hex << f;
        EXPECT_EQ(Aufhellen(f, 5), FarbeAusRGB(255, 255, 255)) << std::hex << f;  // lightness clamped
    }
    // Pure red has L = 0.5. Lightening by half moves L halfway to 1, giving 0.75 and
    // (255,128,128). Darkening by half gives L = 0.25 and (128,0,0). Grey 200 darkened by 0.1
    // gives 200 * 0.9 = 180.
    EXPECT_EQ(Aufhellen(FarbeAusRGB(255, 0, 0), 0.5L), FarbeAusRGB(255, 128, 128));
    EXPECT_EQ(Abdunkeln(FarbeAusRGB(255, 0, 0), 0.5L), FarbeAusRGB(128, 0, 0));
    EXPECT_EQ(Abdunkeln(FarbeAusRGB(200, 200, 200), 0.1L), FarbeAusRGB(180, 180, 180));
}

TEST(Farben, HLSAusserhalbBleibtImByte)
{
    // Lightness 2 above range yields white, and -1 yields black. With saturation 1 the top byte
    // still stays 0.
    EXPECT_EQ(HLSzuRGB({0, 2, 0}), FarbeAusRGB(255, 255, 255));
    EXPECT_EQ(HLSzuRGB({0, 2, 1}) >> 24, 0u);
    EXPECT_EQ(HLSzuRGB({0.5L, -1, 1}), FarbeAusRGB(0, 0, 0));
}

}  // namespace

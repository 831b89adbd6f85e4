/*
 * Checks conversions between screen pixels and twips, 1440 to the inch, at several resolutions.
 */
#include "search/inheritance/twips.h"

#include <gtest/gtest.h>

namespace {

TEST(InheritanceTwips, ScreenUnitsConvertAtTheScreensResolution)
{
    struct Case {
        int pixels;
        int dpi;
        float iconTwips;
        int pointTwips;
    };
    // At 200 dpi, 3 pixels are exactly 21.6 twips and both functions give 21; the way back to
    // pixels keeps its fraction, as with 2200 / 15.
    for (const Case& c : {Case{16, 96, 240, 240}, Case{16, 120, 192, 192}, Case{20, 144, 200, 200},
                          Case{7, 96, 105, 105}, Case{1, 144, 10, 10}, Case{3, 200, 21, 21}}) {
        SCOPED_TRACE(testing::Message() << c.pixels << " px at " << c.dpi << " dpi");
        EXPECT_EQ(SmallIconHeightTwips(c.pixels, c.dpi), c.iconTwips);
        EXPECT_EQ(PixelsToTwips(c.pixels, c.dpi), c.pointTwips);
    }
    EXPECT_EQ(TwipsToPixels(2200, 96), 2200.0 / 15);
    EXPECT_EQ(TwipsToPixels(20, 96), 20.0 / 15);
    EXPECT_EQ(TwipsToPixels(1440, 144), 144.0);
}

} // namespace

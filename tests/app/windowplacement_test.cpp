/*
 * Checks two placement calculations on plain rectangles, so no real window or screen is involved.
 * One chooses the main window's first place from the free screen area and the toolbar widths; the
 * other keeps a given place or moves it to the primary screen. Each runs through a table of cases,
 * many of them right at a limit.
 */
#include "app/frame/windowplacement.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct FirstPlacementCase {
    const char* what;
    QRect available;
    int rowWidth;
    int widestWidth;
    QRect geometry;
    bool maximised;
    bool stacked;
};

TEST(FirstWindowPlacement, FitsTheToolbarsOrFillsASmallScreen)
{
    // The usual size is 1000 by 700, widened to the toolbar row, or to the widest bar when
    // stacked, and centred: (1366 - 1000) / 2 = 183, (768 - 700) / 2 = 34. The frame needs 16 more
    // in width and 40 in height, which 1016 by 740 just gives. A row of 1360 needs 1376 and is
    // stacked on 1366; a widest bar of 1355 needs 1371 and is maximised.
    const FirstPlacementCase cases[] = {
        {"a narrow row: the usual size, centred", QRect(0, 0, 1366, 768), 700, 400, QRect(183, 34, 1000, 700), false,
         false},
        {"a wide row widens the window", QRect(0, 0, 1366, 768), 1200, 700, QRect(83, 34, 1200, 700), false, false},
        {"a panel's room is left free", QRect(0, 30, 1920, 1050), 1100, 800, QRect(410, 205, 1100, 700), false,
         false},
        {"a second screen's own origin", QRect(1920, 0, 1280, 1024), 0, 0, QRect(2060, 162, 1000, 700), false, false},
        {"just room for the row and the frame", QRect(0, 0, 1016, 740), 1000, 600, QRect(8, 20, 1000, 700), false,
         false},
        {"a row wider than the screen is stacked", QRect(0, 0, 1366, 768), 1360, 1100, QRect(133, 34, 1100, 700),
         false, true},
        {"stacked, the widest bar fits only maximised", QRect(0, 0, 1366, 768), 1800, 1355,
         QRect(0, 0, 1366, 768), true, true},
        {"too low for the frame", QRect(0, 0, 1366, 730), 900, 500, QRect(0, 0, 1366, 730), true, false},
        {"too narrow for the usual size", QRect(0, 0, 1010, 768), 0, 0, QRect(0, 0, 1010, 768), true, false},
    };
    for (const FirstPlacementCase& c : cases) {
        const FirstWindowPlacement placement = FirstWindowPlacementFor(c.available, c.rowWidth, c.widestWidth);
        EXPECT_EQ(placement.geometry, c.geometry) << c.what;
        EXPECT_EQ(placement.maximised, c.maximised) << c.what;
        EXPECT_EQ(placement.toolBarsStacked, c.stacked) << c.what;
        // A maximised placement is the available area itself, so this check says something only
        // about the others.
        if (!placement.maximised) {
            EXPECT_TRUE(c.available.contains(placement.geometry)) << c.what;
        }
    }
}

struct OnScreenCase {
    const char* what;
    QRect geometry;
    QRect result;
};

// Two screens side by side, the primary one first; the second stands lower.
TEST(BringOnScreen, KeepsAReachableTitleAndRescuesTheRest)
{
    const std::vector<QRect> screens{QRect(0, 0, 1366, 768), QRect(1366, 200, 1280, 1024)};
    // The grip is 64 wide: at -736 a window of 800 still shows 64 and stays, at -737 it shows 63
    // and is centred on the primary screen, (1366 - 800) / 2 = 283 and (768 - 600) / 2 = 84. A
    // window too large for that screen is first cut to 1366 - 16 = 1350 by 768 - 40 = 728.
    const OnScreenCase cases[] = {
        {"inside the primary screen", QRect(100, 100, 800, 600), QRect(100, 100, 800, 600)},
        {"inside the second screen", QRect(1500, 300, 900, 700), QRect(1500, 300, 900, 700)},
        {"across both screens", QRect(1000, 250, 900, 600), QRect(1000, 250, 900, 600)},
        {"mostly off the left edge, a grip still on", QRect(-736, 10, 800, 600), QRect(-736, 10, 800, 600)},
        {"less than a grip on the left", QRect(-737, 10, 800, 600), QRect(283, 84, 800, 600)},
        {"a narrow window wholly on", QRect(10, 10, 40, 40), QRect(10, 10, 40, 40)},
        {"where a removed third screen stood", QRect(2700, 100, 800, 600), QRect(283, 84, 800, 600)},
        {"top above every screen, body on", QRect(100, -50, 800, 600), QRect(283, 84, 800, 600)},
        {"top in the gap above the lower screen", QRect(1500, 100, 800, 600), QRect(283, 84, 800, 600)},
        {"larger than the primary screen", QRect(5000, 5000, 2000, 1500), QRect(8, 20, 1350, 728)},
    };
    for (const OnScreenCase& c : cases) EXPECT_EQ(BringOnScreen(c.geometry, screens), c.result) << c.what;
}

TEST(BringOnScreen, WithoutScreensKeepsThePlace)
{
    // An empty list has no primary screen to move the window to, so even a far-off place comes
    // back unchanged.
    EXPECT_EQ(BringOnScreen(QRect(5000, 5000, 10, 10), {}), QRect(5000, 5000, 10, 10));
}

} // namespace

/*
 * Checks the arithmetic that places a dialog's child after a resize, without any window. Compute
 * takes the child's registered rectangle, a horizontal and a vertical anchor value and the
 * dialog's initial and current size, and returns the new rectangle. One test runs a table of
 * cases; the other shows that repeated resizing adds up no rounding error when each call starts
 * from the registered rectangle.
 */
#include "shell/resizerlayout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

// Found by GoogleTest beside the type, so failures print the rectangles.
static void PrintTo(const ResizerRect& rect, std::ostream* out)
{
    *out << '(' << rect.left << ',' << rect.top << ',' << rect.right << ',' << rect.bottom << ')';
}

namespace {

// Sizes are the dialog's; rectangles hold edges, not width and height. With flags 6, going from
// 300 to 350 moves only the right edge, 110 to 160; with 5 both edges move by 50. An initial size
// of 0 or less leaves that axis as registered, since there is nothing to scale by.
struct LayoutCase {
    const char* what;
    ResizerRect registered;
    std::uint32_t horizontal;
    std::uint32_t vertical;
    ResizerSize initial;
    ResizerSize current;
    ResizerRect expected;
};

constexpr ResizerRect kBox{10, 10, 110, 30};
constexpr ResizerRect kLow{10, 100, 110, 130};
constexpr ResizerSize kDesigned{300, 200};

// A dialog designed at 300 by 200, then dragged.
const LayoutCase kLayoutCases[] = {
    {"flags 6 stretch with the width, left kept", kBox, 6, 0x18, kDesigned, {350, 200}, {10, 10, 160, 30}},
    {"flags 5 move right with the edge, width kept", kBox, 5, 0x18, kDesigned, {350, 200}, {60, 10, 160, 30}},
    {"flags 3 stay put", kBox, 3, 0x18, kDesigned, {350, 200}, {10, 10, 110, 30}},
    {"flags 3 stay put when shrunk", kBox, 3, 0x18, kDesigned, {150, 100}, {10, 10, 110, 30}},
    {"no flags: x scaled by 350/300 and truncated", kBox, 0, 0, kDesigned, {350, 200}, {11, 10, 128, 30}},
    {"no flags: doubled", kBox, 0, 0, kDesigned, {600, 400}, {20, 20, 220, 60}},
    {"no flags: halved", kBox, 0, 0, kDesigned, {150, 100}, {5, 5, 55, 15}},
    {"1/0x28: down by dH, size kept, x scaled", kLow, 1, 0x28, kDesigned, {350, 250}, {11, 150, 111, 180}},
    {"5/0x28: with the bottom-right corner", kLow, 5, 0x28, kDesigned, {350, 250}, {60, 150, 160, 180}},
    {"6/0x30: top kept, bottom with the edge", kLow, 6, 0x30, kDesigned, {350, 250}, {10, 100, 160, 180}},
    {"6 shrunk past the left edge: width below 0", kBox, 6, 0x18, kDesigned, {150, 100}, {10, 10, -40, 30}},
    {"negative coordinates truncate toward zero", {-15, -15, 15, 15}, 0, 0, kDesigned, {350, 250}, {-17, -18, 17, 18}},
    {"back at the designed size: registered, no flags", kBox, 0, 0, kDesigned, kDesigned, kBox},
    {"back at the designed size: registered, 1/0x28", kLow, 1, 0x28, kDesigned, kDesigned, kLow},
    {"initial width 0: x as registered", kBox, 0, 0, {0, 200}, {350, 400}, {10, 20, 110, 60}},
    {"initial width 0: x as registered with flags 5", kBox, 5, 0x18, {0, 200}, {350, 200}, {10, 10, 110, 30}},
    {"initial height below 0: y as registered", kLow, 0, 0x28, {300, -5}, {600, 250}, {20, 100, 220, 130}},
};

TEST(ResizerLayout, ComputesEachChildFromItsRegistrationAndTheDialogSize)
{
    for (const LayoutCase& c : kLayoutCases) {
        EXPECT_EQ(ResizerLayout::Compute(c.registered, c.horizontal, c.vertical, c.initial, c.current), c.expected)
            << c.what;
    }
}

TEST(ResizerLayout, ManySizeChangesLeaveNoDrift)
{
    // Every layout starts from the registration: after any number of drags
    // the designed size gives the registered rectangle again.
    ResizerRect placed = kBox;
    // Were each result fed into the next call, truncation would pile up: 10 becomes 11 at width
    // 350, and scaling that back to 300 would give 9.
    for (int width = 100; width <= 900; width += 37) {
        placed = ResizerLayout::Compute(kBox, 0, 0, kDesigned, {width, width * 2 / 3});
    }
    // The last width is 877, where the left edge is 10 * 877 / 300, cut to 29, so the loop did
    // move the box.
    EXPECT_NE(placed, kBox);
    EXPECT_EQ(ResizerLayout::Compute(kBox, 0, 0, kDesigned, kDesigned), kBox);
}

} // namespace

/*
 * Checks the column-order arithmetic of fixed-column scrolling without any widget. An order is a
 * list of column ids in which column 0, the tree column, changes place while the others keep their
 * sequence. Whatever stands before it is hidden to the left, so scrolling right puts the next
 * column in front of it and scrolling left puts the nearest one back behind it. The scrolling
 * functions change the order in place, so the tables of cases give each call a fresh copy.
 */
#include "forms/fixedcolumnlayout.h"

#include <gtest/gtest.h>

namespace {

// Eight columns of 100 px (ids 0 to 7) and the filler (id 8) of width 0 in
// a 400 px view: the tree column and three more fit.
constexpr int kFiller = 8;
// Indexed by column id, not by place, so the same widths serve every order of the columns.
const ColumnWidths kEven = {100, 100, 100, 100, 100, 100, 100, 100, 0};
const ColumnOrder kUnscrolled = {0, 1, 2, 3, 4, 5, 6, 7, kFiller};

TEST(FixedColumnLayout, HiddenLeftWidthAddsTheColumnsBeforeTheTreeColumn)
{
    // Each real column has a width of its own, so a sum shows which columns were counted: {1, 2,
    // 3, 0, 4} gives 30 + 50 + 70 = 150.
    const ColumnWidths widths = {100, 30, 50, 70, 0};
    struct Case {
        ColumnOrder order;
        int expected;
    };
    const Case cases[] = {
        {{0, 1, 2, 3, 4}, 0},
        {{1, 0, 2, 3, 4}, 30},
        {{1, 2, 3, 0, 4}, 150},
        {{}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(HiddenLeftWidth(c.order, widths), c.expected);
}

TEST(FixedColumnLayout, LineRightHidesOneColumnAStepUntilTheLastRealColumnIsInView)
{
    ColumnOrder order = kUnscrolled;
    std::vector<int> hiddenWidths;
    while (ScrollLineRight(order, kEven, 400)) hiddenWidths.push_back(HiddenLeftWidth(order, kEven));
    // After four steps the tree column and columns 5 to 7 take exactly 400 px, so the fifth call
    // returns false and ends the loop. An exact fit counts as in view.
    EXPECT_EQ(hiddenWidths, (std::vector<int>{100, 200, 300, 400}));
    EXPECT_EQ(order, (ColumnOrder{1, 2, 3, 4, 0, 5, 6, 7, kFiller}));
}

TEST(FixedColumnLayout, LineRightLeavesAnOrderThatNeedsNoScrolling)
{
    struct Case {
        ColumnOrder order;
        ColumnWidths widths;
    };
    const Case cases[] = {
        {{0, 1, 2, 3}, {100, 100, 100, 0}},  // everything fits
        {{1, 0, 2}, {100, 300, 0}},          // only the filler follows the tree column
        {{0, 1}, {500, 0}},                  // the tree column alone
    };
    for (const Case& c : cases) {
        ColumnOrder order = c.order;
        EXPECT_FALSE(ScrollLineRight(order, c.widths, 400));
        EXPECT_EQ(order, c.order);
    }
}

TEST(FixedColumnLayout, LineLeftReturnsTheNearestHiddenLeftColumn)
{
    ColumnOrder order = {1, 2, 3, 0, 4, 5, kFiller};
    std::vector<ColumnOrder> steps;
    while (ScrollLineLeft(order)) steps.push_back(order);
    // Column 3 stands next to the tree column and returns first, then 2, then 1. With the tree
    // column in front the call returns false.
    const std::vector<ColumnOrder> expected = {
        {1, 2, 0, 3, 4, 5, kFiller},
        {1, 0, 2, 3, 4, 5, kFiller},
        {0, 1, 2, 3, 4, 5, kFiller},
    };
    EXPECT_EQ(steps, expected);
}

TEST(FixedColumnLayout, LeftEndPutsTheTreeColumnFirstAndKeepsTheOthersInOrder)
{
    // Only the tree column moves: 3, 1, 2 stay in that order and are not sorted by id.
    const std::pair<ColumnOrder, ColumnOrder> cases[] = {
        {{3, 1, 2, 0, 4, 5, kFiller}, {0, 3, 1, 2, 4, 5, kFiller}},
        {{0, 2, 1, kFiller}, {0, 2, 1, kFiller}},
    };
    for (const auto& [start, expected] : cases) {
        ColumnOrder order = start;
        ScrollLeftEnd(order);
        EXPECT_EQ(order, expected);
    }
}

TEST(FixedColumnLayout, RightEndHidesTheColumnsThatFitTheScrollLimit)
{
    const ColumnWidths narrow = {100, 10, 10, 10, 10, 10, 10, 10, 300};
    struct Case {
        const char* name;
        ColumnOrder start;
        ColumnWidths widths;
        int scrollLimit;
        ColumnOrder expected;
    };
    // Columns are hidden while their summed widths stay within the limit, and those already hidden
    // count: from {2, 0, 1, ...} column 2 uses 100 of the 400 px, leaving room for 1, 3 and 4.
    // With the narrow widths seven columns would need only 70 of 75 px, but nine entries less
    // three allow six. A limit that the sum never exceeds leaves the order as it was.
    const Case cases[] = {
        {"eight even columns", kUnscrolled, kEven, 400, {1, 2, 3, 4, 0, 5, 6, 7, kFiller}},
        {"from a scrolled order", {2, 0, 1, 3, 4, 5, 6, 7, kFiller}, kEven, 400, {2, 1, 3, 4, 0, 5, 6, 7, kFiller}},
        {"limit below one column", kUnscrolled, kEven, 99, kUnscrolled},
        {"the sum never exceeds the limit", kUnscrolled, kEven, 5000, kUnscrolled},
        {"at most the columns less three", kUnscrolled, narrow, 75, {1, 2, 3, 4, 5, 6, 0, 7, kFiller}},
    };
    for (const Case& c : cases) {
        ColumnOrder order = c.start;
        ScrollRightEnd(order, c.widths, c.scrollLimit);
        EXPECT_EQ(order, c.expected) << c.name;
    }
}

TEST(FixedColumnLayout, ThumbLeftReturnsWholeColumnsTheDeltaCovers)
{
    const ColumnWidths widths = {100, 50, 150, 100, 0};
    struct Case {
        int delta;
        ColumnOrder expected;
        int returned;
    };
    // Column 2 (150 px) is nearest, so 149 px return nothing. 160 px return it and leave 10 px,
    // too few for column 1 (50 px); 200 px cover both. The result is the width returned, not the
    // delta asked for, so 900 px still give 200.
    const Case cases[] = {
        {149, {1, 2, 0, 3, 4}, 0},
        {160, {1, 0, 2, 3, 4}, 150},
        {200, {0, 1, 2, 3, 4}, 200},
        {900, {0, 1, 2, 3, 4}, 200},
    };
    for (const Case& c : cases) {
        ColumnOrder order = {1, 2, 0, 3, 4};
        EXPECT_EQ(ScrollThumbLeft(order, widths, c.delta), c.returned) << c.delta;
        EXPECT_EQ(order, c.expected) << c.delta;
    }
}

TEST(FixedColumnLayout, ThumbRightHidesAColumnForEachColumnTheDeltaBringsIntoView)
{
    struct Case {
        ColumnOrder start;
        int delta;
        ColumnOrder expected;
        int hidden;
    };
    // A part of a column is not scrolled: 250 px hide two columns of 100 px and the 50 px left
    // over are dropped from the result. At the right end the result is 0.
    const Case cases[] = {
        {kUnscrolled, 99, kUnscrolled, 0},
        {kUnscrolled, 100, {1, 0, 2, 3, 4, 5, 6, 7, kFiller}, 100},
        {kUnscrolled, 250, {1, 2, 0, 3, 4, 5, 6, 7, kFiller}, 200},
        // Never further than the last real column coming fully into view.
        {kUnscrolled, 5000, {1, 2, 3, 4, 0, 5, 6, 7, kFiller}, 400},
        {{1, 2, 3, 4, 0, 5, 6, 7, kFiller}, 300, {1, 2, 3, 4, 0, 5, 6, 7, kFiller}, 0},
    };
    for (const Case& c : cases) {
        ColumnOrder order = c.start;
        EXPECT_EQ(ScrollThumbRight(order, kEven, 400, c.delta), c.hidden) << c.delta;
        EXPECT_EQ(order, c.expected) << c.delta;
    }
}

TEST(FixedColumnLayout, ThumbRightComparesTheDeltaWithTheColumnComingIntoView)
{
    // The tree column and column 1 fill the view; column 2 (300 px) comes
    // next, so 299 px of thumb hide nothing although column 1 is narrower;
    // 300 px hide column 1, and the 100 px left cover column 3, next to come
    // into view, so column 2 goes as well.
    const ColumnWidths widths = {200, 200, 300, 100, 0};
    ColumnOrder order = {0, 1, 2, 3, 4};
    EXPECT_EQ(ScrollThumbRight(order, widths, 400, 299), 0);
    // The result is the width of the columns hidden, 200 + 300, and so can be larger than the
    // delta.
    EXPECT_EQ(ScrollThumbRight(order, widths, 400, 300), 500);
    EXPECT_EQ(order, (ColumnOrder{1, 2, 0, 3, 4}));
}

TEST(FixedColumnLayout, ScrollColumnIntoViewStepsUntilTheColumnIsInView)
{
    const ColumnOrder scrolled = {1, 2, 3, 4, 0, 5, 6, 7, kFiller};
    struct Case {
        const char* name;
        ColumnOrder start;
        int columnId;
        ColumnOrder expected;
    };
    // Column 2 needs three steps left, as 4 and 3 return before it. Column 5 ends at 600 px, so
    // two columns of 100 px must go to bring its right edge to 400; column 7 ends at 800 and needs
    // four. Column 3 ends exactly at 400 and is in view already. An id that is not in the order
    // changes nothing.
    const Case cases[] = {
        {"hidden-left returns by line left", scrolled, 2, {1, 0, 2, 3, 4, 5, 6, 7, kFiller}},
        {"the nearest hidden-left column", scrolled, 4, {1, 2, 3, 0, 4, 5, 6, 7, kFiller}},
        {"beyond the right edge by line right", kUnscrolled, 5, {1, 2, 0, 3, 4, 5, 6, 7, kFiller}},
        {"the last column", kUnscrolled, 7, scrolled},
        {"already in view", kUnscrolled, 3, kUnscrolled},
        {"the tree column", scrolled, 0, scrolled},
        {"not shown", kUnscrolled, 42, kUnscrolled},
    };
    for (const Case& c : cases) {
        ColumnOrder order = c.start;
        const bool changed = ScrollColumnIntoView(order, kEven, 400, c.columnId);
        EXPECT_EQ(order, c.expected) << c.name;
        EXPECT_EQ(changed, c.expected != c.start) << c.name;
    }
}

TEST(FixedColumnLayout, ScrollColumnIntoViewNeverHidesAColumnWiderThanTheView)
{
    const ColumnWidths widths = {100, 100, 600, 100, 0};
    ColumnOrder order = {0, 1, 2, 3, 4};
    // Hiding column 1 puts column 2 directly beside the tree column, where it still reaches to 700
    // px. One more step would hide the very column asked for, so the scrolling stops there and
    // still reports a change.
    EXPECT_TRUE(ScrollColumnIntoView(order, widths, 400, 2));
    EXPECT_EQ(order, (ColumnOrder{1, 0, 2, 3, 4}));
}

TEST(FixedColumnLayout, WideningReturnsHiddenLeftColumnsNearestFirstWhileEachFits)
{
    const ColumnOrder scrolled = {1, 2, 3, 4, 0, 5, 6, 7, kFiller};
    struct Case {
        int clientWidth;
        int fillerWidth;
        ColumnOrder expected;
    };
    // The tree column and columns 5 to 7 take 400 px. A view of 550 px has room for column 4 but
    // not for column 3 too, while 600 px fit both exactly.
    const Case cases[] = {
        {400, 0, scrolled},
        {450, 50, scrolled},
        {550, 50, {1, 2, 3, 0, 4, 5, 6, 7, kFiller}},
        {600, 0, {1, 2, 0, 3, 4, 5, 6, 7, kFiller}},
        {1000, 0, kUnscrolled},
    };
    for (const Case& c : cases) {
        ColumnWidths widths = kEven;
        // Set on a copy of the even widths, so one case's filler does not reach the next.
        widths[kFiller] = c.fillerWidth;
        ColumnOrder order = scrolled;
        const bool changed = ReturnHiddenLeftOnResize(order, widths, c.clientWidth);
        EXPECT_EQ(changed, c.expected != scrolled) << c.clientWidth;
        EXPECT_EQ(order, c.expected) << c.clientWidth;
    }
}

TEST(FixedColumnLayout, FillerWidthLeavesRoomForTheLastColumnsBesideTheTreeColumn)
{
    struct Case {
        std::vector<int> listWidths;
        int clientWidth;
        int expected;
    };
    // The tree column is counted first, then columns from the last one backwards while they fit;
    // the filler takes what remains. For 450 px that is 100 + 3 x 100 = 400, leaving 50. The
    // columns and filler then exceed the view by 850 - 450 = 400 px, exactly the four columns that
    // have to be hidden.
    const Case cases[] = {
        {{100, 100, 100, 100, 100, 100, 100, 100}, 400, 0},
        {{100, 100, 100, 100, 100, 100, 100, 100}, 450, 50},
        {{100, 50, 80, 120}, 250, 30},  // 100 + 120 fit, + 80 exceeds
        {{100, 100}, 400, 0},           // everything fits
        {{100}, 400, 0},
        {{500, 100}, 400, 400},  // the tree column alone exceeds
        {{}, 400, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(FillerWidth(c.listWidths, c.clientWidth), c.expected) << c.clientWidth;
}

} // namespace

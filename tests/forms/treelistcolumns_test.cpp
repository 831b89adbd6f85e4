/*
 * Checks how a list of eight columns shows, hides and scrolls them, with ordinary scrolling or,
 * after Build(true), with the tree column held at the left edge while the others pass it. The
 * tests compare the displayed order, the column set's entries and the scroll value. Entries of
 * shown columns stand in front and hidden ones behind them in the order of hiding, so the same
 * columns can be hidden with their entries in a different order.
 */
#include "forms/eightcolumnlist.h"

#include <QHeaderView>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <vector>

namespace {

class TreeListColumns : public vxtest::EightColumnList {
protected:
    // Only the first three columns shown; the others hidden, the last first.
    void ShowThree()
    {
        // Each newly hidden entry goes to the back, so the entries end as 0, 1, 2, 7, 6, 5, 4, 3.
        for (const int columnId : {7, 6, 5, 4, 3}) list->ToggleColumn(columnId);
        ASSERT_EQ(Order(), (ColumnOrder{0, 1, 2}));
    }
};

TEST_F(TreeListColumns, AShownColumnStandsAtItsIdOrAtTheEnd)
{
    Build(false);
    ShowThree();
    // Three columns are shown, so position 4 does not exist yet and id 4 goes to the end, at
    // position 3.
    list->ToggleColumn(4);
    EXPECT_EQ(Order(), (ColumnOrder{0, 1, 2, 4}));
    EXPECT_EQ(EntryIds(), (std::vector<int>{0, 1, 2, 4, 7, 6, 5, 3}));
    EXPECT_EQ(EntriesShown(), (std::vector<bool>{true, true, true, true, false, false, false, false}));

    list->ToggleColumn(1);
    EXPECT_EQ(Order(), (ColumnOrder{0, 2, 4}));
    // With 0, 2 and 4 shown, position 1 exists, so id 1 returns between 0 and 2 rather than to the
    // end.
    list->ToggleColumn(1);
    EXPECT_EQ(Order(), (ColumnOrder{0, 1, 2, 4}));
    EXPECT_EQ(EntryIds(), (std::vector<int>{0, 1, 2, 4, 7, 6, 5, 3}));
}

TEST_F(TreeListColumns, AHiddenColumnsEntryGoesBehindAllOthers)
{
    Build(false);
    ShowThree();
    list->ToggleColumn(4);
    // Hiding id 4 again does not restore its former place between 5 and 3: its entry moves from
    // index 3 to index 7.
    list->ToggleColumn(4);
    EXPECT_EQ(Order(), (ColumnOrder{0, 1, 2}));
    EXPECT_EQ(EntryIds(), (std::vector<int>{0, 1, 2, 7, 6, 5, 3, 4}));
    EXPECT_EQ(EntriesShown(), (std::vector<bool>{true, true, true, false, false, false, false, false}));
}

TEST_F(TreeListColumns, TheTreeColumnAndUnknownIdsAreNeverToggled)
{
    Build(false);
    // Ids 1 to 7 can be toggled; -1 and 8 lie just outside the list's ids, and 0 is the tree
    // column.
    for (const int columnId : {0, -1, 8, 42}) list->ToggleColumn(columnId);
    EXPECT_EQ(Order(), (ColumnOrder{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(EntryIds(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(TreeListColumns, AShownColumnTakesItsEntrysWidth)
{
    Build(false);
    list->ToggleColumn(5);
    // Hiding id 5 has just moved its entry to the back, hence index 7. The width must be set while
    // the column is hidden, to be taken up when it is shown.
    list->ColumnSet()[7].width = 150;
    list->ToggleColumn(5);
    EXPECT_EQ(Width(5), 150);
}

TEST_F(TreeListColumns, ShowAllShowsInIdOrderAndHideAllLeavesTheTreeColumn)
{
    Build(false);
    list->ToggleColumn(5);
    list->ToggleColumn(2);
    EXPECT_EQ(EntryIds(), (std::vector<int>{0, 1, 3, 4, 6, 7, 5, 2}));
    list->ShowAllColumns();
    EXPECT_EQ(Order(), (ColumnOrder{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(EntryIds(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(ScrollValue(), 0);

    list->ToggleColumn(3);
    // Id 3 was hidden already and keeps its place ahead of the columns hidden now, which follow it
    // in display order.
    list->HideAllColumns();
    EXPECT_EQ(Order(), (ColumnOrder{0}));
    EXPECT_EQ(EntryIds(), (std::vector<int>{0, 3, 1, 2, 4, 5, 6, 7}));
    EXPECT_EQ(EntriesShown(), (std::vector<bool>{true, false, false, false, false, false, false, false}));
}

TEST_F(TreeListColumns, OrdinaryScrollingPutsTheColumnsLeftEdgeAtTheViewsLeftEdge)
{
    Build(false);
    struct Case {
        int startScroll;
        int listColumn;
        bool partialOk;
        int expectedScroll;
    };
    // Columns are 100 wide and the view 400, so the list scrolls to 400 at most. At scroll 150 the
    // view covers 150 to 550 and cuts column 1, at 100 to 200: partialOk accepts that, otherwise
    // the list goes to 100.
    const Case cases[] = {
        {0, 3, false, 300},
        {0, 3, true, 0},       // wholly in view
        {150, 1, true, 150},   // partly in view
        {150, 1, false, 100},
        {0, 7, false, 400},    // as far as the list scrolls
        {400, 1, true, 100},   // out of view on the left
        {100, 8, false, 100},  // no such list column
    };
    for (const Case& c : cases) {
        list->horizontalScrollBar()->setValue(c.startScroll);
        list->EnsureColumnVisible(c.listColumn, c.partialOk);
        EXPECT_EQ(ScrollValue(), c.expectedScroll) << c.startScroll << " " << c.listColumn;
    }
}

TEST_F(TreeListColumns, OrdinaryHidingScrollsToTheLeftEndThenToTheColumnBeforeIt)
{
    Build(false);
    list->horizontalScrollBar()->setValue(350);
    list->ToggleColumn(3);
    // The column before id 3 is id 2, whose left edge is at 200.
    EXPECT_EQ(ScrollValue(), 200);
    EXPECT_EQ(Order(), (ColumnOrder{0, 1, 2, 4, 5, 6, 7}));
}

TEST_F(TreeListColumns, WithoutFixedColumnScrollingTheBarScrollsAsUsual)
{
    Build(false);
    Action(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(ScrollValue(), list->horizontalScrollBar()->singleStep());
    EXPECT_EQ(Order(), (ColumnOrder{0, 1, 2, 3, 4, 5, 6, 7}));
    // The kFiller entry that ends the order under fixed-column scrolling has no section here.
    EXPECT_EQ(list->header()->count(), 8);
}

TEST_F(TreeListColumns, FixedColumnScrollingShowsAColumnByLineSteps)
{
    Build(true);
    struct Case {
        int listColumn;
        bool partialOk;
        ColumnOrder order;
        int scroll;
    };
    // The scroll is not reset between cases, so their order matters. From 0, three steps of 100
    // bring column 6 into view: the view then covers 300 to 700, with the tree column at 300 and
    // column 6 at 600. Column 2 then takes two steps back, to 100.
    const Case cases[] = {
        {6, false, {1, 2, 3, 0, 4, 5, 6, 7, kFiller}, 300},
        {2, true, {1, 0, 2, 3, 4, 5, 6, 7, kFiller}, 100},   // line left until its left edge is in view
        {3, false, {1, 0, 2, 3, 4, 5, 6, 7, kFiller}, 100},  // in view: no step
        {0, false, {1, 0, 2, 3, 4, 5, 6, 7, kFiller}, 100},  // the tree column is always in view
        {7, false, {1, 2, 3, 4, 0, 5, 6, 7, kFiller}, 400},
    };
    for (const Case& c : cases) {
        list->EnsureColumnVisible(c.listColumn, c.partialOk);
        EXPECT_EQ(Order(), c.order) << c.listColumn;
        EXPECT_EQ(ScrollValue(), c.scroll) << c.listColumn;
        ExpectTreeColumnAtLeftEdge();
    }
}

} // namespace

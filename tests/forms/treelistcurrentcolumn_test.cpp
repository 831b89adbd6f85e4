/*
 * Checks which column stays current when columns are shown, hidden or dragged around the current
 * cell. Each parameter row builds a list, arranges its columns, walks the current cell to a column
 * with the arrow keys, applies one change and names the column id expected afterwards. The result
 * is read back through the column id, the list column, the selected item and the column an edit
 * opens on, so these must agree. A separate fixture covers a list in which no row is current.
 */
#include "forms/eightcolumnlist.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

using vxtest::RecordingTreeList;

// Columns shown or hidden around the current cell: the cell stays on the
// column id it showed, so that what is painted as current, what F2 edits
// and what Copy copies remain one cell.
struct CurrentColumnCase {
    const char* what;
    bool fixedColumn;
    std::function<void(RecordingTreeList&)> arrange;
    int currentId;
    std::function<void(RecordingTreeList&)> act;
    int expectedId;
};

// GoogleTest finds this by argument lookup and prints the case by its name; the std::function
// members have no readable form.
void PrintTo(const CurrentColumnCase& c, std::ostream* out) { *out << c.what; }

class TreeListCurrentColumn : public vxtest::EightColumnList,
                              public ::testing::WithParamInterface<CurrentColumnCase> {
protected:
    // Row r2 current, on columnId, reached by the arrow keys.
    void MakeCurrent(int columnId)
    {
        // The walk counts presses from the tree column, so the selection has to come first.
        list->SelectTreeItem(list->Root(2));
        const int steps = list->ListColumnOfColumnId(columnId);
        for (int step = 0; step < steps; ++step) QTest::keyClick(list.get(), Qt::Key_Right);
        ASSERT_EQ(list->GetCurrentColumnId(), columnId);
    }
};

TEST_P(TreeListCurrentColumn, StaysOnItsColumnIdOrMovesToANeighbour)
{
    const CurrentColumnCase& c = GetParam();
    Build(c.fixedColumn);
    c.arrange(*list);
    MakeCurrent(c.currentId);

    c.act(*list);

    EXPECT_EQ(list->GetCurrentColumnId(), c.expectedId) << c.what;
    EXPECT_EQ(list->GetCurrentColumn(), list->ListColumnOfColumnId(c.expectedId)) << c.what;
    EXPECT_EQ(list->GetSelectedTreeItem(), list->Root(2)) << c.what;
    // Earlier calls are dropped so that the count covers only the edit started here.
    list->calls.clear();
    list->EditCurrentCell();
    ASSERT_EQ(list->Count("BeginEdit"), 1) << c.what;
    EXPECT_EQ(list->CallsNamed("BeginEdit")[0].columnId, c.expectedId) << c.what;
}

void NoArrangement(RecordingTreeList&) {}

std::function<void(RecordingTreeList&)> Toggle(int columnId)
{
    return [columnId](RecordingTreeList& l) { l.ToggleColumn(columnId); };
}

// The column's section dragged to a display position, as the user drags a header.
std::function<void(RecordingTreeList&)> Drag(int columnId, int toVisual)
{
    // moveSection takes display positions, so the id is turned into one when the lambda runs,
    // after any earlier moves.
    return [columnId, toVisual](RecordingTreeList& l) {
        l.header()->moveSection(l.header()->visualIndex(columnId), toVisual);
    };
}

// Scrolled right by steps columns (with fixed-column scrolling they move in
// front of the tree column), then the column toggled.
std::function<void(RecordingTreeList&)> ScrolledRightThenToggle(int steps, int columnId)
{
    return [steps, columnId](RecordingTreeList& l) {
        QScrollBar& bar = *l.horizontalScrollBar();
        for (int step = 0; step < steps; ++step) bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
        // Column 1 in front proves that the scrolling moved the tree column; otherwise the case
        // would not test a column hidden left.
        ASSERT_EQ(l.DisplayOrder().front(), 1);
        l.ToggleColumn(columnId);
    };
}

// With column 7 dragged to position 2 the order is 0, 1, 7, 2, 3 and so on, so hiding it makes 2
// current; the set's order would give 6. After two steps right the order starts 1, 2, 0, 3, so
// hiding 2 must pass over the tree column to reach 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, TreeListCurrentColumn,
    ::testing::Values(
        CurrentColumnCase{"a column hidden left of it", false, NoArrangement, 3, Toggle(2), 3},
        CurrentColumnCase{"a column shown left of it", false, Toggle(1), 3, Toggle(1), 3},
        CurrentColumnCase{"a column hidden right of it", false, NoArrangement, 1, Toggle(5), 1},
        CurrentColumnCase{"its column hidden: the one right of it", false, NoArrangement, 2, Toggle(2), 3},
        CurrentColumnCase{"the last column hidden: the one left of it", false, NoArrangement, 7, Toggle(7), 6},
        CurrentColumnCase{"its column hidden: right in the display order, not the set's", false, Drag(7, 2), 7,
                          Toggle(7), 2},
        CurrentColumnCase{"every column hidden: the tree column", false, NoArrangement, 3,
                          [](RecordingTreeList& l) { l.HideAllColumns(); }, 0},
        CurrentColumnCase{"every column shown", false, Toggle(2), 3,
                          [](RecordingTreeList& l) { l.ShowAllColumns(); }, 3},
        CurrentColumnCase{"fixed columns, a column hidden left of it", true, NoArrangement, 5, Toggle(1), 5},
        CurrentColumnCase{"fixed columns, the last hidden: never the filler", true, NoArrangement, 7, Toggle(7),
                          6},
        CurrentColumnCase{"fixed columns, a hidden-left column hidden: the next one, not the tree column", true,
                          NoArrangement, 2, ScrolledRightThenToggle(2, 2), 3}));

class TreeListWithoutCurrentRow : public vxtest::EightColumnList {};

TEST_F(TreeListWithoutCurrentRow, TogglingLeavesNoCurrentColumn)
{
    Build(false);
    // The first call hides column 2 and the second shows it again; neither may make a column
    // current.
    list->ToggleColumn(2);
    list->ToggleColumn(2);
    EXPECT_EQ(list->GetCurrentColumn(), -1);
    EXPECT_EQ(list->GetCurrentColumnId(), -1);
}

} // namespace

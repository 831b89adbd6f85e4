#include "forms/recordingtreelist.h"

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace {

using vxtest::RecordingTreeList;

using Rows = std::vector<std::wstring>;

// The fixture with texts by name in column 1 that a test may change (a row
// without one has an empty text) and the same text on every row in column 3.
// With keyed, the source hands folded keys for both columns, so that the
// list ranks them; without, the list compares rows one by one.
class KeyedTexts : public RecordingTreeList {
public:
    explicit KeyedTexts(bool keyed) : keyed_(keyed) { ShowSized(); }

    std::wstring CellText(const CTreeItem& item, int columnId) override
    {
        if (columnId == 3) return L"same";
        if (columnId != 1) return RecordingTreeList::CellText(item, columnId);
        const auto found = texts.find(NameOf(&item));
        return found == texts.end() ? std::wstring() : found->second;
    }
    bool SortKeys(std::span<const std::unique_ptr<CTreeItem>> siblings, TreeListColumn column,
                  SiblingSortKeys& keys) override
    {
        if (!keyed_ || (column.id != 1 && column.id != 3)) return false;
        AppendFoldedCellKeys(siblings, column.id, keys);
        return true;
    }
    int Compare(const CTreeItem& a, const CTreeItem& b, TreeListColumn column) override
    {
        ++comparisons;
        return RecordingTreeList::Compare(a, b, column);
    }

    // r2 sorts first, r1 and r3 tie; under r1: c2, c3, c1.
    std::map<std::wstring, std::wstring> texts = {{L"r1", L"B"},    {L"r2", L"a"},    {L"r3", L"b"},
                                                  {L"r1.c1", L"z"}, {L"r1.c2", L"x"}, {L"r1.c3", L"y"}};
    int comparisons = 0;

private:
    bool keyed_;
};

// Every case runs with keys and with comparisons, under a model tester that
// stops at the first signal or index out of line.
class TreeListSortPathsTest : public ::testing::TestWithParam<bool> {
protected:
    KeyedTexts list{GetParam()};
    QAbstractItemModelTester tester{list.model(), QAbstractItemModelTester::FailureReportingMode::Fatal};
};

// Ties keep the order they showed in before the sort, whichever the
// direction: the stored order after an unsorted list, the last sort's after
// a sort by another column.
TEST_P(TreeListSortPathsTest, TiesKeepTheOrderTheyShowedIn)
{
    struct SortCase {
        int columnId;
        bool ascending;
        Rows rows;
    };
    const SortCase steps[] = {
        {1, true, {L"r2", L"r1", L"r3"}},  {1, false, {L"r1", L"r3", L"r2"}}, {0, false, {L"r3", L"r2", L"r1"}},
        {1, true, {L"r2", L"r3", L"r1"}},  {1, false, {L"r3", L"r1", L"r2"}}, {3, true, {L"r3", L"r1", L"r2"}},
        {3, false, {L"r3", L"r1", L"r2"}}, {-1, true, {L"r1", L"r2", L"r3"}}, {1, false, {L"r1", L"r3", L"r2"}},
    };
    int step = 0;
    for (const SortCase& c : steps) {
        list.SortByColumn(c.columnId, c.ascending);
        EXPECT_EQ(list.RowNames(), c.rows) << "step " << ++step;
    }
}

TEST_P(TreeListSortPathsTest, GroupsShownAfterTheSortShowSorted)
{
    list.SortByColumn(1, true);
    list.Expand(list.Root(1), true);
    EXPECT_EQ(list.RowNames(), (Rows{L"r2", L"r1", L"r1.c2", L"r1.c3", L"r1.c1", L"r3"}));
    list.CollapseAll();
    list.SortByColumn(1, false);
    list.ExpandAll();
    EXPECT_EQ(list.RowNames(), (Rows{L"r1", L"r1.c1", L"r1.c3", L"r1.c2", L"r3", L"r3.c1", L"r3.c2", L"r3.c3", L"r2",
                                     L"r2.c1", L"r2.c2", L"r2.c3"}));
}

// A group filled afresh shows sorted; a row added to a group that shows
// comes last until the list sorts again, a row inserted at a place sorts at
// once, and a removal leaves the others where they were.
TEST_P(TreeListSortPathsTest, RowsAddedAndRemovedWhileSorted)
{
    list.SortByColumn(1, true);
    std::vector<std::unique_ptr<CTreeItem>> refill;
    for (int r = 3; r >= 1; --r) {
        auto item = std::make_unique<CTreeItem>();
        item->data = RecordingTreeList::HandleOf(list.Root(r));
        refill.push_back(std::move(item));
    }
    list.DeleteAllItems();
    list.AppendItems(nullptr, std::move(refill));
    EXPECT_EQ(list.RowNames(), (Rows{L"r2", L"r3", L"r1"}));

    list.texts[L"first"] = L"0";
    list.AddRoot(L"first");
    EXPECT_EQ(list.RowNames(), (Rows{L"r2", L"r3", L"r1", L"first"}));
    list.texts[L"second"] = L"1";
    list.InsertRootAt({}, 0, RecordingTreeList::HandleOf(list.AddRoot(L"second")), 1);
    EXPECT_EQ(list.RowNames(), (Rows{L"first", L"second", L"second", L"r2", L"r3", L"r1"}));

    list.DeleteTreeItem(list.Roots()[1].get());
    EXPECT_EQ(list.RowNames(), (Rows{L"first", L"second", L"r2", L"r3", L"r1"}));

    // Kept apart from the refill above: the fixture's children are gone with it.
    KeyedTexts other(GetParam());
    other.SortByColumn(1, true);
    other.Expand(other.Root(1), true);
    other.texts[L"r1.c0"] = L"a";
    other.AddChild(other.Root(1), L"r1.c0");
    EXPECT_EQ(other.RowNames(), (Rows{L"r2", L"r1", L"r1.c2", L"r1.c3", L"r1.c1", L"r1.c0", L"r3"}));
    other.DeleteTreeItem(other.Child(1, 2));
    EXPECT_EQ(other.RowNames(), (Rows{L"r2", L"r1", L"r1.c3", L"r1.c1", L"r1.c0", L"r3"}));
    other.SortByColumn(1, true);
    EXPECT_EQ(other.RowNames(), (Rows{L"r2", L"r1", L"r1.c0", L"r1.c3", L"r1.c1", L"r3"}));
}

// A row appended with its children already shown comes last, and its
// children show sorted as they come.
TEST_P(TreeListSortPathsTest, AnAppendedSubtreeShowsItsChildrenSorted)
{
    list.SortByColumn(1, false);
    auto row = std::make_unique<CTreeItem>();
    row->data = RecordingTreeList::HandleOf(list.Root(1));
    for (int c = 1; c <= 3; ++c) {
        auto& child = row->children.emplace_back(std::make_unique<CTreeItem>());
        child->data = RecordingTreeList::HandleOf(list.Child(1, c));
    }
    row->expanded = true;
    std::vector<std::unique_ptr<CTreeItem>> rows;
    rows.push_back(std::move(row));
    list.AppendItems(nullptr, std::move(rows));
    EXPECT_EQ(list.RowNames(), (Rows{L"r1", L"r3", L"r2", L"r1", L"r1.c1", L"r1.c3", L"r1.c2"}));
}

// Rows moved while sorted stay in sorted places; the sort is worked out
// again from the new stored order, with texts as they are now. CollapseAll
// sorts the top level again likewise.
TEST_P(TreeListSortPathsTest, SwapsAndCollapseAllSortAgainFromTheStoredOrder)
{
    list.Expand(list.Root(1), true);
    list.SortByColumn(1, true);
    list.SwapItems(list.Child(1, 1), list.Child(1, 2));
    EXPECT_EQ(list.RowNames(), (Rows{L"r2", L"r1", L"r1.c2", L"r1.c3", L"r1.c1", L"r3"}));
    list.texts[L"r1.c1"] = L"x";
    list.SwapItems(list.Child(1, 2), list.Child(1, 3));
    EXPECT_EQ(list.RowNames(), (Rows{L"r2", L"r1", L"r1.c2", L"r1.c1", L"r1.c3", L"r3"}));
    list.SwapItems(list.Root(1), list.Root(3));
    EXPECT_EQ(list.RowNames(), (Rows{L"r2", L"r3", L"r1", L"r1.c2", L"r1.c1", L"r1.c3"}));

    list.texts[L"r2"] = L"z";
    list.CollapseAll();
    EXPECT_EQ(list.RowNames(), (Rows{L"r3", L"r1", L"r2"}));
}

// The current row, the selection, the highlight and the view's expanded
// rows follow their items through sorts both ways and back to stored order.
TEST_P(TreeListSortPathsTest, PersistentRowsFollowTheirItems)
{
    list.Expand(list.Root(1), true);
    list.Expand(list.Child(1, 1), true);
    list.HighlightTreeItem(list.Root(3));
    list.SelectTreeItem(list.Child(1, 1));
    struct SortCase {
        int columnId;
        bool ascending;
        int currentRow;
    };
    const SortCase steps[] = {{1, true, 4}, {1, false, 1}, {-1, true, 1}};
    for (const SortCase& c : steps) {
        list.SortByColumn(c.columnId, c.ascending);
        const std::string label = std::to_string(c.columnId) + (c.ascending ? " up" : " down");
        EXPECT_EQ(list.GetSelectedTreeItem(), list.Child(1, 1)) << label;
        EXPECT_EQ(list.GetCurrentRow(), c.currentRow) << label;
        EXPECT_EQ(list.ItemAt(list.selectionModel()->currentIndex()), list.Child(1, 1)) << label;
        EXPECT_TRUE(list.selectionModel()->isRowSelected(list.IndexOf(list.Child(1, 1)).row(),
                                                         list.IndexOf(list.Root(1))))
            << label;
        EXPECT_EQ(list.HighlightedItem(), list.Root(3)) << label;
        EXPECT_TRUE(list.isExpanded(list.IndexOf(list.Root(1)))) << label;
        EXPECT_TRUE(list.isExpanded(list.IndexOf(list.Child(1, 1)))) << label;
        EXPECT_EQ(list.VisibleRows().at(static_cast<std::size_t>(c.currentRow)), list.Child(1, 1)) << label;
    }
}

INSTANTIATE_TEST_SUITE_P(KeysAndComparisons, TreeListSortPathsTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("Keyed") : std::string("Compared");
                         });

} // namespace

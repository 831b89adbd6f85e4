/*
 * Sorts the tree list by header clicks and by SortByColumn and reads the result back as the names
 * of the visible rows. ScrambledList gives column 1 texts whose order differs from the stored one,
 * and KeyedList adds sort keys and counts comparisons to show which way a group was sorted.
 * Sorting arranges siblings under their parent and changes only what is shown: Root, Child and
 * Roots go on counting in stored order, which the tests rely on after a sort.
 */
#include "forms/recordingtreelist.h"

#include <QHeaderView>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace {

using vxtest::RecordingTreeList;

using Rows = std::vector<std::wstring>;

// The fixture with its names scrambled in column 1 ("Type"): r2 sorts
// first, then r3, then r1, and under r1: c2, c3, c1.
class ScrambledList : public RecordingTreeList {
public:
    using RecordingTreeList::RecordingTreeList;

    std::wstring CellText(const CTreeItem& item, int columnId) override
    {
        if (columnId != 1) return RecordingTreeList::CellText(item, columnId);
        // The mixed case matters: by plain character codes B and C would come before a, while with
        // case ignored the roots run a, B, C. A name without an entry, such as r2.c1, has an empty
        // text.
        static const std::map<std::wstring, std::wstring> keys = {
            {L"r1", L"C"},    {L"r2", L"a"},    {L"r3", L"B"},    {L"r1.c1", L"z"},
            {L"r1.c2", L"X"}, {L"r1.c3", L"y"}, {L"late", L"ab"}, {L"tie1", L"m"},
            {L"tie2", L"m"}};
        const auto found = keys.find(NameOf(&item));
        return found == keys.end() ? std::wstring() : found->second;
    }
};

class TreeListSortTest : public ::testing::Test {
protected:
    TreeListSortTest()
    {
        list.Expand(list.Root(1), true);
        list.ShowSized();
    }

    void ClickHeader(int columnId)
    {
        const QHeaderView* header = list.header();
        // The middle of the section keeps the click away from the dividers, where it would not
        // count as a click on the column.
        const QPoint at(header->sectionViewportPosition(columnId) + header->sectionSize(columnId) / 2, 5);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

    ScrambledList list;
};

TEST_F(TreeListSortTest, AHeaderClickSortsSiblingsUnderTheirParentsAndASecondReverses)
{
    ClickHeader(1);
    // The keys read a, B, C for the roots and X, y, z under r1.
    EXPECT_EQ(list.RowNames(), (Rows{L"r2", L"r3", L"r1", L"r1.c2", L"r1.c3", L"r1.c1"}));
    ClickHeader(1);
    EXPECT_EQ(list.RowNames(), (Rows{L"r1", L"r1.c1", L"r1.c3", L"r1.c2", L"r3", L"r2"}));
    // One direction for every column: column 0 starts reversed from the last sort.
    ClickHeader(0);
    EXPECT_EQ(list.RowNames(), (Rows{L"r1", L"r1.c1", L"r1.c2", L"r1.c3", L"r2", L"r3"}));
    ClickHeader(0);
    EXPECT_EQ(list.RowNames(), (Rows{L"r3", L"r2", L"r1", L"r1.c3", L"r1.c2", L"r1.c1"}));
}

// Siblings of equal text keep the order they are stored in, whichever way
// the list sorts and however often.
TEST_F(TreeListSortTest, EqualSiblingsKeepTheirStoredOrderInBothDirections)
{
    list.Collapse(list.Root(1));
    list.AddRoot(L"tie1");
    list.AddRoot(L"tie2");
    struct DirectionCase {
        bool ascending;
        Rows rows;
    };
    const DirectionCase cases[] = {
        {true, {L"r2", L"r3", L"r1", L"tie1", L"tie2"}},
        {false, {L"tie1", L"tie2", L"r1", L"r3", L"r2"}},
    };
    for (const DirectionCase& c : cases) {
        // The second round sorts rows that already show in this order; a sort that merely turned
        // the shown rows round would swap the ties here.
        for (int sort = 1; sort <= 2; ++sort) {
            list.SortByColumn(1, c.ascending);
            EXPECT_EQ(list.RowNames(), c.rows) << (c.ascending ? "ascending" : "descending") << ", sort " << sort;
        }
    }
}

TEST_F(TreeListSortTest, StoppingTheSortRestoresTheStoredOrder)
{
    list.SortByColumn(1, true);
    // Column -1 stands for no sort.
    list.SortByColumn(-1, true);
    EXPECT_EQ(list.SortColumn(), -1);
    EXPECT_EQ(list.RowNames(), (Rows{L"r1", L"r1.c1", L"r1.c2", L"r1.c3", L"r2", L"r3"}));
    CTreeItem* late = list.AddRoot(L"late");
    EXPECT_EQ(list.VisibleRows().back(), late);
}

TEST_F(TreeListSortTest, TheCurrentItemStaysCurrentThroughASort)
{
    list.SelectTreeItem(list.Child(1, 1));
    ClickHeader(1);
    EXPECT_EQ(list.GetSelectedTreeItem(), list.Child(1, 1));
    // r1.c1 has the key z, the last of its group: r2, r3, r1, r1.c2 and r1.c3 take rows 0 to 4,
    // which leaves it row 5.
    EXPECT_EQ(list.GetCurrentRow(), 5);
}

TEST_F(TreeListSortTest, InsertionsAndExpansionsFollowAnActiveSort)
{
    list.Collapse(list.Root(1));
    list.SortByColumn(1, true);
    // AddRoot runs first and serves only to get a handle for the name "late"; the insertion then
    // puts a second row with that handle at stored place 0.
    list.InsertRootAt({}, 0, RecordingTreeList::HandleOf(list.AddRoot(L"late")), 0);
    // Removes the row that AddRoot put at the end, so that just the inserted one remains. Roots is
    // in stored order, so its back is that row and not the last one shown.
    list.DeleteTreeItem(list.Roots().back().get());
    const Rows sortedRoots = list.RowNames();
    EXPECT_EQ(sortedRoots.size(), 4u);
    EXPECT_EQ(sortedRoots[0], L"r2");

    // With "late" stored first, Root(2) is now r1. The key of "late", ab, falls between r2's a and
    // r3's B.
    list.Expand(list.Root(2), true);
    EXPECT_EQ(list.RowNames(), (Rows{L"r2", L"late", L"r3", L"r1", L"r1.c2", L"r1.c3", L"r1.c1"}));
    // Root(1) is "late" by now, so r1 gets a fourth child of that name. Stored last, it shows
    // first in its group because ab sorts before X, at row 4 right below r1.
    list.InsertChildAt(list.Root(2), {}, 0, RecordingTreeList::HandleOf(list.Root(1)), 3);
    EXPECT_EQ(list.RowNames()[4], L"late");
}

// A source that hands keys for column 1 (the scrambled names, folded), for
// the top-level rows only or for every group, and counts the comparisons it
// is still asked for.
class KeyedList : public ScrambledList {
public:
    explicit KeyedList(bool keysForChildren) : keysForChildren_(keysForChildren) {}

    bool SortKeys(std::span<const std::unique_ptr<CTreeItem>> siblings, TreeListColumn column,
                  SiblingSortKeys& keys) override
    {
        // A null parent marks the top level. The empty check must come before front, which an
        // empty span does not allow. Returning false leaves the group to Compare.
        if (column.id != 1 || siblings.empty() || (!keysForChildren_ && siblings.front()->parent != nullptr)) {
            return false;
        }
        AppendFoldedCellKeys(siblings, column.id, keys);
        return true;
    }
    int Compare(const CTreeItem& a, const CTreeItem& b, TreeListColumn column) override
    {
        // Counts and then compares as the base does, so that counting does not affect the order.
        ++comparisons;
        return ScrambledList::Compare(a, b, column);
    }

    int comparisons = 0;

private:
    bool keysForChildren_;
};

// Groups with keys sort by them without a comparison, groups without by
// comparisons, in the same order either way; each group's keys are its own
// although every group of a sort writes into the same room.
TEST(TreeListKeyedSortTest, GroupsSortByTheirKeysOrByComparisonsAlike)
{
    struct KeyCase {
        bool keysForChildren;
        bool ascending;
        Rows rows;
        // Whether Compare is expected to be called at all, which here can come only from r1's
        // children, as the top level has keys in each case.
        bool childrenCompared;
    };
    const Rows up = {L"r2", L"r3", L"r1", L"r1.c2", L"r1.c3", L"r1.c1"};
    const Rows down = {L"r1", L"r1.c1", L"r1.c3", L"r1.c2", L"r3", L"r2"};
    const KeyCase cases[] = {
        {true, true, up, false},
        {true, false, down, false},
        {false, true, up, true},
        {false, false, down, true},
    };
    for (const KeyCase& c : cases) {
        KeyedList list(c.keysForChildren);
        // Opens a second group, so that the two groups of one sort can go different ways.
        list.Expand(list.Root(1), true);
        for (int sort = 1; sort <= 2; ++sort) {
            // Reset before each sort, so that the repeated one must show the same behaviour by
            // itself.
            list.comparisons = 0;
            list.SortByColumn(1, c.ascending);
            const std::string label = std::string(c.keysForChildren ? "every group" : "top level") +
                                      (c.ascending ? ", ascending" : ", descending") + ", sort " +
                                      std::to_string(sort);
            EXPECT_EQ(list.RowNames(), c.rows) << label;
            EXPECT_EQ(list.comparisons > 0, c.childrenCompared) << label;
        }
    }
}

TEST(TreeListFillerSortTest, AClickOnTheFillerDoesNothing)
{
    RecordingTreeList list(5, true);
    list.ShowSized();
    // Wide enough that a click 40 pixels in lands in the middle of the filler.
    list.header()->resizeSection(5, 80);
    // Selected beforehand so that the checks can tell whether the click moved the selection.
    list.SelectTreeItem(list.Root(2));
    const QPoint at(list.header()->sectionViewportPosition(5) + 40, 5);
    QTest::mouseClick(list.header()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(list.SortColumn(), -1);
    EXPECT_EQ(list.GetSelectedTreeItem(), list.Root(2));
    EXPECT_EQ(list.RowNames(), (Rows{L"r1", L"r2", L"r3"}));
}

TEST(TreeListCompareTest, TheBaseComparesDisplayTextsWithoutRegardToCase)
{
    RecordingTreeList list;
    // These rows bring their own text for column 0 instead of having the list asked for it by
    // name.
    CTreeItem* upper = list.InsertRootItem({L"ABC"}, 0, std::monostate{});
    CTreeItem* lower = list.InsertRootItem({L"abd"}, 0, std::monostate{});
    CTreeItem* same = list.InsertRootItem({L"abc"}, 0, std::monostate{});
    EXPECT_LT(list.CompareItems(*upper, *lower, 0), 0);
    EXPECT_GT(list.CompareItems(*lower, *upper, 0), 0);
    // Equal only with case ignored; the two checks above would also pass by plain character codes.
    EXPECT_EQ(list.CompareItems(*upper, *same, 0), 0);
}

} // namespace

/*
 * Checks how expanding and collapsing change the rows, the current item and the hooks that run.
 * The fixture list starts collapsed, with three top-level items, r1 to r3, that have three
 * children each and a third level below. The tests compare row names, recorded hook calls and the
 * selected item after a step. Where calls are counted, the record is cleared first, because
 * arranging and selecting may add to it.
 */
#include "forms/recordingtreelist.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using vxtest::RecordingTreeList;

class TreeListExpandTest : public ::testing::Test {
protected:
    RecordingTreeList list;
};

struct NoChangeCase {
    const char* what;
    std::function<void(RecordingTreeList&)> arrange;
    std::function<void(RecordingTreeList&)> act;
};

class TreeListNoChangeTest : public TreeListExpandTest, public ::testing::WithParamInterface<NoChangeCase> {};

// An item has a row only while its parents are expanded: Child(1, 1) has none while r1 is
// collapsed. Expand also accepts null. A request without effect must leave rows and selection
// alone and must not run a hook either.
TEST_P(TreeListNoChangeTest, ChangesNothing)
{
    GetParam().arrange(list);
    list.SelectTreeItem(list.Root(2));
    const std::vector<std::wstring> rows = list.RowNames();
    list.calls.clear();

    GetParam().act(list);

    EXPECT_EQ(list.RowNames(), rows) << GetParam().what;
    EXPECT_TRUE(list.calls.empty()) << GetParam().what;
    EXPECT_EQ(list.GetSelectedTreeItem(), list.Root(2)) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TreeListNoChangeTest,
    ::testing::Values(
        NoChangeCase{"expanding a childless item",
                     [](RecordingTreeList& l) { l.Expand(l.Root(1), true); l.Expand(l.Child(1, 1), true); },
                     [](RecordingTreeList& l) { l.Expand(l.Grandchild(1, 1, 1), true); }},
        NoChangeCase{"expanding an expanded item", [](RecordingTreeList& l) { l.Expand(l.Root(1), true); },
                     [](RecordingTreeList& l) { l.Expand(l.Root(1), true); }},
        NoChangeCase{"collapsing a collapsed item", [](RecordingTreeList&) {},
                     [](RecordingTreeList& l) { l.Collapse(l.Root(1)); }},
        NoChangeCase{"expanding an item without a row", [](RecordingTreeList&) {},
                     [](RecordingTreeList& l) { l.Expand(l.Child(1, 1), true); }},
        NoChangeCase{"collapsing an item without a row", [](RecordingTreeList&) {},
                     [](RecordingTreeList& l) { l.Collapse(l.Child(1, 1)); }},
        NoChangeCase{"expanding nothing", [](RecordingTreeList&) {},
                     [](RecordingTreeList& l) { l.Expand(nullptr, true); }}));

TEST_F(TreeListExpandTest, CollapsingAboveTheCurrentRowMakesTheCollapsedRowCurrent)
{
    list.Expand(list.Root(1), true);
    list.Expand(list.Child(1, 2), true);
    for (CTreeItem* current : {list.Child(1, 3), list.Grandchild(1, 2, 2)}) {
        // Collapsing r1 also collapses the items below it, so both levels are opened again for the
        // second pass.
        list.Expand(list.Root(1), true);
        list.Expand(list.Child(1, 2), true);
        list.SelectTreeItem(current);
        list.Collapse(list.Root(1));
        EXPECT_EQ(list.GetSelectedTreeItem(), list.Root(1)) << list.NameOf(current);
        EXPECT_EQ(list.GetCurrentRow(), 0);
        EXPECT_EQ(list.GetCurrentColumn(), 0);
    }
}

TEST_F(TreeListExpandTest, CollapsingElsewhereKeepsTheCurrentItem)
{
    list.Expand(list.Root(1), true);
    list.SelectTreeItem(list.Root(2));
    // r2 moves from row 4 up to row 1 but stays the current item.
    list.Collapse(list.Root(1));
    EXPECT_EQ(list.GetSelectedTreeItem(), list.Root(2));
    EXPECT_EQ(list.GetCurrentRow(), 1);
}

TEST_F(TreeListExpandTest, ExpandingAboveTheCurrentRowKeepsItsItemCurrent)
{
    list.SelectTreeItem(list.Root(3));
    EXPECT_EQ(list.GetCurrentRow(), 2);
    list.Expand(list.Root(1), true);
    EXPECT_EQ(list.GetSelectedTreeItem(), list.Root(3));
    // r3 was in row 2, and the three children of r1 push it to row 5.
    EXPECT_EQ(list.GetCurrentRow(), 5);
}

TEST_F(TreeListExpandTest, TheExpandHookRunsBeforeTheRowsAndMayReplaceTheChildren)
{
    std::size_t rowsSeenByHook = 0;
    list.onExpand = [&](CTreeItem* item) {
        // Three rows seen here means that the hook ran before a child row was added, so the rows
        // are made from the children it leaves behind.
        rowsSeenByHook = list.RowNames().size();
        list.DeleteChildren(item);
        list.AddChild(item, L"fresh");
    };
    list.Expand(list.Root(2), true);
    EXPECT_EQ(rowsSeenByHook, 3u);
    EXPECT_EQ(list.RowNames(), (std::vector<std::wstring>{L"r1", L"r2", L"fresh", L"r3"}));
    EXPECT_EQ(list.CallsNamed("OnExpandItem").at(0).item, list.Root(2));

    list.calls.clear();
    list.Collapse(list.Root(2));
    // With false the item opens without a call to OnExpandItem, so only the collapse is recorded.
    list.Expand(list.Root(2), false);
    EXPECT_EQ(list.Names(), (std::vector<std::string>{"OnCollapseItem"}));
}

TEST_F(TreeListExpandTest, CollapsingRunsTheHookDepthFirstAfterTheRowsAreGone)
{
    list.Expand(list.Root(1), true);
    list.Expand(list.Child(1, 3), true);
    list.calls.clear();
    list.Collapse(list.Root(1));
    const auto collapsed = list.CallsNamed("OnCollapseItem");
    ASSERT_EQ(collapsed.size(), 2u);
    // The inner item reports before its parent, and its own expanded flag is cleared although only
    // r1 was named.
    EXPECT_EQ(collapsed[0].item, list.Child(1, 3));
    EXPECT_EQ(collapsed[1].item, list.Root(1));
    EXPECT_FALSE(list.Child(1, 3)->expanded);
    EXPECT_EQ(list.RowNames(), (std::vector<std::wstring>{L"r1", L"r2", L"r3"}));
}

TEST_F(TreeListExpandTest, ExpandAllOpensTheTopLevelAndTheCurrentItemsChildren)
{
    list.SelectTreeItem(list.Root(2));
    list.ExpandAll();
    EXPECT_TRUE(list.Root(1)->expanded);
    EXPECT_TRUE(list.Root(3)->expanded);
    EXPECT_TRUE(list.Child(2, 1)->expanded);
    EXPECT_TRUE(list.Child(2, 3)->expanded);
    EXPECT_FALSE(list.Child(1, 1)->expanded);
    // Three top-level rows, nine children, and six grandchildren under r2 only, as r2 was current.
    EXPECT_EQ(list.RowNames().size(), 3u + 9u + 6u);

    list.CollapseAll();
    EXPECT_EQ(list.RowNames(), (std::vector<std::wstring>{L"r1", L"r2", L"r3"}));
    EXPECT_EQ(list.GetSelectedTreeItem(), list.Root(2));

    list.ExpandAll();
    list.SelectTreeItem(list.Grandchild(2, 3, 2));
    list.calls.clear();
    list.CollapseAll();
    // The current grandchild loses its row, so its top-level ancestor becomes current.
    EXPECT_EQ(list.GetSelectedTreeItem(), list.Root(2));
    EXPECT_EQ(list.GetCurrentRow(), 1);
    // The three top-level items and the three children of r2 were open, and each reports once.
    EXPECT_EQ(list.Count("OnCollapseItem"), 3 + 3);
}

} // namespace

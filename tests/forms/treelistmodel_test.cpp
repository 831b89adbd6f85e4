/*
 * Changes the tree through the list's own calls and checks which rows are shown, which hooks ran
 * and where the selection went. Two Qt model testers watch meanwhile, one on the source model and
 * one on the model the view uses, and log a warning when a change breaks the model rules. A
 * message handler turns those warnings into test failures and counts them, so it has to be
 * installed before the testers exist. Fixture items carry no texts and are recognised by name,
 * while items made with texts of their own are recognised by those.
 */
#include "forms/treelistmodel.h"
#include "forms/recordingtreelist.h"

#include <QAbstractItemModelTester>
#include <QLoggingCategory>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vxtest::RecordingTreeList;

// Counts what the model testers complain about, for the test's duration.
class ModelWarnings {
public:
    ModelWarnings()
    {
        // The count is shared by all instances, so each test has to start it again from zero.
        complaints = 0;
        previous_ = qInstallMessageHandler(&ModelWarnings::Handle);
    }
    ~ModelWarnings() { qInstallMessageHandler(previous_); }
    // A copy would put the previous handler back when it died, while the original still relied on
    // its own being installed.
    ModelWarnings(const ModelWarnings&) = delete;
    ModelWarnings& operator=(const ModelWarnings&) = delete;

    // Static because Qt calls the handler through a plain function pointer, which carries no
    // object to count in.
    static inline int complaints = 0;

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        // The category pointer may be null, and building a string from null is undefined, hence
        // the fallback. Debug output and other categories are dropped without being passed to the
        // previous handler.
        if (type != QtDebugMsg && std::string(context.category ? context.category : "") == "qt.modeltest") {
            ++complaints;
            ADD_FAILURE() << message.toStdString();
        }
    }
    QtMessageHandler previous_ = nullptr;
};

class TreeListModelTest : public ::testing::Test {
protected:
    // Declaration order matters: the handler must be in place before the testers run their first
    // checks, and the list must exist before they take its models. Destruction runs backwards, so
    // the testers go before the list and the handler is restored last.
    ModelWarnings warnings;
    RecordingTreeList list;
    // Warning mode makes a tester log under the qt.modeltest category, which is what the handler
    // looks for.
    QAbstractItemModelTester sourceTester{&list.SourceModel(), QAbstractItemModelTester::FailureReportingMode::Warning};
    QAbstractItemModelTester viewTester{list.model(), QAbstractItemModelTester::FailureReportingMode::Warning};
};

TEST_F(TreeListModelTest, ShowsOnlyTopLevelRowsUntilExpandedWithModelColumnsAsColumnIds)
{
    EXPECT_EQ(list.RowNames(), (std::vector<std::wstring>{L"r1", L"r2", L"r3"}));
    EXPECT_EQ(list.SourceModel().columnCount(), 5);
    EXPECT_EQ(list.SourceModel().headerData(2, Qt::Horizontal).toString(), QString("Description"));
    EXPECT_EQ(list.ItemAt(list.IndexOf(list.Root(2), 3)), list.Root(2));
    EXPECT_EQ(list.IndexOf(list.Root(2), 3).column(), 3);
    // An item under a collapsed parent has no row, so its index is invalid although the item
    // exists.
    EXPECT_FALSE(list.IndexOf(list.Child(1, 1)).isValid());
}

TEST_F(TreeListModelTest, RowsFollowEveryChangeOfTheTree)
{
    // ExpandAll opens the top-level items only, giving 12 rows; opening r1.c2 separately adds its
    // two children for 14.
    list.ExpandAll();
    list.Expand(list.Child(1, 2), true);
    EXPECT_EQ(list.RowNames(), (std::vector<std::wstring>{L"r1", L"r1.c1", L"r1.c2", L"r1.c2.g1", L"r1.c2.g2",
                                                          L"r1.c3", L"r2", L"r2.c1", L"r2.c2", L"r2.c3", L"r3",
                                                          L"r3.c1", L"r3.c2", L"r3.c3"}));

    list.SwapItems(list.Child(1, 1), list.Child(1, 3));
    list.InsertChildAt(list.Root(2), {}, 0, ItemHandle{1, ItemClass, 900}, 1);
    list.InsertRootAt({}, 0, ItemHandle{1, ItemClass, 901}, 0);
    // Root counts the roots as they stand now. The root just inserted at place 0 shifts the
    // others, so 4 is r3 here, and below 3 is r2 and 2 is r1.
    list.DeleteTreeItem(list.Root(4));
    list.DeleteChildren(list.Root(3));
    list.Collapse(list.Root(2));
    list.SortByColumn(0, false);
    // Column -1 drops the sort: the roots return to item order with the inserted one first, and
    // r1's children show the swapped order c3, c2, c1.
    list.SortByColumn(-1, true);

    EXPECT_EQ(list.RowNames(), (std::vector<std::wstring>{L"", L"r1", L"r2"}));
    // Opening r1 again shows its children but not the rows under r1.c2, which was open at the
    // start.
    list.Expand(list.Root(2), true);
    EXPECT_EQ(list.RowNames(), (std::vector<std::wstring>{L"", L"r1", L"r1.c3", L"r1.c2", L"r1.c1", L"r2"}));
    list.DeleteAllItems();
    EXPECT_TRUE(list.RowNames().empty());
    EXPECT_EQ(ModelWarnings::complaints, 0);
}

// One insertion among four roots: the place asked for and the rows expected from top to bottom.
struct InsertCase {
    const char* what;
    int index;
    std::vector<std::wstring> rows;
};

class TreeListInsertRootTest : public TreeListModelTest, public ::testing::WithParamInterface<InsertCase> {};

TEST_P(TreeListInsertRootTest, PutsTheRowAtTheRootsPlace)
{
    list.AddRoot(L"r4");
    list.InsertRootAt({L"new"}, 0, std::monostate{}, GetParam().index);
    std::vector<std::wstring> shown;
    // Items from AddRoot have no texts, so having some marks the inserted one.
    for (const CTreeItem* item : list.VisibleRows()) shown.push_back(item->texts.empty() ? list.NameOf(item) : L"new");
    EXPECT_EQ(shown, GetParam().rows) << GetParam().what;
}

// With four roots, place 3 puts the new one before r4, and place 9 is not refused but appends.
INSTANTIATE_TEST_SUITE_P(
    Places, TreeListInsertRootTest,
    ::testing::Values(InsertCase{"first", 0, {L"new", L"r1", L"r2", L"r3", L"r4"}},
                      InsertCase{"second", 1, {L"r1", L"new", L"r2", L"r3", L"r4"}},
                      InsertCase{"last root's place", 3, {L"r1", L"r2", L"r3", L"new", L"r4"}},
                      InsertCase{"past the last root", 9, {L"r1", L"r2", L"r3", L"r4", L"new"}}));

TEST_F(TreeListModelTest, ChildrenGetRowsOnlyUnderAnExpandedParent)
{
    // The parent is collapsed, so r1 gains a fourth child while the three rows stay.
    list.InsertItem(list.Root(1), {}, 0, ItemHandle{1, ItemClass, 800});
    EXPECT_EQ(list.RowNames().size(), 3u);

    list.Expand(list.Root(1), true);
    CTreeItem* added = list.InsertChildAt(list.Root(1), {L"x"}, 0, std::monostate{}, 1);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->depth, 1);
    EXPECT_EQ(added->parent, list.Root(1));
    // Rows 0 and 1 are r1 and r1.c1, so child place 1 is row 2.
    EXPECT_EQ(list.VisibleRows()[2], added);
    // Unlike a root, a child at a place past the end is refused with null. The count of 5 is three
    // fixture children plus the two added above.
    EXPECT_EQ(list.InsertChildAt(list.Root(1), {}, 0, std::monostate{}, 9), nullptr);
    EXPECT_EQ(list.Root(1)->children.size(), 5u);
}

TEST_F(TreeListModelTest, LazilyFilledChildrenKeepTheModelWhole)
{
    // The hook replaces the item's children while Expand is still running, so rows are removed and
    // inserted in the middle of that call.
    list.onExpand = [&](CTreeItem* item) {
        list.DeleteChildren(item);
        for (int i = 0; i < 4; ++i) list.AddChild(item, L"lazy" + std::to_wstring(i));
    };
    list.Expand(list.Root(2), true);
    list.SelectTreeItem(list.Child(2, 4));
    // The selected item is among those deleted, so the selection moves up to r2, which also
    // collapses for want of children.
    list.DeleteChildren(list.Root(2));
    EXPECT_EQ(list.GetSelectedTreeItem(), list.Root(2));
    EXPECT_FALSE(list.Root(2)->expanded);
    // This child gives r2 something to expand; the hook then deletes it and fills in four new
    // ones, so it is absent from the rows below.
    list.AddChild(list.Root(2), L"again");
    list.Expand(list.Root(2), true);
    EXPECT_EQ(list.RowNames(), (std::vector<std::wstring>{L"r1", L"r2", L"lazy0", L"lazy1", L"lazy2", L"lazy3", L"r3"}));
    // A child added under an expanded item shows at once, below its siblings.
    list.AddChild(list.Root(2), L"late");
    EXPECT_EQ(list.RowNames()[6], L"late");
    EXPECT_EQ(ModelWarnings::complaints, 0);
}

// An item made apart with its own texts and children of the texts given.
std::unique_ptr<CTreeItem> TextedItem(const std::wstring& text, const std::vector<std::wstring>& children)
{
    auto item = std::make_unique<CTreeItem>();
    item->texts = {text};
    // Neither parent nor depth is set here, for the item or its children; the test below checks
    // that AppendItems fills them in for the whole subtree.
    for (const std::wstring& child : children) item->children.push_back(TextedItem(child, {}));
    return item;
}

// The rows shown: a fixture row by its name, another by its text.
std::vector<std::wstring> ShownTexts(const RecordingTreeList& list)
{
    std::vector<std::wstring> shown;
    for (const CTreeItem* item : list.VisibleRows()) {
        shown.push_back(item->texts.empty() ? list.NameOf(item) : item->texts.front());
    }
    return shown;
}

// Items appended at once join the end of their siblings with their subtrees:
// rows at once under an expanded parent or at the top, none under a collapsed
// one until it expands.
TEST_F(TreeListModelTest, AppendedItemsJoinTheirSiblingsWithTheirSubtrees)
{
    list.Expand(list.Root(1), true);
    std::vector<std::unique_ptr<CTreeItem>> underExpanded;
    underExpanded.push_back(TextedItem(L"x", {L"x.y"}));
    // The items are handed over by move, so they are reached through the list from here on.
    list.AppendItems(list.Root(1), std::move(underExpanded));
    std::vector<std::unique_ptr<CTreeItem>> underCollapsed;
    underCollapsed.push_back(TextedItem(L"h", {}));
    list.AppendItems(list.Root(2), std::move(underCollapsed));
    std::vector<std::unique_ptr<CTreeItem>> roots;
    roots.push_back(TextedItem(L"a", {L"a.b"}));
    roots.push_back(TextedItem(L"z", {}));
    // A null parent stands for the top level.
    list.AppendItems(nullptr, std::move(roots));
    EXPECT_EQ(ShownTexts(list), (std::vector<std::wstring>{L"r1", L"r1.c1", L"r1.c2", L"r1.c3", L"x", L"r2", L"r3",
                                                           L"a", L"z"}));

    CTreeItem* x = list.Child(1, 4);
    EXPECT_EQ(x->parent, list.Root(1));
    EXPECT_EQ(x->depth, 1);
    // Child counts from 1 and IndexInParent from 0, so the fourth child has index 3.
    EXPECT_EQ(x->IndexInParent(), 3);
    EXPECT_EQ(x->children.front()->parent, x);
    EXPECT_EQ(x->children.front()->depth, 2);
    // Depth follows from where the subtree landed: x.y is at 2 below a child of r1, a.b at 1 below
    // a root.
    EXPECT_EQ(list.Root(4)->children.front()->depth, 1);
    list.Expand(x, true);
    list.Expand(list.Root(2), true);
    EXPECT_EQ(ShownTexts(list), (std::vector<std::wstring>{L"r1", L"r1.c1", L"r1.c2", L"r1.c3", L"x", L"x.y", L"r2",
                                                           L"r2.c1", L"r2.c2", L"r2.c3", L"h", L"r3", L"a", L"z"}));
    EXPECT_EQ(ModelWarnings::complaints, 0);
}

TEST_F(TreeListModelTest, DeletingNeedsARowAndCollapsesFirst)
{
    // r1 is collapsed, so its child has no row; the call returns false and removes nothing.
    EXPECT_FALSE(list.DeleteTreeItem(list.Child(1, 1)));
    EXPECT_EQ(list.Root(1)->children.size(), 3u);

    list.Expand(list.Root(1), true);
    list.Expand(list.Child(1, 1), true);
    list.calls.clear();
    EXPECT_TRUE(list.DeleteTreeItem(list.Root(1)));
    // Both r1 and its open child report a collapse before they disappear.
    EXPECT_EQ(list.Names(), (std::vector<std::string>{"OnCollapseItem", "OnCollapseItem"}));
    EXPECT_EQ(list.RowNames(), (std::vector<std::wstring>{L"r2", L"r3"}));
}

TEST_F(TreeListModelTest, SwappingTopLevelItemsKeepsTheirExpansionWithoutTheHook)
{
    list.Expand(list.Root(1), true);
    list.calls.clear();
    // The grandchild is replaced by its ancestor on r3's level, so r1 and r3 change places. r1
    // closes with one hook call and is open again afterwards without OnExpandItem.
    list.SwapItems(list.Grandchild(1, 2, 1), list.Root(3));
    EXPECT_EQ(list.RowNames(), (std::vector<std::wstring>{L"r3", L"r2", L"r1", L"r1.c1", L"r1.c2", L"r1.c3"}));
    EXPECT_EQ(list.Count("OnExpandItem"), 0);
    EXPECT_EQ(list.Count("OnCollapseItem"), 1);
}

TEST_F(TreeListModelTest, SwappingAcrossParentsUsesTheAncestorAmongBsSiblings)
{
    list.Expand(list.Root(1), true);
    // Here the ancestor among the siblings of r1.c1 is r1.c3, so those two swap and r1.c2 stays in
    // the middle.
    list.SwapItems(list.Grandchild(1, 3, 2), list.Child(1, 1));
    EXPECT_EQ(list.RowNames(), (std::vector<std::wstring>{L"r1", L"r1.c3", L"r1.c2", L"r1.c1", L"r2", L"r3"}));
}

TEST_F(TreeListModelTest, ItemPathJoinsTreeColumnTextsFromTheTop)
{
    std::wstring path = L"unchanged";
    // With nothing selected the call returns -1 and leaves the caller's string alone.
    EXPECT_EQ(list.GetItemPath(path), -1);
    EXPECT_EQ(path, L"unchanged");

    list.Expand(list.Root(2), true);
    list.Expand(list.Child(2, 3), true);
    list.SelectTreeItem(list.Grandchild(2, 3, 1));
    EXPECT_EQ(list.GetItemPath(path), 5);
    // Three texts joined by dots: r2/col0, r2.c3/col0 and r2.c3.g1/col0. The dots inside a name
    // belong to the name.
    EXPECT_EQ(path, L"r2/col0.r2.c3/col0.r2.c3.g1/col0");
}

TEST_F(TreeListModelTest, DisplayTextComesFromTheItemsTextsWhenItHasAny)
{
    CTreeItem* own = list.InsertRootItem({L"a", L"b\r\nc"}, 0, std::monostate{});
    EXPECT_EQ(list.GetDisplayText(*own, 1), L"b\r\nc");
    // An item with texts of its own gets an empty string past the last of them; r1 has none and
    // gets its text by column, up to column 4.
    EXPECT_EQ(list.GetDisplayText(*own, 4), L"");
    EXPECT_EQ(list.GetDisplayText(*list.Root(1), 4), L"r1/col4");
    EXPECT_EQ(list.GetDisplayText(*list.Root(1), 5), L"");
}

// Counts the source model's resets and row removals while it lives.
struct RowSignals {
    explicit RowSignals(QAbstractItemModel& model)
    {
        QObject::connect(&model, &QAbstractItemModel::modelReset, &context, [this] { ++resets; });
        QObject::connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved, &context, [this] { ++removals; });
    }
    // Receiver of both connections: when it is destroyed Qt drops them, so the lambdas cannot run
    // on a counter that is gone.
    QObject context;
    int resets = 0;
    int removals = 0;
};

TEST_F(TreeListModelTest, CollapseAllIsOneResetWithTheHooksDepthFirstAfterwards)
{
    list.Expand(list.Root(1), true);
    list.Expand(list.Child(1, 2), true);
    list.Expand(list.Root(3), true);
    list.SelectTreeItem(list.Grandchild(1, 2, 1));
    list.calls.clear();
    const RowSignals seen(list.SourceModel());

    list.CollapseAll();

    // Three items were open, yet the model announces one reset and no row removals.
    EXPECT_EQ(seen.resets, 1);
    EXPECT_EQ(seen.removals, 0);
    EXPECT_EQ(list.RowNames(), (std::vector<std::wstring>{L"r1", L"r2", L"r3"}));
    std::vector<const CTreeItem*> collapsed;
    for (const auto& call : list.CallsNamed("OnCollapseItem")) collapsed.push_back(call.item);
    // Children come before their parent: r1.c2, then r1, then r3.
    EXPECT_EQ(collapsed, (std::vector<const CTreeItem*>{list.Child(1, 2), list.Root(1), list.Root(3)}));
    // The selected grandchild lost its row, so the selection climbs to its top-level ancestor.
    EXPECT_EQ(list.GetSelectedTreeItem(), list.Root(1));
    EXPECT_EQ(list.GetCurrentRow(), 0);
    EXPECT_FALSE(list.Child(1, 2)->expanded);

    // The view forgot its expanded rows with the reset: expanding again shows
    // the children, and only them.
    list.Expand(list.Root(1), true);
    EXPECT_TRUE(list.isExpanded(list.IndexOf(list.Root(1))));
    EXPECT_FALSE(list.isExpanded(list.IndexOf(list.Child(1, 2))));
    EXPECT_EQ(list.RowNames(), (std::vector<std::wstring>{L"r1", L"r1.c1", L"r1.c2", L"r1.c3", L"r2", L"r3"}));
    EXPECT_EQ(ModelWarnings::complaints, 0);
}

TEST_F(TreeListModelTest, CollapseAllWithNothingExpandedLeavesTheModelAlone)
{
    list.SelectTreeItem(list.Root(2));
    const RowSignals seen(list.SourceModel());
    list.calls.clear();
    list.CollapseAll();
    // With nothing open there is no reset and no hook call, so the selection is not disturbed
    // either.
    EXPECT_EQ(seen.resets, 0);
    EXPECT_TRUE(list.calls.empty());
    EXPECT_EQ(list.GetSelectedTreeItem(), list.Root(2));
}

TEST_F(TreeListModelTest, CollapseAllKeepsTheSortAndATopLevelHighlight)
{
    list.SortByColumn(0, false);
    list.ExpandAll();
    list.HighlightTreeItem(list.Child(2, 1));
    list.CollapseAll();
    // The highlighted child has no row any more, so the highlight is dropped; a top-level item
    // keeps it below.
    EXPECT_EQ(list.HighlightedItem(), nullptr);

    list.ExpandAll();
    list.HighlightTreeItem(list.Root(2));
    list.CollapseAll();
    EXPECT_EQ(list.HighlightedItem(), list.Root(2));
    EXPECT_EQ(list.RowNames(), (std::vector<std::wstring>{L"r3", L"r2", L"r1"}));
    // Root counts in item order, not display order, so 1 is still r1 although it is shown last.
    // Its children come out descending, so the sort survived the collapse.
    list.Expand(list.Root(1), true);
    EXPECT_EQ(list.RowNames(), (std::vector<std::wstring>{L"r3", L"r2", L"r1", L"r1.c3", L"r1.c2", L"r1.c1"}));
    EXPECT_EQ(ModelWarnings::complaints, 0);
}

TEST_F(TreeListModelTest, CollapseAllLeavesTheColumnsAsTheyWere)
{
    list.ToggleColumn(2);
    list.header()->moveSection(list.header()->visualIndex(4), 1);
    list.header()->resizeSection(3, 140);
    const std::vector<int> order = list.DisplayOrder();
    // Something has to be open, or CollapseAll would skip the reset that puts the hidden column,
    // the order and the width at risk.
    list.ExpandAll();
    list.CollapseAll();
    EXPECT_EQ(list.DisplayOrder(), order);
    EXPECT_TRUE(list.header()->isSectionHidden(2));
    EXPECT_EQ(list.ColumnWidth(3), 140);
}

} // namespace

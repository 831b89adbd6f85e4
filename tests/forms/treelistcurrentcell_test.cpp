/*
 * Checks which cell a tree list treats as current after selecting, highlighting, clicking and
 * deleting, and how edits use that cell. A cell's column has two numbers: the column id, which is
 * fixed, and the list column, which counts the shown columns wherever they were dragged. The
 * fixture hides id 2, so list columns 0, 1, 2 and 3 are ids 0, 1, 3 and 4. Clicks and keys go to
 * the viewport, and the edits that result are read back from the recorded hook calls.
 */
#include "forms/recordingtreelist.h"

#include <QHeaderView>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vxtest::RecordingTreeList;

class TreeListCurrentCellTest : public ::testing::Test {
protected:
    TreeListCurrentCellTest()
    {
        list.CreateColumns(RecordingTreeList::FixtureColumnsWithDescriptionHidden());
        list.ShowSized();
    }

    void Click(QPoint point, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(list.viewport(), button, Qt::NoModifier, point);
    }

    RecordingTreeList list;
};

TEST_F(TreeListCurrentCellTest, SelectingAnItemMakesItsTreeCellCurrentAndTheListActive)
{
    list.Expand(list.Root(1), true);
    EXPECT_FALSE(list.IsActive());
    // The result is the visible row: root 1 is row 0 and its first child row 1, so the second
    // child is row 2.
    EXPECT_EQ(list.SelectTreeItem(list.Child(1, 2)), 2);
    EXPECT_EQ(list.GetSelectedTreeItem(), list.Child(1, 2));
    EXPECT_EQ(list.GetCurrentColumn(), 0);
    EXPECT_EQ(list.GetCurrentColumnId(), 0);
    EXPECT_TRUE(list.IsActive());
    // The model counts rows from 0 below each parent, so the same item is row 1 there.
    EXPECT_TRUE(list.selectionModel()->isRowSelected(1, list.IndexOf(list.Root(1))));

    // The first child is collapsed, so its child has no row: the call gives -1 and the selection
    // stays where it was.
    EXPECT_EQ(list.SelectTreeItem(list.Grandchild(1, 1, 1)), -1);
    EXPECT_EQ(list.HighlightTreeItem(list.Grandchild(1, 1, 1)), -1);
    EXPECT_EQ(list.GetSelectedTreeItem(), list.Child(1, 2));
}

TEST_F(TreeListCurrentCellTest, HighlightingLeavesActiveAloneUntilAClickClearsIt)
{
    // Highlighting selects the item as well, but unlike SelectTreeItem it does not make the list
    // active.
    EXPECT_EQ(list.HighlightTreeItem(list.Root(3)), 2);
    EXPECT_EQ(list.HighlightedItem(), list.Root(3));
    EXPECT_EQ(list.GetSelectedTreeItem(), list.Root(3));
    EXPECT_FALSE(list.IsActive());

    Click(list.CellPoint(list.Root(1), 1));
    EXPECT_EQ(list.HighlightedItem(), nullptr);
}

struct HitCase {
    const char* what;
    int columnId;  // the column clicked; -1 right of every column
    int listColumn;
    int currentColumnId;
};

class TreeListHitTest : public TreeListCurrentCellTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(TreeListHitTest, TheCellUnderThePointBecomesCurrentByListColumnAndColumnId)
{
    // "Unit" (id 4) dragged to stand right after the tree column.
    list.header()->moveSection(list.header()->visualIndex(4), 1);
    // The order on screen. Dragging leaves the list columns alone: id 4 stands second here and is
    // still list column 3.
    ASSERT_EQ(list.DisplayOrder(), (std::vector<int>{0, 4, 1, 3}));
    const QRect row = list.CellRect(list.Root(2), 0);
    // For -1 the point lies 3 pixels inside the viewport's right edge, past the last column. The
    // row is still hit there, and its tree cell becomes current.
    const int x = GetParam().columnId < 0 ? list.viewport()->width() - 3
                                          : list.CellRect(list.Root(2), GetParam().columnId).center().x();
    Click({x, row.center().y()});
    EXPECT_EQ(list.GetSelectedTreeItem(), list.Root(2)) << GetParam().what;
    EXPECT_EQ(list.GetCurrentColumn(), GetParam().listColumn) << GetParam().what;
    EXPECT_EQ(list.GetCurrentColumnId(), GetParam().currentColumnId) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Cells, TreeListHitTest,
                         ::testing::Values(HitCase{"tree column", 0, 0, 0}, HitCase{"moved column", 4, 3, 4},
                                           HitCase{"column after a hidden one", 3, 2, 3},
                                           HitCase{"right of every column", -1, 0, 0}));

TEST_F(TreeListCurrentCellTest, AClickBelowTheRowsLeavesNoCurrentCell)
{
    // Gives the list a current cell first, so that the second click has something to clear.
    Click(list.CellPoint(list.Root(1), 1));
    Click({50, list.viewport()->height() - 5});
    EXPECT_EQ(list.GetSelectedTreeItem(), nullptr);
    EXPECT_EQ(list.GetCurrentRow(), -1);
    EXPECT_EQ(list.GetCurrentColumn(), -1);
    EXPECT_EQ(list.GetCurrentColumnId(), -1);
}

TEST_F(TreeListCurrentCellTest, DeletingARowMakesTheSelectionMarkCurrent)
{
    list.Expand(list.Root(1), true);
    list.SelectTreeItem(list.Child(1, 2));
    EXPECT_TRUE(list.DeleteTreeItem(list.Child(1, 2)));
    ASSERT_NE(list.GetSelectedTreeItem(), nullptr);
    // Which row follows the deleted one is left open; the list and the selection model must agree
    // on it. The model's current index may lie in another column, so it is brought to column 0
    // before comparing.
    EXPECT_EQ(list.IndexOf(list.GetSelectedTreeItem()), list.selectionModel()->currentIndex().siblingAtColumn(0));

    list.header()->moveSection(list.header()->visualIndex(4), 1);
    list.DeleteAllItems();
    EXPECT_EQ(list.GetSelectedTreeItem(), nullptr);
    EXPECT_EQ(list.GetCurrentRow(), -1);
    EXPECT_EQ(list.DisplayOrder(), (std::vector<int>{0, 4, 1, 3})) << "the columns outlive the rows";
}

TEST_F(TreeListCurrentCellTest, EditingAsksTheHookWithTheCurrentCellsIdAndLabelRectangle)
{
    list.Expand(list.Root(1), true);
    Click(list.CellPoint(list.Child(1, 1), 3));
    QTest::keyClick(list.viewport(), Qt::Key_F2);
    ASSERT_EQ(list.Count("BeginEdit"), 1);
    EXPECT_EQ(list.CallsNamed("BeginEdit")[0].columnId, 3);
    // Outside the tree column the editor gets the whole cell.
    EXPECT_EQ(list.CallsNamed("BeginEdit")[0].rect, list.CellRect(list.Child(1, 1), 3));

    Click(list.CellPoint(list.Child(1, 1), 0, 60));
    QTest::keyClick(list.viewport(), Qt::Key_Return);
    const int cellLeft = list.header()->sectionViewportPosition(0);
    EXPECT_EQ(list.CallsNamed("BeginEdit")[1].columnId, 0);
    // In the tree column the label starts further in than the cell: 16 + 16 - 4 = 28 from its left
    // edge. With image indent on, below, it is 16 + 16 + 12 = 44, so the setting moves the label
    // by 16.
    EXPECT_EQ(list.CallsNamed("BeginEdit")[1].rect.left(), cellLeft + 16 + 16 - 4);

    list.SetImageIndent(true);
    // F2, Return and the keypad's Enter each start an edit. The calls are not cleared in between,
    // so this one is at index 2.
    QTest::keyClick(list.viewport(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(list.CallsNamed("BeginEdit")[2].rect.left(), cellLeft + 16 + 16 + 12);
}

TEST_F(TreeListCurrentCellTest, AnEndedEditStoresItsTextInTheNotifiedColumnOnly)
{
    // No value means a cancelled edit, so nothing is stored.
    list.EndLabelEdit(list.Root(2), 2, std::nullopt);
    EXPECT_EQ(list.Count("SetCellText"), 0);

    // The 2 is a list column; with id 2 hidden it stands for id 3, which the hook receives.
    list.EndLabelEdit(list.Root(2), 2, L"typed");
    ASSERT_EQ(list.Count("SetCellText"), 1);
    const auto stored = list.CallsNamed("SetCellText")[0];
    EXPECT_EQ(stored.text, L"typed");
    EXPECT_EQ(stored.item, list.Root(2));
    EXPECT_EQ(stored.columnId, 3);

    // Root 2 is collapsed, so its child has no row and the text is dropped: the count stays at 1.
    list.EndLabelEdit(list.Child(2, 1), 1, L"no row");
    EXPECT_EQ(list.Count("SetCellText"), 1);
}

TEST_F(TreeListCurrentCellTest, CellIntegersGoToTheCurrentCellAsDecimalText)
{
    // Nothing has been clicked yet, so there is no current cell to take the number.
    list.SetCellInt(list.Root(1), 1);
    EXPECT_EQ(list.Count("SetCellText"), 0);

    Click(list.CellPoint(list.Root(3), 4));
    // The column is not passed in: the click on id 4 decides it.
    list.SetCellInt(list.Root(3), 255);
    ASSERT_EQ(list.Count("SetCellText"), 1);
    const auto stored = list.CallsNamed("SetCellText")[0];
    EXPECT_EQ(stored.text, L"255");
    EXPECT_EQ(stored.item, list.Root(3));
    EXPECT_EQ(stored.columnId, 4);
}

} // namespace

/*
 * Renders the tree list into images and compares single pixels with the expected colours. The
 * fixture opens the first root and shows the list; a test then asks CellRect for a cell's place
 * and probes a grab of the viewport there. A grab is a snapshot, so a change to the list needs a
 * new one. Other tests drive the delegate directly, for painting on a plain image and for size
 * hints, and the last one fits a column by a double click.
 */
#include "forms/recordingtreelist.h"
#include "forms/treelistdelegate.h"

#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using vxtest::RecordingTreeList;

// Lines and the read-only background are expected in fixed colours; the other backgrounds are read
// from the list's palette, which varies with the desktop.
const QColor kBlack(0, 0, 0);
const QColor kGrid(192, 192, 192);
const QColor kReadOnly(234, 234, 234);

class TreeListPaintTest : public ::testing::Test {
protected:
    TreeListPaintTest()
    {
        // Column 3 is the read-only one that the colour test sets against column 2.
        list.readOnlyColumns = {3};
        list.Expand(list.Root(1), true);
        list.ShowSized();
    }

    // Grabs afresh on each call and so sees changes made since an earlier image; tests that probe
    // many pixels of one state share a single grab instead.
    QColor Pixel(QPoint at) { return list.viewport()->grab().toImage().pixelColor(at); }
    QColor Base() const { return list.palette().color(QPalette::Active, QPalette::Base); }

    RecordingTreeList list;
};

TEST_F(TreeListPaintTest, TheTreeColumnIndentsByDepthAndDrawsTheBoxOfItemsWithChildren)
{
    const QImage shot = list.viewport()->grab().toImage();
    // The root is expanded and the child collapsed, so both forms of the box are covered, at two
    // depths.
    for (CTreeItem* item : {list.Root(1), list.Child(1, 2)}) {
        const QRect cell = list.CellRect(item, 0);
        // Each level indents by 16 pixels: a root's box starts at the cell's left edge, a child's
        // 16 further in.
        const int left = cell.left() + item->depth * 16;
        const int top = cell.top();
        // The box covers 9 by 9 pixels, from left to left + 8 and from top + 4 to top + 12, so its
        // middle row is top + 8 and its middle column left + 4.
        EXPECT_EQ(shot.pixelColor(left, top + 4), kBlack) << "box corner";
        EXPECT_EQ(shot.pixelColor(left + 8, top + 12), kBlack) << "opposite corner";
        EXPECT_EQ(shot.pixelColor(left + 9, top + 12), Base()) << "9 pixels wide";
        EXPECT_EQ(shot.pixelColor(left + 2, top + 8), kBlack) << "horizontal bar";
        EXPECT_EQ(shot.pixelColor(left + 1, top + 8), Base()) << "bar inside the box";
        // The vertical bar only while the item is collapsed.
        EXPECT_EQ(shot.pixelColor(left + 4, top + 7), item->expanded ? Base() : kBlack);
    }
    const QRect leaf = list.CellRect(list.Child(1, 1)->children[0].get(), 0);
    EXPECT_FALSE(leaf.isValid()) << "grandchildren have no row";
    // Taken while the item still has children; the row keeps its place when they go, so the same
    // pixel shows whether the box went with them.
    const QRect noChildren = list.CellRect(list.Root(2), 0);
    list.DeleteChildren(list.Root(2));
    EXPECT_EQ(Pixel({noChildren.left(), noChildren.top() + 4}), Base());
}

TEST_F(TreeListPaintTest, EveryCellHasAGreyGridAndTheTreeColumnABlackRightLine)
{
    const QImage shot = list.viewport()->grab().toImage();
    const QRect tree = list.CellRect(list.Root(2), 0);
    const QRect type = list.CellRect(list.Root(2), 1);
    // Edges are probed at their middle, away from the corners where a right line and a bottom line
    // meet.
    EXPECT_EQ(shot.pixelColor(type.right(), type.center().y()), kGrid);
    EXPECT_EQ(shot.pixelColor(type.center().x(), type.bottom()), kGrid);
    EXPECT_EQ(shot.pixelColor(tree.right(), tree.center().y()), kBlack);
    EXPECT_EQ(shot.pixelColor(tree.center().x(), tree.bottom()), kGrid);
}

TEST_F(TreeListPaintTest, CellColoursComeFromTheHookAndTheCurrentCell)
{
    list.SelectTreeItem(list.Root(2));
    const QImage shot = list.viewport()->grab().toImage();
    const QRect readOnly = list.CellRect(list.Root(3), 3);
    const QRect plain = list.CellRect(list.Root(3), 2);
    const QRect current = list.CellRect(list.Root(2), 0);
    // Three pixels in from the right and two down from the top lies inside the grid lines, so the
    // background is what is read.
    EXPECT_EQ(shot.pixelColor(readOnly.right() - 3, readOnly.top() + 2), kReadOnly);
    EXPECT_EQ(shot.pixelColor(plain.right() - 3, plain.top() + 2), Base());
    EXPECT_EQ(shot.pixelColor(current.right() - 3, current.top() + 2),
              list.palette().color(QPalette::Active, QPalette::Highlight));

    // An inactive list marks its current cell with the Button colour instead of Highlight; both
    // are looked up in the palette's Active group.
    list.SetActive(false);
    EXPECT_EQ(Pixel({current.right() - 3, current.top() + 2}),
              list.palette().color(QPalette::Active, QPalette::Button));
}

TEST_F(TreeListPaintTest, ARowWhoseItemIsGoneIsLeftBlank)
{
    // Only the id is marked as gone. The row stays in the list, so CellRect still gives its place,
    // which must show bare background.
    list.goneItemIds.insert(RecordingTreeList::HandleOf(list.Root(2)).itemId);
    const QImage shot = list.viewport()->grab().toImage();
    const QRect gone = list.CellRect(list.Root(2), 0);
    const QRect live = list.CellRect(list.Root(3), 0);
    EXPECT_EQ(shot.pixelColor(gone.left(), gone.top() + 4), Base()) << "no box";
    EXPECT_EQ(shot.pixelColor(gone.right(), gone.center().y()), Base()) << "no line";
    EXPECT_EQ(shot.pixelColor(gone.center().x(), gone.bottom()), Base()) << "no grid";
    EXPECT_EQ(shot.pixelColor(live.left(), live.top() + 4), kBlack) << "the next row's box";
}

TEST(TreeListFillerPaintTest, TheFillerIsNeverPainted)
{
    RecordingTreeList list(5, true);
    list.ShowSized();
    // The filler, section 5 behind the five real columns, gets a width so that there are pixels of
    // it to probe.
    list.header()->resizeSection(5, 60);
    list.recordQueries = true;
    const QImage shot = list.viewport()->grab().toImage();
    const QRect filler = list.CellRect(list.Root(1), 5);
    ASSERT_EQ(filler.width(), 60);
    EXPECT_NE(shot.pixelColor(filler.right(), filler.bottom()), kGrid);
    // Shows that cells were painted and recorded; without it the loop below would pass on an empty
    // record.
    EXPECT_GT(list.Count("GetCellColors"), 0);
    for (const auto& call : list.calls) EXPECT_NE(call.columnId, 5) << call.name;
}

TEST(TreeListPaintCellTest, PaintsOnAnyPainter)
{
    RecordingTreeList list;
    TreeListDelegate* delegate = dynamic_cast<TreeListDelegate*>(list.itemDelegate());
    ASSERT_NE(delegate, nullptr);
    QImage page(300, 40, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    // A rectangle of 120 by 17 at (100, 10) covers x 100 to 219 and y 10 to 26. The probes follow
    // from that: the box corner at 10 + 4 = 14, the right line at 219, the bottom line at 26, and
    // x 99 just outside.
    delegate->PaintCell(painter, QRect(100, 10, 120, 17), *list.Root(1), 0, false, true);
    painter.end();
    EXPECT_EQ(page.pixelColor(100, 14), kBlack) << "box";
    EXPECT_EQ(page.pixelColor(219, 20), kBlack) << "label's right line";
    EXPECT_EQ(page.pixelColor(150, 26), kGrid) << "bottom grid";
    EXPECT_EQ(page.pixelColor(200, 12), list.palette().color(QPalette::Active, QPalette::Highlight))
        << "highlighted row";
    EXPECT_EQ(page.pixelColor(99, 14), QColor(Qt::white)) << "nothing outside the cell";
}

// A cell of a long text measures, as it paints, no more than the few hundred
// characters a row shows of it.
TEST(TreeListCellSizeTest, ALongTextIsMeasuredAsItsRowShowsIt)
{
    RecordingTreeList list;
    list.ShowSized();
    const CTreeItem* longName = list.AddRoot(std::wstring(20'000, L'w'));
    const CTreeItem* shownName = list.AddRoot(std::wstring(256, L'w') + L"...");
    QStyleOptionViewItem option;
    option.initFrom(&list);
    // Size hints are asked by model index, so the top-level rows are searched for the item; -1
    // says that no row holds it.
    const auto width = [&](const CTreeItem* item) {
        for (int row = 0; row < list.model()->rowCount(); ++row) {
            const QModelIndex cell = list.model()->index(row, 1);
            if (list.ItemAt(cell) == item) return list.itemDelegate()->sizeHint(option, cell).width();
        }
        return -1;
    };
    // Rules out two failed lookups, which would make the widths equal at -1.
    EXPECT_GT(width(shownName), 0);
    EXPECT_EQ(width(longName), width(shownName));
}

TEST_F(TreeListPaintTest, ADoubleClickOnAHeaderDividerFitsTheColumnToItsTexts)
{
    list.Expand(list.Child(1, 3), true);
    QHeaderView* header = list.header();
    // The last pixel of section 0, where the header takes the mouse for the divider and not for
    // the section.
    const int divider = header->sectionViewportPosition(0) + header->sectionSize(0) - 1;
    QTest::mouseDClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(divider, 5));
    const QFontMetrics metrics(list.font());
    // The deepest row: its label starts 16 + 2 x 16 - 4 pixels in.
    const int grandchild = 44 + 4 + metrics.horizontalAdvance("r1.c3.g1/col0") + 1;
    // By the same sum a root's label starts at 12 and a child's at 28, so the grandchild at 44,
    // with the longest text too, sets the width.
    EXPECT_EQ(header->sectionSize(0), grandchild);
}

} // namespace

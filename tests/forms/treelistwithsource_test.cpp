// A tree list given a row source of its own: the list sorts, opens editors
// and takes drops and pastes as the source answers, naming rows to it.

#include "forms/recordingtreelist.h"
#include "forms/treelistdefaultrowsource.h"
#include "forms/treelistrowpayloads.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

using vxtest::RecordingTreeList;
using vxtest::RowBytes;
using vxtest::RowData;

// Rules as a form's would be: column 1 holds a weight, shown as its number
// and sorted by its value; column 2 is read-only; rows drop onto one target
// only. Every drop, paste and edit question is noted.
class WeightRows final : public TreeListDefaultRowSource {
public:
    // A note of one call; the row pointer is kept for comparison with the list's items.
    struct Transfer {
        const char* what;
        const CTreeItem* row;
        RowTransferEffect effect;
    };

    // Column 1 gives the weight in digits, so a row without an entry shows 0; other columns give
    // an empty text.
    std::wstring CellText(const CTreeItem& row, int columnId) override
    {
        return columnId == 1 ? std::to_wstring(WeightOf(row)) : std::wstring();
    }
    int Compare(const CTreeItem& a, const CTreeItem& b, TreeListColumn column) override
    {
        // The sign orders the rows: 9 - 10 is -1, so the second root comes before the first,
        // although "10" sorts before "9" as text. The weights are small enough for the difference
        // to fit an int.
        return column.id == 1 ? WeightOf(a) - WeightOf(b) : 0;
    }
    bool IsEditable(const CTreeItem& row, int columnId) override
    {
        // Noted before answering, so refused questions are counted as well.
        editAsked.emplace_back(&row, columnId);
        return columnId != 2;
    }
    bool MayDropRows(const CTreeItem* target, const TransferPayload&) override
    {
        // The null test matters while dropTarget is unset: without it a drop below the rows, which
        // names no row, would match null with null and be allowed.
        return target != nullptr && target == dropTarget;
    }
    void DropRows(CTreeItem* target, const TransferPayload&, RowTransferEffect effect) override
    {
        transfers.push_back({"drop", target, effect});
    }
    void PasteRows(CTreeItem* current, const TransferPayload&, RowTransferEffect effect) override
    {
        transfers.push_back({"paste", current, effect});
    }

    std::map<const CTreeItem*, int> weights;
    // Null until a test sets it, which refuses drops on every row.
    const CTreeItem* dropTarget = nullptr;
    std::vector<std::pair<const CTreeItem*, int>> editAsked;
    std::vector<Transfer> transfers;

private:
    int WeightOf(const CTreeItem& row) const
    {
        const auto found = weights.find(&row);
        // An unlisted row weighs 0 and the map is not grown by asking.
        return found == weights.end() ? 0 : found->second;
    }
};

class TreeListWithSourceTest : public ::testing::Test {
protected:
    TreeListWithSourceTest()
    {
        QGuiApplication::clipboard()->clear();
        // The weights are keyed by the addresses of the list's own roots, so the list must exist
        // first. As texts they would sort 10, 100, 9; by value 9, 10, 100.
        rows.weights = {{list.Root(1), 10}, {list.Root(2), 9}, {list.Root(3), 100}};
        list.SetRowSource(&rows);
        list.ShowSized();
    }
    ~TreeListWithSourceTest() override { QGuiApplication::clipboard()->clear(); }

    // Enters the viewport with data and moves to the point: whether the list
    // takes it there.
    bool DragTo(const QMimeData& data, QPoint point, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        // No leave is sent, so a caller can go on to drop; a further DragTo simply starts with
        // another enter.
        const Qt::DropActions allowed = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(point, allowed, &data, Qt::LeftButton, keys);
        QCoreApplication::sendEvent(list.viewport(), &enter);
        QDragMoveEvent move(point, allowed, &data, Qt::LeftButton, keys);
        QCoreApplication::sendEvent(list.viewport(), &move);
        return move.isAccepted();
    }
    // A whole drag ending in a drop at the point.
    void DropAt(const QMimeData& data, QPoint point, Qt::KeyboardModifiers keys)
    {
        // The answer is dropped here because callers read the outcome from the transfers the
        // source noted.
        static_cast<void>(DragTo(data, point, keys));
        QDropEvent drop(QPointF(point), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, keys);
        QCoreApplication::sendEvent(list.viewport(), &drop);
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(list.viewport(), &leave);
    }

    // Members are destroyed in reverse order, so declaring the source first lets the list go while
    // its source pointer is still valid.
    WeightRows rows;  // outlives the list
    RecordingTreeList list;
};

TEST_F(TreeListWithSourceTest, RowsSortInTheSourcesOrderNotByTheirTexts)
{
    list.SortByColumn(1, true);
    EXPECT_EQ(list.VisibleRows(), (std::vector<CTreeItem*>{list.Root(2), list.Root(1), list.Root(3)}));
    list.SortByColumn(1, false);
    // The source is not told the direction: Compare keeps its one order and the list turns it
    // round.
    EXPECT_EQ(list.VisibleRows(), (std::vector<CTreeItem*>{list.Root(3), list.Root(1), list.Root(2)}));
    EXPECT_EQ(list.GetDisplayText(*list.Root(3), 1), L"100") << "the cell shows the source's text";
}

TEST_F(TreeListWithSourceTest, OnlyACellTheSourceLetsEditOpensItsEditor)
{
    struct Case {
        int columnId;
        bool opens;
    };
    for (const Case c : {Case{2, false}, Case{3, true}}) {
        list.calls.clear();
        rows.editAsked.clear();
        // Makes the cell current, as EditCurrentCell names no cell itself.
        list.HitTestCell(list.CellPoint(list.Root(2), c.columnId));
        list.EditCurrentCell();
        // Asked exactly once per attempt, whether or not the editor opens; the assertion also
        // guards the read of the first entry.
        ASSERT_EQ(rows.editAsked.size(), 1u) << c.columnId;
        // The cast makes the pair's type match the noted one, which holds a pointer to a const
        // item.
        EXPECT_EQ(rows.editAsked[0], std::make_pair(static_cast<const CTreeItem*>(list.Root(2)), c.columnId));
        EXPECT_EQ(list.Count("BeginEdit"), c.opens ? 1 : 0) << c.columnId;
    }
}

TEST_F(TreeListWithSourceTest, ADropGoesToTheRowUnderThePointWithAPlainEffect)
{
    rows.dropTarget = list.Root(3);
    const auto data = RowData(RowBytes(list.Root(1)));
    EXPECT_FALSE(DragTo(*data, list.CellPoint(list.Root(2), 1))) << "the source refuses that row";
    EXPECT_TRUE(DragTo(*data, list.CellPoint(list.Root(3), 1)));

    // Different columns of one row, to show that the source hears of the row and not of the cell.
    // The two DragTo calls above must have added no transfer.
    DropAt(*data, list.CellPoint(list.Root(3), 2), Qt::NoModifier);
    DropAt(*data, list.CellPoint(list.Root(3), 0), Qt::ControlModifier);
    ASSERT_EQ(rows.transfers.size(), 2u);
    EXPECT_STREQ(rows.transfers[0].what, "drop");
    EXPECT_EQ(rows.transfers[0].row, list.Root(3));
    EXPECT_EQ(rows.transfers[0].effect, RowTransferEffect::Move);
    EXPECT_EQ(rows.transfers[1].row, list.Root(3));
    EXPECT_EQ(rows.transfers[1].effect, RowTransferEffect::Copy);
}

TEST_F(TreeListWithSourceTest, RowsPastedFromTheClipboardGoToTheCurrentRowAsACopy)
{
    list.SelectTreeItem(list.Root(2));
    // release() because the clipboard becomes the owner of the mime data.
    QGuiApplication::clipboard()->setMimeData(RowData(RowBytes(list.Root(1))).release());
    list.Paste();
    // dropTarget is still null, so MayDropRows would refuse this row; the paste arrives all the
    // same, as that rule governs drops only.
    ASSERT_EQ(rows.transfers.size(), 1u);
    EXPECT_STREQ(rows.transfers[0].what, "paste");
    EXPECT_EQ(rows.transfers[0].row, list.Root(2));
    EXPECT_EQ(rows.transfers[0].effect, RowTransferEffect::Copy);
}

TEST_F(TreeListWithSourceTest, WithoutASourceTheRowsShowOnlyTheirOwnTexts)
{
    list.SetRowSource(nullptr);
    // The weight text came from the source at each request and was not stored in the row, so it
    // goes away with the source.
    EXPECT_EQ(list.GetDisplayText(*list.Root(3), 1), L"");
    CTreeItem* own = list.InsertRootItem({L"name", L"type"}, 0, std::monostate{});
    EXPECT_EQ(list.GetDisplayText(*own, 1), L"type");
}

} // namespace

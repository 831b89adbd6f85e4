/*
 * Sends synthetic drag, drop and clipboard traffic to a RecordingTreeList and checks which hooks
 * it calls, with what effect, and where the current row ends up. A test turns a row's bytes into
 * mime data, sends events to the viewport through the fixture's helpers, then reads the calls the
 * list has recorded. The answers of the drop hook are steered by canDrop and goneItemIds, so a
 * refusal can be switched on in the middle of a drag. The recorded calls pile up until a test
 * clears them, so a count covers what came since the last clear.
 */
#include "forms/recordingtreelist.h"
#include "forms/treelistrowpayloads.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using vxtest::ForeignRowBytes;
using vxtest::RecordingTreeList;
using vxtest::RowBytes;
using vxtest::RowData;

// What the source offers unless a test passes less; with both actions allowed, the keys decide
// between them.
constexpr Qt::DropActions kCopyOrMove = Qt::CopyAction | Qt::MoveAction;

// The fixture with its first root expanded, shown, and taking drops. Drags
// are synthetic events on the viewport, as a real drag runs a loop of the
// platform's own; Qt delivers moves and drops only to a widget whose drag
// entry was accepted, so each drag enters first and leaves at the end.
class TreeListTransferTest : public ::testing::Test {
protected:
    TreeListTransferTest()
    {
        // The clipboard belongs to the whole process: a payload left there by an earlier test
        // could turn the CanPaste and Paste checks here.
        QGuiApplication::clipboard()->clear();
        list.Expand(list.Root(1), true);
        // Sized after the expansion, so that the child rows already have places when CellPoint is
        // asked for them.
        list.ShowSized();
        list.canDrop = true;
    }
    ~TreeListTransferTest() override { QGuiApplication::clipboard()->clear(); }

    // Enter and move at the point: the effect the list answers, or
    // IgnoreAction when it refuses.
    Qt::DropAction Over(const QMimeData& data, QPoint point, Qt::KeyboardModifiers keys = Qt::NoModifier,
                        Qt::DropActions allowed = kCopyOrMove)
    {
        // The events keep only a pointer to the data, so the caller's object has to live until the
        // drag is over. The answer to the enter is not returned; the move's is.
        QDragEnterEvent enter(point, allowed, &data, Qt::LeftButton, keys);
        QCoreApplication::sendEvent(list.viewport(), &enter);
        return MoveTo(data, point, keys, allowed);
    }
    Qt::DropAction MoveTo(const QMimeData& data, QPoint point, Qt::KeyboardModifiers keys = Qt::NoModifier,
                          Qt::DropActions allowed = kCopyOrMove)
    {
        QDragMoveEvent move(point, allowed, &data, Qt::LeftButton, keys);
        QCoreApplication::sendEvent(list.viewport(), &move);
        // A drop event carries a drop action even when it is ignored, so acceptance is tested
        // first; reading the action alone would report a refused move as a copy or move.
        return move.isAccepted() ? move.dropAction() : Qt::IgnoreAction;
    }
    // A whole drag: enter, move and drop at the point; whether the drop was taken.
    bool Drop(const QMimeData& data, QPoint point, Qt::KeyboardModifiers keys = Qt::NoModifier,
              Qt::DropActions allowed = kCopyOrMove)
    {
        // The drop is sent even after a refused move, so a false result means the drop event
        // itself was turned down too.
        static_cast<void>(Over(data, point, keys, allowed));
        QDropEvent drop(QPointF(point), allowed, &data, Qt::LeftButton, keys);
        QCoreApplication::sendEvent(list.viewport(), &drop);
        Leave();
        return drop.isAccepted();
    }
    void Leave()
    {
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(list.viewport(), &leave);
    }

    // Column 1 stands in for the whole row where a test does not care which cell is hit.
    QPoint RowPoint(const CTreeItem* item) const { return list.CellPoint(item, 1); }

    RecordingTreeList list;
};

TEST_F(TreeListTransferTest, KeysAndTheSourcesActionsGiveTheDropsEffect)
{
    struct Case {
        const char* what;
        Qt::KeyboardModifiers keys;
        Qt::DropActions allowed;
        Qt::DropAction effect;
    };
    const std::vector<Case> cases{
        {"no key moves", Qt::NoModifier, kCopyOrMove, Qt::MoveAction},
        {"Ctrl copies", Qt::ControlModifier, kCopyOrMove, Qt::CopyAction},
        {"Ctrl+Shift is refused", Qt::ControlModifier | Qt::ShiftModifier, kCopyOrMove, Qt::IgnoreAction},
        {"a copy-only drag copies", Qt::NoModifier, Qt::CopyAction, Qt::CopyAction},
    };
    // One payload serves all four cases, and each compares it with the first child again, so a
    // recorded move must leave the rows where they are.
    const auto data = RowData(RowBytes(list.Child(1, 1)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the second case would find two DropData calls, its own and the first
        // case's.
        list.calls.clear();
        const bool taken = Drop(*data, RowPoint(list.Child(1, 3)), c.keys, c.allowed);
        EXPECT_EQ(taken, c.effect != Qt::IgnoreAction);
        const std::vector<vxtest::TreeHookCall> drops = list.CallsNamed("DropData");
        if (c.effect == Qt::IgnoreAction) {
            EXPECT_TRUE(drops.empty());
            // A refused case has no recorded drop, so the reads of the first element below must be
            // skipped.
            continue;
        }
        ASSERT_EQ(drops.size(), 1u);
        EXPECT_EQ(drops[0].effect, c.effect);
        EXPECT_EQ(drops[0].item, list.Child(1, 3));
        EXPECT_EQ(drops[0].payload, RecordingTreeList::PayloadOf(list.Child(1, 1)));
        EXPECT_FALSE(drops[0].refused);
    }
}

TEST_F(TreeListTransferTest, DraggingOverARowMakesItCurrentAndLeavingForgetsIt)
{
    // Starts on a row other than the drag's targets, so each change of the current row below comes
    // from the drag.
    list.SelectTreeItem(list.Child(1, 1));
    const auto data = RowData(RowBytes(list.Child(1, 1)));

    EXPECT_EQ(Over(*data, RowPoint(list.Child(1, 3))), Qt::MoveAction);
    EXPECT_EQ(list.GetSelectedTreeItem(), list.Child(1, 3));
    EXPECT_EQ(list.DropRowItem(), list.Child(1, 3));
    EXPECT_TRUE(list.CanPaste()) << "a drop row item takes a paste whatever the clipboard holds";

    // No second enter is sent: this is the same drag moving on, and the drop row has to follow it.
    EXPECT_EQ(MoveTo(*data, RowPoint(list.Root(2))), Qt::MoveAction);
    EXPECT_EQ(list.GetSelectedTreeItem(), list.Root(2));
    EXPECT_EQ(list.DropRowItem(), list.Root(2));

    Leave();
    EXPECT_EQ(list.DropRowItem(), nullptr);
    EXPECT_EQ(list.GetSelectedTreeItem(), list.Root(2));
    // The fixture emptied the clipboard, so once the drop row is forgotten nothing is left that
    // would allow a paste.
    EXPECT_FALSE(list.CanPaste());
    EXPECT_TRUE(list.CallsNamed("DropData").empty());
}

// A drag that comes in over a row the hook refuses still drops on the row
// it moves on to when the hook takes it there.
TEST_F(TreeListTransferTest, ADragEnteringOverARefusedRowDropsWhereItIsTaken)
{
    const auto data = RowData(RowBytes(list.Child(1, 1)));
    list.canDrop = false;
    // The list has to accept the enter even while it refuses the row; otherwise Qt would deliver
    // no further moves and the next expectation could not hold.
    EXPECT_EQ(Over(*data, RowPoint(list.Child(1, 2))), Qt::IgnoreAction);
    list.canDrop = true;
    EXPECT_EQ(MoveTo(*data, RowPoint(list.Child(1, 3))), Qt::MoveAction);
    // Built by hand because Drop() would send a fresh enter, now with the hook agreeing, and hide
    // the case under test.
    QDropEvent drop(QPointF(RowPoint(list.Child(1, 3))), kCopyOrMove, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list.viewport(), &drop);
    Leave();
    EXPECT_TRUE(drop.isAccepted());
    const std::vector<vxtest::TreeHookCall> drops = list.CallsNamed("DropData");
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].item, list.Child(1, 3));
    EXPECT_EQ(drops[0].effect, Qt::MoveAction);
}

TEST_F(TreeListTransferTest, BelowTheRowsTheHookAloneDecides)
{
    list.SelectTreeItem(list.Child(1, 2));
    const auto data = RowData(RowBytes(list.Child(1, 1)));
    // Five pixels above the bottom of the viewport; the assertion after it makes sure the rows end
    // higher up than that.
    const QPoint belowRows(20, list.viewport()->height() - 5);
    ASSERT_FALSE(list.indexAt(belowRows).isValid());

    EXPECT_EQ(Over(*data, belowRows), Qt::MoveAction);
    // One question for the enter and one for the move, both asked although there is no row to
    // name.
    EXPECT_EQ(list.Count("CanDrop"), 2);
    EXPECT_EQ(list.GetSelectedTreeItem(), list.Child(1, 2));
    EXPECT_EQ(list.DropRowItem(), nullptr);
    list.canDrop = false;
    EXPECT_EQ(MoveTo(*data, belowRows), Qt::IgnoreAction);
    Leave();
}

TEST_F(TreeListTransferTest, DraggingAlongTheBottomEdgeScrollsTheList)
{
    list.ExpandAll();
    // Made short only after everything is expanded, so the rows overflow the viewport and there is
    // something to scroll.
    list.resize(list.width(), 120);
    const auto data = RowData(RowBytes(list.Child(1, 1)));
    const QPoint edge(20, list.viewport()->height() - 2);
    CTreeItem* bottom = list.ItemAt(list.indexAt(edge));
    ASSERT_NE(bottom, nullptr);
    ASSERT_EQ(list.verticalScrollBar()->value(), 0);

    // Sent without Over(), which would add a move at once: both events scroll, and the position
    // between them is needed.
    QDragEnterEvent enter(edge, kCopyOrMove, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list.viewport(), &enter);
    // The drop row is the one that lay under the pointer before the scroll, so the list picks the
    // row first and scrolls afterwards.
    EXPECT_EQ(list.DropRowItem(), bottom);
    const int scrolled = list.verticalScrollBar()->value();
    EXPECT_GT(scrolled, 0);

    // The pointer has not moved, yet the row under it has, so the drop row must be looked up again
    // on each move.
    EXPECT_EQ(MoveTo(*data, edge), Qt::MoveAction);
    EXPECT_GT(list.verticalScrollBar()->value(), scrolled) << "the next row came under the pointer";
    EXPECT_NE(list.DropRowItem(), bottom);
    Leave();
}

TEST_F(TreeListTransferTest, AFileListIsAcceptedAndItsDropChangesNothing)
{
    list.SelectTreeItem(list.Child(1, 1));
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/Plant.vxcl"))});
    // Cleared after the selection, so that only calls made by the drag itself would show up.
    list.calls.clear();

    EXPECT_TRUE(Drop(files, RowPoint(list.Child(1, 3)), Qt::ControlModifier));
    EXPECT_TRUE(list.calls.empty());
    EXPECT_EQ(list.GetSelectedTreeItem(), list.Child(1, 1));
}

TEST_F(TreeListTransferTest, ForeignAndShortPayloadsAreRefusedByDropAndPaste)
{
    list.SelectTreeItem(list.Child(1, 1));
    // Two ways to be wrong: bytes made by ForeignRowBytes, and a good payload one byte short. Both
    // must fail before any hook is asked, which is why the calls stay empty.
    const std::vector<QByteArray> payloads{ForeignRowBytes(list.Child(1, 2)), RowBytes(list.Child(1, 2)).chopped(1)};
    list.calls.clear();
    for (const QByteArray& bytes : payloads) {
        const auto data = RowData(bytes);
        EXPECT_FALSE(Drop(*data, RowPoint(list.Child(1, 3))));
        // The clipboard takes ownership of what it is given, so it gets its own object; handing
        // over the one used for the drop would have it deleted twice.
        QGuiApplication::clipboard()->setMimeData(RowData(bytes).release());
        list.Paste();
    }
    EXPECT_TRUE(list.calls.empty());
    EXPECT_EQ(list.GetSelectedTreeItem(), list.Child(1, 1));
}

TEST_F(TreeListTransferTest, APayloadOfAGoneItemIsRefused)
{
    const auto data = RowData(RowBytes(list.Child(1, 2)));
    // The payload is made first, while the item still counts as present; only then is its id
    // marked as gone.
    list.goneItemIds.insert(RecordingTreeList::HandleOf(list.Child(1, 2)).itemId);

    EXPECT_EQ(Over(*data, RowPoint(list.Child(1, 3))), Qt::IgnoreAction);
    Leave();
    EXPECT_FALSE(Drop(*data, RowPoint(list.Child(1, 3))));
    const std::vector<vxtest::TreeHookCall> asked = list.CallsNamed("CanDrop");
    // Guards the loop below, which would pass without checking anything if the hook had never been
    // asked.
    ASSERT_FALSE(asked.empty());
    for (const vxtest::TreeHookCall& call : asked) EXPECT_TRUE(call.refused);
    EXPECT_TRUE(list.CallsNamed("DropData").empty());
    EXPECT_TRUE(list.CallsNamed("SetCellText").empty());
}

// A drag the source agrees to would run the platform's drag loop, so
// only the refusal is driven.
TEST_F(TreeListTransferTest, ARowTheHookMayNotDragKeepsTheCurrentCell)
{
    // Column 2 rather than the first, so that a current cell reset to another column would be
    // noticed.
    const QPoint start = list.CellPoint(list.Child(1, 2), 2);
    QTest::mousePress(list.viewport(), Qt::LeftButton, Qt::NoModifier, start);
    ASSERT_EQ(list.GetCurrentColumnId(), 2);
    list.calls.clear();

    // The view arms a drag on the first move and starts it on the next.
    QTest::mouseMove(list.viewport(), start + QPoint(0, 20));
    // The pointer is now 40 pixels below the press; the refused drag must not turn into a
    // selection that follows it.
    QTest::mouseMove(list.viewport(), start + QPoint(0, 40));
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, Qt::NoModifier, start + QPoint(0, 40));
    EXPECT_EQ(list.Count("CanDrag"), 1);
    EXPECT_EQ(list.Count("WriteDragData"), 0);
    EXPECT_EQ(list.GetCurrentColumn(), 2);
    EXPECT_EQ(list.GetCurrentColumnId(), 2);
    EXPECT_EQ(list.GetSelectedTreeItem(), list.Child(1, 2));
}

} // namespace

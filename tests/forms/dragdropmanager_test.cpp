#include "forms/dragdropmanager.h"
#include "forms/transferfixture.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QUrl>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

const QPoint kPoint(30, 12);

// A drop target over a plain widget; drags are synthetic events, as a real
// drag runs a loop of the platform's own. Qt delivers moves and the drop only
// to the widget that accepted the drag's entry, so every drop enters first.
class DropTarget : public vxtest::TransferTest {
protected:
    DropTarget() { manager.Register(&target, &handler); }
    // Qt forgets the widget as the drag's target when the drag leaves it.
    ~DropTarget() override
    {
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(&target, &leave);
    }

    // Whether the target takes the drag's entry at the point.
    bool Enter(const QMimeData& data, Qt::KeyboardModifiers keys = Qt::NoModifier,
               Qt::DropActions allowed = Qt::CopyAction | Qt::MoveAction)
    {
        QDragEnterEvent enter(kPoint, allowed, &data, Qt::LeftButton, keys);
        QCoreApplication::sendEvent(&target, &enter);
        return enter.isAccepted();
    }
    // Enter and move at the point: the effect the target answers, or
    // IgnoreAction when it refuses.
    Qt::DropAction Over(const QMimeData& data, Qt::KeyboardModifiers keys = Qt::NoModifier,
                        Qt::DropActions allowed = Qt::CopyAction | Qt::MoveAction)
    {
        static_cast<void>(Enter(data, keys, allowed));
        return Move(data, keys, allowed);
    }
    // A move at the point of a drag that has entered already.
    Qt::DropAction Move(const QMimeData& data, Qt::KeyboardModifiers keys = Qt::NoModifier,
                        Qt::DropActions allowed = Qt::CopyAction | Qt::MoveAction)
    {
        QDragMoveEvent move(kPoint, allowed, &data, Qt::LeftButton, keys);
        QCoreApplication::sendEvent(&target, &move);
        return move.isAccepted() ? move.dropAction() : Qt::IgnoreAction;
    }
    bool Drop(const QMimeData& data, Qt::KeyboardModifiers keys = Qt::NoModifier,
              Qt::DropActions allowed = Qt::CopyAction | Qt::MoveAction)
    {
        QDragEnterEvent enter(kPoint, allowed, &data, Qt::LeftButton, keys);
        QCoreApplication::sendEvent(&target, &enter);
        return DropHere(data, keys, allowed);
    }
    // The drop at the point of a drag that has entered already.
    bool DropHere(const QMimeData& data, Qt::KeyboardModifiers keys = Qt::NoModifier,
                  Qt::DropActions allowed = Qt::CopyAction | Qt::MoveAction)
    {
        QDropEvent drop(QPointF(kPoint), allowed, &data, Qt::LeftButton, keys);
        QCoreApplication::sendEvent(&target, &drop);
        return drop.isAccepted();
    }
    // Nothing was dropped and the library is as it was.
    void ExpectNothingChanged()
    {
        EXPECT_TRUE(handler.drops.empty());
        EXPECT_FALSE(store.GetRootLibrary()->IsModified());
    }

    QWidget target;
    CDragDropManager manager;
};

struct EffectCase {
    const char* what;
    Qt::KeyboardModifiers keys;
    Qt::DropActions allowed;
    Qt::DropAction effect;
};

TEST_F(DropTarget, KeysAndTheSourcesActionsGiveTheEffect)
{
    const std::vector<EffectCase> cases{
        {"no key moves", Qt::NoModifier, Qt::CopyAction | Qt::MoveAction, Qt::MoveAction},
        {"Ctrl copies", Qt::ControlModifier, Qt::CopyAction | Qt::MoveAction, Qt::CopyAction},
        {"Ctrl+Shift links, never allowed", Qt::ControlModifier | Qt::ShiftModifier, Qt::CopyAction | Qt::MoveAction,
         Qt::IgnoreAction},
        {"a copy-only drag copies", Qt::NoModifier, Qt::CopyAction, Qt::CopyAction},
        {"Shift alone moves", Qt::ShiftModifier, Qt::CopyAction | Qt::MoveAction, Qt::MoveAction},
        {"a move-only drag refuses Ctrl", Qt::ControlModifier, Qt::MoveAction, Qt::IgnoreAction},
    };
    const auto data = Data(OwnRow());
    for (const EffectCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CDragDropManager::ProposedEffect(c.keys, c.allowed), c.effect);
        EXPECT_EQ(Over(*data, c.keys, c.allowed), c.effect);
    }
}

// The entry is taken for whatever some point may take, whatever the point
// and keys it comes in with: Qt sends no move to a target that refused it.
TEST_F(DropTarget, TheEntryIsTakenForEveryDataAPointMayTake)
{
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/Plant.vxcl"))});
    QMimeData text;
    text.setText(QStringLiteral("Pump"));
    struct Case {
        const char* what;
        std::unique_ptr<QMimeData> data;
        bool handlerTakesThePoint;
        Qt::KeyboardModifiers keys;
        bool entered;
    };
    Case cases[] = {
        {"a row over a point that takes it", Data(OwnRow()), true, Qt::NoModifier, true},
        {"a row over a point that refuses it", Data(OwnRow()), false, Qt::NoModifier, true},
        {"a row with keys no drop takes", Data(OwnRow()), true, Qt::ControlModifier | Qt::ShiftModifier, true},
        {"another run's row", Data(ForeignRow()), true, Qt::NoModifier, false},
        {"a row cut short", Data(ShortRow()), true, Qt::NoModifier, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        handler.acceptDrops = c.handlerTakesThePoint;
        EXPECT_EQ(Enter(*c.data, c.keys), c.entered);
    }
    EXPECT_TRUE(Enter(files));
    EXPECT_FALSE(Enter(text));
    ExpectNothingChanged();
}

// A drag that comes in over a point that refuses it still drops where the
// handler takes it.
TEST_F(DropTarget, ADragEnteringOverARefusingPointDropsWhereItIsTaken)
{
    const auto data = Data(OwnRow());
    handler.acceptDrops = false;
    EXPECT_EQ(Over(*data), Qt::IgnoreAction);
    handler.acceptDrops = true;
    EXPECT_EQ(Move(*data), Qt::MoveAction);
    EXPECT_TRUE(DropHere(*data));
    ASSERT_EQ(handler.drops.size(), 1u);
    EXPECT_EQ(handler.drops[0].payload, TransferPayload(PumpRow()));
    EXPECT_EQ(handler.drops[0].effect, Qt::MoveAction);
}

TEST_F(DropTarget, DropGivesTheHandlerThePayloadPointAndEffect)
{
    const auto data = Data(OwnRow());
    EXPECT_TRUE(Drop(*data, Qt::ControlModifier));
    ASSERT_EQ(handler.drops.size(), 1u);
    EXPECT_EQ(handler.drops[0].point, kPoint);
    EXPECT_EQ(handler.drops[0].payload, TransferPayload(PumpRow()));
    EXPECT_EQ(handler.drops[0].effect, Qt::CopyAction);
}

TEST_F(DropTarget, RefusedLinkDropsNothing)
{
    const auto data = Data(OwnRow());
    EXPECT_FALSE(Drop(*data, Qt::ControlModifier | Qt::ShiftModifier));
    ExpectNothingChanged();
}

TEST_F(DropTarget, FileListIsAcceptedAndItsDropChangesNothing)
{
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/Plant.vxcl"))});
    EXPECT_EQ(Over(files, Qt::ControlModifier), Qt::CopyAction);
    EXPECT_TRUE(Drop(files));
    EXPECT_EQ(handler.payloadsSeen, 0);
    ExpectNothingChanged();
}

TEST_F(DropTarget, OtherDataIsRefused)
{
    QMimeData text;
    text.setText(QStringLiteral("Pump"));
    EXPECT_EQ(Over(text), Qt::IgnoreAction);
    EXPECT_FALSE(Drop(text));
    EXPECT_EQ(handler.payloadsSeen, 0);
}

TEST_F(DropTarget, HandlerThatRefusesThePointLeavesEverythingAsItWas)
{
    const auto data = Data(OwnRow());
    ASSERT_EQ(Over(*data), Qt::MoveAction);
    handler.acceptDrops = false;
    EXPECT_EQ(Over(*data), Qt::IgnoreAction);
    EXPECT_FALSE(DropHere(*data));
    ExpectNothingChanged();
}

TEST_F(DropTarget, ForeignAndShortPayloadsNeverReachTheHandler)
{
    for (const QByteArray& bytes : {ForeignRow(), ShortRow(), QByteArray()}) {
        const auto data = Data(bytes);
        EXPECT_EQ(Over(*data), Qt::IgnoreAction);
        EXPECT_FALSE(Drop(*data));
    }
    EXPECT_EQ(handler.payloadsSeen, 0);
    ExpectNothingChanged();
}

TEST_F(DropTarget, PayloadOfAGoneItemIsRefused)
{
    const auto data = Data(OwnRow());
    ASSERT_EQ(Over(*data), Qt::MoveAction);
    DeletePump();
    EXPECT_FALSE(DropHere(*data)) << "the item went while the drag was over the target";
    EXPECT_EQ(Over(*data), Qt::IgnoreAction);
    EXPECT_GT(handler.payloadsSeen, 0) << "its handles are the handler's to judge";
    ExpectNothingChanged();
}

TEST_F(DropTarget, LeavingTellsTheHandler)
{
    const auto data = Data(OwnRow());
    ASSERT_EQ(Over(*data), Qt::MoveAction);
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(&target, &leave);
    EXPECT_EQ(handler.leaves, 1);
    EXPECT_TRUE(target.acceptDrops());
}

} // namespace

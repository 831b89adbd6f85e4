/*
 * Sends simulated key presses, clicks, wheel turns and header drags to a tree list and compares
 * the resulting selection, current column, scroll position and column order with what is expected.
 * Most tests share a fixture whose list is already shown with its first root open, so the rows are
 * r1, its three children, r2 and r3. Hook calls land in the list's log, which the fixture empties
 * after set-up; a test can therefore read the first logged call as the result of its own input.
 * The last test stands apart and sends shortcut-override events to a list of its own.
 */
#include "forms/recordingtreelist.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vxtest::RecordingTreeList;

class TreeListKeysMouseTest : public ::testing::Test {
protected:
    TreeListKeysMouseTest()
    {
        // Expanding and showing come before the clear, because tests that read the log with at(0)
        // would otherwise find calls from this set-up.
        list.Expand(list.Root(1), true);
        list.ShowSized();
        list.calls.clear();
    }

    void Click(QPoint point, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(list.viewport(), button, Qt::NoModifier, point);
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(list.viewport(), key, modifiers);
    }
    void Wheel(int delta)
    {
        const QPoint at(50, 30);
        // The pixel delta stays null and the turn is in the angle delta, where 120 is one full
        // notch. sendEvent returns after delivery, so the accepted flag can be read from this
        // local event.
        QWheelEvent event(at, list.viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(list.viewport(), &event);
        accepted = event.isAccepted();
    }

    RecordingTreeList list;
    bool accepted = false;
};

// One click near an expand box: depth 0 picks r2, any other depth r1.c2, and offset is handed to
// BoxPoint.
struct BoxCase {
    int depth;
    int offset;
    bool toggles;
};

class TreeListBoxTest : public TreeListKeysMouseTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(TreeListBoxTest, OnlyAClickStrictlyInsideTheBoxSpanToggles)
{
    CTreeItem* item = GetParam().depth == 0 ? list.Root(2) : list.Child(1, 2);
    Click(list.BoxPoint(item, GetParam().offset));
    // Both items start collapsed, so the expanded flag after one click equals the expected toggle.
    // The row gets selected whether or not the box was hit.
    EXPECT_EQ(item->expanded, GetParam().toggles) << "depth " << GetParam().depth << " + " << GetParam().offset;
    EXPECT_EQ(list.GetSelectedTreeItem(), item);
    if (!GetParam().toggles) return;
    Click(list.BoxPoint(item, GetParam().offset));
    EXPECT_FALSE(item->expanded);
}

// The offsets test both edges from either side: 0 and 16 must leave the item alone, 1 and 15 must
// toggle it. Repeating them at depth 1 shows that the span holds for an indented row too.
INSTANTIATE_TEST_SUITE_P(Offsets, TreeListBoxTest,
                         ::testing::Values(BoxCase{0, 0, false}, BoxCase{0, 1, true}, BoxCase{0, 15, true},
                                           BoxCase{0, 16, false}, BoxCase{1, 0, false}, BoxCase{1, 1, true},
                                           BoxCase{1, 15, true}, BoxCase{1, 16, false}));

TEST_F(TreeListKeysMouseTest, RightAndLeftMoveByListColumnAndTheHooksGetTheNewId)
{
    // Column ids 3 then 1 stand left of id 2 on screen; list columns keep
    // the set's order.
    list.header()->moveSection(list.header()->visualIndex(3), 1);
    Click(list.CellPoint(list.Root(2), 1));
    ASSERT_EQ(list.GetCurrentColumnId(), 1);
    Key(Qt::Key_Right);
    EXPECT_EQ(list.GetCurrentColumn(), 2);
    EXPECT_EQ(list.GetCurrentColumnId(), 2);
    list.SetCellInt(list.Root(2), 1);
    Key(Qt::Key_F2);
    EXPECT_EQ(list.CallsNamed("SetCellText").at(0).columnId, 2);
    EXPECT_EQ(list.CallsNamed("BeginEdit").at(0).columnId, 2);

    // From column 2 two presses reach column 4 and the other three must stay there. Of the six
    // presses back, four reach column 0 and two are surplus, so neither end wraps round.
    for (int i = 0; i < 5; ++i) Key(Qt::Key_Right);
    EXPECT_EQ(list.GetCurrentColumn(), 4);
    for (int i = 0; i < 6; ++i) Key(Qt::Key_Left);
    EXPECT_EQ(list.GetCurrentColumn(), 0);
    EXPECT_EQ(list.GetCurrentColumnId(), 0);
}

TEST_F(TreeListKeysMouseTest, RightWithoutACurrentRowStartsAtTheFirstRow)
{
    // With no current row the first press just picks r1 at column 0; the column moves from the
    // second press on.
    Key(Qt::Key_Right);
    EXPECT_EQ(list.GetSelectedTreeItem(), list.Root(1));
    EXPECT_EQ(list.GetCurrentColumn(), 0);
    Key(Qt::Key_Right);
    EXPECT_EQ(list.GetCurrentColumn(), 1);
}

TEST_F(TreeListKeysMouseTest, UpAndDownMoveTheCurrentRowWithinTheRows)
{
    // Up has nowhere to start without a current row and leaves -1, while Down enters at row 0.
    Key(Qt::Key_Up);
    EXPECT_EQ(list.GetCurrentRow(), -1);
    Key(Qt::Key_Down);
    EXPECT_EQ(list.GetCurrentRow(), 0);
    EXPECT_EQ(list.GetCurrentColumn(), 0);
    Key(Qt::Key_Right);
    Key(Qt::Key_Down);
    EXPECT_EQ(list.GetSelectedTreeItem(), list.Child(1, 1));
    EXPECT_EQ(list.GetCurrentColumn(), 1);
    // The selection model counts rows under their parent, so r1.c1 is row 0 below r1 although it
    // is the second row on screen.
    EXPECT_TRUE(list.selectionModel()->isRowSelected(0, list.IndexOf(list.Root(1))));
    // Four presses lead from r1.c1 to r3 and five are surplus. A single Up then reaches r2, so
    // surplus presses are not stored.
    for (int i = 0; i < 9; ++i) Key(Qt::Key_Down);
    EXPECT_EQ(list.GetSelectedTreeItem(), list.Root(3));
    Key(Qt::Key_Up);
    EXPECT_EQ(list.GetSelectedTreeItem(), list.Root(2));
}

TEST_F(TreeListKeysMouseTest, KeypadPlusAndMinusExpandAndCollapseTheCurrentRow)
{
    list.SelectTreeItem(list.Root(2));
    // The same key without the keypad modifier must do nothing, so the modifier decides here, not
    // the key code alone.
    Key(Qt::Key_Plus);
    EXPECT_FALSE(list.Root(2)->expanded);
    Key(Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_TRUE(list.Root(2)->expanded);
    EXPECT_EQ(list.CallsNamed("OnExpandItem").at(0).item, list.Root(2));
    Key(Qt::Key_Minus);
    EXPECT_TRUE(list.Root(2)->expanded);
    Key(Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_FALSE(list.Root(2)->expanded);
}

TEST_F(TreeListKeysMouseTest, NoDefaultKeyOfTheViewActs)
{
    // The extra rows give Home, End and the paging keys somewhere to go; without them an unchanged
    // scroll value would prove nothing.
    for (int i = 0; i < 40; ++i) list.AddRoot(L"extra" + std::to_wstring(i));
    list.SelectTreeItem(list.Root(2));
    const std::vector<std::wstring> rows = list.RowNames();
    const int scrolled = list.verticalScrollBar()->value();
    const QModelIndex mark = list.selectionModel()->currentIndex();
    for (Qt::Key key : {Qt::Key_Home, Qt::Key_End, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Space, Qt::Key_R,
                        Qt::Key_Asterisk, Qt::Key_Tab, Qt::Key_Backspace, Qt::Key_Delete}) {
        Key(key);
        EXPECT_EQ(list.GetSelectedTreeItem(), list.Root(2)) << key;
        EXPECT_EQ(list.selectionModel()->currentIndex(), mark) << key;
        EXPECT_EQ(list.verticalScrollBar()->value(), scrolled) << key;
    }
    // In a plain QTreeView these arrows could open and close the row. Here they must leave r2
    // collapsed and the rows as they were.
    Key(Qt::Key_Right, Qt::KeypadModifier);
    Key(Qt::Key_Left);
    EXPECT_FALSE(list.Root(2)->expanded);
    EXPECT_EQ(list.RowNames(), rows);
}

TEST_F(TreeListKeysMouseTest, RightClickAsksForTheItemsMenuOrTheListsWithoutAnItem)
{
    Click(list.CellPoint(list.Child(1, 3), 2), Qt::RightButton);
    // Five pixels above the bottom edge lies below the six rows, so this click hits no item and
    // the hook gets null.
    Click({50, list.viewport()->height() - 5}, Qt::RightButton);
    const auto menus = list.CallsNamed("OnItemContextMenu");
    ASSERT_EQ(menus.size(), 2u);
    EXPECT_EQ(menus[0].item, list.Child(1, 3));
    EXPECT_EQ(menus[1].item, nullptr);

    QTest::mouseClick(list.header()->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(150, 5));
    EXPECT_EQ(list.Count("OnHeaderContextMenu"), 1);
    EXPECT_EQ(list.Count("OnItemContextMenu"), 2);
}

TEST_F(TreeListKeysMouseTest, DoubleClickEditsTheCellUnderThePointer)
{
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, list.CellPoint(list.Root(3), 4));
    // More than one BeginEdit call is allowed, so the checks look at the last one.
    ASSERT_GE(list.Count("BeginEdit"), 1);
    EXPECT_EQ(list.CallsNamed("BeginEdit").back().item, list.Root(3));
    EXPECT_EQ(list.CallsNamed("BeginEdit").back().columnId, 4);
}

TEST_F(TreeListKeysMouseTest, TheWheelScrollsOneRowPerFullNotchOnlyWhenTheRowsOverflow)
{
    // Six rows fit, so nothing scrolls, yet the event is still accepted and does not pass on to a
    // parent widget.
    Wheel(-120);
    EXPECT_TRUE(accepted);
    EXPECT_EQ(list.verticalScrollBar()->value(), 0);

    for (int i = 0; i < 40; ++i) list.AddRoot(L"extra" + std::to_wstring(i));
    // The view may postpone its layout, and the scroll range follows from it, so pending events
    // must run before the maximum is read.
    QCoreApplication::processEvents();
    ASSERT_GT(list.verticalScrollBar()->maximum(), 3);
    Wheel(-120);
    EXPECT_EQ(list.verticalScrollBar()->value(), 1);
    // Half a notch is carried over: the value stays at 1 after the first -60 and becomes 2 after
    // the second. Then -240 adds two rows and +120 takes one back.
    Wheel(-60);
    EXPECT_EQ(list.verticalScrollBar()->value(), 1);
    Wheel(-60);
    EXPECT_EQ(list.verticalScrollBar()->value(), 2);
    Wheel(-240);
    EXPECT_EQ(list.verticalScrollBar()->value(), 4);
    Wheel(120);
    EXPECT_TRUE(accepted);
    EXPECT_EQ(list.verticalScrollBar()->value(), 3);
}

TEST_F(TreeListKeysMouseTest, HeaderDragsNeverPlaceAColumnBeforeTheTreeColumn)
{
    QHeaderView* header = list.header();
    // A move to position 0 leaves the order as it was, whereas position 1, right behind the tree
    // column, is allowed below.
    header->moveSection(header->visualIndex(3), 0);
    EXPECT_EQ(list.DisplayOrder(), (std::vector<int>{0, 1, 2, 3, 4}));
    header->moveSection(header->visualIndex(4), 1);
    EXPECT_EQ(list.DisplayOrder(), (std::vector<int>{0, 4, 1, 2, 3}));
}

TEST_F(TreeListKeysMouseTest, TheTreeColumnCannotBeDraggedButOthersCan)
{
    QHeaderView* header = list.header();
    const auto drag = [&](int columnId, int toX) {
        const QPoint from(header->sectionViewportPosition(columnId) + 50, 5);
        QTest::mousePress(header->viewport(), Qt::LeftButton, Qt::NoModifier, from);
        // The loop ends only when x equals toX, so toX must lie a multiple of ten pixels from the
        // press point. The small steps let the header recognise a drag, and the move after the
        // loop delivers the end point itself.
        for (int x = from.x(); x != toX; x += toX > x ? 10 : -10) QTest::mouseMove(header->viewport(), QPoint(x, 5));
        QTest::mouseMove(header->viewport(), QPoint(toX, 5));
        QTest::mouseRelease(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(toX, 5));
    };
    drag(0, 330);
    EXPECT_EQ(list.DisplayOrder(), (std::vector<int>{0, 1, 2, 3, 4}));
    drag(3, 130);
    EXPECT_EQ(list.DisplayOrder(), (std::vector<int>{0, 3, 1, 2, 4}));
    // Dropping column 2 over the tree column must leave the order from the previous drag.
    drag(2, 30);
    EXPECT_EQ(list.DisplayOrder(), (std::vector<int>{0, 3, 1, 2, 4}));
}

} // namespace

namespace {

// A window's F2 (the workspace's rename) must not take the key from a list:
// the list claims plain F2 before the window's shortcuts see it, nothing else.
TEST(TreeListShortcuts, TheListClaimsPlainF2Only)
{
    vxtest::RecordingTreeList list;
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool claimed;
    };
    for (const Case& c : {Case{Qt::Key_F2, Qt::NoModifier, true}, Case{Qt::Key_F2, Qt::ShiftModifier, false},
                          Case{Qt::Key_F4, Qt::NoModifier, false}, Case{Qt::Key_Delete, Qt::NoModifier, false}}) {
        QKeyEvent override(QEvent::ShortcutOverride, c.key, c.modifiers);
        // Starting from ignored means that an accepted event can only have been claimed during
        // delivery. Accepting a ShortcutOverride makes Qt deliver the key as an ordinary press
        // instead of triggering a shortcut.
        override.ignore();
        QCoreApplication::sendEvent(&list, &override);
        EXPECT_EQ(override.isAccepted(), c.claimed) << c.key << " " << c.modifiers.toInt();
    }
}

} // namespace

/*
 * Checks a list whose tree column stays at the left edge while the other columns scroll by whole
 * columns. Scrolling reorders the header: columns scrolled out are moved in front of the tree
 * column, and the scroll value equals their total width, so the tree column's display position is
 * the number of hidden columns. A filler section comes last and takes the width that whole columns
 * leave over at the right end. Display order, scroll value and filler width have to change
 * together, and saving must leave both the reordering and the filler out.
 */
#include "forms/eightcolumnlist.h"
#include "forms/fakecolumnsettings.h"
#include "forms/applicationcolumnsets.h"
#include "forms/columnsetdefaults.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace {

using vxtest::EightColumnList;

class FixedColumnScrolling : public EightColumnList {
protected:
    void SetUp() override { Build(true); }

    // A left-button drag along the header from viewport x, dx pixels.
    void DragHeader(int x, int dx)
    {
        QWidget* header = list->header()->viewport();
        const int y = header->height() / 2;
        QTest::mousePress(header, Qt::LeftButton, {}, QPoint(x, y));
        QTest::mouseMove(header, QPoint(x + dx / 2, y));
        QTest::mouseMove(header, QPoint(x + dx, y));
        QTest::mouseRelease(header, Qt::LeftButton, {}, QPoint(x + dx, y));
    }

    const ColumnOrder unscrolled = {0, 1, 2, 3, 4, 5, 6, 7, kFiller};
    // At the right end of a 400 px view the tree column and columns 5, 6 and 7 fill it at 100 px
    // each, so 1 to 4 are hidden left.
    const ColumnOrder rightEnd = {1, 2, 3, 4, 0, 5, 6, 7, kFiller};
};

TEST_F(FixedColumnScrolling, ColumnsThatFitLeaveNothingToScroll)
{
    // With three columns of its own, section 3 is this list's filler; it stays at width 0 when
    // there is nothing to scroll.
    vxtest::RecordingTreeList narrow(3, true);
    narrow.ShowSized(kViewWidth + 2 * narrow.frameWidth(), 200);
    narrow.horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(ShownSectionOrder(*narrow.header()), (ColumnOrder{0, 1, 2, 3}));
    EXPECT_EQ(narrow.header()->sectionSize(3), 0);
    EXPECT_EQ(narrow.horizontalScrollBar()->value(), 0);
}

TEST_F(FixedColumnScrolling, LineRightHidesOneColumnAStepWhileTheTreeColumnStays)
{
    EXPECT_EQ(Width(kFiller), 0);
    for (int step = 1; step <= 5; ++step) {
        Action(QAbstractSlider::SliderSingleStepAdd);
        // Four steps reach the right end; the fifth must change nothing.
        const int hidden = std::min(step, 4);
        EXPECT_EQ(ScrollValue(), hidden * 100) << step;
        EXPECT_EQ(list->header()->visualIndex(0), hidden) << step;
        ExpectTreeColumnAtLeftEdge();
    }
    EXPECT_EQ(Order(), rightEnd);
    // The last real column is wholly in view.
    EXPECT_EQ(list->header()->sectionViewportPosition(7) + Width(7), kViewWidth);
}

TEST_F(FixedColumnScrolling, LineLeftBringsThemBackOneAtATime)
{
    Action(QAbstractSlider::SliderToMaximum);
    for (int step = 1; step <= 5; ++step) {
        Action(QAbstractSlider::SliderSingleStepSub);
        // From four hidden columns one returns per step, and the fifth step finds none left.
        const int hidden = std::max(4 - step, 0);
        EXPECT_EQ(ScrollValue(), hidden * 100) << step;
        EXPECT_EQ(list->header()->visualIndex(0), hidden) << step;
        ExpectTreeColumnAtLeftEdge();
    }
    EXPECT_EQ(Order(), unscrolled);
}

TEST_F(FixedColumnScrolling, EveryScrollActionRewritesTheDisplayOrder)
{
    using Slider = QAbstractSlider;
    const auto twoHidden = [this] {
        Action(Slider::SliderSingleStepAdd);
        Action(Slider::SliderSingleStepAdd);
    };
    struct Case {
        const char* name;
        std::function<void()> start;
        std::function<void()> act;
        ColumnOrder order;
        int scroll;
    };
    // A page moves one column, like a line. The thumb counts the whole columns it passes: 250
    // right hides two and gives 200, 99 hides none, and 150 left from 200 brings one back and
    // gives 100, not 50.
    const Case cases[] = {
        {"line right", [] {}, [this] { Action(Slider::SliderSingleStepAdd); }, {1, 0, 2, 3, 4, 5, 6, 7, kFiller}, 100},
        {"page right", [] {}, [this] { Action(Slider::SliderPageStepAdd); }, {1, 0, 2, 3, 4, 5, 6, 7, kFiller}, 100},
        {"line left", twoHidden, [this] { Action(Slider::SliderSingleStepSub); }, {1, 0, 2, 3, 4, 5, 6, 7, kFiller},
         100},
        {"page left", twoHidden, [this] { Action(Slider::SliderPageStepSub); }, {1, 0, 2, 3, 4, 5, 6, 7, kFiller},
         100},
        {"left end", twoHidden, [this] { Action(Slider::SliderToMinimum); }, unscrolled, 0},
        {"right end", [] {}, [this] { Action(Slider::SliderToMaximum); }, rightEnd, 400},
        {"right end when scrolled", twoHidden, [this] { Action(Slider::SliderToMaximum); }, rightEnd, 400},
        {"thumb right", [] {}, [this] { MoveThumb(250); }, {1, 2, 0, 3, 4, 5, 6, 7, kFiller}, 200},
        {"thumb right short of a column", [] {}, [this] { MoveThumb(99); }, unscrolled, 0},
        {"thumb left", twoHidden, [this] { MoveThumb(-150); }, {1, 0, 2, 3, 4, 5, 6, 7, kFiller}, 100},
        {"thumb left past the start", twoHidden, [this] { MoveThumb(-900); }, unscrolled, 0},
    };
    for (const Case& c : cases) {
        Action(Slider::SliderToMinimum);
        c.start();
        c.act();
        EXPECT_EQ(Order(), c.order) << c.name;
        EXPECT_EQ(ScrollValue(), c.scroll) << c.name;
        ExpectTreeColumnAtLeftEdge();
    }
}

TEST_F(FixedColumnScrolling, LeftEndKeepsTheOtherColumnsInTheirOrder)
{
    list->header()->moveSection(list->header()->visualIndex(5), 1);
    Action(QAbstractSlider::SliderToMaximum);
    Action(QAbstractSlider::SliderToMinimum);
    // Only the tree column moves back to the front; column 5 keeps the place it was dragged to.
    EXPECT_EQ(Order(), (ColumnOrder{0, 5, 1, 2, 3, 4, 6, 7, kFiller}));
    EXPECT_EQ(ScrollValue(), 0);
}

TEST_F(FixedColumnScrolling, WideningBringsHiddenLeftColumnsBackNearestFirstWhileEachFits)
{
    struct Case {
        int viewWidth;
        ColumnOrder order;
        int scroll;
        int filler;
    };
    // At 450 the spare 50 px are too few for column 4. At 550 it returns and 50 are left for the
    // filler; at 600 column 3 returns too and nothing is left. At 1000 the eight columns fit with
    // their 800 px, and the filler stays 0 instead of taking the other 200.
    const Case cases[] = {
        {450, rightEnd, 400, 50},
        {550, {1, 2, 3, 0, 4, 5, 6, 7, kFiller}, 300, 50},
        {600, {1, 2, 0, 3, 4, 5, 6, 7, kFiller}, 200, 0},
        {1000, unscrolled, 0, 0},
    };
    for (const Case& c : cases) {
        // Back to the starting width first, so that each case widens from the same right end.
        ResizeView(kViewWidth);
        Action(QAbstractSlider::SliderToMaximum);
        ResizeView(c.viewWidth);
        EXPECT_EQ(Order(), c.order) << c.viewWidth;
        EXPECT_EQ(ScrollValue(), c.scroll) << c.viewWidth;
        EXPECT_EQ(Width(kFiller), c.filler) << c.viewWidth;
        ExpectTreeColumnAtLeftEdge();
    }
}

TEST_F(FixedColumnScrolling, NarrowingKeepsTheTreeColumnAtTheLeftEdge)
{
    Action(QAbstractSlider::SliderToMaximum);
    ResizeView(250);
    EXPECT_EQ(Order(), rightEnd);
    // 250 px hold the tree column and column 7, leaving 50 for the filler. The four hidden columns
    // stay as they are, so narrowing does not scroll further.
    EXPECT_EQ(Width(kFiller), 50);
    EXPECT_EQ(ScrollValue(), 400);
    ExpectTreeColumnAtLeftEdge();
}

TEST_F(FixedColumnScrolling, TheFillerAndHiddenLeftColumnsRefuseResizingByMouse)
{
    ResizeView(450);
    Action(QAbstractSlider::SliderToMaximum);
    ASSERT_EQ(Width(kFiller), 50);
    DragHeader(448, 40);  // the filler's right edge
    DragHeader(1, 40);    // the tree column's left edge: hidden-left column 4's right edge
    EXPECT_EQ(Width(kFiller), 50);
    EXPECT_EQ(Width(4), 100);
    // The same kind of drag works on a shown column, so the refusals above are not just drags that
    // missed.
    DragHeader(299, -30);  // column 6, shown right of the tree column
    EXPECT_EQ(Width(6), 70);
}

TEST_F(FixedColumnScrolling, TheFillerStaysLastWhenDraggingColumns)
{
    ResizeView(450);
    Action(QAbstractSlider::SliderToMaximum);
    // The tree column and 5, 6 and 7 start at 0, 100, 200 and 300, the filler at 400. From 250, a
    // drag of 190 ends at 440 on the filler and is refused; one of 120 ends at 370, in the right
    // half of column 7.
    DragHeader(425, -300);  // the filler itself
    EXPECT_EQ(Order(), rightEnd);
    DragHeader(250, 190);  // column 6 dropped on the filler
    EXPECT_EQ(Order(), rightEnd);
    DragHeader(250, 120);  // column 6 dropped on column 7 is fine
    EXPECT_EQ(Order(), (ColumnOrder{1, 2, 3, 4, 0, 5, 7, 6, kFiller}));
}

TEST_F(FixedColumnScrolling, AResizeByMouseRedoesTheLayoutOnceQueued)
{
    ResizeView(450);
    Action(QAbstractSlider::SliderToMaximum);
    DragHeader(399, -60);  // column 7 narrowed to 40
    ASSERT_EQ(Width(7), 40);
    // The filler keeps its old width until the event loop runs: the mouse resize only queues the
    // new layout.
    EXPECT_EQ(Width(kFiller), 50);
    QApplication::processEvents();
    // The filler fills what 100 + 40 + 100 + 100 + 100 leave of 450, and
    // column 4 fits again right of the tree column.
    EXPECT_EQ(Width(kFiller), 10);
    EXPECT_EQ(Order(), (ColumnOrder{1, 2, 3, 0, 4, 5, 6, 7, kFiller}));
    EXPECT_EQ(ScrollValue(), 300);
    ExpectTreeColumnAtLeftEdge();
}

TEST_F(FixedColumnScrolling, TheCurrentCellMovingByKeyBringsItsColumnIntoView)
{
    list->SelectTreeItem(list->Root(1));
    struct Step {
        Qt::Key key;
        int presses;
        int currentColumn;
        ColumnOrder order;
        int scroll;
    };
    // Each step goes on from the one before. Column 3 ends at 400 and still fits; column 4 needs
    // one column hidden. Going back from 7 to 3 returns hidden columns until 3 stands next to the
    // tree column, which leaves 1 and 2 hidden.
    const Step steps[] = {
        {Qt::Key_Right, 3, 3, unscrolled, 0},
        {Qt::Key_Right, 1, 4, {1, 0, 2, 3, 4, 5, 6, 7, kFiller}, 100},
        {Qt::Key_Right, 3, 7, rightEnd, 400},
        {Qt::Key_Left, 4, 3, {1, 2, 0, 3, 4, 5, 6, 7, kFiller}, 200},
    };
    for (const Step& step : steps) {
        for (int press = 0; press < step.presses; ++press) QTest::keyClick(list->viewport(), step.key);
        EXPECT_EQ(list->GetCurrentColumn(), step.currentColumn);
        EXPECT_EQ(Order(), step.order) << step.currentColumn;
        EXPECT_EQ(ScrollValue(), step.scroll) << step.currentColumn;
        ExpectTreeColumnAtLeftEdge();
    }
}

TEST_F(FixedColumnScrolling, TheFillerFitsColumnsInTheOrderShown)
{
    // Column 1, 250 px, dragged to the last place: at the right end it shares
    // the view with the tree column and column 7, 50 px short of 400.
    list->header()->resizeSection(1, 250);
    list->header()->moveSection(list->header()->visualIndex(1), list->header()->visualIndex(7));
    // Asked for directly, as the check below runs without an event loop turn. The tree column and
    // column 1 take 100 + 250 of 400, and the 50 left over cannot hold column 7 as well.
    list->FitLastColumn();
    EXPECT_EQ(Width(kFiller), 50);
    for (int step = 0; step < 8; ++step) Action(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(Order(), (ColumnOrder{2, 3, 4, 5, 6, 7, 0, 1, kFiller}));
    EXPECT_EQ(ScrollValue(), 600);
    ExpectTreeColumnAtLeftEdge();
}

TEST_F(FixedColumnScrolling, DraggingTheThumbByMouseMovesWholeColumns)
{
    QScrollBar& bar = *list->horizontalScrollBar();
    // The option repeats the bar's state by hand because initStyleOption is protected; with it the
    // style returns the thumb's rectangle for this very bar.
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = Qt::Horizontal;
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.pageStep = bar.pageStep();
    option.singleStep = bar.singleStep();
    const QRect thumb = bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &bar);
    const QPoint grip = thumb.center();
    QTest::mousePress(&bar, Qt::LeftButton, {}, grip);
    // A whole bar width goes past the end of the track, so the thumb stops at the maximum. The
    // button stays down, and returning to the grip has to undo every column.
    QTest::mouseMove(&bar, grip + QPoint(bar.width(), 0));
    EXPECT_EQ(Order(), rightEnd);
    EXPECT_EQ(ScrollValue(), 400);
    ExpectTreeColumnAtLeftEdge();
    QTest::mouseMove(&bar, grip);
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, grip);
    EXPECT_EQ(Order(), unscrolled);
    EXPECT_EQ(ScrollValue(), 0);
}

TEST_F(FixedColumnScrolling, ScrollingTakesTheFocus)
{
    list->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(list.get()));
    list->clearFocus();
    ASSERT_FALSE(list->hasFocus());
    Action(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_TRUE(list->hasFocus());
}

TEST_F(FixedColumnScrolling, ShowingAColumnKeepsTheFillerLastAndFitted)
{
    ResizeView(450);
    for (const int columnId : {7, 6, 5, 4, 3}) list->ToggleColumn(columnId);
    EXPECT_EQ(Order(), (ColumnOrder{0, 1, 2, kFiller}));
    list->ToggleColumn(6);
    EXPECT_EQ(Order(), (ColumnOrder{0, 1, 2, 6, kFiller}));
    EXPECT_EQ(Width(kFiller), 0);
    EXPECT_EQ(ScrollValue(), 0);
    // Appended, as fewer columns are shown than its id; its right edge lies
    // beyond the view until a column is hidden left.
    list->ToggleColumn(4);
    EXPECT_EQ(Order(), (ColumnOrder{1, 0, 2, 6, 4, kFiller}));
    // The shown columns come first, then the hidden ones in the order they were hidden: 7, 5, 3,
    // once 6 and 4 are shown again.
    EXPECT_EQ(EntryIds(), (std::vector<int>{0, 1, 2, 6, 4, 7, 5, 3}));
    EXPECT_EQ(Width(kFiller), 50);
    EXPECT_EQ(ScrollValue(), 100);
    ExpectTreeColumnAtLeftEdge();
}

TEST_F(FixedColumnScrolling, HidingAColumnScrollsToTheLeftEndThenShowsTheColumnBeforeIt)
{
    Action(QAbstractSlider::SliderToMaximum);
    list->ToggleColumn(6);
    // Column 5 stood before column 6 and is brought into view from the left end: the tree column
    // with 3, 4 and 5 fills 400 px, so 1 and 2 are hidden.
    EXPECT_EQ(Order(), (ColumnOrder{1, 2, 0, 3, 4, 5, 7, kFiller}));
    EXPECT_EQ(ScrollValue(), 200);
    ExpectTreeColumnAtLeftEdge();
}

TEST_F(FixedColumnScrolling, ShowAndHideAllKeepTheFillerLastAndTheScrollMatched)
{
    // Scrolled first, so that a scroll value left over from the hidden columns would show.
    Action(QAbstractSlider::SliderToMaximum);
    list->HideAllColumns();
    EXPECT_EQ(Order(), (ColumnOrder{0, kFiller}));
    EXPECT_EQ(ScrollValue(), 0);
    list->ShowAllColumns();
    EXPECT_EQ(Order(), unscrolled);
    EXPECT_EQ(ScrollValue(), 0);
    EXPECT_EQ(Width(kFiller), 0);
}

TEST(FixedColumnSaving, SaveColumnsAfterScrollingStoresTheTreeColumnFirstAndNoFiller)
{
    auto owned = std::make_unique<vxtest::FakeColumnSettings>();
    vxtest::FakeColumnSettings& settings = *owned;
    // sets takes ownership, so the settings reference is valid as long as sets lives.
    ApplicationColumnSets sets(std::move(owned));
    CTreeList list;
    list.SetFixedColumnScrolling(true);
    list.CreateColumns(sets.Get(ItemClassView));
    list.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list.resize(400 + 2 * list.frameWidth(), 200);
    list.show();
    QApplication::processEvents();
    list.horizontalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    // Proves that the tree column is no longer first on screen, which the saved positions must not
    // reflect.
    ASSERT_EQ(ShownSectionOrder(*list.header()).front(), 1);

    SaveColumns(ItemClassView, list, sets);

    const std::wstring group = ColumnKindGroup(ItemClassView);
    const std::span<const wchar_t* const> names = DefaultColumnNames(ItemClassView);
    std::vector<std::wstring> positions;
    for (const wchar_t* name : names) positions.push_back(settings.ReadValue(group, name, L"PosOrder").value_or(L"?"));
    EXPECT_EQ(positions, (std::vector<std::wstring>{L"0", L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9"}));
    EXPECT_FALSE(settings.ReadValue(group, L"", L"PosOrder").has_value());
    // Three values per named column and no more, so the filler has left nothing behind.
    EXPECT_EQ(settings.values.size(), 3 * names.size());
    EXPECT_EQ(*sets.Get(ItemClassView)[0].name, L"Name");
}

} // namespace

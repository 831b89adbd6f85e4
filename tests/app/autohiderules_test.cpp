#include "app/frame/autohiderules.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

struct AutoHideTransitionCase {
    AutoHideState from;
    AutoHideInput input;
    AutoHideState to;
};

std::ostream& operator<<(std::ostream& out, const AutoHideTransitionCase& run)
{
    return out << static_cast<int>(run.from) << " + " << static_cast<int>(run.input) << " -> "
               << static_cast<int>(run.to);
}

class AutoHideTransition : public ::testing::TestWithParam<AutoHideTransitionCase> {};

TEST_P(AutoHideTransition, GoesWhereTheUserExpects)
{
    const AutoHideTransitionCase& run = GetParam();
    EXPECT_EQ(NextAutoHideState(run.from, run.input), run.to);
}

// A pinned pane is a dock: only the pin changes it.
std::vector<AutoHideTransitionCase> AutoHidePinnedCases()
{
    using enum AutoHideState;
    using enum AutoHideInput;
    return {
        {Pinned, Unpin, Collapsed},
        {Pinned, Pin, Pinned},
        {Pinned, TabClicked, Pinned},
        {Pinned, ShowRequested, Pinned},
        {Pinned, CloseRequested, Pinned},
        {Pinned, FocusElsewhereInWindow, Pinned},
    };
}

INSTANTIATE_TEST_SUITE_P(Pinned, AutoHideTransition, ::testing::ValuesIn(AutoHidePinnedCases()));

// Only the tab shows: a click opens the pane, the pointer on the tab lets it
// peek, a command asking for it opens it, and the focus cannot leave it.
std::vector<AutoHideTransitionCase> AutoHideCollapsedCases()
{
    using enum AutoHideState;
    using enum AutoHideInput;
    return {
        {Collapsed, TabClicked, Open},
        {Collapsed, TabHovered, Peeking},
        {Collapsed, ShowRequested, Open},
        {Collapsed, Pin, Pinned},
        {Collapsed, Unpin, Collapsed},
        {Collapsed, CloseRequested, Closed},
        {Collapsed, PointerLeft, Collapsed},
        {Collapsed, FocusElsewhereInWindow, Collapsed},
        {Collapsed, PressInCentralArea, Collapsed},
    };
}

INSTANTIATE_TEST_SUITE_P(Collapsed, AutoHideTransition, ::testing::ValuesIn(AutoHideCollapsedCases()));

// Peeking, the pane goes as soon as the pointer leaves it and its tab, and
// stays for good once the user clicks the tab or into the pane.
std::vector<AutoHideTransitionCase> AutoHidePeekingCases()
{
    using enum AutoHideState;
    using enum AutoHideInput;
    return {
        {Peeking, PointerLeft, Collapsed},
        {Peeking, TabClicked, Open},
        {Peeking, FocusInPane, Open},
        {Peeking, ShowRequested, Open},
        {Peeking, FocusElsewhereInWindow, Collapsed},
        {Peeking, PressInCentralArea, Collapsed},
        {Peeking, FocusInOtherWindow, Peeking},
        {Peeking, TabHovered, Peeking},
        {Peeking, Pin, Pinned},
        {Peeking, CloseRequested, Closed},
    };
}

INSTANTIATE_TEST_SUITE_P(Peeking, AutoHideTransition, ::testing::ValuesIn(AutoHidePeekingCases()));

// Open, the pane stays until the focus goes elsewhere in its window or its tab
// is clicked again; a dialog it opened, another program or the pointer
// wandering off keep it.
std::vector<AutoHideTransitionCase> AutoHideOpenCases()
{
    using enum AutoHideState;
    using enum AutoHideInput;
    return {
        {Open, FocusElsewhereInWindow, Collapsed},
        {Open, PressInCentralArea, Collapsed},
        {Open, TabClicked, Collapsed},
        {Open, FocusInOtherWindow, Open},
        {Open, FocusNowhere, Open},
        {Open, FocusInPane, Open},
        {Open, PointerLeft, Open},
        {Open, TabHovered, Open},
        {Open, ShowRequested, Open},
        {Open, Pin, Pinned},
        {Open, CloseRequested, Closed},
    };
}

INSTANTIATE_TEST_SUITE_P(Open, AutoHideTransition, ::testing::ValuesIn(AutoHideOpenCases()));

// Closed, nothing shows until the pane is asked for; it comes back open.
std::vector<AutoHideTransitionCase> AutoHideClosedCases()
{
    using enum AutoHideState;
    using enum AutoHideInput;
    return {
        {Closed, ShowRequested, Open},
        {Closed, TabClicked, Closed},
        {Closed, TabHovered, Closed},
        {Closed, FocusInPane, Closed},
        {Closed, Unpin, Closed},
        {Closed, Pin, Pinned},
    };
}

INSTANTIATE_TEST_SUITE_P(Closed, AutoHideTransition, ::testing::ValuesIn(AutoHideClosedCases()));

TEST(AutoHideFocus, SaysWhereTheFocusWent)
{
    EXPECT_EQ(FocusInputFor(false, true, false, false), AutoHideInput::FocusNowhere);
    EXPECT_EQ(FocusInputFor(false, false, true, true), AutoHideInput::FocusInPane);
    EXPECT_EQ(FocusInputFor(false, false, false, true), AutoHideInput::FocusElsewhereInWindow);
    EXPECT_EQ(FocusInputFor(false, false, false, false), AutoHideInput::FocusInOtherWindow);
    EXPECT_EQ(FocusInputFor(true, true, false, false), AutoHideInput::FocusNowhere);
}

// The focus a window gets back as it becomes active may land in the pane or
// elsewhere before or after the click on the tab that activated the window;
// it must neither open nor close the pane, or the click would undo it.
TEST(AutoHideFocus, ComingBackWithTheWindowChangesNothing)
{
    EXPECT_EQ(FocusInputFor(true, false, true, true), AutoHideInput::FocusOnActivation);
    EXPECT_EQ(FocusInputFor(true, false, false, true), AutoHideInput::FocusOnActivation);
    for (const AutoHideState state : {AutoHideState::Pinned, AutoHideState::Collapsed, AutoHideState::Peeking,
                                      AutoHideState::Open, AutoHideState::Closed}) {
        EXPECT_EQ(NextAutoHideState(state, AutoHideInput::FocusOnActivation), state) << static_cast<int>(state);
    }
}

TEST(AutoHideShows, TheTabWhileUnpinnedAndNotClosedAndThePaneWhileIn)
{
    using enum AutoHideState;
    for (const AutoHideState state : {Pinned, Collapsed, Peeking, Open, Closed}) {
        EXPECT_EQ(IsSlidIn(state), state == Peeking || state == Open) << static_cast<int>(state);
        EXPECT_EQ(ShowsTab(state), state != Pinned && state != Closed) << static_cast<int>(state);
    }
}

// The focus moves in only as the pane opens, and never away from a widget of
// the pane the user clicked.
TEST(AutoHideShows, TheFocusGoesIntoAPaneThatOpens)
{
    EXPECT_TRUE(TakesFocus(AutoHideState::Collapsed, AutoHideState::Open, false));
    EXPECT_TRUE(TakesFocus(AutoHideState::Closed, AutoHideState::Open, false));
    EXPECT_FALSE(TakesFocus(AutoHideState::Peeking, AutoHideState::Open, true));
    EXPECT_FALSE(TakesFocus(AutoHideState::Open, AutoHideState::Open, false));
    EXPECT_FALSE(TakesFocus(AutoHideState::Collapsed, AutoHideState::Peeking, false));
}

TEST(AutoHideShows, NoPinOnAFloatingPane)
{
    EXPECT_TRUE(ShowsPinButton(false));
    EXPECT_FALSE(ShowsPinButton(true));
}

TEST(AutoHideSlide, IsShortOrInstantWithoutAnimations)
{
    EXPECT_EQ(SlideMilliseconds(false), 0);
    EXPECT_GT(SlideMilliseconds(true), 0);
    EXPECT_LE(SlideMilliseconds(true), 200);
}

struct AutoHideSlideCase {
    PaneEdge edge;
    int extent;
    double part;
    QRect rect;
};

class AutoHideSlideRect : public ::testing::TestWithParam<AutoHideSlideCase> {};

// Over an area of 400 by 300 at (10, 20).
TEST_P(AutoHideSlideRect, LiesAlongItsEdgeOverTheArea)
{
    const AutoHideSlideCase& run = GetParam();
    EXPECT_EQ(SlidePanelRect(QRect(10, 20, 400, 300), run.edge, run.extent, run.part), run.rect);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, AutoHideSlideRect,
    ::testing::Values(AutoHideSlideCase{PaneEdge::Left, 200, 1.0, QRect(10, 20, 200, 300)},
                      AutoHideSlideCase{PaneEdge::Left, 200, 0.5, QRect(10, 20, 100, 300)},
                      AutoHideSlideCase{PaneEdge::Right, 200, 1.0, QRect(210, 20, 200, 300)},
                      AutoHideSlideCase{PaneEdge::Right, 200, 0.25, QRect(360, 20, 50, 300)},
                      AutoHideSlideCase{PaneEdge::Top, 150, 1.0, QRect(10, 20, 400, 150)},
                      AutoHideSlideCase{PaneEdge::Bottom, 150, 1.0, QRect(10, 170, 400, 150)},
                      AutoHideSlideCase{PaneEdge::Bottom, 150, 0.0, QRect(10, 320, 400, 0)},
                      // Never wider than the area, never too narrow to use.
                      AutoHideSlideCase{PaneEdge::Left, 900, 1.0, QRect(10, 20, 400, 300)},
                      AutoHideSlideCase{PaneEdge::Bottom, 900, 1.0, QRect(10, 20, 400, 300)},
                      AutoHideSlideCase{PaneEdge::Left, 0, 1.0, QRect(10, 20, 60, 300)},
                      AutoHideSlideCase{PaneEdge::Top, -5, 1.0, QRect(10, 20, 400, 60)},
                      // A part outside 0 to 1 is taken at its end.
                      AutoHideSlideCase{PaneEdge::Left, 200, 1.5, QRect(10, 20, 200, 300)},
                      AutoHideSlideCase{PaneEdge::Left, 200, -1.0, QRect(10, 20, 0, 300)}));

TEST(AutoHideSlideExtent, ShrinksWithAnAreaTooSmall)
{
    EXPECT_EQ(SlidePanelExtent(QRect(0, 0, 40, 30), PaneEdge::Left, 200), 40);
    EXPECT_EQ(SlidePanelExtent(QRect(0, 0, 40, 30), PaneEdge::Bottom, 10), 30);
    EXPECT_EQ(SlidePanelExtent(QRect(0, 0, 0, 0), PaneEdge::Right, 200), 0);
}

} // namespace

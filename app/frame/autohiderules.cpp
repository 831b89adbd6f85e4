#include "app/frame/autohiderules.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMinimumSlideExtent = 60;
constexpr int kPaneSlideMilliseconds = 120;

AutoHideState AutoHideFromCollapsed(AutoHideInput input)
{
    switch (input) {
    case AutoHideInput::TabClicked:
    case AutoHideInput::ShowRequested: return AutoHideState::Open;
    case AutoHideInput::TabHovered: return AutoHideState::Peeking;
    default: return AutoHideState::Collapsed;
    }
}

AutoHideState AutoHideFromPeeking(AutoHideInput input)
{
    switch (input) {
    case AutoHideInput::TabClicked:
    case AutoHideInput::FocusInPane:
    case AutoHideInput::ShowRequested: return AutoHideState::Open;
    case AutoHideInput::PointerLeft:
    case AutoHideInput::FocusElsewhereInWindow:
    case AutoHideInput::PressInCentralArea: return AutoHideState::Collapsed;
    default: return AutoHideState::Peeking;
    }
}

// An open pane stays while the user works in a dialog it opened, in another
// program or on the menus and toolbars, whose commands may be meant for it;
// only work elsewhere in its window, or its tab, sends it back.
AutoHideState AutoHideFromOpen(AutoHideInput input)
{
    switch (input) {
    case AutoHideInput::TabClicked:
    case AutoHideInput::FocusElsewhereInWindow:
    case AutoHideInput::PressInCentralArea: return AutoHideState::Collapsed;
    default: return AutoHideState::Open;
    }
}

} // namespace

AutoHideState NextAutoHideState(AutoHideState state, AutoHideInput input)
{
    if (input == AutoHideInput::Pin) return AutoHideState::Pinned;
    if (state == AutoHideState::Pinned) {
        return input == AutoHideInput::Unpin ? AutoHideState::Collapsed : AutoHideState::Pinned;
    }
    if (input == AutoHideInput::CloseRequested) return AutoHideState::Closed;
    switch (state) {
    case AutoHideState::Collapsed: return AutoHideFromCollapsed(input);
    case AutoHideState::Peeking: return AutoHideFromPeeking(input);
    case AutoHideState::Open: return AutoHideFromOpen(input);
    default: return input == AutoHideInput::ShowRequested ? AutoHideState::Open : state;
    }
}

AutoHideInput FocusInputFor(bool fromNowhere, bool nowhere, bool inPane, bool inPaneWindow)
{
    if (nowhere) return AutoHideInput::FocusNowhere;
    if (fromNowhere) return AutoHideInput::FocusOnActivation;
    if (inPane) return AutoHideInput::FocusInPane;
    return inPaneWindow ? AutoHideInput::FocusElsewhereInWindow : AutoHideInput::FocusInOtherWindow;
}

bool IsSlidIn(AutoHideState state)
{
    return state == AutoHideState::Peeking || state == AutoHideState::Open;
}

bool ShowsTab(AutoHideState state)
{
    return state == AutoHideState::Collapsed || IsSlidIn(state);
}

bool TakesFocus(AutoHideState before, AutoHideState after, bool focusInPane)
{
    return after == AutoHideState::Open && before != AutoHideState::Open && !focusInPane;
}

bool ShowsPinButton(bool floating)
{
    return !floating;
}

int SlideMilliseconds(bool animationsOn)
{
    return animationsOn ? kPaneSlideMilliseconds : 0;
}

int SlidePanelExtent(const QRect& area, PaneEdge edge, int extent)
{
    const bool across = edge == PaneEdge::Left || edge == PaneEdge::Right;
    const int available = std::max(across ? area.width() : area.height(), 0);
    return std::min(std::max(extent, kMinimumSlideExtent), available);
}

QRect SlidePanelRect(const QRect& area, PaneEdge edge, int extent, double shownPart)
{
    const int full = SlidePanelExtent(area, edge, extent);
    const int shown = static_cast<int>(std::lround(full * std::clamp(shownPart, 0.0, 1.0)));
    switch (edge) {
    case PaneEdge::Left: return {area.left(), area.top(), shown, area.height()};
    case PaneEdge::Right: return {area.right() + 1 - shown, area.top(), shown, area.height()};
    case PaneEdge::Top: return {area.left(), area.top(), area.width(), shown};
    case PaneEdge::Bottom: return {area.left(), area.bottom() + 1 - shown, area.width(), shown};
    }
    return {};
}

#pragma once

#include <QRect>

// The rules of a pane that can be unpinned from its dock: what each thing the
// user does makes of it, and where it shows while it slides in over the
// central area. No window is needed to follow them.

// Pinned: docked as any dock. Unpinned, the pane is one of: Collapsed (only
// its tab shows on its window edge), Peeking (slid in while the pointer rests
// on its tab or on it), Open (slid in with the keyboard focus in it), Closed
// (neither the tab nor the pane shows until it is asked for again).
enum class AutoHideState { Pinned, Collapsed, Peeking, Open, Closed };

enum class AutoHideInput {
    Pin,
    Unpin,
    TabClicked,
    TabHovered,
    // The pointer is on neither the tab nor the pane any more.
    PointerLeft,
    FocusInPane,
    // The focus went to another widget of the pane's own window.
    FocusElsewhereInWindow,
    // A mouse button went down on the central area the pane covers part of,
    // where the empty space takes no focus.
    PressInCentralArea,
    // The focus went to another window (a dialog, a floating pane) or to no
    // widget of the program.
    FocusInOtherWindow,
    FocusNowhere,
    // The window became active and its focus came back: the system's doing,
    // which may come before or after the click that activated it.
    FocusOnActivation,
    // A command asked to show the pane (the View menu, a check's report).
    ShowRequested,
    CloseRequested,
};

AutoHideState NextAutoHideState(AutoHideState state, AutoHideInput input);

// Where a focus change lands, as seen by a pane: nowhere, in the pane, or
// else in the pane's own window or in another; a focus that comes from no
// widget comes with the activation of a window.
AutoHideInput FocusInputFor(bool fromNowhere, bool nowhere, bool inPane, bool inPaneWindow);

bool IsSlidIn(AutoHideState state);
bool ShowsTab(AutoHideState state);
// Showing a pane for the user to work in gives it the focus, unless the focus
// already is in it.
bool TakesFocus(AutoHideState before, AutoHideState after, bool focusInPane);
// A floating pane has no window edge to collapse to.
bool ShowsPinButton(bool floating);

// The slide is short so that the pane is there at once for the user; with the
// desktop's animations off it is instant.
int SlideMilliseconds(bool animationsOn);

// The edge of the central area the pane slides in from.
enum class PaneEdge { Left, Right, Top, Bottom };

// The pane's rectangle over the central area when it is the given part
// (0 to 1) of the way in: as wide (or high, at the top and bottom) as it was
// docked, but at least a usable minimum and at most the whole area.
QRect SlidePanelRect(const QRect& area, PaneEdge edge, int extent, double shownPart);
// The full extent the pane takes over that area.
int SlidePanelExtent(const QRect& area, PaneEdge edge, int extent);

#pragma once

#include <QRect>
#include <QSize>

#include <span>

// Where the main window goes on the screens, as plain rules: the size of a
// first start and the rescue of a remembered place that no screen shows.

// The size the window takes when the toolbars need no more.
inline constexpr QSize kFirstWindowSize{1000, 700};
// What a window manager's frame and title bar add around the window's area.
inline constexpr QSize kWindowDecoration{16, 40};

struct FirstWindowPlacement {
    QRect geometry;               // the window's area, centred on the screen
    bool maximised = false;       // the screen is too small: the window fills it
    bool toolBarsStacked = false; // each toolbar on a row of its own
};

// A first start on a screen whose free area is available. The toolbars share
// one row when it fits on the screen (rowWidth: all of them side by side),
// else each takes a row of its own (widestWidth: the widest alone). The window
// is as wide as its toolbars and at least the usual size, centred; maximised
// when that does not fit on the screen with the window's frame.
FirstWindowPlacement FirstWindowPlacementFor(const QRect& available, int rowWidth, int widestWidth);

// A remembered area is kept while some screen shows the top edge of the
// window, where its title bar is grabbed to move it: at least 64 pixels of it,
// or all of a narrower window. Otherwise (a screen was removed or changed) it
// is centred on the first screen, made smaller when it does not fit there.
// The screens are their free areas, the primary one first; none: kept.
QRect BringOnScreen(const QRect& geometry, std::span<const QRect> screens);

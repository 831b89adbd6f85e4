#pragma once

#include <QList>
#include <QRect>
#include <Qt>

class QMdiSubWindow;

// Arrangements of some of an MDI area's windows, in the order given, within
// the area's rectangle; a maximised or minimised window is restored first.

// Horizontal: full-width bands from top to bottom; vertical: full-height
// columns from left to right.
void TileSubWindows(const QList<QMdiSubWindow*>& windows, const QRect& area, Qt::Orientation bands);

// Each one title bar further right and down than the one before, at the size
// it has, within the area.
void CascadeSubWindows(const QList<QMdiSubWindow*>& windows, const QRect& area);

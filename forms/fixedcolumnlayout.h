#pragma once

#include <vector>

// Fixed-column scrolling keeps the tree column (id 0) at the left edge of a
// tree list: the columns that scroll out to the left are moved, in display
// order, in front of the tree column (the hidden-left columns), and the list
// is scrolled by exactly their total width. The functions below rewrite such
// a display order: column ids of the shown columns, the tree column somewhere,
// the filler last. Widths are looked up by column id.

using ColumnOrder = std::vector<int>;
using ColumnWidths = std::vector<int>;

// The tree column's display position; 0 when the order lacks it.
int TreePosition(const ColumnOrder& order);

// The total width of the hidden-left columns: the scroll position that keeps
// them just left of the view.
int HiddenLeftWidth(const ColumnOrder& order, const ColumnWidths& widths);

// One column scrolled in from the right: when the last real column ends
// beyond the client width, the column after the tree column becomes
// hidden-left. True when the order changed.
bool ScrollLineRight(ColumnOrder& order, const ColumnWidths& widths, int clientWidth);

// One hidden-left column, the nearest, returns behind the tree column.
bool ScrollLineLeft(ColumnOrder& order);

// Every hidden-left column returns: the tree column first, the others in
// their previous relative order.
void ScrollLeftEnd(ColumnOrder& order);

// As ScrollLeftEnd, then the first k columns after the tree column become
// hidden-left: k counts the columns whose widths add up to no more than
// scrollLimit (the largest scroll position), 0 when all of them do, and is at
// most the number of columns (with the filler) less 3.
void ScrollRightEnd(ColumnOrder& order, const ColumnWidths& widths, int scrollLimit);

// The thumb dragged left by delta pixels: hidden-left columns return, the
// nearest first, while delta covers the whole width of each. Returns the
// width returned, by which the list scrolls left.
int ScrollThumbLeft(ColumnOrder& order, const ColumnWidths& widths, int delta);

// The thumb dragged right by delta pixels: while delta covers the column
// next to come into view, the column after the tree column becomes
// hidden-left and delta shrinks by its width, no further than until the last
// real column is wholly in view. Returns the width hidden, by which the list
// scrolls right.
int ScrollThumbRight(ColumnOrder& order, const ColumnWidths& widths, int clientWidth, int delta);

// Line steps that bring a column into view: line left while it is
// hidden-left, then line right while it ends beyond the client width and
// does not stand right after the tree column. True when the order changed.
bool ScrollColumnIntoView(ColumnOrder& order, const ColumnWidths& widths, int clientWidth, int columnId);

// After the list grew wider: hidden-left columns return behind the tree
// column, the nearest first, while each fits into the client width the
// columns from the tree column on leave over. True when the order changed.
bool ReturnHiddenLeftOnResize(ColumnOrder& order, const ColumnWidths& widths, int clientWidth);

// The filler's width that lets the list scroll until its last columns stand
// right of the tree column: listWidths are the real columns' widths as the
// list shows them unscrolled (the tree column first). Adding up the tree column and then the
// others from the last one back, the client width less the sum before the
// column that first makes it exceed the client width; 0 when none does.
int FillerWidth(const std::vector<int>& listWidths, int clientWidth);

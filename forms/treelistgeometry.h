#pragma once

#include <QFontMetrics>
#include <QRect>

// The measures of a tree list's cells, shared by its painting, its mouse
// handling and its editors.
inline constexpr int kTreeIndent = 16;        // per depth level
inline constexpr int kImageSlot = 16;         // the row image's place before the tree column's label
inline constexpr int kLabelAfterBox = -4;     // label start from h, the box's right side
inline constexpr int kImageIndentLabel = 12;  // the same, leaving room for an icon
inline constexpr int kTextMargin = 2;         // text start inside the label
inline constexpr int kMinimumRowHeight = 17;  // room for the expand box and the grid line

// The label part of a cell: the tree column's starts after the image slot.
inline QRect LabelRect(const QRect& bounds, int columnId)
{
    return columnId == 0 ? bounds.adjusted(kImageSlot, 0, 0, 0) : bounds;
}

inline int TreeListRowHeight(const QFontMetrics& metrics)
{
    return metrics.height() + 4 > kMinimumRowHeight ? metrics.height() + 4 : kMinimumRowHeight;
}

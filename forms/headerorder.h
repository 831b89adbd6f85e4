#pragma once

#include "forms/fixedcolumnlayout.h"

class QHeaderView;
class QWidget;

// A tree list's display order as fixedcolumnlayout.h rewrites it, read from
// and written back to its header: the shown sections' logical indexes (the
// column ids) in visual order; hidden sections are not part of it.
ColumnOrder ShownSectionOrder(const QHeaderView& header);

// Every section's width, indexed by logical index.
ColumnWidths SectionWidths(const QHeaderView& header);

// Moves sections so that the shown ones stand in order, with as few moves
// as the rewritten order needs (one for a line step), while view draws
// nothing. False when the order was already so.
bool ApplyShownSectionOrder(QWidget& view, QHeaderView& header, const ColumnOrder& order);

#pragma once

class QTreeView;

// Makes the list draw grid lines: every cell closed by a line on its right
// and below, as the dialogs' report lists show their cells. It replaces the
// list's item delegate.
void DrawListGridLines(QTreeView& list);

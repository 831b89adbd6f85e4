/*
 * Column calls that leave widths, order and visibility as they are; fixed-column scrolling adds no
 * refusal to a move, and every resize is allowed.
 */
#include "forms/treelist.h"

void CTreeList::FitLastColumn() {}

void CTreeList::EnsureColumnVisible(int, bool) {}

void CTreeList::SyncFixedColumn() {}

void CTreeList::ToggleColumn(int) {}

void CTreeList::HideAllColumns() {}

void CTreeList::ShowAllColumns() {}

bool CTreeList::FixedColumnRefusesMove(int) const
{
    return false;
}

bool CTreeList::MayResizeSection(int) const
{
    return true;
}

void CTreeList::OnUserResizedSection() {}

void CTreeList::OnHorizontalAction(int) {}

void CTreeList::resizeEvent(QResizeEvent* event)
{
    QTreeView::resizeEvent(event);
}

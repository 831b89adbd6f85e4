#include "forms/treelist.h"

#include "forms/treelistsortproxy.h"
#include "platform/nocase.h"

#include <QHeaderView>

int CTreeList::OnCompareItems(const CTreeItem& a, const CTreeItem& b, int columnId)
{
    const int listColumn = ListColumnOfColumnId(columnId);
    return vx::CompareNoCase(GetDisplayText(a, listColumn), GetDisplayText(b, listColumn));
}

void CTreeList::SortByColumn(int columnId, bool ascending)
{
    sortColumn_ = columnId < 0 ? -1 : columnId;
    if (sortColumn_ >= 0) sortAscending_ = ascending;
    proxy_->sort(sortColumn_, sortAscending_ ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void CTreeList::Resort()
{
    if (sortColumn_ >= 0) proxy_->sort(sortColumn_, sortAscending_ ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void CTreeList::OnHeaderClicked(int logicalIndex)
{
    if (IsFiller(logicalIndex)) return;
    CTreeItem* remembered = CurrentItem();
    SortByColumn(logicalIndex, !sortAscending_);
    if (remembered != nullptr) SelectItem(remembered);
}

bool CTreeList::MayMoveSection(int columnId, int toVisual) const
{
    // Asked once the header has moved the section: it must stand right of
    // the tree column.
    return columnId != 0 && !FixedColumnRefusesMove(columnId) && toVisual > header()->visualIndex(0);
}

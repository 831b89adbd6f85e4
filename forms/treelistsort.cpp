#include "forms/treelist.h"

#include "forms/treelistsortproxy.h"

#include <QHeaderView>

int CTreeList::CompareItems(const CTreeItem& a, const CTreeItem& b, int columnId)
{
    return source_->Compare(a, b, TreeListColumn{columnId, ListColumnOfColumnId(columnId)});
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

void CTreeList::OnSectionsChanged()
{
    viewport()->update();
}

bool CTreeList::MayMoveSection(int columnId, int toVisual) const
{
    // Asked once the header has moved the section: it must stand right of
    // the tree column.
    // With fixed-column scrolling the filler stays last.
    const bool beforeFiller = !fixedColumn_ || toVisual < header()->visualIndex(FillerColumnId(columns_));
    return columnId != 0 && !FixedColumnRefusesMove(columnId) && toVisual > header()->visualIndex(0) && beforeFiller;
}

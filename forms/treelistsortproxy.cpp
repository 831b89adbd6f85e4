/*
 * Compares two sibling rows for Qt's sort through the items behind their indexes.
 */
#include "forms/treelistsortproxy.h"

#include "forms/treelist.h"
#include "forms/treelistmodel.h"

TreeListSortProxy::TreeListSortProxy(CTreeList& list) : QSortFilterProxyModel(&list), list_(list)
{
    setDynamicSortFilter(false);
}

bool TreeListSortProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const CTreeItem* a = TreeListModel::ItemOf(left);
    const CTreeItem* b = TreeListModel::ItemOf(right);
    if (a == nullptr || b == nullptr) return false;
    // A rank counts only when both items have one; a negative rank on either side means a full
    // comparison.
    if (a->sortRank >= 0 && b->sortRank >= 0) return a->sortRank < b->sortRank;
    return list_.CompareItems(*a, *b, left.column()) < 0;
}

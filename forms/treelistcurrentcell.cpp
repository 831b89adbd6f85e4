/*
 * Keeps the list's current cell and moves it when a row is selected, a point is hit or the columns
 * change. The cell is a persistent row index, a list column (its position in the list) and a
 * column id, with -1 in a column field for none; code that sets one column field must keep the
 * other in step. SelectItem and HighlightTreeItem go through SetCurrentCell and then scroll, while
 * HitTestCell sets the fields itself. The row number, the display text and the item path are
 * worked out on demand from this state.
 */
#include "forms/treelist.h"

#include "forms/fixedcolumnlayout.h"
#include "forms/treelistmodel.h"

#include <QHeaderView>

#include <algorithm>

CTreeItem* CTreeList::CurrentItem() const
{
    return TreeListModel::ItemOf(currentRow_);
}

CTreeItem* CTreeList::GetSelectedTreeItem() const
{
    return CurrentItem();
}

// Counts the steps up from the current row to the top, so the third row gives 2 and no current row
// gives -1. The cost grows with the row's position.
int CTreeList::GetCurrentRow() const
{
    const QModelIndex row = currentRow_;
    if (!row.isValid()) return -1;
    int above = 0;
    for (QModelIndex up = indexAbove(row); up.isValid(); up = indexAbove(up)) ++above;
    return above;
}

// The model's rowCount alone decides which rows are listed; an item's expanded flag is not
// consulted here.
std::vector<CTreeItem*> CTreeList::VisibleRows() const
{
    std::vector<CTreeItem*> rows;
    // Depth first in the view's order: children are pushed last to first.
    std::vector<QModelIndex> stack;
    for (int r = model_->rowCount() - 1; r >= 0; --r) stack.push_back(model_->index(r, 0));
    while (!stack.empty()) {
        const QModelIndex at = stack.back();
        stack.pop_back();
        rows.push_back(ItemAt(at));
        for (int r = model_->rowCount(at) - 1; r >= 0; --r) stack.push_back(model_->index(r, 0, at));
    }
    return rows;
}

void CTreeList::SetCurrentCell(CTreeItem* item, int listColumn)
{
    CTreeItem* oldItem = CurrentItem();
    const int oldColumn = currentListColumn_;
    // The old cell was read first because this assignment replaces what CurrentItem returns. A
    // null item clears the row, and the column then becomes -1 whatever was passed.
    currentRow_ = item ? QPersistentModelIndex(model_->IndexOf(*item)) : QPersistentModelIndex();
    currentListColumn_ = currentRow_.isValid() ? listColumn : -1;
    currentColumnId_ = ColumnIdOfListColumn(currentListColumn_);
    if (CurrentItem() == oldItem && currentListColumn_ == oldColumn) return;
    RedrawItem(oldItem);
    RedrawItem(CurrentItem());
}

// If the current column is no longer shown, the nearest cell to its right takes over, then the
// nearest to its left, then column 0. With the order 0, 3, 1, 2 and column 1 gone, 2 is chosen, or
// 3 if 2 is gone too.
void CTreeList::KeepCurrentColumn(const std::vector<int>& orderBefore)
{
    if (currentListColumn_ < 0) return;
    int columnId = currentColumnId_;
    const auto isCell = [this](int id) { return ListColumnOfColumnId(id) >= 0 && !IsFiller(id); };
    if (ListColumnOfColumnId(columnId) < 0) {
        // Neighbours as unscrolled: hidden-left columns stand behind the tree column.
        ColumnOrder order = orderBefore;
        if (fixedColumn_) ScrollLeftEnd(order);
        const auto at = std::find(order.begin(), order.end(), columnId);
        const auto right = at == order.end() ? at : std::find_if(at + 1, order.end(), isCell);
        // The reverse iterator starts at the element just before at, so the lost column itself is
        // not tried. If it was not in the order, the search starts from the last column.
        const auto left = std::find_if(std::make_reverse_iterator(at), order.rend(), isCell);
        columnId = right != order.end() ? *right : left != order.rend() ? *left : 0;
    }
    currentListColumn_ = ListColumnOfColumnId(columnId);
    currentColumnId_ = columnId;
    RedrawItem(CurrentItem());
}

bool CTreeList::SelectItem(CTreeItem* item)
{
    const QModelIndex row = IndexOf(item);
    if (!row.isValid()) return false;
    MarkRow(*item);
    SetCurrentCell(item, 0);
    currentColumnId_ = 0;
    ScrollRowIntoView(row);
    active_ = true;
    RedrawItem(item);
    return true;
}

// Returns the row number only after the selection has succeeded, and -1 for an item that has no
// row.
int CTreeList::SelectTreeItem(CTreeItem* item)
{
    return SelectItem(item) ? GetCurrentRow() : -1;
}

int CTreeList::HighlightTreeItem(CTreeItem* item)
{
    const QModelIndex row = IndexOf(item);
    if (!row.isValid()) return -1;
    MarkRow(*item);
    SetCurrentCell(item, 0);
    currentColumnId_ = 0;
    ScrollRowIntoView(row);
    // The earlier highlight is cleared before the new row is stored. Unlike SelectItem, this
    // leaves active_ as it was.
    ClearHighlight();
    highlightedRow_ = model_->IndexOf(*item);
    RedrawItem(item);
    return GetCurrentRow();
}

// Probes at the left edge of the first section that is shown with a width, so a row is found from
// y alone, even when the point lies right of the last column.
QModelIndex CTreeList::RowIndexAt(int y) const
{
    for (int visual = 0; visual < header()->count(); ++visual) {
        const int section = header()->logicalIndex(visual);
        if (header()->isSectionHidden(section) || header()->sectionSize(section) <= 0) continue;
        return indexAt(QPoint(header()->sectionViewportPosition(section), y)).siblingAtColumn(0);
    }
    return {};
}

void CTreeList::HitTestCell(QPoint point)
{
    CTreeItem* oldItem = CurrentItem();
    const int oldColumn = currentListColumn_;
    currentRow_ = QPersistentModelIndex();
    currentListColumn_ = -1;
    currentColumnId_ = -1;
    CTreeItem* item = ItemAt(RowIndexAt(point.y()));
    if (item != nullptr) {
        const int columnId = columnAt(point.x());
        // A point beside the columns, or on one without a list column, counts as list column 0 of
        // the row.
        const int listColumn = columnId < 0 || columnId >= static_cast<int>(columns_.Count())
                                   ? 0
                                   : std::max(ListColumnOfColumnId(columnId), 0);
        currentRow_ = model_->IndexOf(*item);
        currentListColumn_ = listColumn;
        currentColumnId_ = ColumnIdOfListColumn(listColumn);
    }
    if (CurrentItem() == oldItem && currentListColumn_ == oldColumn) return;
    RedrawItem(oldItem);
    RedrawItem(CurrentItem());
}

std::wstring CTreeList::GetDisplayText(const CTreeItem& item, int listColumn)
{
    return ShownCellText(*source_, item, TreeListColumn{ColumnIdOfListColumn(listColumn), listColumn});
}

int CTreeList::GetItemPath(std::wstring& path)
{
    const CTreeItem* item = CurrentItem();
    if (item == nullptr) return -1;
    std::wstring joined = GetDisplayText(*item, 0);
    // Each ancestor's text goes in front, so a leaf C under B under A gives A.B.C. Without a
    // current item, path is left untouched.
    for (const CTreeItem* up = item->parent; up != nullptr; up = up->parent) joined = GetDisplayText(*up, 0) + L"." + joined;
    path = joined;
    return GetCurrentRow();
}

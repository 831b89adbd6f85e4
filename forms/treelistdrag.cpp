#include "forms/treelist.h"

// The list starts its own drags: the view's default would remove the source
// rows after a move, but a move is carried out by the drop target alone.
void CTreeList::startDrag(Qt::DropActions)
{
    if (!source_->MayDragRows()) return;
    dropRowItem_ = nullptr;
    currentListColumn_ = -1;
    currentColumnId_ = -1;
    if (const CTreeItem* item = CurrentItem()) RedrawItem(item);
    const bool mayMove = source_->MayMoveRows(CurrentItem(), currentColumnId_);
    dropTarget_.BeginDrag(mayMove ? Qt::CopyAction | Qt::MoveAction : Qt::CopyAction);
}

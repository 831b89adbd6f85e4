#include "forms/treelist.h"

namespace {

// The forms know a move and a copy; whatever else a drop brings is a copy.
RowTransferEffect RowEffectOf(Qt::DropAction effect)
{
    return effect == Qt::MoveAction ? RowTransferEffect::Move : RowTransferEffect::Copy;
}

} // namespace

CTreeItem* CTreeList::RowItemAt(QPoint point) const
{
    return ItemAt(RowIndexAt(point.y()));
}

std::optional<TransferPayload> CTreeList::WriteDragData()
{
    return source_->WriteRows(CurrentItem());
}

void CTreeList::DropData(QPoint point, const TransferPayload& payload, Qt::DropAction effect)
{
    source_->DropRows(RowItemAt(point), payload, RowEffectOf(effect));
}

// The row under the pointer, whichever column it is over, becomes current;
// selecting it scrolls it into view, so that dragging along the list's edge
// scrolls the list. A row is selected once while the pointer stays on it.
bool CTreeList::CanDrop(QPoint point, const TransferPayload& payload)
{
    CTreeItem* item = RowItemAt(point);
    if (item != nullptr && item != dropRowItem_) {
        SelectTreeItem(item);
        dropRowItem_ = item;
    }
    return source_->MayDropRows(item, payload);
}

void CTreeList::DragLeave()
{
    dropRowItem_ = nullptr;
}

void CTreeList::PasteData(const TransferPayload& payload, Qt::DropAction effect)
{
    source_->PasteRows(CurrentItem(), payload, RowEffectOf(effect));
}

#include "forms/treelisttransfer.h"

#include "forms/treelist.h"

std::optional<TransferPayload> TreeListTransfer::WriteDragData()
{
    return list_.WriteDragData();
}

void TreeListTransfer::DropData(QPoint point, const TransferPayload& payload, Qt::DropAction effect)
{
    list_.DropData(point, payload, effect);
}

// The row under the pointer, whichever column it is over, becomes current;
// selecting it scrolls it into view, so that dragging along the list's edge
// scrolls the list. A row is selected once while the pointer stays on it.
bool TreeListTransfer::CanDrop(QPoint point, const TransferPayload& payload)
{
    CTreeItem* item = list_.ItemAt(list_.RowIndexAt(point.y()));
    if (item != nullptr && item != list_.dropRowItem_) {
        list_.SelectTreeItem(item);
        list_.dropRowItem_ = item;
    }
    return list_.CanDrop(point, payload);
}

void TreeListTransfer::DragLeave()
{
    list_.dropRowItem_ = nullptr;
}

void TreeListTransfer::PasteData(const TransferPayload& payload, Qt::DropAction effect)
{
    list_.PasteData(payload, effect);
}

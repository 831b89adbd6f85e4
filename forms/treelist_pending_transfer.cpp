/*
 * Moves no rows and no text: no drag payload is offered, every drop is refused and the copy and
 * paste queries answer false.
 */
#include "forms/treelist.h"
#include "forms/treelisttransfer.h"

std::optional<TransferPayload> TreeListTransfer::WriteDragData()
{
    return std::nullopt;
}

void TreeListTransfer::DropData(QPoint, const TransferPayload&, Qt::DropAction) {}

bool TreeListTransfer::CanDrop(QPoint, const TransferPayload&)
{
    return false;
}

void TreeListTransfer::DragLeave() {}

void TreeListTransfer::PasteData(const TransferPayload&, Qt::DropAction) {}

void CTreeList::Copy() {}

void CTreeList::Cut() {}

void CTreeList::Paste() {}

bool CTreeList::CanCopy() const
{
    return false;
}

bool CTreeList::CanPaste() const
{
    return false;
}

bool CTreeList::ClipboardHasText() const
{
    return false;
}

// QTreeView's version is not called, so the view's own drag does not start either.
void CTreeList::startDrag(Qt::DropActions) {}

#pragma once

#include "forms/dragdrophandler.h"

class CTreeList;

// The tree list as its drop target and clipboard manager see it: writing,
// dropping and pasting go to the list's hooks; a drag passing over first
// makes the row under the pointer current, then asks the CanDrop hook.
class TreeListTransfer final : public CDragDropHandler {
public:
    explicit TreeListTransfer(CTreeList& list) : list_(list) {}

    std::optional<TransferPayload> WriteDragData() override;
    void DropData(QPoint point, const TransferPayload& payload, Qt::DropAction effect) override;
    bool CanDrop(QPoint point, const TransferPayload& payload) override;
    void DragLeave() override;
    void PasteData(const TransferPayload& payload, Qt::DropAction effect) override;

private:
    CTreeList& list_;
};

#pragma once

#include "classstore/transferpayload.h"

#include <QPoint>
#include <Qt>

#include <optional>

// A control whose rows travel by drag and drop and through the clipboard. The
// managers decode every payload first: a hook only ever sees a payload that
// this run of the program wrote, whole. Its handles may still name items that
// are gone since; a hook resolves them and refuses those.
class CDragDropHandler {
public:
    virtual ~CDragDropHandler() = default;

    // The payload of the current selection; nothing when none is selected.
    virtual std::optional<TransferPayload> WriteDragData() = 0;
    // Carries out a drop at point, in the drop target's coordinates; a move
    // is carried out here, as the drag source never deletes anything.
    virtual void DropData(QPoint point, const TransferPayload& payload, Qt::DropAction effect) = 0;
    virtual bool CanDrop(QPoint point, const TransferPayload& payload) = 0;
    // The drag has left the target.
    virtual void DragLeave() = 0;
    virtual void PasteData(const TransferPayload& payload, Qt::DropAction effect) = 0;
};

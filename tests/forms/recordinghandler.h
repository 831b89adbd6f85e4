#pragma once

#include "classstore/vxclassstore.h"
#include "forms/dragdrophandler.h"

#include <QPoint>

#include <optional>
#include <variant>
#include <vector>

namespace vxtest {

// A form's list as the transfer managers see it: it writes its selection, and
// takes a payload only while the handles in it still name live objects of its
// store, as every handler must. Every payload that reaches a hook is counted,
// refused or not.
class RecordingHandler final : public CDragDropHandler {
public:
    struct Call {
        QPoint point;
        TransferPayload payload;
        Qt::DropAction effect = Qt::IgnoreAction;
    };

    explicit RecordingHandler(const CVXClassStore& store) : store_(store) {}

    std::optional<TransferPayload> WriteDragData() override { return selection; }
    void DropData(QPoint point, const TransferPayload& payload, Qt::DropAction effect) override
    {
        ++payloadsSeen;
        if (Live(payload)) drops.push_back({point, payload, effect});
    }
    bool CanDrop(QPoint, const TransferPayload& payload) override
    {
        ++payloadsSeen;
        return acceptDrops && Live(payload);
    }
    void DragLeave() override { ++leaves; }
    void PasteData(const TransferPayload& payload, Qt::DropAction effect) override
    {
        ++payloadsSeen;
        if (Live(payload)) pastes.push_back({QPoint(), payload, effect});
    }

    std::optional<TransferPayload> selection;
    bool acceptDrops = true;
    int payloadsSeen = 0;
    int leaves = 0;
    std::vector<Call> drops;
    std::vector<Call> pastes;

private:
    bool Live(const TransferPayload& payload) const
    {
        const ItemHandle handle = std::visit([](const auto& sent) { return sent.item; }, payload);
        return static_cast<bool>(store_.Resolve(handle));
    }

    const CVXClassStore& store_;
};

} // namespace vxtest

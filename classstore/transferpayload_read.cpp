/*
 * Decodes transfer bytes with this process's own token and turns the handle inside into a live
 * object of the given store. Refused bytes, the other layout and a dead handle all end alike, in
 * nothing.
 */
#include "classstore/transferpayload.h"
#include "classstore/vxclassstore.h"

std::optional<ReadTreeNode> ReadTreeNodePayload(std::span<const std::uint8_t> bytes, const CVXClassStore& store,
                                                const std::function<bool(std::uint64_t)>& nodeExists)
{
    const std::optional<TransferPayload> payload = DecodeTransferPayload(bytes);
    const auto* node = payload ? std::get_if<TreeNodeTransfer>(&*payload) : nullptr;
    if (node == nullptr) return std::nullopt;
    const LiveItem item = store.Resolve(node->item);
    if (!item) return std::nullopt;
    ReadTreeNode read{node->nodeKind, item, std::nullopt};
    // An empty nodeExists counts as a tree that lacks the node.
    if (nodeExists && nodeExists(node->nodeId)) read.sourceNode = node->nodeId;
    return read;
}

std::optional<ReadFormRow> ReadFormRowPayload(std::span<const std::uint8_t> bytes, const CVXClassStore& store)
{
    const std::optional<TransferPayload> payload = DecodeTransferPayload(bytes);
    const auto* row = payload ? std::get_if<FormRowTransfer>(&*payload) : nullptr;
    if (row == nullptr) return std::nullopt;
    CCSBase* item = store.Resolve(row->item).item;
    if (item == nullptr) return std::nullopt;
    // The source class and the row chain are not handed on; they are found only in the decoded
    // payload.
    return ReadFormRow{row->kind, item, row->sourceListId};
}

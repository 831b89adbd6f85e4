#pragma once

#include "classstore/itemhandle.h"
#include "classstore/transfertoken.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <variant>
#include <vector>

class CVXClassStore;

// The private format of drags and clipboard copies inside the running program,
// "VXBXR ClipboardFormat", under this MIME type. Cell text travels as plain text.
inline constexpr char kTransferMimeType[] = "application/x-vxbxr-clipboardformat";

// A node of the library tree: the node's kind (its image; a folder kind
// carries its library's handle), the handle of its item or library, and the
// tree's id of the node.
struct TreeNodeTransfer {
    std::int32_t nodeKind = 0;
    ItemHandle item;
    std::uint64_t nodeId = 0;

    friend bool operator==(const TreeNodeTransfer&, const TreeNodeTransfer&) = default;
};

// The dragged or copied row of an item form's list: its kind (2 class
// attribute, 15 composite view attribute, 16 class view attribute), the
// handle of the row's item, and for kind 2 the id of the source list, the
// class its form shows and the attribute handles of the rows from the
// top-level row down to the dragged one, which a composite view turns into a
// route (all three empty for the other kinds).
struct FormRowTransfer {
    FormRowTransfer() = default;
    FormRowTransfer(std::int32_t rowKind, const ItemHandle& rowItem, std::uint64_t listId = 0,
                    const ItemHandle& formClass = {}, std::vector<ItemHandle> chain = {})
        : kind(rowKind), item(rowItem), sourceListId(listId), sourceClass(formClass), rowChain(std::move(chain))
    {
    }

    std::int32_t kind = 0;
    ItemHandle item;
    std::uint64_t sourceListId = 0;
    ItemHandle sourceClass;
    std::vector<ItemHandle> rowChain;

    friend bool operator==(const FormRowTransfer&, const FormRowTransfer&) = default;
};

// The deepest row chain a payload carries.
inline constexpr std::size_t kMaxRowChain = 4096;

using TransferPayload = std::variant<TreeNodeTransfer, FormRowTransfer>;

// The bytes, little-endian: "VXBX", version 2 (uint32), the token, the layout
// tag (uint32: 1 tree node, 2 form row), then the body: the kind (int32), the
// handle (store id uint64, kind int32, item id uint64) and the node or list id
// (uint64); a form row goes on with the source class's handle and the row
// chain (count uint32, then each handle). A payload is exactly that long.
std::vector<std::uint8_t> EncodeTransferPayload(const TransferPayload& payload,
                                                const TransferToken& token = ProcessTransferToken());

// The payload the bytes hold; nothing for a short or long payload, another
// magic, version, token or layout tag, a kind the layout does not carry, a
// list id, source class or chain on a row that is not a class attribute, a
// source class that is not a class, a chain longer than kMaxRowChain or
// holding anything but attributes, and a chain that does not end at the row's
// item. Nothing is reported.
std::optional<TransferPayload> DecodeTransferPayload(std::span<const std::uint8_t> bytes,
                                                     const TransferToken& token = ProcessTransferToken());

// A tree payload read back in the working store: the live object it names,
// and its source node when the tree still has one of that id.
struct ReadTreeNode {
    std::int32_t nodeKind = 0;
    LiveItem item;
    std::optional<std::uint64_t> sourceNode;
};
// Nothing, quietly, for bytes the decoder refuses, a form row payload, and a
// handle that the store no longer resolves. nodeExists tells whether the tree
// still has the node; a node that is gone leaves the drop without a source node.
std::optional<ReadTreeNode> ReadTreeNodePayload(std::span<const std::uint8_t> bytes, const CVXClassStore& store,
                                                const std::function<bool(std::uint64_t)>& nodeExists);

// A form row payload read back in the working store: the row's live item.
struct ReadFormRow {
    std::int32_t kind = 0;
    CCSBase* item = nullptr;
    std::uint64_t sourceListId = 0;
};
// Nothing, quietly, for bytes the decoder refuses, a tree payload, and a handle
// that the store no longer resolves.
std::optional<ReadFormRow> ReadFormRowPayload(std::span<const std::uint8_t> bytes, const CVXClassStore& store);

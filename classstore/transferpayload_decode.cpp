#include "classstore/csitemtype.h"
#include "classstore/transferpayload.h"
#include "classstore/transferpayloadlayout.h"

#include <algorithm>
#include <iterator>

namespace {

// Reads from a span whose length was checked first, so no read runs past it.
class LittleEndianReader {
public:
    explicit LittleEndianReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::span<const std::uint8_t> Bytes(std::size_t size)
    {
        const std::span<const std::uint8_t> taken = bytes_.subspan(at_, size);
        at_ += size;
        return taken;
    }
    std::uint32_t U32() { return static_cast<std::uint32_t>(Unsigned(4)); }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    std::uint64_t U64() { return Unsigned(8); }
    ItemHandle Handle()
    {
        ItemHandle handle;
        handle.storeId = U64();
        handle.kind = static_cast<CSItemType>(I32());
        handle.itemId = U64();
        return handle;
    }

private:
    std::uint64_t Unsigned(std::size_t size)
    {
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < size; ++i) value |= std::uint64_t{bytes_[at_ + i]} << (8 * i);
        at_ += size;
        return value;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

bool IsKnownKind(std::int32_t kind) { return GetItemTypeName(kind) != nullptr; }

bool IsRowKind(std::int32_t kind)
{
    return kind == ItemAttribute || kind == ItemCompositeViewAttribute || kind == ItemClassViewAttribute;
}

std::optional<TransferPayload> DecodeTreeNode(LittleEndianReader& reader)
{
    TreeNodeTransfer node;
    node.nodeKind = reader.I32();
    node.item = reader.Handle();
    node.nodeId = reader.U64();
    if (!IsKnownKind(node.nodeKind) || !IsKnownKind(node.item.kind)) return std::nullopt;
    return node;
}

// A row names an item of its own kind; only a class attribute row comes from
// a list that the reader needs to know.
std::optional<TransferPayload> DecodeFormRow(LittleEndianReader& reader)
{
    FormRowTransfer row;
    row.kind = reader.I32();
    row.item = reader.Handle();
    row.sourceListId = reader.U64();
    if (!IsRowKind(row.kind) || row.item.kind != row.kind) return std::nullopt;
    if (row.kind != ItemAttribute && row.sourceListId != 0) return std::nullopt;
    return row;
}

} // namespace

std::optional<TransferPayload> DecodeTransferPayload(std::span<const std::uint8_t> bytes, const TransferToken& token)
{
    if (bytes.size() != transferlayout::kPayloadSize) return std::nullopt;
    LittleEndianReader reader(bytes);
    const auto magic = reader.Bytes(sizeof transferlayout::kMagic);
    if (!std::equal(magic.begin(), magic.end(), std::begin(transferlayout::kMagic))) return std::nullopt;
    if (reader.U32() != transferlayout::kVersion) return std::nullopt;
    const auto writer = reader.Bytes(token.size());
    if (!std::equal(writer.begin(), writer.end(), token.begin())) return std::nullopt;
    switch (reader.U32()) {
    case transferlayout::kTreeNodeTag: return DecodeTreeNode(reader);
    case transferlayout::kFormRowTag: return DecodeFormRow(reader);
    default: return std::nullopt;
    }
}

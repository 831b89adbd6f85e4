/*
 * Turns the bytes of a drag or clipboard copy back into a typed payload, or into nothing as soon
 * as a check fails. DecodeTransferPayload tests length, magic, version and token, then lets the
 * layout tag pick the decoder of the body. One reader passes through all of them and keeps its
 * position, so the order of the reads is the format and has to match the writer's.
 */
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

    // The result is a view into the caller's buffer, not a copy. subspan does not check its range,
    // so the length has to be known beforehand.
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
        // Any int32 passes here; the decoders test the kind after the read.
        handle.kind = static_cast<CSItemType>(I32());
        handle.itemId = U64();
        return handle;
    }
    std::size_t Left() const { return bytes_.size() - at_; }

private:
    std::uint64_t Unsigned(std::size_t size)
    {
        std::uint64_t value = 0;
        // Each byte is widened to 64 bits before its shift, as the last of eight moves by 56. The
        // bytes 02 01 00 00 give 0x0102, which is 258.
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
    // The two kinds may differ, since a folder node carries its library's handle, so each is only
    // tested for being known.
    if (!IsKnownKind(node.nodeKind) || !IsKnownKind(node.item.kind)) return std::nullopt;
    return node;
}

// The chain of a class attribute row leads from a top-level row down to the
// row itself; another row carries no chain, list or class.
bool HasSoundRowOrigin(const FormRowTransfer& row)
{
    if (row.kind != ItemAttribute) {
        return row.sourceListId == 0 && row.sourceClass == ItemHandle{} && row.rowChain.empty();
    }
    if (!row.sourceClass.IsNull() && row.sourceClass.kind != ItemClass) return false;
    if (row.rowChain.empty()) return true;
    for (const ItemHandle& link : row.rowChain) {
        if (link.kind != ItemAttribute) return false;
    }
    return row.rowChain.back() == row.item;
}

// A row names an item of its own kind. The chain's count is checked against
// the bytes left before anything is allocated for it.
std::optional<TransferPayload> DecodeFormRow(LittleEndianReader& reader)
{
    if (reader.Left() < transferlayout::kBodySize + transferlayout::kRowTailSize) return std::nullopt;
    FormRowTransfer row;
    row.kind = reader.I32();
    row.item = reader.Handle();
    row.sourceListId = reader.U64();
    row.sourceClass = reader.Handle();
    const std::uint32_t links = reader.U32();
    // The count must account for the remaining bytes exactly: two links need 40, so 39 or 41 are
    // refused. The limit also bounds the reserve below.
    if (links > kMaxRowChain || reader.Left() != std::size_t{links} * transferlayout::kHandleSize) return std::nullopt;
    row.rowChain.reserve(links);
    for (std::uint32_t i = 0; i < links; ++i) row.rowChain.push_back(reader.Handle());
    if (!IsRowKind(row.kind) || row.item.kind != row.kind) return std::nullopt;
    if (!HasSoundRowOrigin(row)) return std::nullopt;
    return row;
}

} // namespace

std::optional<TransferPayload> DecodeTransferPayload(std::span<const std::uint8_t> bytes, const TransferToken& token)
{
    // 60 bytes, a header of 28 and a body of 32, is the least either layout takes, so the reads up
    // to the tag need no checks of their own.
    if (bytes.size() < transferlayout::kPayloadSize) return std::nullopt;
    LittleEndianReader reader(bytes);
    const auto magic = reader.Bytes(sizeof transferlayout::kMagic);
    if (!std::equal(magic.begin(), magic.end(), std::begin(transferlayout::kMagic))) return std::nullopt;
    if (reader.U32() != transferlayout::kVersion) return std::nullopt;
    const auto writer = reader.Bytes(token.size());
    if (!std::equal(writer.begin(), writer.end(), token.begin())) return std::nullopt;
    switch (reader.U32()) {
    case transferlayout::kTreeNodeTag:
        // DecodeTreeNode does not check the length itself and relies on this test.
        if (bytes.size() != transferlayout::kPayloadSize) return std::nullopt;
        return DecodeTreeNode(reader);
    case transferlayout::kFormRowTag: return DecodeFormRow(reader);
    default: return std::nullopt;
    }
}

/*
 * Writes a payload as one flat run of bytes: the header, a layout tag, then the fields of
 * whichever struct the variant holds. The writer appends to a single buffer, so the order of the
 * calls is the format, and the decoder reads in the same order.
 */
#include "classstore/transferpayload.h"
#include "classstore/transferpayloadlayout.h"

#include <type_traits>
#include <utility>

namespace {

class LittleEndianWriter {
public:
    void Bytes(const std::uint8_t* data, std::size_t size) { out_.insert(out_.end(), data, data + size); }
    void U32(std::uint32_t value)
    {
        // Shifting fixes the byte order whatever the machine's own is: 2 is written as 02 00 00
        // 00.
        for (int shift = 0; shift < 32; shift += 8) out_.push_back(static_cast<std::uint8_t>(value >> shift));
    }
    void I32(std::int32_t value) { U32(static_cast<std::uint32_t>(value)); }
    void U64(std::uint64_t value)
    {
        for (int shift = 0; shift < 64; shift += 8) out_.push_back(static_cast<std::uint8_t>(value >> shift));
    }
    void Handle(const ItemHandle& handle)
    {
        U64(handle.storeId);
        I32(handle.kind);
        U64(handle.itemId);
    }
    // Moves the buffer out, so this is the last call on a writer.
    std::vector<std::uint8_t> Take() { return std::move(out_); }

private:
    std::vector<std::uint8_t> out_;
};

} // namespace

std::vector<std::uint8_t> EncodeTransferPayload(const TransferPayload& payload, const TransferToken& token)
{
    LittleEndianWriter writer;
    writer.Bytes(transferlayout::kMagic, sizeof transferlayout::kMagic);
    writer.U32(transferlayout::kVersion);
    writer.Bytes(token.data(), token.size());
    std::visit(
        [&writer](const auto& body) {
            // A third alternative in the variant would fall into the else branch, so it needs a
            // branch and a tag of its own.
            if constexpr (std::is_same_v<std::decay_t<decltype(body)>, TreeNodeTransfer>) {
                writer.U32(transferlayout::kTreeNodeTag);
                writer.I32(body.nodeKind);
                writer.Handle(body.item);
                writer.U64(body.nodeId);
            } else {
                writer.U32(transferlayout::kFormRowTag);
                writer.I32(body.kind);
                writer.Handle(body.item);
                writer.U64(body.sourceListId);
                writer.Handle(body.sourceClass);
                // A row without a chain takes 84 bytes in all, and each link adds 20.
                writer.U32(static_cast<std::uint32_t>(body.rowChain.size()));
                for (const ItemHandle& link : body.rowChain) writer.Handle(link);
            }
        },
        payload);
    return writer.Take();
}

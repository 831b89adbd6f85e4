// Feeds arbitrary bytes to the transfer payload decoder and to both readers.
// The decoder is tried with this process's token, which random bytes almost
// never match, and with the token the input itself carries, so that the
// fuzzer gets past the token to the layouts. Whatever decodes must encode to
// the very same bytes, and resolves against a small store without harm.
#include "classstore/transferpayload.h"
#include "classstore/vxclassstore.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

namespace {

const CVXClassStore& FuzzStore()
{
    static CVXClassStore* const store = [] {
        auto* made = new CVXClassStore;
        made->SetModulePath(L"/nonexistent/vxbxr");
        if (made->NewClass(L"Pump", nullptr) == nullptr) std::abort();
        return made;
    }();
    return *store;
}

TransferToken TokenOf(std::span<const std::uint8_t> bytes)
{
    TransferToken token{};
    if (bytes.size() >= 24) std::copy_n(bytes.begin() + 8, token.size(), token.begin());
    return token;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    const CVXClassStore& store = FuzzStore();
    (void)ReadTreeNodePayload(bytes, store, [](std::uint64_t id) { return id % 2 == 0; });  // refusing is a valid outcome
    (void)ReadFormRowPayload(bytes, store);  // likewise
    const TransferToken token = TokenOf(bytes);
    if (const auto payload = DecodeTransferPayload(bytes, token)) {
        const auto again = EncodeTransferPayload(*payload, token);
        if (!std::equal(again.begin(), again.end(), bytes.begin(), bytes.end())) std::abort();
        if (const auto* node = std::get_if<TreeNodeTransfer>(&*payload)) (void)store.Resolve(node->item);
        if (const auto* row = std::get_if<FormRowTransfer>(&*payload)) (void)store.Resolve(row->item);
    }
    return 0;
}

/*
 * Makes the process's transfer token from a new GUID at the first request and returns that same
 * token from then on.
 */
#include "classstore/transfertoken.h"

#include "platform/guid.h"

#include <cstddef>

namespace {

TransferToken MakeToken()
{
    const vx::com::Guid guid = vx::com::NewGuid();
    TransferToken token{};
    // Low byte first, so a data1 of 0x12345678 starts the token with 78 56 34 12.
    for (std::size_t i = 0; i < 4; ++i) token[i] = static_cast<std::uint8_t>(guid.data1 >> (8 * i));
    for (std::size_t i = 0; i < 2; ++i) {
        token[4 + i] = static_cast<std::uint8_t>(guid.data2 >> (8 * i));
        token[6 + i] = static_cast<std::uint8_t>(guid.data3 >> (8 * i));
    }
    for (std::size_t i = 0; i < 8; ++i) token[8 + i] = guid.data4[i];
    return token;
}

} // namespace

const TransferToken& ProcessTransferToken()
{
    static const TransferToken token = MakeToken();
    return token;
}

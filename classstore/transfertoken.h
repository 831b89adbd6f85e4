#pragma once

#include <array>
#include <cstdint>

// Sixteen random bytes made once per process. Every transfer payload carries
// the token of the process that wrote it, and a reader takes only payloads
// with its own: a payload left on the clipboard by another run, or by another
// program, names handles of stores that reader never had.
using TransferToken = std::array<std::uint8_t, 16>;

const TransferToken& ProcessTransferToken();

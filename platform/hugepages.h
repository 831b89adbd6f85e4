#pragma once

#include <cstddef>

// Memory the program maps itself, asking the kernel to back it with huge
// pages: a table or heap of hundreds of megabytes read in no particular order
// misses the TLB on nearly every read on ordinary pages.
namespace vx {

inline constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;

// Bytes rounded up to whole huge pages.
std::size_t WholeHugePages(std::size_t bytes);

// Maps bytes (a whole number of huge pages) starting on a huge-page boundary,
// since the kernel backs only whole aligned huge pages of an advised range;
// without huge pages the memory still works, on ordinary pages. Throws
// std::bad_alloc when the system has no memory left.
std::byte* MapOnHugePages(std::size_t bytes);
void UnmapHugePages(void* at, std::size_t bytes) noexcept;
// Takes back the advice for part of such a range (whole huge pages), which
// then stays on ordinary pages.
void KeepOnOrdinaryPages(void* at, std::size_t bytes) noexcept;

}  // namespace vx

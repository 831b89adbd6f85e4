/*
 * Obtains memory aligned to huge pages from mmap, which promises only ordinary page alignment, by
 * mapping too much and trimming both ends.
 */
#include "platform/hugepages.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

namespace vx {

std::size_t WholeHugePages(std::size_t bytes)
{
    // 5 MiB becomes 6 MiB; a whole multiple, zero included, stays as it is.
    return (bytes + kHugePageBytes - 1) / kHugePageBytes * kHugePageBytes;
}

std::byte* MapOnHugePages(std::size_t bytes)
{
    // A huge page more than asked, and what lies outside the aligned part
    // given back.
    const std::size_t mapped = bytes + kHugePageBytes;
    void* const area = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (area == MAP_FAILED)
        throw std::bad_alloc();
    auto* const start = static_cast<std::byte*>(area);
    const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(start);
    // The outer remainder makes this 0 for a start already aligned. A start 0.5 MiB past a
    // boundary gives 1.5 MiB here and leaves 0.5 MiB to unmap behind the block.
    const std::size_t head = (kHugePageBytes - address % kHugePageBytes) % kHugePageBytes;
    if (head != 0)
        ::munmap(start, head);
    ::munmap(start + head + bytes, kHugePageBytes - head);
    std::byte* const aligned = start + head;
    ::madvise(aligned, bytes, MADV_HUGEPAGE);
    return aligned;
}

void UnmapHugePages(void* at, std::size_t bytes) noexcept
{
    ::munmap(at, bytes);
}

void KeepOnOrdinaryPages(void* at, std::size_t bytes) noexcept
{
    ::madvise(at, bytes, MADV_NOHUGEPAGE);
}

}  // namespace vx

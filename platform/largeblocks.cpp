/*
 * Serves small requests from the general heap and large ones from mappings rounded up to whole
 * huge pages, trying released blocks before mapping anew. A block carries no record of its origin,
 * so release derives both the origin and the mapped size from the byte count, which must be the
 * one it was allocated with. The released blocks are shared by all threads under one mutex.
 */
#include "platform/largeblocks.h"

#include "platform/addresssanitizer.h"
#include "platform/hugepages.h"

#include <mutex>
#include <vector>

#if VX_ADDRESS_SANITIZER
#include <sanitizer/lsan_interface.h>
#endif

namespace vx {
namespace {

// Released blocks kept for reuse, at most this many bytes of them.
constexpr std::size_t kKeptBlockBytes = std::size_t{64} << 20;

struct KeptBlock {
    void* at;
    std::size_t bytes;
};

struct KeptBlocks {
    std::mutex mutex;
    std::vector<KeptBlock> blocks;
    std::size_t bytes = 0;
};

// Never destroyed: a block may be released after every static is gone.
KeptBlocks& Kept()
{
    static KeptBlocks* const kept = new KeptBlocks;
    return *kept;
}

void* MapBlock(std::size_t mapped)
{
    std::byte* const block = MapOnHugePages(mapped);
#if VX_ADDRESS_SANITIZER
    // The leak checker does not look into memory the program maps itself.
    __lsan_register_root_region(block, mapped);
#endif
    return block;
}

void* TakeKept(std::size_t mapped)
{
    KeptBlocks& kept = Kept();
    const std::lock_guard lock(kept.mutex);
    // Newest first, and only an exact size matches: a request of 3 MiB, rounded to 4, does not
    // take a kept block of 6.
    for (std::size_t i = kept.blocks.size(); i-- > 0;) {
        if (kept.blocks[i].bytes != mapped) continue;
        void* const block = kept.blocks[i].at;
        kept.blocks.erase(kept.blocks.begin() + static_cast<std::ptrdiff_t>(i));
        kept.bytes -= mapped;
        // Still holds the bytes of its last use, whereas a fresh mapping reads as zeros.
        return block;
    }
    return nullptr;
}

// On false the block stays with the caller, who must unmap it. With 60 MiB kept, a block of 4 MiB
// still fits and one of 6 does not.
bool Keep(void* block, std::size_t mapped) noexcept
{
    KeptBlocks& kept = Kept();
    const std::lock_guard lock(kept.mutex);
    if (kept.bytes + mapped > kKeptBlockBytes) return false;
    // Growing the list may itself run out of memory, which must not escape a noexcept function.
    // The total is raised only once the entry is in.
    try {
        kept.blocks.push_back({block, mapped});
    } catch (const std::bad_alloc&) {
        return false;
    }
    kept.bytes += mapped;
    return true;
}

}  // namespace

void* AllocateLargeBlock(std::size_t bytes)
{
    if (bytes < kLargeBlockBytes) return ::operator new(bytes);
    const std::size_t mapped = WholeHugePages(bytes);
    void* const kept = TakeKept(mapped);
    return kept != nullptr ? kept : MapBlock(mapped);
}

void ReleaseLargeBlock(void* block, std::size_t bytes) noexcept
{
    if (block == nullptr) return;
    if (bytes < kLargeBlockBytes) {
        ::operator delete(block, bytes);
        return;
    }
    const std::size_t mapped = WholeHugePages(bytes);
    if (Keep(block, mapped)) return;
#if VX_ADDRESS_SANITIZER
    // Kept blocks stay registered, so TakeKept need not register them again.
    __lsan_unregister_root_region(block, mapped);
#endif
    UnmapHugePages(block, mapped);
}

}  // namespace vx

#include "platform/smallblockheap.h"

#include "platform/addresssanitizer.h"
#include "platform/hugepages.h"

#include <algorithm>
#include <cstdint>
#include <new>

#if VX_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#include <sanitizer/lsan_interface.h>
#endif

namespace vx {
namespace {

// Address space only: a chunk's pages are touched as its blocks are handed out.
constexpr std::size_t kChunkBytes = std::size_t{32} << 20;

// A freed or not yet handed out block is poisoned, so that a use after delete
// of an object here is caught like one of a heap object.
void Poison([[maybe_unused]] void* at, [[maybe_unused]] std::size_t bytes)
{
#if VX_ADDRESS_SANITIZER
    ASAN_POISON_MEMORY_REGION(at, bytes);
#endif
}

void Unpoison([[maybe_unused]] void* at, [[maybe_unused]] std::size_t bytes)
{
#if VX_ADDRESS_SANITIZER
    ASAN_UNPOISON_MEMORY_REGION(at, bytes);
#endif
}

// The leak checker does not look into memory the program maps itself; objects
// in a chunk point to heap blocks that would otherwise count as leaked.
void ShowToLeakChecker([[maybe_unused]] void* at, [[maybe_unused]] std::size_t bytes)
{
#if VX_ADDRESS_SANITIZER
    __lsan_register_root_region(at, bytes);
#endif
}

void HideFromLeakChecker([[maybe_unused]] void* at, [[maybe_unused]] std::size_t bytes)
{
#if VX_ADDRESS_SANITIZER
    __lsan_unregister_root_region(at, bytes);
#endif
}

}  // namespace

std::size_t SmallBlockHeap::SizeClassOf(std::size_t size)
{
    return size == 0 ? 0 : (size - 1) / kGranule;
}

SmallBlockHeap::~SmallBlockHeap()
{
    for (std::byte* chunk : chunks_) {
        HideFromLeakChecker(chunk, kChunkBytes);
        Unpoison(chunk, kChunkBytes);
        UnmapHugePages(chunk, kChunkBytes);
    }
}

SmallBlockHeap& SmallBlockHeap::Shared()
{
    static SmallBlockHeap* const heap = new SmallBlockHeap;
    return *heap;
}

// A small store's classes stay on ordinary pages: a huge page half used would
// cost more memory than the objects themselves, and a batch compile is held
// to a peak of memory in proportion to its input.
SmallBlockHeap& SmallBlockHeap::Dense()
{
    static SmallBlockHeap* const heap = new SmallBlockHeap(2 * kHugePageBytes);
    return *heap;
}

void* SmallBlockHeap::Allocate(std::size_t size)
{
    if (size > kLargestBlock)
        return ::operator new(size);
    const std::size_t sizeClass = SizeClassOf(size);
    const std::size_t blockSize = (sizeClass + 1) * kGranule;
    const std::lock_guard<std::mutex> lock(mutex_);
    if (FreeBlock* const block = free_[sizeClass]) {
        Unpoison(block, blockSize);
        free_[sizeClass] = block->next;
        return block;
    }
    if (static_cast<std::size_t>(end_ - next_) < blockSize)
        AddChunk();
    std::byte* const block = next_;
    next_ += blockSize;
    Unpoison(block, blockSize);
    return block;
}

void SmallBlockHeap::Release(void* block, std::size_t size) noexcept
{
    if (block == nullptr)
        return;
    if (size > kLargestBlock) {
        ::operator delete(block, size);
        return;
    }
    const std::size_t sizeClass = SizeClassOf(size);
    const std::lock_guard<std::mutex> lock(mutex_);
    auto* const freed = static_cast<FreeBlock*>(block);
    freed->next = free_[sizeClass];
    free_[sizeClass] = freed;
    Poison(block, (sizeClass + 1) * kGranule);
}

void SmallBlockHeap::AddChunk()
{
    chunks_.reserve(chunks_.size() + 1);
    std::byte* const chunk = MapOnHugePages(kChunkBytes);
    chunks_.push_back(chunk);
    if (chunks_.size() == 1 && ordinaryBytes_ > 0)
        KeepOnOrdinaryPages(chunk, std::min(WholeHugePages(ordinaryBytes_), kChunkBytes));
    ShowToLeakChecker(chunk, kChunkBytes);
    Poison(chunk, kChunkBytes);
    next_ = chunk;
    end_ = chunk + kChunkBytes;
}

}  // namespace vx

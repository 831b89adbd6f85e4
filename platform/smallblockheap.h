#pragma once

#include "platform/smallblocks.h"

#include <array>
#include <cstddef>
#include <mutex>
#include <vector>

// The heap of the model's small objects: the definitions, items and texts that a
// library holds by the hundred thousand. Blocks are carved in order from large
// chunks that the kernel is asked to back with huge pages; from the general
// heap, each of them cost a page fault on first touch and TLB misses on every
// later visit, a sixth of a compile. A freed block waits for the next
// allocation of its size class. Chunks are never given back: the memory of one
// library serves the next one opened.
namespace vx {

class SmallBlockHeap {
public:
    // Larger blocks go to the general heap.
    static constexpr std::size_t kLargestBlock = 512;

    SmallBlockHeap() = default;
    // The first bytes handed out (whole huge pages) lie on ordinary pages.
    explicit SmallBlockHeap(std::size_t ordinaryBytes) : ordinaryBytes_(ordinaryBytes) {}
    SmallBlockHeap(const SmallBlockHeap&) = delete;
    SmallBlockHeap& operator=(const SmallBlockHeap&) = delete;
    // Releases the chunks: every block must have been released before.
    ~SmallBlockHeap();

    // The heap the model's small objects share, through smallblocks.h; never
    // destroyed, as an object may outlive every static.
    static SmallBlockHeap& Shared();
    // The heap of the objects that smallblocks.h keeps dense.
    static SmallBlockHeap& Dense();

    // A block of at least size bytes, aligned like any scalar. Throws
    // std::bad_alloc when the system has no memory left.
    void* Allocate(std::size_t size);
    // Takes back a block of Allocate, given the same size.
    void Release(void* block, std::size_t size) noexcept;

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    static constexpr std::size_t kGranule = kSmallBlockGranule;

    static std::size_t SizeClassOf(std::size_t size);
    void AddChunk();

    std::mutex mutex_;
    std::array<FreeBlock*, kLargestBlock / kGranule> free_{};
    std::byte* next_ = nullptr;
    std::byte* end_ = nullptr;
    std::vector<std::byte*> chunks_;
    std::size_t ordinaryBytes_ = 0;
};

}  // namespace vx

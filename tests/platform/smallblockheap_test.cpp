/*
 * Exercises SmallBlockHeap through direct Allocate and Release calls, then through objects whose
 * base classes are SmallBlockObject and DenseBlockObject. Several tests fill whole blocks with a
 * mark and read it back later, so live blocks that overlap show up as a changed byte. Release
 * takes the size together with the address, which is why a test block keeps its size beside its
 * pointer. The use-after-release test runs only under AddressSanitizer.
 */
#include "platform/addresssanitizer.h"
#include "platform/smallblockheap.h"
#include "platform/smallblockobject.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <thread>
#include <vector>

namespace {

using vx::SmallBlockHeap;

// The size is the one asked of Allocate and has to go back to Release unchanged.
struct Block {
    unsigned char* at;
    std::size_t size;
    unsigned char mark;
};

void Fill(const Block& block) { std::memset(block.at, block.mark, block.size); }

bool Intact(const Block& block)
{
    for (std::size_t i = 0; i < block.size; ++i)
        if (block.at[i] != block.mark) return false;
    return true;
}

// Returns void because the ASSERT macros leave the function with a plain return.
void FillAndCheck(SmallBlockHeap& heap)
{
    const std::size_t sizes[] = {1, 8, 16, 17, 100, 272, SmallBlockHeap::kLargestBlock, SmallBlockHeap::kLargestBlock + 1};
    std::vector<Block> blocks;
    std::size_t total = 0;
    // Blocks stay live until 40 MiB have been requested, so the heap cannot meet the demand by
    // reusing released memory.
    for (std::size_t i = 0; total < (std::size_t{40} << 20); ++i) {
        const std::size_t size = sizes[i % std::size(sizes)];
        // The mark is i * 7 + 1 cut to a byte: 1, 8, 15 and so on. As 7 is odd, 256 blocks in a
        // row have different marks, so an overlap between near neighbours is seen.
        Block block{static_cast<unsigned char*>(heap.Allocate(size)), size, static_cast<unsigned char>(i * 7 + 1)};
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(block.at) % alignof(std::max_align_t), 0u) << size;
        Fill(block);
        blocks.push_back(block);
        total += size;
    }
    // Checking waits until the last block is filled, so a late write over an early block is found,
    // as is a release that damages a block still live.
    for (const Block& block : blocks) {
        ASSERT_TRUE(Intact(block)) << block.size;
        heap.Release(block.at, block.size);
    }
}

// Over 40 MiB of mixed sizes: more than one chunk, every size class touched;
// on huge pages, with a first part on ordinary pages, and with all of the
// first chunk on ordinary pages.
TEST(SmallBlockHeap, BlocksAreAlignedSeparateAndWholeAcrossChunks)
{
    for (const std::size_t ordinaryBytes : {std::size_t{0}, std::size_t{3} << 20, std::size_t{64} << 20}) {
        SCOPED_TRACE(ordinaryBytes);
        SmallBlockHeap heap(ordinaryBytes);
        FillAndCheck(heap);
    }
}

TEST(SmallBlockHeap, AReleasedBlockServesTheNextAllocationOfItsSizeClass)
{
    // In steps of 16 bytes, 40 and 33 both round up to 48 while 100 rounds up to 112, so only the
    // request for 33 may get the first block back.
    SmallBlockHeap heap;
    void* const first = heap.Allocate(40);
    heap.Release(first, 40);
    void* const other = heap.Allocate(100);
    EXPECT_NE(other, first);
    void* const again = heap.Allocate(33);
    EXPECT_EQ(again, first);
    heap.Release(other, 100);
    heap.Release(again, 33);
}

TEST(SmallBlockHeap, ThreadsAllocateAndReleaseTogether)
{
    SmallBlockHeap heap;
    constexpr int kThreads = 4;
    constexpr int kBlocks = 20000;
    std::vector<std::vector<Block>> kept(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // Each thread appends to its own vector in kept, which is sized before the threads start,
        // so the references stay valid and need no lock.
        threads.emplace_back([&heap, &mine = kept[t], t] {
            for (int i = 0; i < kBlocks; ++i) {
                const std::size_t size = 16 + static_cast<std::size_t>(i % 3) * 16;
                Block block{static_cast<unsigned char*>(heap.Allocate(size)), size, static_cast<unsigned char>(t + 1)};
                Fill(block);
                if (i % 2 == 0)
                    heap.Release(block.at, block.size);
                else
                    mine.push_back(block);
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    std::set<unsigned char*> seen;
    for (const std::vector<Block>& blocks : kept) {
        for (const Block& block : blocks) {
            // Nothing is allocated in this loop, so an address met twice was handed out twice
            // while live.
            EXPECT_TRUE(seen.insert(block.at).second);
            EXPECT_TRUE(Intact(block));
            heap.Release(block.at, block.size);
        }
    }
}

TEST(SmallBlockHeapDeathTest, AUseAfterReleaseIsCaught)
{
    if (!vx::kAddressSanitizer) GTEST_SKIP() << "needs AddressSanitizer";
    EXPECT_DEATH(
        {
            SmallBlockHeap heap;
            auto* const block = static_cast<volatile unsigned char*>(heap.Allocate(32));
            heap.Release(const_cast<unsigned char*>(block), 32);
            block[0] = 1;
        },
        "use-after-poison");
}

template <class Base>
struct Part : Base {
    virtual ~Part() = default;
    std::uint32_t mark = 0x5eed;
};

template <class Base>
struct LargePart final : Part<Base> {
    // The tail alone fills the largest block, so the mark and the virtual table pointer push the
    // object past the limit.
    unsigned char tail[SmallBlockHeap::kLargestBlock] = {};
};

template <class Base>
void MakeAndFreeParts()
{
    std::vector<std::unique_ptr<Part<Base>>> parts;
    for (int i = 0; i < 100; ++i) {
        if (i % 2 == 0)
            parts.push_back(std::make_unique<Part<Base>>());
        else
            parts.push_back(std::make_unique<LargePart<Base>>());
    }
    for (const std::unique_ptr<Part<Base>>& part : parts) EXPECT_EQ(part->mark, 0x5eedu);
    parts.clear();
    auto again = std::make_unique<Part<Base>>();
    EXPECT_EQ(again->mark, 0x5eedu);
}

// Deleting through the base gives the heap the derived object's size, so a
// class too large for the heap goes back where it came from; in both heaps.
TEST(SmallBlockObject, ObjectsOfDerivedClassesAreFreedWithTheirOwnSize)
{
    MakeAndFreeParts<vx::SmallBlockObject>();
    MakeAndFreeParts<vx::DenseBlockObject>();
}

}  // namespace

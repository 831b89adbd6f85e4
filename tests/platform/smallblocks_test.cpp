#include "platform/addresssanitizer.h"
#include "platform/smallblocks.h"
#include "support/leakcheck.h"
#include "support/scoped_env.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>

namespace {

using vx::AllocateSmallBlock;
using vx::ReleaseSmallBlock;

struct Heap {
    const char* name;
    void* (*allocate)(std::size_t);
    void (*release)(void*, std::size_t) noexcept;
};

constexpr Heap kShared{"shared", &vx::AllocateSmallBlock, &vx::ReleaseSmallBlock};
constexpr Heap kDense{"dense", &vx::AllocateDenseBlock, &vx::ReleaseDenseBlock};

// 17 and 32 bytes are one step of the granule apart in the small-block heaps,
// while the general heap keeps them in different bins: a block released at the
// one size and handed out at the other shows that both went through a heap of
// small blocks, as every model object does in the shipped program.
TEST(SmallBlocks, AReleasedBlockServesTheNextOfItsSizeWithoutTheSanitizer)
{
    if (vx::kAddressSanitizer) GTEST_SKIP() << "the sanitizer's heap holds freed blocks back";
    static_assert(vx::kSmallBlockGranule == 16, "the sizes below share one step of the granule");
    for (const Heap& heap : {kShared, kDense}) {
        SCOPED_TRACE(heap.name);
        void* const first = heap.allocate(17);
        heap.release(first, 17);
        void* const again = heap.allocate(32);
        EXPECT_EQ(again, first);
        heap.release(again, 32);
    }
}

// The dense heap keeps its blocks for the objects a walk visits one after
// another: a block released to either heap serves the next allocation of that
// heap alone.
TEST(SmallBlocks, TheSharedAndTheDenseHeapKeepTheirReleasedBlocksApartWithoutTheSanitizer)
{
    if (vx::kAddressSanitizer) GTEST_SKIP() << "the sanitizer's heap holds freed blocks back";
    const std::pair<Heap, Heap> pairs[] = {{kShared, kDense}, {kDense, kShared}};
    for (const auto& [releasedTo, allocatedFrom] : pairs) {
        SCOPED_TRACE(std::string(releasedTo.name) + " then " + allocatedFrom.name);
        void* const released = releasedTo.allocate(40);
        releasedTo.release(released, 40);
        void* const other = allocatedFrom.allocate(40);
        EXPECT_NE(other, released);
        allocatedFrom.release(other, 40);
    }
}

TEST(SmallBlocksDeathTest, AUseAfterReleaseIsReportedThoughTheSizeWasAllocatedAgain)
{
    if (!vx::kAddressSanitizer) GTEST_SKIP() << "needs AddressSanitizer";
    EXPECT_DEATH(
        {
            auto* const freed = static_cast<volatile unsigned char*>(AllocateSmallBlock(40));
            ReleaseSmallBlock(const_cast<unsigned char*>(freed), 40);
            void* const reused = AllocateSmallBlock(40);
            freed[0] = 1;
            ReleaseSmallBlock(reused, 40);
        },
        "heap-use-after-free");
}

TEST(SmallBlocksDeathTest, ABlockNeverReleasedIsReportedAsLeaked)
{
    if (!vx::kAddressSanitizer) GTEST_SKIP() << "needs AddressSanitizer";
    const vxtest::ScopedEnv options("ASAN_OPTIONS", vxtest::SanitizerOptionsDetectingLeaks().c_str());
    EXPECT_EXIT(vxtest::ExitAfterLeakCheck([] { (void)AllocateSmallBlock(40); }), testing::ExitedWithCode(1),
                "Direct leak of 40 byte");
}

}  // namespace

#include "platform/addresssanitizer.h"
#include "platform/smallblocks.h"
#include "support/leakcheck.h"
#include "support/scoped_env.h"

#include <gtest/gtest.h>

namespace {

using vx::AllocateSmallBlock;
using vx::ReleaseSmallBlock;

TEST(SmallBlocks, AReleasedBlockServesTheNextOfItsSizeWithoutTheSanitizer)
{
    if (vx::kAddressSanitizer) GTEST_SKIP() << "the sanitizer's heap holds freed blocks back";
    void* const first = AllocateSmallBlock(40);
    ReleaseSmallBlock(first, 40);
    void* const again = AllocateSmallBlock(40);
    EXPECT_EQ(again, first);
    ReleaseSmallBlock(again, 40);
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

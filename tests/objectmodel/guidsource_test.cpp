#include "objectmodel/guidsource.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using vx::com::GuidToText;

TEST(GuidSource, SequentialSourceCountsFromOneInTheLastField)
{
    SequentialGuidSource sequential;
    ScopedGuidSource scope(sequential);

    EXPECT_EQ(GuidToText(NewGUID()), L"{00000000-0000-0000-0000-000000000001}");
    vx::com::Guid item;
    NewItemGUID(item);
    EXPECT_EQ(GuidToText(item), L"{00000000-0000-0000-0000-000000000002}");
}

TEST(GuidSource, LargeCountersFillTheWholeLastPart)
{
    SequentialGuidSource sequential(0x0102030405060708ull);
    ScopedGuidSource scope(sequential);

    EXPECT_EQ(GuidToText(NewGUID()), L"{00000000-0000-0000-0102-030405060708}");
}

TEST(GuidSource, ScopesNestAndRestoreTheSourceBefore)
{
    SequentialGuidSource outer(10);
    SequentialGuidSource inner(100);
    GuidSource& system = GuidSource::Current();
    {
        ScopedGuidSource outerScope(outer);
        {
            ScopedGuidSource innerScope(inner);
            EXPECT_EQ(&GuidSource::Current(), &inner);
        }
        EXPECT_EQ(&GuidSource::Current(), &outer);
    }
    EXPECT_EQ(&GuidSource::Current(), &system);
}

TEST(GuidSource, SystemItemGuidsAreFreshAndAtLeastAMillisecondApart)
{
    const auto before = std::chrono::steady_clock::now();
    vx::com::Guid first;
    vx::com::Guid second;
    NewItemGUID(first);
    NewItemGUID(second);
    const auto after = std::chrono::steady_clock::now();

    EXPECT_FALSE(first.IsNull());
    EXPECT_FALSE(second.IsNull());
    EXPECT_FALSE(first == second);
    EXPECT_GE(after - before, std::chrono::milliseconds(1));
}

} // namespace

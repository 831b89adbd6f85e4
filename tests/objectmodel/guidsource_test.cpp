/*
 * Checks where new GUIDs come from: a ScopedGuidSource puts a counting source in place of the
 * current one for as long as it lives, so NewGUID and NewItemGUID give values a test can name, and
 * its end brings back the source before it. With no scope open, NewItemGUID has to give distinct
 * random GUIDs.
 */
#include "objectmodel/guidsource.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <set>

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
    // Taken before a scope opens, so that the last check compares with the source that was in
    // place at the start.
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

// Random GUIDs as RFC 4122 lays out version 4: the version in the high nibble
// of the third field, the variant bits 10 at the top of the fourth.
bool IsRandomVersion4(const vx::com::Guid& guid)
{
    // A data3 of 0x4ABC shifted right by 12 leaves 4, and data4[0] passes from 0x80 to 0xBF.
    return (guid.data3 >> 12) == 4 && (guid.data4[0] & 0xC0u) == 0x80u;
}

TEST(GuidSource, SystemItemGuidsAreDistinctRandomGuids)
{
    constexpr std::size_t kCount = 10000;
    std::set<vx::com::Guid> seen;
    for (std::size_t i = 0; i < kCount; ++i) {
        vx::com::Guid guid;
        NewItemGUID(guid);
        EXPECT_TRUE(IsRandomVersion4(guid)) << GuidToText(guid);
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), kCount);
}

} // namespace

/*
 * Checks a lookup table from GUID to attribute that also counts how many attributes share a GUID.
 * Find gives an item only when the count is one, so callers can tell an unknown GUID from an
 * ambiguous one.
 */
#include "classstore/attributeguidtable.h"

#include "classstore/cstestsupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using vxtest::TestGuid;

// The table is a template over the item type and the tests compare addresses only, so this small
// type is enough.
struct Attribute {
    int id = 0;
};

// GUIDs that differ in one byte only, at the front or at the back, so that a
// key that looked at one half of the GUID would mix them up.
std::vector<vx::com::Guid> NeighbourGuids()
{
    std::vector<vx::com::Guid> guids;
    for (std::uint32_t n = 1; n <= 4; ++n) {
        vx::com::Guid guid;
        guid.data1 = n;
        guids.push_back(guid);
        // The reset clears data1, so the second GUID of each pair has only its last byte set. Four
        // rounds give eight GUIDs.
        guid = {};
        guid.data4[7] = static_cast<std::uint8_t>(n);
        guids.push_back(guid);
    }
    return guids;
}

TEST(AttributeGuidTable, FindsEachFiledAttributeAndNothingElse)
{
    const std::vector<vx::com::Guid> guids = NeighbourGuids();
    // Sized once before filing, so the addresses given to the table stay valid.
    std::vector<Attribute> attributes(guids.size());
    AttributeGuidTable<Attribute> table(guids.size());
    for (std::size_t i = 0; i < guids.size(); ++i) table.Add(guids[i], &attributes[i]);
    for (std::size_t i = 0; i < guids.size(); ++i) {
        const auto holders = table.Find(guids[i]);
        EXPECT_EQ(holders.item, &attributes[i]) << i;
        EXPECT_EQ(holders.count, 1u) << i;
    }
    EXPECT_EQ(table.Find(TestGuid(99)).count, 0u);
    EXPECT_EQ(table.Find(TestGuid(99)).item, nullptr);
}

TEST(AttributeGuidTable, AGuidOfSeveralAttributesNamesNoneAndTheAllZeroGuidIsNeverFiled)
{
    Attribute first;
    Attribute second;
    Attribute blank;
    AttributeGuidTable<Attribute> table(3);
    table.Add(TestGuid(7), &first);
    table.Add(TestGuid(7), &second);
    table.Add(vx::com::kNullGuid, &blank);
    EXPECT_EQ(table.Find(TestGuid(7)).item, nullptr);
    // The count of two marks a shared GUID, where an unknown one would give zero. The item is null
    // in both cases.
    EXPECT_EQ(table.Find(TestGuid(7)).count, 2u);
    EXPECT_EQ(table.Find(vx::com::kNullGuid).count, 0u);
    EXPECT_EQ(table.Find(vx::com::kNullGuid).item, nullptr);
}

} // namespace

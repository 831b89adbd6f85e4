#include "platform/flatmap.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace {

// Keys that are aligned addresses, as the diagram's are, over many doublings
// of the table: each keeps its value, and a key never made is not found.
TEST(FlatMap, KeepsEveryEntryAsItGrows)
{
    std::vector<double> objects(5000);
    FlatMap<const double*, std::vector<std::size_t>> table;
    for (std::size_t i = 0; i < objects.size(); i += 2) {
        const auto [value, made] = table.TryEmplace(&objects[i]);
        ASSERT_TRUE(made);
        value->assign(3, i);
    }
    EXPECT_EQ(table.Find(nullptr), nullptr);
    // The key that marks a free slot is a key like any other.
    table.TryEmplace(nullptr).first->assign(1, 7);
    EXPECT_EQ(table.Size(), objects.size() / 2 + 1);
    ASSERT_NE(table.Find(nullptr), nullptr);
    EXPECT_EQ(*table.Find(nullptr), std::vector<std::size_t>(1, 7));
    EXPECT_FALSE(table.TryEmplace(nullptr).second);
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const std::vector<std::size_t>* found = table.Find(&objects[i]);
        if (i % 2 != 0) {
            EXPECT_EQ(found, nullptr) << i;
            continue;
        }
        ASSERT_NE(found, nullptr) << i;
        EXPECT_EQ(*found, std::vector<std::size_t>(3, i));
    }
    const auto [again, made] = table.TryEmplace(&objects[0]);
    EXPECT_FALSE(made);
    EXPECT_EQ(again->front(), 0u);
    table.Clear();
    EXPECT_EQ(table.Size(), 0u);
    EXPECT_FALSE(table.Contains(&objects[0]));
    EXPECT_FALSE(table.Contains(nullptr));
}

TEST(FlatMap, SetTellsNewKeysFromKnownOnes)
{
    FlatSet<int> set;
    for (const int key : {0, 7, -7, 1 << 20}) {
        EXPECT_FALSE(set.Contains(key)) << key;
        EXPECT_TRUE(set.Insert(key)) << key;
        EXPECT_FALSE(set.Insert(key)) << key;
        EXPECT_TRUE(set.Contains(key)) << key;
    }
    set.Clear();
    EXPECT_FALSE(set.Contains(7));
}

} // namespace

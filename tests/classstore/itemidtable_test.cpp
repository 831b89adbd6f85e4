#include "classstore/itemidtable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <vector>

namespace {

// Addresses the table only stores and hands back; nothing reads through them.
CCSBase* Fake(std::uint64_t n) { return reinterpret_cast<CCSBase*>(static_cast<std::uintptr_t>(n * 16)); }

// Runs of neighbouring ids over many pages, erased in any order, against a
// plain map; at the end every page empties and the table holds nothing.
TEST(ItemIdTable, AgreesWithAMapThroughInsertsAndErasesInAnyOrder)
{
    std::mt19937_64 random(7);
    ItemIdTable table;
    std::map<std::uint64_t, CCSBase*> model;
    std::uint64_t nextId = 1;
    for (int round = 0; round < 40; ++round) {
        for (int i = 0; i < 500; ++i) {
            const std::uint64_t id = nextId;
            nextId += 1 + random() % 3;
            table.Insert(id, Fake(id));
            model[id] = Fake(id);
        }
        std::vector<std::uint64_t> ids;
        for (const auto& entry : model) ids.push_back(entry.first);
        for (std::uint64_t id : ids) {
            if (random() % 3 != 0) continue;
            table.Erase(id, Fake(id));
            model.erase(id);
        }
        ASSERT_EQ(table.size(), model.size()) << "round " << round;
        for (std::uint64_t id = 1; id < nextId; ++id) {
            const auto found = model.find(id);
            ASSERT_EQ(table.Find(id), found == model.end() ? nullptr : found->second) << "id " << id;
        }
    }
    for (const auto& entry : model) table.Erase(entry.first, entry.second);
    EXPECT_EQ(table.size(), 0u);
    for (std::uint64_t id = 1; id < nextId; ++id) ASSERT_EQ(table.Find(id), nullptr) << "id " << id;
    table.Insert(3, Fake(3));
    EXPECT_EQ(table.Find(3), Fake(3)) << "a page that went comes back";
}

TEST(ItemIdTable, EraseNeedsTheItemThatHoldsTheId)
{
    ItemIdTable table;
    EXPECT_EQ(table.Find(5), nullptr) << "an empty table";
    table.Erase(5, Fake(5));
    table.Insert(5, Fake(5));
    table.Erase(5, Fake(6));
    EXPECT_EQ(table.Find(5), Fake(5)) << "another object under the id leaves it";
    table.Erase(5, Fake(5));
    table.Erase(5, Fake(5));
    EXPECT_EQ(table.Find(5), nullptr);
    EXPECT_EQ(table.size(), 0u);
    table.Insert(0, Fake(1));
    EXPECT_EQ(table.Find(0), nullptr) << "id 0 names nothing";
}

// Reading ahead touches only a page the table holds: ids of no page, of a
// page past the last one and of a page that went are asked about as well.
TEST(ItemIdTable, ReadingAheadOfAnyIdChangesNothing)
{
    ItemIdTable table;
    const std::uint64_t ids[] = {0, 1, 1023, 1024, 5000, std::uint64_t{1} << 40, ~std::uint64_t{0}};
    for (std::uint64_t id : ids) table.Prefetch(id);
    table.Insert(1500, Fake(1500));
    table.Insert(1, Fake(1));
    table.Erase(1, Fake(1));
    for (std::uint64_t id : ids) table.Prefetch(id);
    table.Prefetch(1500);
    EXPECT_EQ(table.Find(1500), Fake(1500));
    EXPECT_EQ(table.Find(1), nullptr);
    EXPECT_EQ(table.size(), 1u);
}

} // namespace

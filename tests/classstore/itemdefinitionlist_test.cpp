#include "classstore/itemdefinitionlist.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <stdexcept>
#include <vector>

namespace {

struct StandIn {
    int number = 0;
};

std::array<StandIn, 6> definitions{{{0}, {1}, {2}, {3}, {4}, {5}}};

void Fill(ItemDefinitionList<StandIn>& list, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) list.push_back(&definitions[i]);
}

std::vector<StandIn*> FirstOnes(std::size_t count)
{
    std::vector<StandIn*> out;
    for (std::size_t i = 0; i < count; ++i) out.push_back(&definitions[i]);
    return out;
}

// Lengths on both sides of the change from the one held in place to a block,
// and across a block's growth: the order added, front to back and reversed.
TEST(ItemDefinitionList, KeepsTheOrderAddedAtEveryLength)
{
    for (std::size_t count = 0; count <= definitions.size(); ++count) {
        ItemDefinitionList<StandIn> list;
        Fill(list, count);
        const std::vector<StandIn*> expected = FirstOnes(count);
        EXPECT_EQ(list.size(), count);
        EXPECT_EQ(list.empty(), count == 0);
        EXPECT_EQ(list.ToVector(), expected) << count;
        EXPECT_EQ(std::vector<StandIn*>(list.rbegin(), list.rend()),
                  std::vector<StandIn*>(expected.rbegin(), expected.rend()))
            << count;
        for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(list[i], expected[i]);
        if (count == 0) continue;
        EXPECT_EQ(list.front(), expected.front());
        EXPECT_EQ(list.back(), expected.back());
    }
}

// The only definition is held in the list itself: an item with one takes no
// memory beyond its own.
TEST(ItemDefinitionList, HoldsASingleDefinitionInPlace)
{
    ItemDefinitionList<StandIn> list;
    list.push_back(&definitions[3]);
    EXPECT_EQ(static_cast<const void*>(list.data()), static_cast<const void*>(&list));
    EXPECT_EQ(list.front(), &definitions[3]);
}

// Every position of lists of one to five entries: the others stay in order,
// and the list takes further entries after them.
TEST(ItemDefinitionList, EraseKeepsTheOthersInOrder)
{
    for (std::size_t count = 1; count <= 5; ++count) {
        for (std::size_t erased = 0; erased < count; ++erased) {
            ItemDefinitionList<StandIn> list;
            Fill(list, count);
            list.erase(list.begin() + erased);
            std::vector<StandIn*> expected = FirstOnes(count);
            expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(erased));
            EXPECT_EQ(list.ToVector(), expected) << count << " erase " << erased;
            list.push_back(&definitions[5]);
            expected.push_back(&definitions[5]);
            EXPECT_EQ(list.ToVector(), expected) << count << " erase " << erased << " then add";
        }
    }
}

TEST(ItemDefinitionList, ClearEmptiesAndTheListFillsAgain)
{
    for (std::size_t count : {1u, 2u, 5u}) {
        ItemDefinitionList<StandIn> list;
        Fill(list, count);
        list.clear();
        EXPECT_TRUE(list.empty());
        EXPECT_EQ(list.begin(), list.end());
        Fill(list, 3);
        EXPECT_EQ(list.ToVector(), FirstOnes(3)) << count;
    }
}

// A null entry could not be told from an empty list.
TEST(ItemDefinitionList, RefusesANullDefinition)
{
    ItemDefinitionList<StandIn> list;
    list.push_back(&definitions[0]);
    EXPECT_THROW(list.push_back(nullptr), std::invalid_argument);
    EXPECT_EQ(list.ToVector(), FirstOnes(1));
}

}  // namespace

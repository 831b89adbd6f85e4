#include "app/workspace/librarytree/librarytreenode.h"
#include "app/workspace/librarytree/treenodeindex.h"
#include "app/workspace/librarytree/treenodetexts.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string_view>
#include <vector>

namespace {

// What the index must answer, kept the plain way beside it.
struct Expected {
    std::map<std::uint64_t, std::uint64_t> itemOfNode;
    std::map<std::uint64_t, std::vector<std::uint64_t>> nodesOfItem;
};

void ExpectSame(TreeNodeIndex& index, const Expected& expected,
                const std::vector<std::unique_ptr<LibraryTreeNode>>& nodes, std::uint64_t firstId, std::uint64_t items)
{
    ASSERT_EQ(index.size(), expected.itemOfNode.size());
    for (std::size_t at = 0; at < nodes.size(); ++at) {
        const std::uint64_t id = firstId + at;
        const bool there = expected.itemOfNode.count(id) != 0;
        ASSERT_EQ(index.Find(id), there ? nodes[at].get() : nullptr) << "node " << id;
    }
    for (std::uint64_t item = 1; item <= items; ++item) {
        const auto found = expected.nodesOfItem.find(item);
        const std::vector<std::uint64_t> none;
        ASSERT_EQ(index.IdsOfItem(item), found != expected.nodesOfItem.end() ? found->second : none) << "item " << item;
    }
}

// Nodes come and go in a seeded mix, several to an item, over enough items that
// the table grows and removals close gaps in runs of neighbouring slots. One
// index is asked as it goes, so that its table follows every step; the other
// only at the end, so that its table is made from what is left. Each node is
// found by its id and each item's nodes come in the order they were added.
TEST(TreeNodeIndex, FindsNodesByIdAndByItemAcrossAddsAndRemovals)
{
    constexpr std::uint64_t kFirstId = 1000;
    constexpr std::uint64_t kItems = 300;
    // The nodes' texts outlive them.
    TreeNodeTexts texts;
    std::vector<std::unique_ptr<LibraryTreeNode>> nodes;
    TreeNodeIndex index;
    TreeNodeIndex askedLast;
    index.Clear(kFirstId);
    askedLast.Clear(kFirstId);
    Expected expected;
    std::mt19937_64 random(53);
    for (int step = 0; step < 3000; ++step) {
        const bool add = expected.itemOfNode.empty() || random() % 3 != 0;
        if (add) {
            const std::uint64_t id = kFirstId + nodes.size();
            // Item 0 stands for a folder, which is found by id only.
            const std::uint64_t item = random() % (kItems + 1);
            nodes.push_back(std::make_unique<LibraryTreeNode>(1, ItemHandle{1, ItemClass, item}, id, texts, std::u16string_view()));
            index.Add(id, nodes.back().get(), item);
            askedLast.Add(id, nodes.back().get(), item);
            expected.itemOfNode[id] = item;
            if (item != 0) expected.nodesOfItem[item].push_back(id);
        } else {
            auto gone = expected.itemOfNode.begin();
            std::advance(gone, static_cast<std::ptrdiff_t>(random() % expected.itemOfNode.size()));
            const auto [id, item] = *gone;
            index.Remove(id);
            askedLast.Remove(id);
            expected.itemOfNode.erase(gone);
            if (item != 0) {
                std::erase(expected.nodesOfItem[item], id);
                if (expected.nodesOfItem[item].empty()) expected.nodesOfItem.erase(item);
            }
        }
        if (step % 97 == 0) ExpectSame(index, expected, nodes, kFirstId, kItems);
    }
    ExpectSame(index, expected, nodes, kFirstId, kItems);
    ExpectSame(askedLast, expected, nodes, kFirstId, kItems);
    // A second removal, an id never given and one below the first change nothing.
    const std::uint64_t removed = expected.itemOfNode.begin()->first;
    index.Remove(removed);
    index.Remove(removed);
    index.Remove(kFirstId + nodes.size() + 5);
    index.Remove(kFirstId - 1);
    EXPECT_EQ(index.size(), expected.itemOfNode.size() - 1);

    index.Clear(kFirstId + nodes.size());
    EXPECT_EQ(index.size(), 0u);
    EXPECT_EQ(index.Find(kFirstId + 1), nullptr);
    EXPECT_TRUE(index.IdsOfItem(1).empty());
}

} // namespace

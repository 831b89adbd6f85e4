#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// The texts of one library tree's nodes, side by side in blocks of their own,
// on huge pages for a large tree. A node that kept its text in a QString made
// a block of the general heap for it, and a refill of 10^5 nodes gave them all
// back one by one before it asked for as many again. Here a refill frees no
// text: once the last node is gone, the texts start again at the first block,
// on the pages the last fill touched. A node tells the texts when it is made
// and when it goes, so that nothing is forgotten while a node may read it.
class TreeNodeTexts {
public:
    TreeNodeTexts() = default;
    // Every node must have gone.
    ~TreeNodeTexts();
    TreeNodeTexts(const TreeNodeTexts&) = delete;
    TreeNodeTexts& operator=(const TreeNodeTexts&) = delete;

    // A copy of the text, valid until Reset.
    std::u16string_view Copy(std::u16string_view text);
    // Room for that many UTF-16 units, to be written, valid until Reset.
    char16_t* Allocate(std::size_t units);
    // New blocks take room for about that many units, up to a huge page: the
    // texts of a large tree then lie on huge pages from the first one.
    void Reserve(std::size_t units);

    void NodeMade() { ++nodes_; }
    void NodeGone() { --nodes_; }
    std::size_t Nodes() const { return nodes_; }

    // With no node left, every text is forgotten and the blocks are kept for
    // the next texts; with nodes left, nothing changes.
    void Reset();
    // The units handed out since the last Reset.
    std::size_t UsedUnits() const { return used_; }

private:
    struct Block {
        char16_t* at;
        std::size_t units;
        std::size_t used;
    };

    std::size_t NextBlockUnits(std::size_t least) const;

    std::vector<Block> blocks_;
    // The block handed out from; those before it are full.
    std::size_t current_ = 0;
    std::size_t nodes_ = 0;
    std::size_t used_ = 0;
    std::size_t reserved_ = 0;
};

#pragma once

#include "app/workspace/textblockstore.h"

#include <cstddef>
#include <string_view>

// The texts of one library tree's nodes, side by side in blocks of their own.
// A node that kept its text in a QString made a block of the general heap for
// it, and a refill of 10^5 nodes gave them all back one by one before it asked
// for as many again. Here a refill frees no text: once the last node is gone,
// the texts start again at the first block, on the pages the last fill
// touched. A node tells the texts when it is made and when it goes, so that
// nothing is forgotten while a node may read it.
class TreeNodeTexts {
public:
    // A copy of the text, valid until Reset.
    std::u16string_view Copy(std::u16string_view text);
    // Room for that many UTF-16 units, to be written, valid until Reset.
    char16_t* Allocate(std::size_t units) { return store_.Allocate(units); }
    // New blocks take room for about that many units, up to a huge page: the
    // texts of a large tree then lie on huge pages from the first one.
    void Reserve(std::size_t units) { store_.Reserve(units); }

    void NodeMade() { ++nodes_; }
    void NodeGone() { --nodes_; }
    std::size_t Nodes() const { return nodes_; }

    // With no node left, every text is forgotten and the blocks are kept for
    // the next texts; with nodes left, nothing changes.
    void Reset()
    {
        if (nodes_ == 0) store_.Clear();
    }
    // The units handed out since the last Reset.
    std::size_t UsedUnits() const { return store_.size(); }

private:
    TextBlockStore<char16_t> store_;
    std::size_t nodes_ = 0;
};

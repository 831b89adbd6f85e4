#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class LibraryTreeNode;

// The library tree's nodes by their own ids and by the ids of the items they
// show. A tree of 10^5 items fills at once, so the index makes no allocation
// per node: node ids come from one counter of the tree and index a plain
// array, and item ids sit in an open-addressed table whose entries lie side by
// side, with the nodes of one item chained through the array. The table is
// made when an item's nodes are first asked for, in one pass over the array,
// so that a fill pays nothing for it. The nodes are not owned.
class TreeNodeIndex {
public:
    // Forgets every node; the ids given from here on start at firstId.
    void Clear(std::uint64_t firstId);
    // Room for that many nodes from the first id on, so that a fill of 10^5
    // nodes neither copies the entries as they grow nor touches the pages of
    // the blocks it outgrows.
    void Reserve(std::size_t nodes) { entries_.reserve(nodes); }
    // A node of an id not added before, not below the first id, found by its
    // id and, with an item id other than 0, among the nodes of that item.
    void Add(std::uint64_t id, LibraryTreeNode* node, std::uint64_t itemId);
    // Nothing for an id that is not there.
    void Remove(std::uint64_t id);

    // Null for an id that is not there.
    LibraryTreeNode* Find(std::uint64_t id) const;
    // The ids of the item's nodes, in the order they were added.
    std::vector<std::uint64_t> IdsOfItem(std::uint64_t itemId);
    std::size_t size() const { return count_; }

private:
    // The first and last node of one item; id 0 marks a free slot.
    struct Slot {
        std::uint64_t itemId = 0;
        std::uint64_t first = 0;
        std::uint64_t last = 0;
    };
    struct Entry {
        LibraryTreeNode* node = nullptr;
        std::uint64_t itemId = 0;
        // The item's next node, 0 for none.
        std::uint64_t next = 0;
    };

    Entry* EntryOf(std::uint64_t id);
    const Entry* EntryOf(std::uint64_t id) const;
    std::size_t SlotOf(std::uint64_t itemId) const;
    std::size_t Home(std::uint64_t itemId) const;
    void MakeSlots();
    void Chain(std::uint64_t id, std::uint64_t itemId);
    void GrowSlots();
    void EraseSlot(std::size_t at);

    std::uint64_t firstId_ = 1;
    std::vector<Entry> entries_;
    std::vector<Slot> slots_;
    std::size_t count_ = 0;
    std::size_t items_ = 0;
    bool slotsMade_ = false;
};

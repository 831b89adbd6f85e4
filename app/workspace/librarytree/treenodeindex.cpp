/*
 * Finds a tree node by its id, and the nodes that show one item by the item's id. Nodes sit in
 * entries_ at their id less firstId_, while slots_ is an open-addressing hash table from an item
 * to the first and last of its nodes, which are linked through next in the entries. The hash table
 * is built on the first IdsOfItem call; from then until Clear, Add and Remove keep it up to date.
 * Id 0 ends a chain, and item id 0 means no item.
 */
#include "app/workspace/librarytree/treenodeindex.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace treenodeindex {

constexpr std::size_t kFirstSlots = 64;
// Spreads ids that follow each other over the table (Fibonacci hashing).
constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15ULL;

} // namespace treenodeindex

void TreeNodeIndex::Clear(std::uint64_t firstId)
{
    firstId_ = firstId;
    entries_.clear();
    slots_.clear();
    count_ = 0;
    items_ = 0;
    slotsMade_ = false;
}

void TreeNodeIndex::Add(std::uint64_t id, LibraryTreeNode* node, std::uint64_t itemId)
{
    if (id < firstId_ || node == nullptr || Find(id) != nullptr) return;
    const auto at = static_cast<std::size_t>(id - firstId_);
    // With firstId_ 100, id 103 goes to index 3, and entries made for skipped ids stay without a
    // node.
    if (at >= entries_.size()) entries_.resize(at + 1);
    entries_[at] = {node, itemId, 0};
    ++count_;
    if (slotsMade_ && itemId != 0) Chain(id, itemId);
}

// The node goes last among the nodes of its item.
void TreeNodeIndex::Chain(std::uint64_t id, std::uint64_t itemId)
{
    // Growing replaces the table, so it has to come before the slot reference is taken. With 64
    // slots, the 33rd item doubles them to 128.
    if (2 * (items_ + 1) > slots_.size()) GrowSlots();
    Slot& slot = slots_[SlotOf(itemId)];
    if (slot.itemId == 0) {
        slot = {itemId, id, id};
        ++items_;
        return;
    }
    EntryOf(slot.last)->next = id;
    slot.last = id;
}

void TreeNodeIndex::MakeSlots()
{
    slotsMade_ = true;
    for (std::size_t at = 0; at < entries_.size(); ++at) {
        if (entries_[at].node != nullptr && entries_[at].itemId != 0) Chain(firstId_ + at, entries_[at].itemId);
    }
}

void TreeNodeIndex::Remove(std::uint64_t id)
{
    Entry* entry = EntryOf(id);
    if (entry == nullptr) return;
    // The entry is emptied at once, with its next kept in the copy; the walk below stops at id
    // before it would look the emptied entry up.
    const Entry removed = std::exchange(*entry, Entry{});
    --count_;
    if (!slotsMade_ || removed.itemId == 0) return;
    const std::size_t at = SlotOf(removed.itemId);
    Slot& slot = slots_[at];
    std::uint64_t before = 0;
    for (std::uint64_t node = slot.first; node != id; node = EntryOf(node)->next) before = node;
    if (before == 0) {
        slot.first = removed.next;
    } else {
        EntryOf(before)->next = removed.next;
    }
    if (slot.last == id) slot.last = before;
    if (slot.first == 0) EraseSlot(at);
}

LibraryTreeNode* TreeNodeIndex::Find(std::uint64_t id) const
{
    const Entry* entry = EntryOf(id);
    return entry != nullptr ? entry->node : nullptr;
}

std::vector<std::uint64_t> TreeNodeIndex::IdsOfItem(std::uint64_t itemId)
{
    std::vector<std::uint64_t> ids;
    if (!slotsMade_) MakeSlots();
    // The table stays empty when no node has an item, and SlotOf cannot probe an empty table.
    if (itemId == 0 || slots_.empty()) return ids;
    const Slot& slot = slots_[SlotOf(itemId)];
    if (slot.itemId != itemId) return ids;
    for (std::uint64_t id = slot.first; id != 0; id = EntryOf(id)->next) ids.push_back(id);
    return ids;
}

TreeNodeIndex::Entry* TreeNodeIndex::EntryOf(std::uint64_t id)
{
    return const_cast<Entry*>(std::as_const(*this).EntryOf(id));
}

// Null for an id without a node.
const TreeNodeIndex::Entry* TreeNodeIndex::EntryOf(std::uint64_t id) const
{
    if (id < firstId_ || id - firstId_ >= entries_.size()) return nullptr;
    const Entry& entry = entries_[static_cast<std::size_t>(id - firstId_)];
    return entry.node != nullptr ? &entry : nullptr;
}

// The slot holding the item, else the free slot where it would go; the table
// is never more than half full, so a free slot is always met.
std::size_t TreeNodeIndex::SlotOf(std::uint64_t itemId) const
{
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = Home(itemId);
    while (slots_[at].itemId != 0 && slots_[at].itemId != itemId) at = (at + 1) & mask;
    return at;
}

std::size_t TreeNodeIndex::Home(std::uint64_t itemId) const
{
    // The size starts at 64 and doubles, so it is a power of two: with 64 slots, bits is 6 and the
    // shift by 58 leaves an index from 0 to 63.
    const int bits = std::countr_zero(slots_.size());
    return static_cast<std::size_t>((itemId * treenodeindex::kSpread) >> (64 - bits));
}

void TreeNodeIndex::GrowSlots()
{
    const std::size_t size = std::max(treenodeindex::kFirstSlots, 2 * slots_.size());
    const std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(size));
    for (const Slot& slot : old) {
        // Chains run through the entries, so a slot moves as it is and no node changes.
        if (slot.itemId != 0) slots_[SlotOf(slot.itemId)] = slot;
    }
}

// Frees the slot and moves up the slots after it that a probe would no longer
// reach across the gap.
void TreeNodeIndex::EraseSlot(std::size_t at)
{
    const std::size_t mask = slots_.size() - 1;
    std::size_t hole = at;
    for (std::size_t next = (hole + 1) & mask; slots_[next].itemId != 0; next = (next + 1) & mask) {
        const std::size_t home = Home(slots_[next].itemId);
        // Distances wrap around the table. With the hole at 5 and a slot at 7, a home of 4 gives 3
        // against 2, so the slot moves; a home of 6 gives 1 against 2, so it stays, as its probe
        // never crosses the hole.
        if (((next - home) & mask) >= ((next - hole) & mask)) {
            slots_[hole] = slots_[next];
            hole = next;
        }
    }
    slots_[hole] = Slot{};
    --items_;
}

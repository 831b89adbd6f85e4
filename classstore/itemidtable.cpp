#include "classstore/itemidtable.h"

#include <utility>

namespace {

constexpr std::size_t kFirstCapacity = 64;

} // namespace

// Ids come from one counter, so the items of a store have nearby ids; the
// multiplication spreads them over the whole table.
std::size_t ItemIdTable::HomeOf(std::uint64_t id) const
{
    return static_cast<std::size_t>((id * 0x9E3779B97F4A7C15ull) >> 32) & (slots_.size() - 1);
}

// The slot holding the id, or the empty slot that ends its probe run.
std::size_t ItemIdTable::SlotOf(std::uint64_t id) const
{
    std::size_t slot = HomeOf(id);
    while (slots_[slot].id != 0 && slots_[slot].id != id) slot = Next(slot);
    return slot;
}

void ItemIdTable::Insert(std::uint64_t id, CCSBase* item)
{
    if (id == 0) return;
    // At most half full, so that probe runs stay short.
    if ((count_ + 1) * 2 > slots_.size()) Grow();
    Slot& slot = slots_[SlotOf(id)];
    if (slot.id == 0) ++count_;
    slot = {id, item};
}

void ItemIdTable::Erase(std::uint64_t id, const CCSBase* item)
{
    if (id == 0 || slots_.empty()) return;
    const std::size_t slot = SlotOf(id);
    if (slots_[slot].id == 0 || slots_[slot].item != item) return;
    CloseGap(slot);
    --count_;
}

CCSBase* ItemIdTable::Find(std::uint64_t id) const
{
    if (id == 0 || slots_.empty()) return nullptr;
    return slots_[SlotOf(id)].item;
}

void ItemIdTable::Grow()
{
    std::vector<Slot> old =
        std::exchange(slots_, std::vector<Slot>(slots_.empty() ? kFirstCapacity : slots_.size() * 2));
    for (const Slot& entry : old) {
        if (entry.id != 0) slots_[SlotOf(entry.id)] = entry;
    }
}

// Empties the slot and moves back every later entry of the run that the gap
// would cut off from its home, so that no lookup stops short of its entry.
void ItemIdTable::CloseGap(std::size_t gap)
{
    for (std::size_t slot = Next(gap); slots_[slot].id != 0; slot = Next(slot)) {
        const std::size_t home = HomeOf(slots_[slot].id);
        // The entry may move to the gap when its home does not lie in (gap, slot].
        const bool homeAfterGap = gap <= slot ? (gap < home && home <= slot) : (gap < home || home <= slot);
        if (homeAfterGap) continue;
        slots_[gap] = slots_[slot];
        gap = slot;
    }
    slots_[gap] = Slot{};
}

/*
 * Keeps items by id in two steps: the high bits of the id pick a page, the low ten a slot in it.
 * Insert makes pages as ids need them, Erase gives emptied ones back, and Find and Prefetch only
 * read. The page's counter and the table's both follow the filled slots, so a slot may turn from
 * null to an item or back only together with them.
 */
#include "classstore/itemidtable.h"

#include "platform/prefetch.h"

namespace {

constexpr std::size_t PageOf(std::uint64_t id, unsigned bits) { return static_cast<std::size_t>(id >> bits); }

// With ten bits, id 2050 is in page 2, slot 2, as 2050 = 2 * 1024 + 2.
constexpr std::size_t SlotOf(std::uint64_t id, unsigned bits)
{
    return static_cast<std::size_t>(id & ((std::uint64_t{1} << bits) - 1));
}

} // namespace

ItemIdTable::ItemIdTable() = default;
ItemIdTable::~ItemIdTable() = default;

void ItemIdTable::Insert(std::uint64_t id, CCSBase* item)
{
    if (id == 0 || item == nullptr) return;
    const std::size_t page = PageOf(id, kPageBits);
    if (page >= pages_.size()) pages_.resize(page + 1);
    if (!pages_[page]) pages_[page] = std::make_unique<Page>();
    CCSBase*& slot = pages_[page]->items[SlotOf(id, kPageBits)];
    if (slot == nullptr) {
        ++pages_[page]->used;
        ++count_;
    }
    slot = item;
}

// A page that empties goes, so that a store that lost most of its items (an
// include taken out) does not keep their pages.
void ItemIdTable::Erase(std::uint64_t id, const CCSBase* item)
{
    const std::size_t page = PageOf(id, kPageBits);
    if (id == 0 || page >= pages_.size() || !pages_[page]) return;
    CCSBase*& slot = pages_[page]->items[SlotOf(id, kPageBits)];
    if (slot == nullptr || slot != item) return;
    slot = nullptr;
    --count_;
    if (--pages_[page]->used == 0) pages_[page].reset();
}

CCSBase* ItemIdTable::Find(std::uint64_t id) const
{
    const std::size_t page = PageOf(id, kPageBits);
    // Id 0 needs no test here: Insert refuses it, so its slot stays null.
    if (page >= pages_.size() || !pages_[page]) return nullptr;
    return pages_[page]->items[SlotOf(id, kPageBits)];
}

void ItemIdTable::Prefetch(std::uint64_t id) const
{
    const std::size_t page = PageOf(id, kPageBits);
    if (page < pages_.size() && pages_[page]) vx::PrefetchLine(&pages_[page]->items[SlotOf(id, kPageBits)]);
}

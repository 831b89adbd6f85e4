#pragma once

#include "app/workspace/prefetch.h"
#include "classstore/itemhandle.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/binarysearch.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

// The item that the store's FindItem<Item> answers for the name of a
// definition, asked for every definition of a kind in bulk. The library tree
// asks it for each definition of each library: a search of the name index by
// name took some 17 probes over names all over memory at 10^5 classes. One
// walk of the index instead files every definition an item stands over under
// the definition's address, with the item, its handle and the name the index
// files it under; a definition then reads one place of that table. A
// definition whose name is not the one its item is filed under, or that no
// item stands over, and every definition of a kind whose index holds one name
// twice, is looked up by name as before, so the answer is always FindItem's.
// The table holds while the store's items and names stay as they were.
template <class Item>
class DefinitionItems {
public:
    using Definition = typename Item::DefinitionType;

    struct Found {
        const Item* item = nullptr;
        // Null with a null item.
        ItemHandle handle;
    };

    explicit DefinitionItems(const CVXClassStore& store) : store_(store)
    {
        if (!store.IndexHasNamesakes<Item>()) FileIndex();
    }

    Found ItemOf(const Definition& definition) const
    {
        const Slot* slot = SlotOf(&definition);
        if (slot != nullptr && NamesMatch(definition.Name, slot->filedName)) return {slot->item, slot->handle};
        const Item* item = store_.FindItem<Item>(definition.Name.c_str());
        return {item, item != nullptr ? store_.HandleOf(*item) : ItemHandle{}};
    }

    // Asks for the place ItemOf reads first, so that a walk of definitions
    // need not wait for it.
    void Prefetch(const Definition* definition) const
    {
        if (!slots_.empty()) PrefetchLine(&slots_[HomeOf(definition)]);
    }

private:
    struct Slot {
        const Definition* definition = nullptr;
        const Item* item = nullptr;
        const wchar_t* filedName = nullptr;
        ItemHandle handle;
    };

    // The index files names that the definitions share, so that mostly the
    // addresses of the characters tell.
    static bool NamesMatch(const OwnedString& name, const wchar_t* filedName)
    {
        return name.c_str() == filedName || CompareNullableNoCase(ToNullable(name), ToNullable(filedName)) == 0;
    }

    void FileIndex()
    {
        const NameIndex<Item>& index = store_.Index<Item>();
        Resize(index.size());
        for (std::size_t at = 0; at < index.size(); ++at) {
            PrefetchItem(index, at + 2 * kPrefetchStage);
            PrefetchSlotsOf(index, at + kPrefetchStage);
            const Item* item = index[at].item.get();
            if (item == nullptr) continue;
            const ItemHandle handle = store_.HandleOf(*item);
            for (const Definition* definition : item->GetDefinitions()) {
                File(Slot{definition, item, index[at].name.c_str(), handle});
            }
        }
    }

    static void PrefetchItem(const NameIndex<Item>& index, std::size_t at)
    {
        if (at < index.size()) PrefetchLine(index[at].item.get());
    }

    void PrefetchSlotsOf(const NameIndex<Item>& index, std::size_t at) const
    {
        if (at >= index.size() || index[at].item == nullptr) return;
        for (const Definition* definition : index[at].item->GetDefinitions()) {
            PrefetchLineForWrite(&slots_[HomeOf(definition)]);
        }
    }

    // Room for that many entries with a quarter of the slots free at least.
    void Resize(std::size_t entries)
    {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(std::bit_ceil(std::max<std::size_t>(entries + entries / 4 + 1, 2)), Slot{});
        shift_ = 64 - std::countr_zero(slots_.size());
        filed_ = 0;
        for (const Slot& slot : old) {
            if (slot.definition != nullptr) File(slot);
        }
    }

    std::size_t HomeOf(const Definition* definition) const
    {
        const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(definition));
        return static_cast<std::size_t>((address * 0x9E3779B97F4A7C15ULL) >> shift_);
    }

    // A definition that two items stand over is filed for the first of them
    // in index order; when its name is the other's, it is looked up by name.
    void File(const Slot& slot)
    {
        if ((filed_ + 1) * 5 > slots_.size() * 4) Resize(slots_.size());
        const std::size_t mask = slots_.size() - 1;
        std::size_t at = HomeOf(slot.definition);
        while (slots_[at].definition != nullptr) {
            if (slots_[at].definition == slot.definition) return;
            at = (at + 1) & mask;
        }
        slots_[at] = slot;
        ++filed_;
    }

    const Slot* SlotOf(const Definition* definition) const
    {
        if (slots_.empty()) return nullptr;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = HomeOf(definition); slots_[at].definition != nullptr; at = (at + 1) & mask) {
            if (slots_[at].definition == definition) return &slots_[at];
        }
        return nullptr;
    }

    const CVXClassStore& store_;
    std::vector<Slot> slots_;
    int shift_ = 64;
    std::size_t filed_ = 0;
};

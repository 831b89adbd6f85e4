#pragma once

#include "app/workspace/prefetch.h"
#include "classstore/itemhandle.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/binarysearch.h"
#include "platform/flatmap.h"

#include <cstddef>
#include <cstdint>

// The item that the store's FindItem<Item> answers for the name of a
// definition, asked for every definition of a kind in bulk. The library tree
// asks it for each definition of each library: a search of the name index by
// name took some 17 probes over names all over memory at 10^5 classes. One
// walk of the index instead files every definition an item stands over under
// the definition's address, with the item, the name the index files it
// under, its place in the index and its id; a definition then reads one slot
// of that table. A definition whose name is not the one its item is filed
// under, or that no item stands over, and every definition of a kind whose
// index holds one name twice, is looked up by name as before, so the answer
// is always FindItem's. The table holds while the store's items and names
// stay as they were.
//
// A slot takes half a cache line: the id is kept as its distance from the
// first item's, and the handle made again from it. The table is filled anew
// for every fill of the tree, and at 10^5 classes slots of the whole handle
// took nearly twice the memory, most of it fresh pages to fault in and zero,
// and most of them lay across two cache lines.
//
// A definition answered from the table also gets its item's place in the
// index. The index stands in the order of its names without regard to case
// and, when the table is made, holds no name twice; a definition answered
// from the table bears the name its item is filed under, so the places of
// such definitions order them as their names order.
template <class Item>
class DefinitionItems {
public:
    using Definition = typename Item::DefinitionType;

    // No place: the definition was looked up by name.
    static constexpr std::uint32_t kUnplaced = UINT32_MAX;

    struct Found {
        const Item* item = nullptr;
        // Null with a null item.
        ItemHandle handle;
        std::uint32_t place = kUnplaced;
    };

    explicit DefinitionItems(const CVXClassStore& store) : store_(store)
    {
        if (!store.IndexHasNamesakes<Item>()) FileIndex();
    }

    Found ItemOf(const Definition& definition) const
    {
        const Entry* entry = entries_.Find(&definition);
        if (entry != nullptr && NamesMatch(definition.Name, entry->filedName)) {
            return {entry->item, ItemHandle{store_.GetStoreId(), kind_, idBase_ + entry->idOffset}, entry->place};
        }
        const Item* item = store_.FindItem<Item>(definition.Name.c_str());
        return {item, item != nullptr ? store_.HandleOf(*item) : ItemHandle{}, kUnplaced};
    }

    // Asks for the place ItemOf reads first, so that a walk of definitions
    // need not wait for it.
    void Prefetch(const Definition* definition) const { entries_.Prefetch(definition); }

private:
    struct Entry {
        const Item* item = nullptr;
        const wchar_t* filedName = nullptr;
        std::uint32_t place = kUnplaced;
        // The item's id less idBase_.
        std::uint32_t idOffset = 0;
    };

    // The index files names that the definitions share, so that mostly the
    // addresses of the characters tell.
    static bool NamesMatch(const OwnedString& name, const wchar_t* filedName)
    {
        return name.c_str() == filedName || CompareNullableNoCase(ToNullable(name), ToNullable(filedName)) == 0;
    }

    // A definition that two items stand over is filed for the first of them
    // in index order; when its name is the other's, it is looked up by name.
    // Ids lie close together, as the store numbers its objects as it makes
    // them; an item whose id lies too far from the first item's, or whose
    // handle is of another kind, is left to the look-up by name.
    void FileIndex()
    {
        const NameIndex<Item>& index = store_.Index<Item>();
        if (index.size() >= kUnplaced) return;
        entries_.Reserve(index.size());
        bool based = false;
        for (std::size_t at = 0; at < index.size(); ++at) {
            PrefetchItem(index, at + 2 * vx::kPrefetchStage);
            PrefetchEntriesOf(index, at + vx::kPrefetchStage);
            const Item* item = index[at].item.get();
            if (item == nullptr) continue;
            const ItemHandle handle = store_.HandleOf(*item);
            if (!based) Base(handle);
            based = true;
            if (handle.kind != kind_ || handle.itemId - idBase_ > UINT32_MAX) continue;
            const Entry filed{item, index[at].name.c_str(), static_cast<std::uint32_t>(at),
                              static_cast<std::uint32_t>(handle.itemId - idBase_)};
            for (const Definition* definition : item->GetDefinitions()) {
                const auto [entry, made] = entries_.TryEmplace(definition);
                if (made) *entry = filed;
            }
        }
    }

    // Ids from half the range below the first one's to half above it.
    void Base(const ItemHandle& first)
    {
        constexpr std::uint64_t kHalfRange = std::uint64_t{1} << 31;
        kind_ = first.kind;
        idBase_ = first.itemId > kHalfRange ? first.itemId - kHalfRange : 0;
    }

    static void PrefetchItem(const NameIndex<Item>& index, std::size_t at)
    {
        if (at < index.size()) vx::PrefetchLine(index[at].item.get());
    }

    void PrefetchEntriesOf(const NameIndex<Item>& index, std::size_t at) const
    {
        if (at >= index.size() || index[at].item == nullptr) return;
        for (const Definition* definition : index[at].item->GetDefinitions()) entries_.Prefetch(definition);
    }

    const CVXClassStore& store_;
    FlatMap<const Definition*, Entry> entries_;
    CSItemType kind_ = ItemLibrary;
    std::uint64_t idBase_ = 0;
};

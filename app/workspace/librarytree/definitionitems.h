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
// the definition's address, with the item, its handle and the name the index
// files it under; a definition then reads one place of that table. A
// definition whose name is not the one its item is filed under, or that no
// item stands over, and every definition of a kind whose index holds one name
// twice, is looked up by name as before, so the answer is always FindItem's.
// The table holds while the store's items and names stay as they were.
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
            return {entry->item, entry->handle, entry->place};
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
        ItemHandle handle;
        std::uint32_t place = kUnplaced;
    };

    // The index files names that the definitions share, so that mostly the
    // addresses of the characters tell.
    static bool NamesMatch(const OwnedString& name, const wchar_t* filedName)
    {
        return name.c_str() == filedName || CompareNullableNoCase(ToNullable(name), ToNullable(filedName)) == 0;
    }

    // A definition that two items stand over is filed for the first of them
    // in index order; when its name is the other's, it is looked up by name.
    void FileIndex()
    {
        const NameIndex<Item>& index = store_.Index<Item>();
        if (index.size() >= kUnplaced) return;
        entries_.Reserve(index.size());
        for (std::size_t at = 0; at < index.size(); ++at) {
            PrefetchItem(index, at + 2 * vx::kPrefetchStage);
            PrefetchEntriesOf(index, at + vx::kPrefetchStage);
            const Item* item = index[at].item.get();
            if (item == nullptr) continue;
            const ItemHandle handle = store_.HandleOf(*item);
            for (const Definition* definition : item->GetDefinitions()) {
                const auto [entry, made] = entries_.TryEmplace(definition);
                if (made) *entry = Entry{item, index[at].name.c_str(), handle, static_cast<std::uint32_t>(at)};
            }
        }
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
};

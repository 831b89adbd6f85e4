#pragma once

#include "globalinclude/binarysearch.h"
#include "globalinclude/countedarray.h"
#include "globalinclude/ownedstring.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

// One entry of a class store's index: the item, which the entry owns, and a
// copy of the name taken when the entry was made.
template <class T>
struct NameIndexEntry {
    std::unique_ptr<T> item;
    OwnedString name;
};

// The class store's index of the items of one kind, sorted by name without
// regard to case; a null name sorts first. It owns its items: an entry that
// goes frees its item unless the item was taken out first.
template <class T>
class NameIndex {
public:
    NameIndex() = default;
    NameIndex(const NameIndex&) = delete;
    NameIndex& operator=(const NameIndex&) = delete;

    // With the null rules: a null name is smaller than every name. Of entries
    // filed under one name (see RenameBeside) the first is found.
    SearchResult Find(const wchar_t* name) const
    {
        const NullableText key = ToNullable(name);
        SearchResult where = BinarySearch(entries_.size(), [&](std::size_t i) {
            return CompareNullableNoCase(key, ToNullable(entries_[i].name));
        });
        while (where.found && where.index > 0 && HoldsName(where.index - 1, key)) --where.index;
        return where;
    }

    // The item indexed under the name, or null; the index keeps it.
    T* FindItem(const wchar_t* name) const
    {
        const SearchResult where = Find(name);
        return where.found ? entries_[where.index].item.get() : nullptr;
    }

    // Opens an empty entry at the index for the caller to fill in sorted order.
    NameIndexEntry<T>& InsertAt(std::size_t index) { return entries_.InsertAt(index, NameIndexEntry<T>()); }

    // Files an entry for each name that the index lacks, with an item from
    // makeItem(), in one pass: filing many names one at a time moves every
    // later entry for each of them. Of names equal without regard to case the
    // first one is filed, as one at a time would file it. The entries share
    // the characters of the names given.
    template <class MakeItem>
    void FileMissing(std::vector<OwnedString> names, MakeItem makeItem)
    {
        KeepMissingSorted(names);
        std::vector<std::unique_ptr<T>> items;
        items.reserve(names.size());
        for (std::size_t i = 0; i < names.size(); ++i) items.push_back(makeItem());
        MergeIn(names, items);
    }

    // Frees the entry's name and item and moves the later entries down.
    void RemoveAt(std::size_t index) { entries_.RemoveAt(index); }

    // Takes the entry of the item out, whatever name it is filed under, and
    // hands the item to the caller; null when the item has none.
    std::unique_ptr<T> Take(const T* item)
    {
        const std::size_t at = PositionOf(item);
        if (at == entries_.size()) return nullptr;
        std::unique_ptr<T> taken = std::move(entries_[at].item);
        entries_.RemoveAt(at);
        return taken;
    }

    // Files the item under its new name. False, changing nothing, when the item
    // has no entry or another entry already holds the name.
    bool Rename(const T* item, const wchar_t* newName)
    {
        const std::size_t at = PositionOf(item);
        if (at == entries_.size()) return false;
        const SearchResult target = Find(newName);
        if (target.found && target.index != at) return false;
        NameIndexEntry<T> entry = std::move(entries_[at]);
        entries_.RemoveAt(at);
        entry.name.Assign(newName);
        const SearchResult place = Find(newName);
        entries_.InsertAt(place.index, std::move(entry));
        return true;
    }

    // Files the item under its new name behind the entries that hold the name
    // already, so that entries of one name keep the order in which they were
    // filed. For the one kind whose items may share a name until the next
    // combine merges them; every other rename goes through Rename. False,
    // changing nothing, when the item has no entry.
    bool RenameBeside(const T* item, const wchar_t* newName)
    {
        const std::size_t at = PositionOf(item);
        if (at == entries_.size()) return false;
        NameIndexEntry<T> entry = std::move(entries_[at]);
        entries_.RemoveAt(at);
        entry.name.Assign(newName);
        entries_.InsertAt(PastNamesakes(newName), std::move(entry));
        return true;
    }

    // The items filed under the name, in the order they were filed.
    std::vector<T*> FindItems(const wchar_t* name) const
    {
        std::vector<T*> items;
        const NullableText key = ToNullable(name);
        const SearchResult first = Find(name);
        for (std::size_t i = first.index; first.found && i < entries_.size() && HoldsName(i, key); ++i) {
            items.push_back(entries_[i].item.get());
        }
        return items;
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    std::size_t capacity() const { return entries_.capacity(); }
    NameIndexEntry<T>& operator[](std::size_t index) { return entries_[index]; }
    const NameIndexEntry<T>& operator[](std::size_t index) const { return entries_[index]; }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    void Reserve(std::size_t n) { entries_.Reserve(n); }
    void RemoveAll() { entries_.RemoveAll(); }
    void Free() { entries_.Free(); }

private:
    static bool SortsBefore(const wchar_t* a, const wchar_t* b)
    {
        return CompareNullableNoCase(ToNullable(a), ToNullable(b)) < 0;
    }

    // Leaves the names that the index lacks, sorted, the first of equal names.
    void KeepMissingSorted(std::vector<OwnedString>& names) const
    {
        std::erase_if(names, [this](const OwnedString& name) { return Find(name.c_str()).found; });
        const auto before = [](const OwnedString& a, const OwnedString& b) { return SortsBefore(a.c_str(), b.c_str()); };
        std::stable_sort(names.begin(), names.end(), before);
        const auto equal = [&before](const OwnedString& a, const OwnedString& b) { return !before(a, b) && !before(b, a); };
        names.erase(std::unique(names.begin(), names.end(), equal), names.end());
    }

    // Files each of the sorted missing names with its item, from the back, so
    // that every entry moves once.
    void MergeIn(const std::vector<OwnedString>& names, std::vector<std::unique_ptr<T>>& items)
    {
        std::size_t old = entries_.size();
        OpenSlots(names.size());
        for (std::size_t fresh = names.size(), write = entries_.size(); fresh > 0;) {
            NameIndexEntry<T>& target = entries_[--write];
            if (old > 0 && SortsBefore(names[fresh - 1].c_str(), entries_[old - 1].name.c_str())) {
                target = std::move(entries_[--old]);
            } else {
                --fresh;
                target.name = names[fresh];
                target.item = std::move(items[fresh]);
            }
        }
    }

    // Appends count empty entries, to the capacity that one entry at a time
    // would reach; on a failure the index is as it was.
    void OpenSlots(std::size_t count)
    {
        const std::size_t oldSize = entries_.size();
        entries_.ReserveAsGrowing(oldSize + count);
        try {
            for (std::size_t i = 0; i < count; ++i) entries_.Add(NameIndexEntry<T>());
        } catch (...) {
            while (entries_.size() > oldSize) entries_.RemoveAt(entries_.size() - 1);
            throw;
        }
    }

    bool HoldsName(std::size_t index, const NullableText& key) const
    {
        return CompareNullableNoCase(key, ToNullable(entries_[index].name)) == 0;
    }

    // The position behind the last entry of the name, or where it would go.
    std::size_t PastNamesakes(const wchar_t* name) const
    {
        const NullableText key = ToNullable(name);
        std::size_t at = Find(name).index;
        while (at < entries_.size() && HoldsName(at, key)) ++at;
        return at;
    }

    std::size_t PositionOf(const T* item) const
    {
        std::size_t at = 0;
        while (at < entries_.size() && entries_[at].item.get() != item) ++at;
        return at;
    }

    CountedArray<NameIndexEntry<T>> entries_;
};

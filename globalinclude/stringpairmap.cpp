/*
 * Keeps name and value pairs sorted by name through binary search, and merges one map into another
 * pair by pair.
 */
#include "globalinclude/stringpairmap.h"

SearchResult StringPairMap::Find(const wchar_t* name) const
{
    const NullableText key = ToNullable(name);
    return BinarySearch(pairs_.size(), [&](std::size_t i) { return CompareNullableNoCase(key, ToNullable(pairs_[i].name)); });
}

void StringPairMap::SetAt(const wchar_t* name, const wchar_t* value)
{
    const SearchResult where = Find(name);
    if (where.found) {
        // Only the value changes: after "Color", setting "COLOR" keeps the name "Color".
        pairs_[where.index].value.Assign(value);
        return;
    }
    // The new pair is out of order until its name is assigned, so no search may come in between.
    StringPair& pair = InsertSlot(where.index);
    pair.name.Assign(name);
    pair.value.Assign(value);
}

bool StringPairMap::Remove(const wchar_t* name)
{
    const SearchResult where = Find(name);
    if (where.found) pairs_.RemoveAt(where.index);
    return where.found;
}

void StringPairMap::Apply(const StringPairMap& source)
{
    if (&source == this) {
        // Removing pairs while walking the same map would skip the pair after each removal.
        const StringPairMap copy(source);
        // The copy is a different object, so this call goes straight to the loop.
        Apply(copy);
        return;
    }
    for (const StringPair& pair : source) {
        if (pair.value.IsEmpty()) {
            Remove(pair.name.c_str());
        } else {
            SetAt(pair.name.c_str(), pair.value.c_str());
        }
    }
}

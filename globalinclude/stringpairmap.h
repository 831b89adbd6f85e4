#pragma once

#include "globalinclude/binarysearch.h"
#include "globalinclude/countedarray.h"
#include "globalinclude/ownedstring.h"

#include <cstddef>

struct StringPair {
    OwnedString name;
    OwnedString value;
};

// Names with values (an item's custom properties), sorted by name without regard
// to case, no two names equal; a null name sorts first.
class StringPairMap {
public:
    // With the null rules: a null name is smaller than every name.
    SearchResult Find(const wchar_t* name) const;
    // Replaces the value of the name, or inserts the pair at its sorted place.
    // An empty or null value is stored as it is.
    void SetAt(const wchar_t* name, const wchar_t* value);
    // Removes the pair with that name; false when there is none.
    bool Remove(const wchar_t* name);
    // Merges the source's pairs in order: a non-empty value sets or inserts the
    // name, a null or empty value removes it. Applying several maps in turn to an
    // empty map gives their union, later values winning.
    void Apply(const StringPairMap& source);
    // Opens an empty pair at the index for the caller to fill in sorted order.
    StringPair& InsertSlot(std::size_t index) { return pairs_.InsertAt(index, StringPair()); }
    void RemoveAt(std::size_t index) { pairs_.RemoveAt(index); }

    std::size_t size() const { return pairs_.size(); }
    bool empty() const { return pairs_.empty(); }
    std::size_t capacity() const { return pairs_.capacity(); }
    StringPair& operator[](std::size_t index) { return pairs_[index]; }
    const StringPair& operator[](std::size_t index) const { return pairs_[index]; }
    auto begin() const { return pairs_.begin(); }
    auto end() const { return pairs_.end(); }

    void Reserve(std::size_t n) { pairs_.Reserve(n); }
    void RemoveAll() { pairs_.RemoveAll(); }
    void Free() { pairs_.Free(); }

private:
    CountedArray<StringPair> pairs_;
};

// The merged custom properties of a store item, as a map of its own.
template <class Item>
StringPairMap ItemCustomProperties(const Item& item)
{
    StringPairMap properties;
    item.GetCustomProperties(properties);
    return properties;
}

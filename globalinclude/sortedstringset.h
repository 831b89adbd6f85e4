#pragma once

#include "globalinclude/binarysearch.h"
#include "globalinclude/countedarray.h"
#include "globalinclude/ownedstring.h"

#include <cstddef>
#include <string_view>

// A sorted list of texts without two that are equal without regard to case
// (category names, import skip keys). It never holds a null text.
class SortedStringSet {
public:
    SearchResult Find(std::wstring_view text) const;
    // Inserts a copy at its sorted place; false when an equal text is present.
    bool Add(std::wstring_view text);
    // As Add, keeping the string itself (a null one as ""), which shares its characters.
    bool AddString(const OwnedString& text);

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    std::size_t capacity() const { return items_.capacity(); }
    const OwnedString& operator[](std::size_t index) const { return items_[index]; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    void Reserve(std::size_t n) { items_.Reserve(n); }
    void RemoveAll() { items_.RemoveAll(); }
    void Free() { items_.Free(); }

private:
    CountedArray<OwnedString> items_;
};

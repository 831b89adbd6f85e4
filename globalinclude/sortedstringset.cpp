/*
 * Keeps the texts in order without ever sorting: both ways of adding search first and insert at
 * the index where the search ended.
 */
#include "globalinclude/sortedstringset.h"

#include "platform/nocase.h"

SearchResult SortedStringSet::Find(std::wstring_view text) const
{
    return BinarySearch(items_.size(), [&](std::size_t i) { return vx::CompareNoCase(text, items_[i].view()); });
}

bool SortedStringSet::Add(std::wstring_view text)
{
    const SearchResult where = Find(text);
    if (where.found) return false;
    items_.InsertAt(where.index, OwnedString(text));
    return true;
}

bool SortedStringSet::AddString(const OwnedString& text)
{
    const SearchResult where = Find(text.view());
    if (where.found) return false;
    // The search took a null string as an empty text, so it is stored as one.
    items_.InsertAt(where.index, text.IsNull() ? OwnedString(std::wstring_view()) : text);
    return true;
}

/*
 * Fills, copies and searches a column set's entry list; a copy runs entry by entry through Assign,
 * so its positions start again at 0.
 */
#include "forms/columnset.h"

#include <cassert>

void ColumnSetEntry::Assign(const ColumnSetEntry& other)
{
    name = other.name;
    columnId = other.columnId;
    width = other.width;
    shown = other.shown;
}

ColumnSetEntry& CColumnSet::InsertAt(std::size_t index)
{
    assert(index <= entries_.size());
    if (index > entries_.size()) index = entries_.size();
    return *entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(index), ColumnSetEntry{});
}

void CColumnSet::Copy(const CColumnSet& other)
{
    // On a self-copy RemoveAll would empty the source before the loop read it.
    if (&other == this) return;
    RemoveAll();
    Reserve(other.Count());
    for (const ColumnSetEntry& source : other) InsertAt(Count()).Assign(source);
}

std::optional<std::size_t> CColumnSet::IndexOfColumnId(int columnId) const
{
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].columnId == columnId) return i;
    }
    return std::nullopt;
}

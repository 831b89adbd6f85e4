#pragma once

#include "classstore/csitemtype.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class IColumnSettings;

inline constexpr int kDefaultColumnWidth = 100;

// One column of a form kind's list: its title (none in a new entry), its place
// in the display order when the layout was last saved, its id (the index in
// the kind's default list; -1 when cleared), its width and whether it is shown.
struct ColumnSetEntry {
    std::optional<std::wstring> name;
    int position = 0;
    int columnId = -1;
    int width = kDefaultColumnWidth;
    bool shown = true;

    // Takes the other's name, id, width and shown flag; the position stays.
    void Assign(const ColumnSetEntry& other);
};

// The columns of one form kind in list order: the shown ones first, entry i
// being the i-th list column, the hidden ones after them.
class CColumnSet {
public:
    std::size_t Count() const { return entries_.size(); }
    ColumnSetEntry& operator[](std::size_t index) { return entries_[index]; }
    const ColumnSetEntry& operator[](std::size_t index) const { return entries_[index]; }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    // A cleared entry at index (at most Count()); the entries from there on
    // move one place on.
    ColumnSetEntry& InsertAt(std::size_t index);
    void Reserve(std::size_t count) { entries_.reserve(count); }
    void RemoveAll() { entries_.clear(); }
    // Becomes a copy of other by Assign: positions are not copied.
    void Copy(const CColumnSet& other);
    // The index of the entry with that column id, or nothing.
    std::optional<std::size_t> IndexOfColumnId(int columnId) const;

    // The defaults of the form kind (ItemClass, ItemClassView,
    // ItemCompositeView or ItemEnumeration), merged with the layout stored for
    // it when that layout is whole: every column has a "PosOrder" and together
    // they number the columns 0 to n-1 once each. Anything else leaves the
    // defaults, as a user may have edited the file by hand.
    void Load(CSItemType kind, const IColumnSettings& settings);
    // Writes every entry under the kind's group: "Insert", "PosOrder" (the
    // position when shown, the entry's index when hidden) and "Width".
    void SaveToRegistry(CSItemType kind, IColumnSettings& settings) const;
    // Removes the layout stored for the kind.
    static void DeleteFromRegistry(CSItemType kind, IColumnSettings& settings);

private:
    std::vector<ColumnSetEntry> entries_;
};

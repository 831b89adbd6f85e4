/*
 * Gives a list its own copy of the application's column set and derives the specs of its shown
 * columns from that copy.
 */
#include "forms/columncommands.h"

std::vector<ListColumnSpec> CreateListColumns(const CColumnSet& applicationSet, bool fixedColumn,
                                              CColumnSet& listSet)
{
    listSet.Copy(applicationSet);
    std::vector<ListColumnSpec> columns;
    for (const ColumnSetEntry& entry : listSet) {
        if (entry.shown) columns.push_back({entry.name.value_or(std::wstring()), entry.width, entry.columnId});
    }
    // The filler's id comes from the list's set, so the copy must be made first.
    if (fixedColumn) columns.push_back({std::wstring(), 0, FillerColumnId(listSet)});
    return columns;
}

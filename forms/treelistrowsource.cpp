/*
 * Resolves a cell's text: a row with any texts of its own never falls back to the source, even for
 * a column past them.
 */
#include "forms/treelistrowsource.h"

#include "forms/treeitem.h"

#include <cstddef>

std::wstring ShownCellText(ITreeListRowSource& source, const CTreeItem& row, TreeListColumn column)
{
    if (column.listColumn < 0) return {};
    if (!row.texts.empty()) {
        const auto at = static_cast<std::size_t>(column.listColumn);
        return at < row.texts.size() ? row.texts[at] : std::wstring();
    }
    return column.id < 0 ? std::wstring() : source.CellText(row, column.id);
}

/*
 * Builds the header from the column set and translates between list columns, column ids and
 * display order. The shown entries stand first in columns_, so a list column below their count
 * indexes the set directly, and the filler takes the next number. CreateColumns has to run first,
 * as the lookups read the set it fills.
 */
#include "forms/treelist.h"

#include "forms/treelistheader.h"
#include "forms/treelistmodel.h"

void CTreeList::CreateColumns(const CColumnSet& applicationSet)
{
    const std::vector<ListColumnSpec> shown = CreateListColumns(applicationSet, fixedColumn_, columns_);
    // Counted only after CreateListColumns has filled columns_; the filler adds one model column.
    const int count = static_cast<int>(columns_.Count()) + (fixedColumn_ ? 1 : 0);
    std::vector<QString> titles(static_cast<std::size_t>(count));
    for (const ColumnSetEntry& entry : columns_) {
        if (entry.columnId >= 0 && entry.columnId < count) {
            titles[static_cast<std::size_t>(entry.columnId)] = QString::fromStdWString(entry.name.value_or(L""));
        }
    }
    model_->SetColumns(titles);
    relayoutSuppressed_ = true;
    int visual = 0;
    // Each section moves left to the next position, so those already placed stay put.
    for (const ListColumnSpec& column : shown) {
        header_->showSection(column.columnId);
        header_->moveSection(header_->visualIndex(column.columnId), visual++);
        header_->resizeSection(column.columnId, column.width);
    }
    // Hidden sections follow the shown ones; each gets its width before it is hidden, and the
    // header gives that width back when the section is shown again.
    for (const ColumnSetEntry& entry : columns_) {
        if (entry.shown || entry.columnId < 0 || entry.columnId >= count) continue;
        header_->moveSection(header_->visualIndex(entry.columnId), visual++);
        header_->resizeSection(entry.columnId, entry.width);
        header_->hideSection(entry.columnId);
    }
    relayoutSuppressed_ = false;
    FitLastColumn();
    viewport()->update();
}

int CTreeList::ShownColumnCount() const
{
    int shown = 0;
    for (const ColumnSetEntry& entry : columns_) {
        if (entry.shown) ++shown;
    }
    return shown;
}

int CTreeList::ListColumnCount() const
{
    return ShownColumnCount() + (fixedColumn_ ? 1 : 0);
}

int CTreeList::ColumnIdOfListColumn(int listColumn) const
{
    const int shown = ShownColumnCount();
    if (listColumn >= 0 && listColumn < shown) return columns_[static_cast<std::size_t>(listColumn)].columnId;
    // With 3 shown entries, list columns 0 to 2 are entries and 3 is the filler.
    if (fixedColumn_ && listColumn == shown) return FillerColumnId(columns_);
    return -1;
}

int CTreeList::ListColumnOfColumnId(int columnId) const
{
    const int shown = ShownColumnCount();
    for (int listColumn = 0; listColumn < shown; ++listColumn) {
        if (columns_[static_cast<std::size_t>(listColumn)].columnId == columnId) return listColumn;
    }
    if (IsFiller(columnId)) return shown;
    return -1;
}

bool CTreeList::IsFiller(int columnId) const
{
    return fixedColumn_ && columnId == FillerColumnId(columns_);
}

std::vector<int> CTreeList::DisplayOrder() const
{
    std::vector<int> order;
    for (int visual = 0; visual < header_->count(); ++visual) {
        const int section = header_->logicalIndex(visual);
        if (!header_->isSectionHidden(section)) order.push_back(section);
    }
    return order;
}

// A hidden column gives 0, whatever width its entry holds.
int CTreeList::ColumnWidth(int columnId) const
{
    return header_->sectionSize(columnId);
}

#include "forms/headerorder.h"
#include "forms/scopedflag.h"
#include "forms/treelist.h"
#include "forms/treelistgeometry.h"

#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int kTreeListHintRows = 20;

// The number of list columns without the filler: the shown entries, which
// stand first in the set.
std::size_t ShownEntryCount(const CColumnSet& set)
{
    return static_cast<std::size_t>(
        std::count_if(set.begin(), set.end(), [](const ColumnSetEntry& entry) { return entry.shown; }));
}

// Moves an entry to another index; the entries between move up or down.
void MoveEntry(CColumnSet& set, std::size_t from, std::size_t to)
{
    for (; from < to; ++from) std::swap(set[from], set[from + 1]);
    for (; from > to; --from) std::swap(set[from], set[from - 1]);
}

// The shown order with columnId at position, or at the end when fewer
// columns are shown; the filler, when there is one, kept last.
ColumnOrder OrderWithColumnAt(ColumnOrder order, int columnId, std::size_t position, int filler)
{
    const bool hasFiller = !order.empty() && order.back() == filler;
    if (hasFiller) order.pop_back();
    order.insert(order.begin() + static_cast<std::ptrdiff_t>(std::min(position, order.size())), columnId);
    if (hasFiller) order.push_back(filler);
    return order;
}

// The column of a hidden entry shown at list column (and display position)
// columnId, or behind the others when fewer exist, with the entry's width.
// Returns its list column.
std::size_t ShowEntry(CTreeList& list, CColumnSet& set, std::size_t index)
{
    QHeaderView& header = *list.header();
    const int columnId = set[index].columnId;
    const std::size_t listColumn = std::min(static_cast<std::size_t>(columnId), ShownEntryCount(set));
    const ColumnOrder order =
        OrderWithColumnAt(ShownSectionOrder(header), columnId, listColumn, FillerColumnId(set));
    header.showSection(columnId);
    header.resizeSection(columnId, set[index].width);
    ApplyShownSectionOrder(list, header, order);
    MoveEntry(set, index, listColumn);
    set[listColumn].shown = true;
    return listColumn;
}

// The entry's column goes; the entry moves behind all others, hidden.
void HideEntry(CTreeList& list, CColumnSet& set, std::size_t index)
{
    list.header()->hideSection(set[index].columnId);
    MoveEntry(set, index, set.Count() - 1);
    set[set.Count() - 1].shown = false;
}

// The list's leftmost scroll position; with fixed-column scrolling every
// hidden-left column returns behind the tree column.
void ScrollToLeftEnd(CTreeList& list)
{
    if (!list.FixedColumnScrolling()) {
        list.horizontalScrollBar()->setValue(0);
        return;
    }
    ColumnOrder order = ShownSectionOrder(*list.header());
    ScrollLeftEnd(order);
    ApplyShownSectionOrder(list, *list.header(), order);
    list.SyncFixedColumn();
}

} // namespace

void CTreeList::ToggleColumn(int columnId)
{
    const std::optional<std::size_t> index = columns_.IndexOfColumnId(columnId);
    if (!index || columnId == 0) return;
    const ScopedFlag suppressed(relayoutSuppressed_, true);
    const std::vector<int> orderBefore = DisplayOrder();
    if (columns_[*index].shown) {
        HideEntry(*this, columns_, *index);
        KeepCurrentColumn(orderBefore);
        FitLastColumn();
        ScrollToLeftEnd(*this);
        EnsureColumnVisible(columnId - 1, false);
        return;
    }
    const std::size_t listColumn = ShowEntry(*this, columns_, *index);
    KeepCurrentColumn(orderBefore);
    FitLastColumn();
    EnsureColumnVisible(static_cast<int>(listColumn), false);
}

void CTreeList::ShowAllColumns()
{
    const ScopedFlag suppressed(relayoutSuppressed_, true);
    const std::vector<int> orderBefore = DisplayOrder();
    for (int columnId = 1; columnId < static_cast<int>(columns_.Count()); ++columnId) {
        const std::optional<std::size_t> index = columns_.IndexOfColumnId(columnId);
        if (index && !columns_[*index].shown) ShowEntry(*this, columns_, *index);
    }
    KeepCurrentColumn(orderBefore);
    FitLastColumn();
    EnsureColumnVisible(0, false);
}

void CTreeList::HideAllColumns()
{
    const ScopedFlag suppressed(relayoutSuppressed_, true);
    const std::vector<int> orderBefore = DisplayOrder();
    for (int columnId = 1; columnId < static_cast<int>(columns_.Count()); ++columnId) {
        const std::optional<std::size_t> index = columns_.IndexOfColumnId(columnId);
        if (index && columns_[*index].shown) HideEntry(*this, columns_, *index);
    }
    KeepCurrentColumn(orderBefore);
    FitLastColumn();
    SyncFixedColumn();
}

void CTreeList::FitLastColumn()
{
    if (!fixedColumn_) return;
    // The widths in the order the list shows unscrolled, so that the filler
    // also fits columns the user dragged to other places.
    ColumnOrder order = ShownSectionOrder(*header());
    if (order.empty() || order.back() != FillerColumnId(columns_)) return;
    ScrollLeftEnd(order);
    order.pop_back();
    std::vector<int> widths;
    for (const int columnId : order) widths.push_back(header()->sectionSize(columnId));
    const ScopedFlag suppressed(relayoutSuppressed_, true);
    header()->resizeSection(FillerColumnId(columns_), FillerWidth(widths, viewport()->width()));
}

void CTreeList::EnsureColumnVisible(int listColumn, bool partialOk)
{
    if (listColumn < 0 || static_cast<std::size_t>(listColumn) >= ShownEntryCount(columns_)) return;
    const int columnId = columns_[static_cast<std::size_t>(listColumn)].columnId;
    const int left = header()->sectionViewportPosition(columnId);
    const int right = left + header()->sectionSize(columnId);
    if (partialOk && right > 0 && left < viewport()->width()) return;
    if (!fixedColumn_) {
        horizontalScrollBar()->setValue(header()->sectionPosition(columnId));
        return;
    }
    const ScopedFlag suppressed(relayoutSuppressed_, true);
    ColumnOrder order = ShownSectionOrder(*header());
    if (ScrollColumnIntoView(order, SectionWidths(*header()), viewport()->width(), columnId)) {
        ApplyShownSectionOrder(*this, *header(), order);
    }
    SyncFixedColumn();
}

QSize CTreeList::sizeHint() const
{
    const QHeaderView& columns = *header();
    // The filler only takes up what the others leave of the view.
    const int filler = FillerColumnId(columns_);
    int width = 0;
    for (int section = 0; section < columns.count(); ++section) {
        if (section != filler && !columns.isSectionHidden(section)) width += columns.sectionSize(section);
    }
    const int frame = 2 * frameWidth();
    const int rows = kTreeListHintRows * TreeListRowHeight(fontMetrics());
    return {width + frame + verticalScrollBar()->sizeHint().width(),
            columns.sizeHint().height() + rows + frame + horizontalScrollBar()->sizeHint().height()};
}

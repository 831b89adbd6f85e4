#include "forms/applicationcolumnsets.h"
#include "forms/columncommands.h"

#include <algorithm>

namespace {

// The most columns the header's order is read for.
constexpr std::size_t kMaxSavedColumns = 30;

// The display order as the list would show it unscrolled: the columns that
// fixed-column scrolling moved before the tree column go back behind it, and
// the filler in the last place is left out.
std::vector<int> UnscrolledOrder(const IColumnLayoutList& list)
{
    std::vector<int> order = list.DisplayOrder();
    if (order.size() > kMaxSavedColumns) order.resize(kMaxSavedColumns);
    if (!list.FixedColumnScrolling() || order.empty()) return order;
    const auto tree = std::find(order.begin(), order.end(), 0);
    if (tree != order.end()) std::rotate(order.begin(), tree, tree + 1);
    order.pop_back();
    return order;
}

} // namespace

void SaveColumns(CSItemType kind, IColumnLayoutList& list, ApplicationColumnSets& sets)
{
    CColumnSet& set = list.ColumnSet();
    const std::vector<int> order = UnscrolledOrder(list);
    for (std::size_t place = 0; place < order.size(); ++place) {
        const std::optional<std::size_t> index = set.IndexOfColumnId(order[place]);
        if (!index) continue;
        set[*index].position = static_cast<int>(place);
        set[*index].width = list.ColumnWidth(order[place]);
    }
    set.SaveToRegistry(kind, sets.Settings());
    sets.Reload(kind);
}

#include "forms/treelist.h"

#include "forms/treelistmodel.h"
#include "platform/textranks.h"

#include <QHeaderView>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

int CTreeList::CompareItems(const CTreeItem& a, const CTreeItem& b, int columnId)
{
    return source_->Compare(a, b, TreeListColumn{columnId, ListColumnOfColumnId(columnId)});
}

void CTreeList::SortByColumn(int columnId, bool ascending)
{
    sortColumn_ = columnId < 0 ? -1 : columnId;
    if (sortColumn_ >= 0) sortAscending_ = ascending;
    SortRows();
}

void CTreeList::Resort()
{
    if (sortColumn_ >= 0) SortRows();
}

void CTreeList::ResortFromStoredOrder()
{
    if (sortColumn_ >= 0) model_->Sort(true);
}

// Each group of siblings is ordered by the model as it sorts, through OrderSiblings.
void CTreeList::SortRows()
{
    if (sortColumn_ >= 0) {
        model_->Sort(false);
    } else {
        model_->ShowStoredOrder();
    }
}

// A stable sort of shown, as both directions have always been: ties keep
// the order they come in. With keys, every sibling's text is ranked once and
// the rows are placed by rank in one pass.
void CTreeList::OrderSiblings(const std::vector<std::unique_ptr<CTreeItem>>& stored, std::vector<CTreeItem*>& shown)
{
    if (sortColumn_ < 0 || shown.size() < 2) return;
    const TreeListColumn column{sortColumn_, ListColumnOfColumnId(sortColumn_)};
    sortKeys_.Clear();
    if (source_->SortKeys(stored, column, sortKeys_) && sortKeys_.ends.size() == stored.size()) {
        sortKeyViews_.clear();
        for (std::size_t at = 0; at < stored.size(); ++at) sortKeyViews_.push_back(sortKeys_.Key(at));
        const std::vector<int> ranks = RankTexts(sortKeyViews_);
        shownRanks_.clear();
        for (const CTreeItem* item : shown) shownRanks_.push_back(ranks[static_cast<std::size_t>(item->PlaceAmong(stored))]);
        sortedRows_.clear();
        for (const std::size_t at : OrderOfRanks(shownRanks_, !sortAscending_)) sortedRows_.push_back(shown[at]);
        shown.swap(sortedRows_);
        return;
    }
    const int columnId = sortColumn_;
    if (sortAscending_) {
        std::stable_sort(shown.begin(), shown.end(), [this, columnId](const CTreeItem* a, const CTreeItem* b) {
            return CompareItems(*a, *b, columnId) < 0;
        });
    } else {
        std::stable_sort(shown.begin(), shown.end(), [this, columnId](const CTreeItem* a, const CTreeItem* b) {
            return CompareItems(*b, *a, columnId) < 0;
        });
    }
}

void CTreeList::OnHeaderClicked(int logicalIndex)
{
    if (IsFiller(logicalIndex)) return;
    CTreeItem* remembered = CurrentItem();
    SortByColumn(logicalIndex, !sortAscending_);
    if (remembered != nullptr) SelectItem(remembered);
}

void CTreeList::OnSectionsChanged()
{
    viewport()->update();
}

bool CTreeList::MayMoveSection(int columnId, int toVisual) const
{
    // Asked once the header has moved the section: it must stand right of
    // the tree column.
    // With fixed-column scrolling the filler stays last.
    const bool beforeFiller = !fixedColumn_ || toVisual < header()->visualIndex(FillerColumnId(columns_));
    return columnId != 0 && !FixedColumnRefusesMove(columnId) && toVisual > header()->visualIndex(0) && beforeFiller;
}

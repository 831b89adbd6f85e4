#include "forms/treelist.h"

#include "forms/treelistsortproxy.h"
#include "platform/textranks.h"

#include <QHeaderView>

#include <string>
#include <string_view>
#include <vector>

namespace {

using TreeItems = std::vector<std::unique_ptr<CTreeItem>>;

// Ranks the siblings by their keys when the source has one for each, then
// the children of every expanded sibling likewise: every group of rows a
// sort orders.
void RankShownSiblings(const TreeItems& siblings, ITreeListRowSource& source, TreeListColumn column,
                       SiblingSortKeys& keys, std::vector<std::wstring_view>& views)
{
    keys.Clear();
    if (source.SortKeys(siblings, column, keys) && keys.ends.size() == siblings.size()) {
        views.clear();
        for (std::size_t at = 0; at < siblings.size(); ++at) views.push_back(keys.Key(at));
        const std::vector<int> ranks = RankTexts(views);
        for (std::size_t at = 0; at < siblings.size(); ++at) siblings[at]->sortRank = ranks[at];
    }
    for (const auto& sibling : siblings) {
        if (sibling->expanded) RankShownSiblings(sibling->children, source, column, keys, views);
    }
}

void ForgetRanks(const TreeItems& siblings)
{
    for (const auto& sibling : siblings) {
        sibling->sortRank = -1;
        ForgetRanks(sibling->children);
    }
}

} // namespace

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

// The keys are worked out once per row before the proxy sorts, which then
// compares ranks; without a sort column the proxy compares nothing.
void CTreeList::SortRows()
{
    if (sortColumn_ >= 0) {
        RankShownSiblings(Roots(), *source_, TreeListColumn{sortColumn_, ListColumnOfColumnId(sortColumn_)},
                          sortKeys_, sortKeyViews_);
    }
    proxy_->sort(sortColumn_, sortAscending_ ? Qt::AscendingOrder : Qt::DescendingOrder);
    if (sortColumn_ >= 0) ForgetRanks(Roots());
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

/*
 * Presents the item tree to Qt's views, with rows only for items whose ancestors are all expanded.
 * Each group of siblings has a stored order, which owns the items, and when sorted and shown also
 * an order of plain pointers that gives the rows. An index carries its item's pointer, so the item
 * can be found again after its row has changed. Changes to shown rows are made between Qt's begin
 * and end calls or its layout signals, and the shown order changes in the same bracket, so that
 * both agree when the view reads again.
 */
#include "forms/treelistmodel.h"

#include <algorithm>

TreeListModel::TreeListModel(QObject* parent) : QAbstractItemModel(parent) {}

TreeListModel::~TreeListModel() = default;

CTreeItem* TreeListModel::ItemOf(const QModelIndex& index)
{
    return index.isValid() ? static_cast<CTreeItem*>(index.internalPointer()) : nullptr;
}

// The item's own expanded flag plays no part, and a top-level item has a row without further
// checks.
bool TreeListModel::HasRow(const CTreeItem& item)
{
    for (const CTreeItem* up = item.parent; up != nullptr; up = up->parent) {
        if (!up->expanded) return false;
    }
    return true;
}

bool TreeListModel::ChildrenShown(const CTreeItem* parent) const
{
    return parent == nullptr || (parent->expanded && HasRow(*parent));
}

TreeListModel::ItemList& TreeListModel::SiblingsOf(const CTreeItem& item)
{
    return item.parent ? item.parent->children : roots_;
}

const TreeListModel::ItemList& TreeListModel::SiblingsOf(const CTreeItem& item) const
{
    return item.parent ? item.parent->children : roots_;
}

QModelIndex TreeListModel::ParentIndexOf(CTreeItem* parent) const
{
    return parent ? IndexOf(*parent) : QModelIndex();
}

std::vector<CTreeItem*>& TreeListModel::MadeShownOrderOf(CTreeItem* parent)
{
    if (parent == nullptr) return shownRoots_;
    // Made empty on first use; OrderGroup sees that the sizes differ and fills it from the stored
    // order.
    if (!parent->shownChildren) parent->shownChildren = std::make_unique<std::vector<CTreeItem*>>();
    return *parent->shownChildren;
}

void TreeListModel::ForgetShownOrder(CTreeItem* parent)
{
    if (parent != nullptr) {
        parent->shownChildren.reset();
    } else {
        shownRoots_.clear();
    }
}

int TreeListModel::RowOf(const CTreeItem& item) const
{
    return HasShownOrder(item.parent) ? item.PlaceAmong(*ShownOrderOf(item.parent)) : StoredPlaceOf(item);
}

CTreeItem* TreeListModel::RowItem(const CTreeItem* parent, std::size_t row) const
{
    if (HasShownOrder(parent)) return (*ShownOrderOf(parent))[row];
    return (parent ? parent->children : roots_)[row].get();
}

QModelIndex TreeListModel::IndexOf(const CTreeItem& item, int column) const
{
    if (!HasRow(item)) return {};
    const int row = RowOf(item);
    if (row < 0) return {};
    return createIndex(row, column, const_cast<CTreeItem*>(&item));
}

// Asked for every row the view lays out: the bounds are checked here as
// rowCount and columnCount state them, without calling them.
QModelIndex TreeListModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || column < 0 || static_cast<std::size_t>(column) >= titles_.size()) return {};
    const CTreeItem* up = ItemOf(parent);
    // Rows hang under column 0 alone, and a collapsed item has none, in agreement with rowCount.
    if (up != nullptr && (parent.column() != 0 || !up->expanded)) return {};
    const ItemList& list = up ? up->children : roots_;
    if (static_cast<std::size_t>(row) >= list.size()) return {};
    return createIndex(row, column, RowItem(up, static_cast<std::size_t>(row)));
}

QModelIndex TreeListModel::parent(const QModelIndex& child) const
{
    const CTreeItem* item = ItemOf(child);
    if (item == nullptr || item->parent == nullptr) return {};
    return IndexOf(*item->parent);
}

int TreeListModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid()) return static_cast<int>(roots_.size());
    if (parent.column() != 0) return 0;
    const CTreeItem* item = ItemOf(parent);
    return item->expanded ? static_cast<int>(item->children.size()) : 0;
}

int TreeListModel::columnCount(const QModelIndex&) const
{
    return static_cast<int>(titles_.size());
}

QVariant TreeListModel::data(const QModelIndex&, int) const
{
    // The list paints every cell from its hooks; the model carries no text.
    return {};
}

QVariant TreeListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    if (section < 0 || section >= columnCount()) return {};
    return titles_[static_cast<std::size_t>(section)];
}

Qt::ItemFlags TreeListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

void TreeListModel::SetColumns(const std::vector<QString>& titles)
{
    const int now = columnCount();
    const int wanted = static_cast<int>(titles.size());
    // Columns come and go at the right end: going from 3 to 5 titles inserts columns 3 and 4, from
    // 5 to 3 removes them. titles_ changes inside the bracket because columnCount reads it.
    if (wanted > now) {
        beginInsertColumns({}, now, wanted - 1);
        titles_ = titles;
        endInsertColumns();
    } else if (wanted < now) {
        beginRemoveColumns({}, wanted, now - 1);
        titles_ = titles;
        endRemoveColumns();
    } else {
        titles_ = titles;
    }
    // The titles of columns that stay may differ too, so the whole header is announced; with no
    // columns the range would end at -1.
    if (wanted > 0) emit headerDataChanged(Qt::Horizontal, 0, wanted - 1);
}

CTreeItem* TreeListModel::Insert(CTreeItem* parent, std::unique_ptr<CTreeItem> item, std::size_t index)
{
    ItemList& list = ChildrenOf(parent);
    index = std::min(index, list.size());
    item->parent = parent;
    item->depth = parent ? parent->depth + 1 : 0;
    CTreeItem* added = item.get();
    const bool shown = ChildrenShown(parent);
    // Sorted, a new row shows last until the list sorts again.
    const int row = static_cast<int>(shown && sorted_ ? list.size() : index);
    // With 5 siblings and index 2, the row is 2 unsorted and 5 sorted, while the stored place is 2
    // either way.
    if (shown) beginInsertRows(ParentIndexOf(parent), row, row);
    const bool wasEmpty = list.empty();
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
    added->HintPlace(static_cast<int>(index));
    // The new row is then the whole group, so its order can be built from scratch without moving a
    // row the view knows.
    if (shown && sorted_ && wasEmpty) {
        OrderShownGroups(parent, true);
    } else if (shown && sorted_) {
        ShowLast(parent, *added);
    } else if (!shown) {
        // A hidden group's order would lack the new item; it is built again when the group is next
        // shown.
        ForgetShownOrder(parent);
    }
    if (shown) endInsertRows();
    return added;
}

namespace {

// The item's parent and depth set under parent, and its subtree's below it.
void Adopt(CTreeItem& item, CTreeItem* parent)
{
    item.parent = parent;
    // Set before the descent, since each child reads it: under a parent at depth 2 the item gets 3
    // and its children 4.
    item.depth = parent != nullptr ? parent->depth + 1 : 0;
    for (std::size_t at = 0; at < item.children.size(); ++at) {
        Adopt(*item.children[at], &item);
        item.children[at]->HintPlace(static_cast<int>(at));
    }
}

} // namespace

void TreeListModel::Append(CTreeItem* parent, ItemList items)
{
    if (items.empty()) return;
    ItemList& list = ChildrenOf(parent);
    const int first = static_cast<int>(list.size());
    const bool shown = ChildrenShown(parent);
    if (shown) beginInsertRows(ParentIndexOf(parent), first, first + static_cast<int>(items.size()) - 1);
    for (std::unique_ptr<CTreeItem>& item : items) {
        Adopt(*item, parent);
        item->HintPlace(static_cast<int>(list.size()));
        list.push_back(std::move(item));
    }
    if (shown && sorted_ && first == 0) {
        OrderShownGroups(parent, true);
    } else if (shown && sorted_) {
        for (std::size_t at = static_cast<std::size_t>(first); at < list.size(); ++at) ShowLast(parent, *list[at]);
    } else if (!shown) {
        ForgetShownOrder(parent);
    }
    if (shown) endInsertRows();
}

void TreeListModel::ShowLast(CTreeItem* parent, CTreeItem& added)
{
    std::vector<CTreeItem*>& shown = MadeShownOrderOf(parent);
    added.HintShownPlace(static_cast<int>(shown.size()));
    shown.push_back(&added);
    // An item may arrive already expanded, and the rows below it come into view with it, so they
    // need their order as well.
    if (added.expanded && added.HasChildren()) OrderShownGroups(&added, true);
}

void TreeListModel::Remove(CTreeItem& item)
{
    ItemList& list = SiblingsOf(item);
    // The place in the stored order and the row in the shown order may differ, so both are looked
    // up before either list changes.
    const int place = StoredPlaceOf(item);
    if (place < 0) return;
    const bool shown = HasRow(item);
    const bool ordered = HasShownOrder(item.parent);
    const int row = shown ? RowOf(item) : -1;
    if (shown) beginRemoveRows(ParentIndexOf(item.parent), row, row);
    // Holds the item until the function returns: item.parent is still read below, and the view may
    // still look at the item until endRemoveRows.
    std::unique_ptr<CTreeItem> gone = std::move(list[static_cast<std::size_t>(place)]);
    list.erase(list.begin() + place);
    if (shown && ordered) {
        std::vector<CTreeItem*>& order = MadeShownOrderOf(item.parent);
        order.erase(order.begin() + row);
    } else if (!shown) {
        ForgetShownOrder(item.parent);
    }
    if (shown) endRemoveRows();
}

void TreeListModel::RemoveChildren(CTreeItem& item)
{
    const bool shown = item.expanded && HasRow(item) && item.HasChildren();
    if (shown) beginRemoveRows(IndexOf(item), 0, static_cast<int>(item.children.size()) - 1);
    // The children are destroyed on return, after the view has dropped their rows.
    ItemList gone = std::move(item.children);
    item.children.clear();
    item.shownChildren.reset();
    item.expanded = false;
    if (shown) endRemoveRows();
}

void TreeListModel::RemoveAll()
{
    beginResetModel();
    ItemList gone = std::move(roots_);
    roots_.clear();
    shownRoots_.clear();
    endResetModel();
}

void TreeListModel::ShowChildren(CTreeItem& item)
{
    if (item.expanded) return;
    if (!item.HasChildren()) {
        item.expanded = true;
        return;
    }
    // The item must have a row itself, which Expand checks: an invalid parent index would announce
    // these rows at the top level.
    beginInsertRows(IndexOf(item), 0, static_cast<int>(item.children.size()) - 1);
    // Set inside the bracket, because rowCount answers 0 until then.
    item.expanded = true;
    if (sorted_) OrderShownGroups(&item, true);
    endInsertRows();
}

void TreeListModel::HideChildren(CTreeItem& item)
{
    if (!item.expanded) return;
    if (!item.HasChildren()) {
        item.expanded = false;
        return;
    }
    beginRemoveRows(IndexOf(item), 0, static_cast<int>(item.children.size()) - 1);
    item.expanded = false;
    // Dropped with the rows; ShowChildren builds it anew from the stored order if the list is
    // sorted.
    item.shownChildren.reset();
    endRemoveRows();
}

namespace {

// Marks every expanded item of items with children, depth first, as
// collapsed, appending each to collapsed after those below it.
void MarkCollapsed(const TreeListModel::ItemList& items, std::vector<CTreeItem*>& collapsed)
{
    for (const auto& item : items) {
        // Nothing below a collapsed item is visited, so an expanded item there keeps its flag.
        if (!item->expanded || !item->HasChildren()) continue;
        MarkCollapsed(item->children, collapsed);
        item->expanded = false;
        item->shownChildren.reset();
        collapsed.push_back(item.get());
    }
}

} // namespace

std::vector<CTreeItem*> TreeListModel::HideAllChildren()
{
    std::vector<CTreeItem*> collapsed;
    const auto shown = [](const auto& root) { return root->expanded && root->HasChildren(); };
    // With no top-level item open there is nothing to hide, and a reset would cost the view its
    // current row and selection for no gain.
    if (std::none_of(roots_.begin(), roots_.end(), shown)) return collapsed;
    beginResetModel();
    MarkCollapsed(roots_, collapsed);
    // The top level's rows are met afresh, as after any reset.
    if (sorted_) OrderGroup(nullptr, true);
    endResetModel();
    return collapsed;
}

void TreeListModel::SwapSiblings(CTreeItem& a, CTreeItem& b)
{
    ItemList& list = SiblingsOf(a);
    const int rowA = StoredPlaceOf(a);
    const int rowB = StoredPlaceOf(b);
    if (rowA < 0 || rowB < 0 || a.parent != b.parent || rowA == rowB) return;
    // Sorted, the rows stay where the sort put them.
    const bool rowsMove = ChildrenShown(a.parent) && !HasShownOrder(a.parent);
    // Sent before the swap, while the view's indexes still match the rows.
    if (rowsMove) emit layoutAboutToBeChanged();
    std::swap(list[static_cast<std::size_t>(rowA)], list[static_cast<std::size_t>(rowB)]);
    a.HintPlace(rowB);
    b.HintPlace(rowA);
    // Sorted or hidden, only the stored order has changed; a sorted list needs a sort from the
    // stored order to show it.
    if (!rowsMove) return;
    for (int column = 0; column < columnCount(); ++column) {
        // With a in row 1 and b in row 4, an index to a goes from 1 to 4 and one to b from 4 to 1.
        // Indexes further down stay valid: their row counts within their own group, and their
        // parent is found through the item.
        changePersistentIndex(createIndex(rowA, column, &a), createIndex(rowB, column, &a));
        changePersistentIndex(createIndex(rowB, column, &b), createIndex(rowA, column, &b));
    }
    emit layoutChanged();
}

void TreeListModel::RowChanged(const CTreeItem& item)
{
    // An item without a row has nothing to repaint, and without columns the last index would have
    // column -1.
    const QModelIndex first = IndexOf(item, 0);
    if (!first.isValid() || columnCount() == 0) return;
    emit dataChanged(first, IndexOf(item, columnCount() - 1));
}

void TreeListModel::OrderGroup(CTreeItem* parent, bool fromStored)
{
    const ItemList& stored = ChildrenOf(parent);
    std::vector<CTreeItem*>& shown = MadeShownOrderOf(parent);
    // When the sizes differ, the shown order is new or out of step and starts over; otherwise
    // groupOrder_ starts from the rows as they stand.
    if (fromStored || shown.size() != stored.size()) {
        shown.clear();
        shown.reserve(stored.size());
        for (const auto& item : stored) shown.push_back(item.get());
    }
    if (groupOrder_) groupOrder_(stored, shown);
    for (std::size_t row = 0; row < shown.size(); ++row) shown[row]->HintShownPlace(static_cast<int>(row));
}

void TreeListModel::OrderShownGroups(CTreeItem* parent, bool fromStored)
{
    OrderGroup(parent, fromStored);
    for (const auto& item : ChildrenOf(parent)) {
        // Collapsed items are passed over, as ShowChildren orders their groups when they open.
        if (item->expanded && item->HasChildren()) OrderShownGroups(item.get(), fromStored);
    }
}

void TreeListModel::FollowPersistentIndexes(const QModelIndexList& before)
{
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before) {
        // The old index has the old row but still the right item, from which the new row is found;
        // the column is kept.
        const CTreeItem* item = ItemOf(index);
        after.push_back(item != nullptr ? IndexOf(*item, index.column()) : QModelIndex());
    }
    changePersistentIndexList(before, after);
}

void TreeListModel::Sort(bool fromStored)
{
    emit layoutAboutToBeChanged({}, VerticalSortHint);
    // Read after the signal, since a view may make more persistent indexes in answer to it, and
    // before the order changes.
    const QModelIndexList before = persistentIndexList();
    sorted_ = true;
    OrderShownGroups(nullptr, fromStored);
    FollowPersistentIndexes(before);
    emit layoutChanged({}, VerticalSortHint);
}

namespace {

void ForgetShownOrders(TreeListModel::ItemList& items)
{
    for (const auto& item : items) {
        if (!item->expanded) continue;
        item->shownChildren.reset();
        ForgetShownOrders(item->children);
    }
}

} // namespace

void TreeListModel::ShowStoredOrder()
{
    emit layoutAboutToBeChanged({}, VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    sorted_ = false;
    // The shown orders go before the indexes are followed, so that RowOf gives the stored places.
    shownRoots_.clear();
    ForgetShownOrders(roots_);
    FollowPersistentIndexes(before);
    emit layoutChanged({}, VerticalSortHint);
}

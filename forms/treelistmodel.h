#pragma once

#include "forms/treeitem.h"

#include <QAbstractItemModel>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

// The rows of a tree list as a Qt model: every top-level item, and the
// children of every expanded item. It owns the top-level items (and through
// them the whole tree); model column = column id, and an index's internal
// pointer is its CTreeItem. Every change of rows goes through the begin/end
// notifications so that the view's persistent indexes follow the items.
//
// Sorted, each group of siblings with rows shows in an order of its own
// (CTreeItem::shownChildren, and the model's for the top level) that the
// list's group order works out; the stored order stays as it is. A group
// that comes to show its rows while sorted (an expansion, a fill of an empty
// group, the top level after a reset) is ordered then; a row added to a
// group already shown comes last, until the list sorts again.
class TreeListModel final : public QAbstractItemModel {
    Q_OBJECT

public:
    using ItemList = std::vector<std::unique_ptr<CTreeItem>>;
    // Reorders shown, a group of siblings in the order its rows show (or are
    // stored), for the sort; stored is the same group in stored order.
    using GroupOrder = std::function<void(const ItemList& stored, std::vector<CTreeItem*>& shown)>;

    explicit TreeListModel(QObject* parent = nullptr);
    ~TreeListModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // One title per model column; columns are added or removed at the end.
    void SetColumns(const std::vector<QString>& titles);

    const ItemList& Roots() const { return roots_; }
    static CTreeItem* ItemOf(const QModelIndex& index);
    // True when the item is shown as a row: every ancestor is expanded.
    static bool HasRow(const CTreeItem& item);
    // The item's cell; invalid when it has no row.
    QModelIndex IndexOf(const CTreeItem& item, int column = 0) const;

    // item (made with no parent) inserted at index among the roots or the
    // parent's children, clamped to the end; a row appears when the list it
    // joins is shown. Depth and parent are set here.
    CTreeItem* Insert(CTreeItem* parent, std::unique_ptr<CTreeItem> item, std::size_t index);
    // items (made with no parent, each with its subtree) appended to the
    // roots or the parent's children in one insertion of rows: a form's fill
    // tells the view once, not once per row. Depths and
    // parents are set here.
    void Append(CTreeItem* parent, ItemList items);
    // Removes the item with its subtree from the tree and its rows.
    void Remove(CTreeItem& item);
    // Removes every child of item, and their rows; item is no longer expanded.
    void RemoveChildren(CTreeItem& item);
    void RemoveAll();
    // Shows the rows of item's children (the item must have a row).
    void ShowChildren(CTreeItem& item);
    // Removes the rows of item's children, which must have none expanded.
    void HideChildren(CTreeItem& item);
    // Hides the children of every expanded item with a row, all in one
    // reset: row by row, each removal would walk every persistent index.
    // Returns those items, each after the items collapsed below it.
    std::vector<CTreeItem*> HideAllChildren();
    // Exchanges two siblings' places, and their rows when they have some.
    void SwapSiblings(CTreeItem& a, CTreeItem& b);
    // Every cell of the item's row is to be painted again.
    void RowChanged(const CTreeItem& item);

    void SetGroupOrder(GroupOrder order) { groupOrder_ = std::move(order); }
    // Every group with rows ordered by the group order, starting from the
    // order the group shows in, or from its stored order when fromStored, in
    // one change of layout that the persistent indexes follow.
    void Sort(bool fromStored);
    // Every group shows its stored order again.
    void ShowStoredOrder();

private:
    ItemList& SiblingsOf(const CTreeItem& item);
    const ItemList& SiblingsOf(const CTreeItem& item) const;
    ItemList& ChildrenOf(CTreeItem* parent) { return parent ? parent->children : roots_; }
    // The order parent's children show in; null or empty for the stored order.
    const std::vector<CTreeItem*>* ShownOrderOf(const CTreeItem* parent) const
    {
        return parent ? parent->shownChildren.get() : &shownRoots_;
    }
    bool HasShownOrder(const CTreeItem* parent) const
    {
        const std::vector<CTreeItem*>* shown = ShownOrderOf(parent);
        return shown != nullptr && !shown->empty();
    }
    // The order parent's children show in, made when it has none.
    std::vector<CTreeItem*>& MadeShownOrderOf(CTreeItem* parent);
    void ForgetShownOrder(CTreeItem* parent);
    QModelIndex ParentIndexOf(CTreeItem* parent) const;
    bool ChildrenShown(const CTreeItem* parent) const;
    // The item's place in its stored siblings.
    int StoredPlaceOf(const CTreeItem& item) const { return item.PlaceAmong(SiblingsOf(item)); }
    // The item's row among its siblings' rows, as they show.
    int RowOf(const CTreeItem& item) const;
    // The item shown at row among parent's children (the top level's for
    // null); row must be in range.
    CTreeItem* RowItem(const CTreeItem* parent, std::size_t row) const;
    // The parent's children ordered for the sort, then every group shown below them.
    void OrderShownGroups(CTreeItem* parent, bool fromStored);
    void OrderGroup(CTreeItem* parent, bool fromStored);
    // A row added to a group that shows while sorted and had rows before:
    // last in the group's order, its own shown groups ordered.
    void ShowLast(CTreeItem* parent, CTreeItem& added);
    // The persistent indexes of before moved to their items' rows now.
    void FollowPersistentIndexes(const QModelIndexList& before);

    ItemList roots_;
    // The top level's shown order (see CTreeItem::shownChildren).
    std::vector<CTreeItem*> shownRoots_;
    bool sorted_ = false;
    GroupOrder groupOrder_;
    std::vector<QString> titles_;
};

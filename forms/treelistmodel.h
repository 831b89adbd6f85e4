#pragma once

#include "forms/treeitem.h"

#include <QAbstractItemModel>
#include <QString>

#include <memory>
#include <vector>

// The rows of a tree list as a Qt model: every top-level item, and the
// children of every expanded item. It owns the top-level items (and through
// them the whole tree); model column = column id, and an index's internal
// pointer is its CTreeItem. Every change of rows goes through the begin/end
// notifications so that the view's persistent indexes follow the items.
class TreeListModel final : public QAbstractItemModel {
    Q_OBJECT

public:
    using ItemList = std::vector<std::unique_ptr<CTreeItem>>;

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
    // tells the view and the proxy once, not once per row. Depths and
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

private:
    ItemList& SiblingsOf(const CTreeItem& item);
    const ItemList& SiblingsOf(const CTreeItem& item) const;
    ItemList& ChildrenOf(CTreeItem* parent) { return parent ? parent->children : roots_; }
    QModelIndex ParentIndexOf(CTreeItem* parent) const;
    bool ChildrenShown(const CTreeItem* parent) const;
    int RowOf(const CTreeItem& item) const { return item.PlaceAmong(SiblingsOf(item)); }

    ItemList roots_;
    std::vector<QString> titles_;
};

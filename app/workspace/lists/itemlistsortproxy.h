#pragma once

#include "app/workspace/lists/shownroworder.h"

#include <QAbstractProxyModel>

#include <vector>

class ItemListModel;

// Sorts an item list by the column a header click chose, comparing the
// column's texts ordinally; rows that compare equal keep the order they showed
// in, whichever the direction. With no sort column the rows show in the
// model's order.
//
// The order shown is kept here, placed from the column's ranks in one pass
// instead of by comparisons, so that a sort of a large list takes time linear
// in its rows. While sorted, the list stays sorted as the model changes: a
// row added goes after the rows it ties with, a row whose texts change moves
// there when it no longer stands in order with the rows beside it, a removal
// leaves the other rows where they are, and a model filled afresh shows
// sorted, its ties in the model's order.
class ItemListSortProxy final : public QAbstractProxyModel {
public:
    explicit ItemListSortProxy(ItemListModel& source, QObject* parent = nullptr);

    // The model row behind a row as shown; -1 for none.
    int SourceRow(int shownRow) const;

    // The model ranks the column's rows first, so that the rows are placed by
    // numbers; a row changed later is placed by its texts. A sort asked again
    // by the same column in the same direction changes nothing: the rows
    // stayed sorted.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    QModelIndex mapToSource(const QModelIndex& shown) const override;
    QModelIndex mapFromSource(const QModelIndex& source) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // A list without rows still shows its column titles.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    bool Sorted() const;
    // Whether the first model row shows before the second by the sort.
    bool ComesBefore(int leftRow, int rightRow) const;
    // Every row placed afresh: by the sort from the order shown, or in the
    // model's order.
    void PlaceAll();
    // The rows moved by reorder in one layout change, the indexes the views
    // keep following their rows.
    template <class Reorder>
    void MoveRows(const QList<QPersistentModelIndex>& parents, Reorder reorder);
    // Whether a changed row no longer stands in order with a row beside it.
    bool OutOfOrder(const std::vector<int>& modelRows) const;
    // The rows taken out and placed again by the sort.
    void PlaceAgain(const std::vector<int>& modelRows);

    // The model's changes: a table model's rows, never a parent's.
    void OnModelReset();
    void OnRowsInserted(const QModelIndex& parent, int first, int last);
    void OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void OnRowsRemoved(const QModelIndex& parent, int first, int last);
    void OnDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles);

    ItemListModel& source_;
    ShownRowOrder order_;
    int column_ = -1;
    Qt::SortOrder direction_ = Qt::AscendingOrder;
};

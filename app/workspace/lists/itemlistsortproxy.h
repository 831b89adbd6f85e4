#pragma once

#include <QSortFilterProxyModel>

class ItemListModel;

// Sorts an item list by the column a header click chose, comparing the
// column's texts ordinally; rows that compare equal keep their order. With
// no sort column the rows show in the model's order.
class ItemListSortProxy final : public QSortFilterProxyModel {
public:
    explicit ItemListSortProxy(ItemListModel& source, QObject* parent = nullptr);

    // The model row behind a row as shown; -1 for none.
    int SourceRow(int shownRow) const;

    // The model ranks the column's rows first, so that the sort compares
    // numbers; a row changed later is placed by its texts.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    ItemListModel& source_;
};

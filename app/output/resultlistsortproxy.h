#pragma once

#include <QSortFilterProxyModel>

class ResultListModel;

// Sorts a result list by the comparators of its kind; rows that compare equal
// keep their order, so a list shows its entries as added until a header click.
class ResultListSortProxy final : public QSortFilterProxyModel {
public:
    explicit ResultListSortProxy(ResultListModel& source, QObject* parent = nullptr);

    // The entry row behind a row as shown; -1 for none.
    int SourceRow(int shownRow) const;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    ResultListModel& source_;
};

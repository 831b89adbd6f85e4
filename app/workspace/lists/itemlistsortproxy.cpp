#include "app/workspace/lists/itemlistsortproxy.h"

#include "app/workspace/lists/itemlistmodel.h"

ItemListSortProxy::ItemListSortProxy(ItemListModel& source, QObject* parent)
    : QSortFilterProxyModel(parent), source_(source)
{
    setSourceModel(&source);
    setSortCaseSensitivity(Qt::CaseSensitive);
    setSortLocaleAware(false);
    setDynamicSortFilter(true);
}

int ItemListSortProxy::SourceRow(int shownRow) const
{
    const QModelIndex shown = index(shownRow, 0);
    return shown.isValid() ? mapToSource(shown).row() : -1;
}

void ItemListSortProxy::sort(int column, Qt::SortOrder order)
{
    source_.RankColumn(column);
    QSortFilterProxyModel::sort(column, order);
}

bool ItemListSortProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    return source_.Compare(left.row(), right.row(), left.column()) < 0;
}

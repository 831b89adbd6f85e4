/*
 * Lets Qt sort the rows while the model's Compare decides their order.
 */
#include "app/output/resultlistsortproxy.h"

#include "app/output/resultlistmodel.h"

ResultListSortProxy::ResultListSortProxy(ResultListModel& source, QObject* parent)
    : QSortFilterProxyModel(parent), source_(source)
{
    setSourceModel(&source);
    setSortLocaleAware(false);
    setDynamicSortFilter(true);
}

int ResultListSortProxy::SourceRow(int shownRow) const
{
    // Column 0 stands for the whole row.
    const QModelIndex shown = index(shownRow, 0);
    return shown.isValid() ? mapToSource(shown).row() : -1;
}

bool ResultListSortProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // Qt passes source indexes here, so the rows reach Compare unmapped.
    return source_.Compare(left.row(), right.row(), left.column()) < 0;
}

/*
 * Shows the source model's rows in an order kept in order_, which translates between shown rows
 * and model rows for indexes, headers and counts. The source's signals drive the handlers
 * connected in the constructor, and each one brings order_ up to date and announces the change to
 * the views. A whole sort places rows by ranks, while later insertions and changes are placed one
 * by one through ComesBefore, whose search relies on the rows shown already standing in order.
 * Removal takes two signals: rows leave the view on the first and are renumbered on the second.
 */
#include "app/workspace/lists/itemlistsortproxy.h"

#include "app/workspace/lists/itemlistmodel.h"

#include <algorithm>
#include <cstddef>

ItemListSortProxy::ItemListSortProxy(ItemListModel& source, QObject* parent)
    : QAbstractProxyModel(parent), source_(source)
{
    setSourceModel(&source);
    // The signals tell only of later changes, so rows the source already has are taken in here.
    order_.ShowModelOrder(source.rowCount());
    connect(&source, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(&source, &QAbstractItemModel::modelReset, this, &ItemListSortProxy::OnModelReset);
    connect(&source, &QAbstractItemModel::rowsInserted, this, &ItemListSortProxy::OnRowsInserted);
    connect(&source, &QAbstractItemModel::rowsAboutToBeRemoved, this, &ItemListSortProxy::OnRowsAboutToBeRemoved);
    connect(&source, &QAbstractItemModel::rowsRemoved, this, &ItemListSortProxy::OnRowsRemoved);
    connect(&source, &QAbstractItemModel::dataChanged, this, &ItemListSortProxy::OnDataChanged);
}

int ItemListSortProxy::SourceRow(int shownRow) const { return order_.ModelRow(shownRow); }

void ItemListSortProxy::sort(int column, Qt::SortOrder order)
{
    if (column == column_ && order == direction_) return;
    column_ = column;
    direction_ = order;
    MoveRows({}, [this] { PlaceAll(); });
}

QModelIndex ItemListSortProxy::mapToSource(const QModelIndex& shown) const
{
    if (!shown.isValid()) return {};
    return sourceModel()->index(order_.ModelRow(shown.row()), shown.column());
}

QModelIndex ItemListSortProxy::mapFromSource(const QModelIndex& source) const
{
    if (!source.isValid()) return {};
    // A model row that is not shown has place -1, which index() turns into an invalid index.
    return index(order_.PlaceOf(source.row()), source.column());
}

QModelIndex ItemListSortProxy::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return {};
    return createIndex(row, column);
}

QModelIndex ItemListSortProxy::parent(const QModelIndex&) const { return {}; }

int ItemListSortProxy::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : order_.Size(); }

int ItemListSortProxy::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : sourceModel()->columnCount();
}

QVariant ItemListSortProxy::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only rows are reordered, so a column section passes through unchanged while a row section is
    // translated.
    const int sourceSection = orientation == Qt::Horizontal ? section : order_.ModelRow(section);
    return sourceModel()->headerData(sourceSection, orientation, role);
}

bool ItemListSortProxy::Sorted() const { return column_ >= 0 && column_ < source_.columnCount(); }

bool ItemListSortProxy::ComesBefore(int leftRow, int rightRow) const
{
    if (!Sorted()) return leftRow < rightRow;
    // Descending swaps the operands instead of negating the result, so rows that tie come before
    // each other in neither direction, as the sort and the search for a place need.
    return direction_ == Qt::AscendingOrder ? source_.Compare(leftRow, rightRow, column_) < 0
                                            : source_.Compare(rightRow, leftRow, column_) < 0;
}

void ItemListSortProxy::PlaceAll()
{
    if (!Sorted()) {
        order_.ShowModelOrder(source_.rowCount());
        return;
    }
    source_.RankColumn(column_);
    // A list without rows has no ranks and nothing to place.
    if (const std::vector<int>* ranks = source_.RanksOf(column_)) {
        order_.SortByRanks(*ranks, direction_ == Qt::DescendingOrder);
    }
}

template <class Reorder>
void ItemListSortProxy::MoveRows(const QList<QPersistentModelIndex>& parents, Reorder reorder)
{
    emit layoutAboutToBeChanged(parents, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<int> modelRows;
    modelRows.reserve(static_cast<std::size_t>(before.size()));
    // Model rows are noted before the reorder, since a place means another row afterwards. An
    // index at place 0 showing model row 5 moves to place 3 if row 5 ends up there.
    for (const QModelIndex& kept : before) modelRows.push_back(order_.ModelRow(kept.row()));
    reorder();
    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype at = 0; at < before.size(); ++at) {
        after.push_back(index(order_.PlaceOf(modelRows[static_cast<std::size_t>(at)]), before[at].column()));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged(parents, QAbstractItemModel::VerticalSortHint);
}

bool ItemListSortProxy::OutOfOrder(const std::vector<int>& modelRows) const
{
    // Rows that did not change still stand in order among themselves, so comparing each changed
    // row with its two neighbours is enough. Ties count as in order.
    return std::any_of(modelRows.begin(), modelRows.end(), [this](int modelRow) {
        const int place = order_.PlaceOf(modelRow);
        return (place > 0 && ComesBefore(modelRow, order_.ModelRow(place - 1))) ||
               (place + 1 < order_.Size() && ComesBefore(order_.ModelRow(place + 1), modelRow));
    });
}

void ItemListSortProxy::PlaceAgain(const std::vector<int>& modelRows)
{
    // Every changed row is taken out before the first is placed: the search halves the rows still
    // shown, and one left at an outdated place could mislead it.
    for (const int modelRow : modelRows) order_.Hide(order_.PlaceOf(modelRow));
    std::vector<int> placed = modelRows;
    const auto comesBefore = [this](int left, int right) { return ComesBefore(left, right); };
    std::stable_sort(placed.begin(), placed.end(), comesBefore);
    for (const int modelRow : placed) order_.Show(order_.PlaceAfterTies(modelRow, comesBefore), modelRow);
}

// Sorted, the rows are placed from the model's order, so that ties show in it.
void ItemListSortProxy::OnModelReset()
{
    // The old order numbers rows of the former contents, so it is replaced before the sort, and
    // the reset ends only once the new order is complete.
    order_.ShowModelOrder(source_.rowCount());
    if (Sorted()) PlaceAll();
    endResetModel();
}

void ItemListSortProxy::OnRowsInserted(const QModelIndex&, int first, int last)
{
    // The source already numbers its rows anew, so order_ must follow before ComesBefore passes
    // row numbers to it.
    order_.InsertModelRows(first, last - first + 1);
    const auto comesBefore = [this](int left, int right) { return ComesBefore(left, right); };
    for (int modelRow = first; modelRow <= last; ++modelRow) {
        const int place = order_.PlaceAfterTies(modelRow, comesBefore);
        // Neighbouring model rows may land far apart, say at places 0 and 7, so each is announced
        // as an insertion of its own.
        beginInsertRows({}, place, place);
        order_.Show(place, modelRow);
        endInsertRows();
    }
}

void ItemListSortProxy::OnRowsAboutToBeRemoved(const QModelIndex&, int first, int last)
{
    for (int modelRow = first; modelRow <= last; ++modelRow) {
        // Hiding a row leaves the model's numbering alone, so first to last stay valid throughout,
        // but it shifts later places, so each place is looked up only at its turn.
        const int place = order_.PlaceOf(modelRow);
        beginRemoveRows({}, place, place);
        order_.Hide(place);
        endRemoveRows();
    }
}

void ItemListSortProxy::OnRowsRemoved(const QModelIndex&, int first, int last)
{
    order_.RemoveModelRows(first, last - first + 1);
}

void ItemListSortProxy::OnDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                      const QList<int>& roles)
{
    if (!topLeft.isValid() || !bottomRight.isValid()) return;
    std::vector<int> modelRows;
    for (int modelRow = topLeft.row(); modelRow <= bottomRight.row(); ++modelRow) modelRows.push_back(modelRow);
    if (Sorted() && column_ >= topLeft.column() && column_ <= bottomRight.column() && OutOfOrder(modelRows)) {
        MoveRows({QPersistentModelIndex()}, [this, &modelRows] { PlaceAgain(modelRows); });
    }
    // Places are read after any move. Changed rows may be scattered, so the range spans the lowest
    // to the highest: places 9 and 2 report 2 to 9, unchanged rows between them included.
    int firstPlace = order_.Size();
    int lastPlace = -1;
    for (const int modelRow : modelRows) {
        firstPlace = std::min(firstPlace, order_.PlaceOf(modelRow));
        lastPlace = std::max(lastPlace, order_.PlaceOf(modelRow));
    }
    emit dataChanged(index(firstPlace, topLeft.column()), index(lastPlace, bottomRight.column()), roles);
}

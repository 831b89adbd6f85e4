/*
 * Holds an item list's rows as texts read from the store's items, with a table from item id to row
 * and ranks per column for sorting. Fill rebuilds the rows and the table in one reset. The
 * single-row changes keep both in step: the ranks are dropped, and after an insertion or removal
 * the table is written again from the first row that moved. Those changes stand between Qt's begin
 * and end calls, or are followed by dataChanged, so that an attached proxy or view can follow
 * them.
 */
#include "app/workspace/lists/itemlistmodel.h"

#include "app/workspace/lists/itemlistcolumns.h"
#include "classstore/csbase.h"
#include "classstore/vxclassstore.h"
#include "platform/nocase.h"
#include "platform/prefetch.h"
#include "platform/textranks.h"
#include "shell/qstringwide.h"

#include <stdexcept>

namespace itemlistmodel {

// Turns a missing list into an exception, so that the constructor can bind a reference and the
// other methods need no null check.
const ItemListKind& ListOfKind(std::int32_t kind)
{
    const ItemListKind* list = FindItemListKind(kind);
    if (list == nullptr) throw std::invalid_argument("an item list shows classes, associations, enumerations or views");
    return *list;
}

} // namespace itemlistmodel

// list_ refers into a constant table that lasts as long as the program. It must stay declared
// before rows_, which takes its column count from it.
ItemListModel::ItemListModel(std::int32_t kind, QObject* parent)
    : QAbstractTableModel(parent), kind_(kind), list_(itemlistmodel::ListOfKind(kind)), rows_(list_.columns.size())
{
}

void ItemListModel::Fill(const CVXClassStore* store)
{
    beginResetModel();
    store_ = store;
    ForgetRanks();
    rows_.Clear();
    rowOfItem_.Clear();
    if (store_ != nullptr) FillItemListRows(rows_, *store_, kind_);
    // Reserved once the number of rows is known, so that the table has its room before the ids go
    // in.
    rowOfItem_.Reserve(rows_.size());
    IndexRowsFrom(0);
    endResetModel();
}

void ItemListModel::Clear() { Fill(nullptr); }

void ItemListModel::AddRow(std::wstring_view name, const CCSBase& item)
{
    if (store_ == nullptr || !IsListedItem(kind_, item)) return;
    const ItemHandle handle = store_->HandleOf(item);
    // The handle must lead back to this very object: an item that the store does not hold under
    // that handle gets no row.
    if (store_->Resolve(handle).item != &item) return;
    ItemListCellTexts texts;
    ReadItemListCells(kind_, item, texts);
    std::vector<std::wstring_view> cells(texts.Cells().begin(), texts.Cells().end());
    // Only the name is replaced; the other cells are the item's own. The views point into the
    // item, the name given and texts, which all last until the row is set below.
    cells.front() = name;
    ForgetRanks();
    const int existing = RowOf(handle);
    // An item already listed keeps its row number and gets new cells, so the table needs no
    // change.
    if (existing >= 0) {
        rows_.SetCells(static_cast<std::size_t>(existing), cells);
        emit dataChanged(index(existing, 0), index(existing, columnCount() - 1));
        return;
    }
    const int row = PlaceOf(name);
    beginInsertRows(QModelIndex(), row, row);
    rows_.Insert(static_cast<std::size_t>(row), handle, cells);
    // The rows behind the new one moved down by one: an insertion at row 3 of 10 rewrites the
    // entries of rows 3 to 10.
    IndexRowsFrom(row);
    endInsertRows();
}

void ItemListModel::UpdateRow(const ItemHandle& item)
{
    const int row = RowOf(item);
    if (row < 0) return;
    // store_ is not null here, since RowOf gives -1 without a store.
    const LiveItem live = store_->Resolve(item);
    if (live.item == nullptr) {
        RemoveRowAt(row);
        return;
    }
    ForgetRanks();
    ItemListCellTexts cells;
    ReadItemListCells(kind_, *live.item, cells);
    rows_.SetCells(static_cast<std::size_t>(row), cells.Cells());
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void ItemListModel::DeleteRow(const ItemHandle& item)
{
    const int row = RowOf(item);
    if (row >= 0) RemoveRowAt(row);
}

int ItemListModel::RowOf(const ItemHandle& item) const
{
    // The table is keyed by item id alone, so the store is checked first: item 7 of another store
    // must not find the row of this store's item 7.
    if (store_ == nullptr || item.storeId != store_->GetStoreId()) return -1;
    const int* found = rowOfItem_.Find(item.itemId);
    return found != nullptr ? *found : -1;
}

ItemHandle ItemListModel::HandleAt(int row) const
{
    return HasRow(row) ? rows_.Item(static_cast<std::size_t>(row)) : ItemHandle{};
}

std::wstring ItemListModel::CellText(int row, int column) const { return std::wstring(Cell(row, column)); }

int ItemListModel::Compare(int leftRow, int rightRow, int column) const
{
    const std::vector<int>* ranks = RanksOf(column);
    // Equal cells share a rank, so of the cells b, a, b the rows 0 and 2 compare as 0. Without
    // ranks for the column the texts themselves are compared.
    if (ranks != nullptr && HasRow(leftRow) && HasRow(rightRow)) {
        const int left = (*ranks)[static_cast<std::size_t>(leftRow)];
        const int right = (*ranks)[static_cast<std::size_t>(rightRow)];
        return left < right ? -1 : (left > right ? 1 : 0);
    }
    return CompareItemListCells(Cell(leftRow, column), Cell(rightRow, column));
}

void ItemListModel::RankColumn(int column)
{
    if (column < 0 || column >= columnCount() || RanksOf(column) != nullptr) return;
    std::vector<std::wstring_view> cells;
    cells.reserve(rows_.size());
    for (int row = 0; row < static_cast<int>(rows_.size()); ++row) cells.push_back(Cell(row, column));
    // After a change ranks_ is empty, and this gives each column an empty vector; ranks already
    // worked out for other columns stay.
    ranks_.resize(static_cast<std::size_t>(columnCount()));
    ranks_[static_cast<std::size_t>(column)] = RankTexts(cells);
}

const std::vector<int>* ItemListModel::RanksOf(int column) const
{
    if (column < 0 || static_cast<std::size_t>(column) >= ranks_.size()) return nullptr;
    const std::vector<int>& ranks = ranks_[static_cast<std::size_t>(column)];
    // An unranked column has an empty vector, which its size tells apart from a ranked one. With
    // no rows both sizes would be 0, hence the second test.
    return ranks.size() == rows_.size() && !rows_.empty() ? &ranks : nullptr;
}

int ItemListModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ItemListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(list_.columns.size());
}

QVariant ItemListModel::data(const QModelIndex& index, int role) const
{
    // The edit role gives the same text as the display role, so an editor opens with the name
    // shown.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    return ToQString(Cell(index.row(), index.column()));
}

QVariant ItemListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    // A click on another column sorts it ascending first, whatever the style.
    if (role == Qt::InitialSortOrderRole) return static_cast<int>(Qt::AscendingOrder);
    if (role != Qt::DisplayRole) return {};
    return ToQString(list_.columns[static_cast<std::size_t>(section)].title);
}

Qt::ItemFlags ItemListModel::flags(const QModelIndex& index) const
{
    const Qt::ItemFlags base = QAbstractTableModel::flags(index);
    return index.isValid() && index.column() == 0 ? base | Qt::ItemIsEditable : base;
}

std::wstring_view ItemListModel::Cell(int row, int column) const
{
    if (!HasRow(row) || column < 0) return {};
    return rows_.Cell(static_cast<std::size_t>(row), static_cast<std::size_t>(column));
}

// The first row whose name sorts after the name; the rows stand in that order.
int ItemListModel::PlaceOf(std::wstring_view name) const
{
    // A binary search that passes equal names. For b among a, B, b, c it tests row 2, then row 3,
    // and returns 3, so a new row goes behind its equals.
    std::size_t low = 0;
    std::size_t high = rows_.size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (vx::CompareNoCase(rows_.Cell(middle, 0), name) <= 0) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return static_cast<int>(low);
}

// The rows' slots lie all over the table: asking for the slots of rows some
// way ahead lets the writes of 10^5 rows wait on memory side by side.
void ItemListModel::IndexRowsFrom(int row)
{
    // TryEmplace gives the entry whether or not the id was there, so the assignment also replaces
    // an old row number or the -1 of a removed item.
    for (std::size_t at = static_cast<std::size_t>(row); at < rows_.size(); ++at) {
        if (at + vx::kPrefetchStage < rows_.size()) rowOfItem_.Prefetch(rows_.Item(at + vx::kPrefetchStage).itemId);
        *rowOfItem_.TryEmplace(rows_.Item(at).itemId).first = static_cast<int>(at);
    }
}

// The item's entry is set to -1 while the row still names it, since after Erase that number
// belongs to the next row. Removing row 2 of 5 then rewrites the entries of the two rows that were
// 3 and 4.
void ItemListModel::RemoveRowAt(int row)
{
    ForgetRanks();
    beginRemoveRows(QModelIndex(), row, row);
    *rowOfItem_.TryEmplace(rows_.Item(static_cast<std::size_t>(row)).itemId).first = -1;
    rows_.Erase(static_cast<std::size_t>(row));
    IndexRowsFrom(row);
    endRemoveRows();
}

#pragma once

#include "app/workspace/lists/itemlistrows.h"
#include "classstore/itemhandle.h"
#include "platform/flatmap.h"

#include <QAbstractTableModel>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CCSBase;
class CVXClassStore;
struct ItemListKind;

// The rows of one item list, for any of the five kinds: each row keeps its
// item's handle and the texts it shows (ItemListRows). A hash from item id to row finds the
// row of an item without a walk. The store is not owned: the owner empties
// the model before the store goes.
class ItemListModel final : public QAbstractTableModel {
public:
    // kind: 1, 3, 4, 5 or 6.
    explicit ItemListModel(std::int32_t kind, QObject* parent = nullptr);

    std::int32_t Kind() const { return kind_; }
    const CVXClassStore* Store() const { return store_; }

    // One row per listed item of the store, in its index order, in one pass;
    // null leaves no rows.
    void Fill(const CVXClassStore* store);
    void Clear();
    // A row for the item that shows the name given until the row is updated,
    // placed among the rows by name without regard to case. An item already
    // listed only shows the name; an item not of the list or of another store
    // is left out.
    void AddRow(std::wstring_view name, const CCSBase& item);
    // The row's texts set again from its item; a row whose item left the
    // store goes. Nothing for an item without a row.
    void UpdateRow(const ItemHandle& item);
    void DeleteRow(const ItemHandle& item);

    // The row of the item; -1 for none.
    int RowOf(const ItemHandle& item) const;
    // The item of the row; a null handle for a row that is not there.
    ItemHandle HandleAt(int row) const;
    // A cell's text as shown; empty outside the rows and columns.
    std::wstring CellText(int row, int column) const;
    // The order of two rows by a column, as a header click sorts: by the
    // column's ranks once RankColumn worked them out, else by the cells.
    int Compare(int leftRow, int rightRow, int column) const;
    // Works out each row's rank by the column's cells, kept until the rows
    // change, so that a sort compares numbers instead of texts and a sort
    // again by the column reuses them. Nothing for a column the list lacks.
    void RankColumn(int column);
    // The column's ranks by row, dense as RankTexts makes them; null when not
    // worked out since the rows last changed, and for a list without rows.
    const std::vector<int>* RanksOf(int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    bool HasRow(int row) const { return row >= 0 && row < static_cast<int>(rows_.size()); }
    // The cell's text without a copy, as sorting compares many; an empty text
    // outside the rows and columns.
    std::wstring_view Cell(int row, int column) const;
    // Where a row showing the name goes among the rows.
    int PlaceOf(std::wstring_view name) const;
    // The table entries of the rows from the one given on.
    void IndexRowsFrom(int row);
    void RemoveRowAt(int row);
    // The rows changed: every rank goes.
    void ForgetRanks() { ranks_.clear(); }

    const std::int32_t kind_;
    const ItemListKind& list_;
    const CVXClassStore* store_ = nullptr;
    ItemListRows rows_;
    // The row of each item by its id, side by side in one table instead of a
    // block per row; the item of a removed row keeps -1 until the next fill.
    FlatMap<std::uint64_t, int> rowOfItem_;
    // By column; empty for a column not ranked since the rows last changed.
    std::vector<std::vector<int>> ranks_;
};

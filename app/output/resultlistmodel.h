#pragma once

#include "app/output/resultlisttexts.h"

#include <QAbstractTableModel>

#include <string>
#include <variant>

class CFindInfo;
class CReportInfo;
class CUsageInfo;
struct CLocationObject;

// The rows of one result list of the Output pane over the core list itself.
// Rows refer to entries by index and are taken only at a fill: the owner
// empties the list together with the rows (Clear), so a row never outlives
// its entry.
class ResultListModel final : public QAbstractTableModel {
public:
    ResultListModel(const CReportInfo& list, QObject* parent = nullptr);
    ResultListModel(const CUsageInfo& list, QObject* parent = nullptr);
    ResultListModel(const CFindInfo& list, QObject* parent = nullptr);

    ResultListKind Kind() const;

    // One row per entry, in order, and the list's title as the rows' title.
    void Refill();
    // No rows; the caller empties the list with them.
    void Clear();

    // The title the list had at the last fill.
    const std::wstring& Title() const { return title_; }
    // The entry's location; null for a row that is not there.
    const CLocationObject* LocationAt(int row) const;
    // The cells as shown, left to right.
    ResultRowCells RowCells(int row) const;
    // The order of two rows by a column, as the list sorts.
    int Compare(int leftRow, int rightRow, int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    using ListRef = std::variant<const CReportInfo*, const CUsageInfo*, const CFindInfo*>;

    std::size_t EntryCount() const;
    bool HasEntry(int row) const;
    std::int32_t KindAt(int row) const;

    ListRef list_;
    int rows_ = 0;
    std::wstring title_;
};

/*
 * Presents one of three list types as a flat table without copying its entries. A variant holds a
 * pointer to the list, and each query visits it to call the functions for that type. The row count
 * and title are taken at Refill, while cells are read from the live list on demand. The two can
 * therefore disagree when the list changes between refills, which is why reads go through HasEntry
 * first.
 */
#include "app/output/resultlistmodel.h"

#include "shell/itemtypeicons.h"
#include "shell/qstringwide.h"
#include "app/output/resultlistsort.h"
#include "globalinclude/findinfo.h"
#include "globalinclude/reportinfo.h"
#include "globalinclude/usageinfo.h"

namespace {

// Inherits the call operators of several lambdas, so that std::visit picks one by the pointer type
// the variant holds.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
// clang before 17 deduces no template arguments of an aggregate by itself.
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

} // namespace

// Only the address is stored, so the list must outlive the model.
ResultListModel::ResultListModel(const CReportInfo& list, QObject* parent) : QAbstractTableModel(parent), list_(&list) {}

ResultListModel::ResultListModel(const CUsageInfo& list, QObject* parent) : QAbstractTableModel(parent), list_(&list) {}

ResultListModel::ResultListModel(const CFindInfo& list, QObject* parent) : QAbstractTableModel(parent), list_(&list) {}

// The kind is derived from the pointer type and so cannot disagree with the list. A new list type
// fails to compile until it has a branch here.
ResultListKind ResultListModel::Kind() const
{
    return std::visit(Overloaded{[](const CReportInfo*) { return ResultListKind::Report; },
                                 [](const CUsageInfo*) { return ResultListKind::Usage; },
                                 [](const CFindInfo*) { return ResultListKind::Find; }},
                      list_);
}

// The reset calls make attached views and proxies discard what they know of the old rows; changing
// the count outside them would leave stale indexes behind.
void ResultListModel::Refill()
{
    beginResetModel();
    // With 5 entries now and 2 added later, the model keeps reporting 5 rows until the next
    // refill.
    rows_ = static_cast<int>(EntryCount());
    title_ = std::visit([](const auto* list) { return list->GetTitle(); }, list_);
    endResetModel();
}

// Only the rows go: the list is not touched, and the title stays until the next refill.
void ResultListModel::Clear()
{
    beginResetModel();
    rows_ = 0;
    endResetModel();
}

std::size_t ResultListModel::EntryCount() const
{
    return std::visit([](const auto* list) { return list->GetCount(); }, list_);
}

// A list emptied behind the rows' back shows empty rows rather than reading
// past its end.
bool ResultListModel::HasEntry(int row) const
{
    // The sign is tested before the cast, which would turn a negative row into a huge index. With
    // 5 rows and a list cut to 3 entries, rows 3 and 4 fail the last test.
    return row >= 0 && row < rows_ && static_cast<std::size_t>(row) < EntryCount();
}

// The pointer leads into the list's own entry, so a caller that may change the list must copy the
// location first.
const CLocationObject* ResultListModel::LocationAt(int row) const
{
    if (!HasEntry(row)) return nullptr;
    return std::visit([row](const auto* list) { return &list->GetAt(static_cast<std::size_t>(row)).location; }, list_);
}

// There is no range check here; the caller must have passed HasEntry, as data does.
std::int32_t ResultListModel::KindAt(int row) const
{
    return std::visit([row](const auto* list) { return list->GetAt(static_cast<std::size_t>(row)).kind; }, list_);
}

ResultRowCells ResultListModel::RowCells(int row) const
{
    // A row without an entry still gets one blank cell per column, so callers can index it like
    // any other.
    if (!HasEntry(row)) return ResultRowCells(ResultListColumns(Kind()).size());
    const auto at = static_cast<std::size_t>(row);
    return std::visit(Overloaded{[at](const CReportInfo* list) { return ReportRowCells(list->GetAt(at)); },
                                 [at](const CUsageInfo* list) { return UsageRowCells(list->GetAt(at)); },
                                 [at](const CFindInfo* list) { return FindRowCells(list->GetAt(at)); }},
                      list_);
}

// Takes source rows, not display rows. A row without an entry compares equal to everything, so a
// sort that runs after the list shrank reads nothing past its end.
int ResultListModel::Compare(int leftRow, int rightRow, int column) const
{
    if (!HasEntry(leftRow) || !HasEntry(rightRow)) return 0;
    const auto a = static_cast<std::size_t>(leftRow);
    const auto b = static_cast<std::size_t>(rightRow);
    return std::visit(
        Overloaded{
            [=](const CReportInfo* list) { return CompareReportEntries(list->GetAt(a), list->GetAt(b), column); },
            [=](const CUsageInfo* list) { return CompareUsageEntries(list->GetAt(a), list->GetAt(b), column); },
            [=](const CFindInfo* list) { return CompareFindEntries(list->GetAt(a), list->GetAt(b), column); }},
        list_);
}

// Rows have no children. A tree view asks this for each row, and returning the full count there
// would nest the table inside itself.
int ResultListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int ResultListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(ResultListColumns(Kind()).size());
}

QVariant ResultListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !HasEntry(index.row())) return {};
    if (role == Qt::DisplayRole) {
        // The whole row is built to answer for one cell, so the display text and the copied text
        // come from the same function.
        const ResultRowCells cells = RowCells(index.row());
        const auto column = static_cast<std::size_t>(index.column());
        return column < cells.size() ? ToQString(cells[column]) : QString();
    }
    if (role == Qt::DecorationRole && index.column() == 0) {
        const QIcon icon = ItemTypeIcon(KindAt(index.row()));
        // An empty variant tells the view there is no decoration, whereas a null icon would still
        // count as one and take up space.
        return icon.isNull() ? QVariant() : QVariant(icon);
    }
    return {};
}

QVariant ResultListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const auto columns = ResultListColumns(Kind());
    // Row headers and sections outside the columns get nothing; the negative test comes before the
    // cast for the same reason as in HasEntry.
    if (orientation != Qt::Horizontal || section < 0 || static_cast<std::size_t>(section) >= columns.size()) return {};
    if (role == Qt::DisplayRole) return ToQString(columns[static_cast<std::size_t>(section)].title);
    // A column clicked for the first time sorts ascending.
    if (role == Qt::InitialSortOrderRole) return static_cast<int>(Qt::AscendingOrder);
    return {};
}

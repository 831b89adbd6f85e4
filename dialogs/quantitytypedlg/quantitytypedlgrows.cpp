/*
 * Supplies the row comparisons that Qt calls when one of the dialog's lists is sorted: each row
 * asks its own list for the sort column and compares by it.
 */
#include "dialogs/quantitytypedlg/quantitytypedlgrows.h"

#include "platform/nocase.h"
#include "shell/qstringwide.h"

namespace {

bool QtDlgTextLess(const QTreeWidgetItem& a, const QTreeWidgetItem& b, int column)
{
    return vx::CompareNoCase(ToWide(a.text(column)), ToWide(b.text(column))) < 0;
}

// A row outside a list has no sort column and is compared by column 0.
int QtDlgSortColumn(const QTreeWidgetItem& row)
{
    const QTreeWidget* list = row.treeWidget();
    return list != nullptr ? list->sortColumn() : 0;
}

} // namespace

bool QtDlgUomRow::operator<(const QTreeWidgetItem& other) const
{
    const int column = QtDlgSortColumn(*this);
    if (column == kOffsetColumn || column == kFactorColumn) {
        // Compared as text, 10 would come before 9. A cell without a number counts as 0.
        return data(column, kNumberRole).toDouble() < other.data(column, kNumberRole).toDouble();
    }
    return QtDlgTextLess(*this, other, column);
}

bool QtDlgUnitSetRow::operator<(const QTreeWidgetItem& other) const
{
    return QtDlgTextLess(*this, other, QtDlgSortColumn(*this));
}

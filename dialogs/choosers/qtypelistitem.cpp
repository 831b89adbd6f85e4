/*
 * Fills a list row's four cells from a quantity type and supplies the comparison that the tree
 * widget calls while sorting. The row data stays in the item, so sorting compares the data and not
 * the cell texts.
 */
#include "dialogs/choosers/qtypelistitem.h"

#include "shell/qstringwide.h"

#include <QTreeWidget>

// The base constructor appends the item to the list, which owns it from then on.
QTypeListItem::QTypeListItem(QTreeWidget* list, QTypeRow row) : QTreeWidgetItem(list), row_(std::move(row))
{
    setText(static_cast<int>(QTypeColumn::Name), ToQString(row_.name));
    setText(static_cast<int>(QTypeColumn::DerivedFrom), ToQString(row_.derivedFrom));
    setText(static_cast<int>(QTypeColumn::DefaultUnits), ToQString(row_.firstUnit));
    setText(static_cast<int>(QTypeColumn::Units), ToQString(UnitsText(row_)));
}

bool QTypeListItem::operator<(const QTreeWidgetItem& other) const
{
    const auto* row = dynamic_cast<const QTypeListItem*>(&other);
    // The sort column belongs to the list, so an item outside one falls back to Qt's comparison.
    if (row == nullptr || treeWidget() == nullptr) return QTreeWidgetItem::operator<(other);
    return CompareQTypeRows(row_, row->row_, treeWidget()->sortColumn()) < 0;
}

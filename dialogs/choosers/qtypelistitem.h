#pragma once

#include "dialogs/choosers/qtyperows.h"

#include <QTreeWidgetItem>

// A row of the quantity type chooser's list: it shows the quantity type in the
// four columns and sorts by the list's sort column as CompareQTypeRows does.
class QTypeListItem : public QTreeWidgetItem {
public:
    QTypeListItem(QTreeWidget* list, QTypeRow row);

    const QTypeRow& Row() const { return row_; }

    bool operator<(const QTreeWidgetItem& other) const override;

private:
    QTypeRow row_;
};

#pragma once

#include "platform/nocase.h"
#include "shell/qstringwide.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <cstddef>

// A row of the defaults list: it carries the index of its row of the rules,
// and the header sorts by the column's text as names are compared
// everywhere, A-Z folded.
class UnitSetListItem final : public QTreeWidgetItem {
public:
    UnitSetListItem(QTreeWidget* list, std::size_t row) : QTreeWidgetItem(list), row_(row) {}

    std::size_t Row() const { return row_; }

    bool operator<(const QTreeWidgetItem& other) const override
    {
        const int column = treeWidget() != nullptr ? treeWidget()->sortColumn() : 0;
        return vx::CompareNoCase(ToWide(text(column)), ToWide(other.text(column))) < 0;
    }

private:
    std::size_t row_;
};

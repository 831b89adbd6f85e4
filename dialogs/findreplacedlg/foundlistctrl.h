#pragma once

#include "dialogs/findreplacedlg/findreplacedlgrules.h"

#include <QTreeWidget>

#include <cstddef>
#include <vector>

// The found list of the Find and Replace dialog: one row per found attribute
// or option with its kind, path, owner and value, several rows selectable,
// sorted by a column when its header is clicked. Each row carries the index
// of the rules' row it shows.
class CFoundListCtrl final : public QTreeWidget {
    Q_OBJECT

public:
    explicit CFoundListCtrl(QWidget* parent = nullptr);

    // Rebuilds every row; the sort column and order stay.
    void Fill(const std::vector<FoundListRow>& rows);
    // The rules' rows of the selected rows, in the order shown.
    std::vector<std::size_t> SelectedRows() const;
    // The rules' rows of every row, in the order shown.
    std::vector<std::size_t> RowsInListOrder() const;
    // Makes the row showing the rules' row current and scrolls it into view.
    void ShowRow(std::size_t row);

private:
    void FitTypeColumn();
};

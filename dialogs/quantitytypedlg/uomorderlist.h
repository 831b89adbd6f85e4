#pragma once

#include "dialogs/editablelistbox.h"

#include <functional>

// The display order list of the quantity type dialog: rows are never typed
// in place, New, Edit and the browse button ask the dialog for a unit name.
class CEditUOMOrder : public EditableListBox {
    Q_OBJECT

public:
    explicit CEditUOMOrder(QWidget* parent) : EditableListBox(QStringLiteral("UOM Display Order:"), parent) {}

    // The row to fill (-1: a new row at the end); only Edit offers the row's
    // own name again, New and the browse button offer unlisted names alone.
    std::function<void(int row, bool offerOwnName)> chooseName;

protected:
    void createNewItem() override;
    void editItem(int index) override;
    void onBrowse() override;
};

#pragma once

#include "dialogs/editablelistbox.h"

#include <functional>

// The display order list of the quantity type dialog: rows are never typed
// in place, New, Edit and the browse button ask the dialog for a unit name.
class CEditUOMOrder : public EditableListBox {
    Q_OBJECT

public:
    explicit CEditUOMOrder(QWidget* parent) : EditableListBox(QStringLiteral("UOM Display Order:"), parent) {}

    // The row to fill (-1: a new row at the end).
    std::function<void(int row)> chooseName;

protected:
    void createNewItem() override;
    void editItem(int index) override;
    void onBrowse() override;
};

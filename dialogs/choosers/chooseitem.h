#pragma once

#include "dialogs/choosers/chooseitemrows.h"

#include <QDialog>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

// "Choose Item": one item of a kind, or one of the caller's texts, from a list
// sorted by name. OK takes the marked row, a double click or Enter the row it
// hits; Cancel chooses nothing.
class CChooseItem : public QDialog {
    Q_OBJECT

public:
    // The caller's texts; the dialog keeps its own copy.
    explicit CChooseItem(const std::vector<std::wstring>& texts, QWidget* parent = nullptr);
    // Every item of the kind in the store, which must outlive the dialog.
    CChooseItem(const CVXClassStore& store, ChooseItemKind kind, QWidget* parent = nullptr);

    // Marks the row of that name (without regard to case) and shows it when
    // the dialog opens; a name no row has marks nothing.
    void SetPresetName(std::wstring_view name);
    // After OK: the chosen row; null when no row was marked.
    const ChooseItemRow* GetChosen() const;

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void FillList();
    std::optional<std::size_t> RowOf(const QTreeWidgetItem* item) const;
    std::optional<std::size_t> MarkedRow() const;
    void ChooseActivatedItem(QTreeWidgetItem* item);

    std::vector<ChooseItemRow> rows_;
    std::optional<std::size_t> chosen_;
    QTreeWidget* list_ = nullptr;
};

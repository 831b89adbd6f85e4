#pragma once

#include "dialogs/choosers/qtypefilter.h"
#include "dialogs/choosers/qtypefiltermemory.h"
#include "shell/dialogresizer.h"

#include <QDialog>

#include <optional>
#include <string>
#include <string_view>

class CVXClassStore;
class QCheckBox;
class QComboBox;
class QTreeWidget;

// "Quantity Type": picks a quantity type from a list that three filters
// narrow (name, derived from, units). The filters' switches and texts are the
// program's: each chooser opens with them and, with OK or Cancel, leaves
// them for the next. Resizable, never below the size it opens with.
class ChooseQTypeDlg : public QDialog {
    Q_OBJECT

public:
    // The store must outlive the dialog; chosenName's row is selected at opening.
    ChooseQTypeDlg(const CVXClassStore& store, std::wstring_view chosenName, QWidget* parent = nullptr);

    // After OK: the selected quantity type's name, empty when none was selected.
    const std::wstring& GetChosenName() const { return chosenName_; }

    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct FilterControls {
        QCheckBox* check = nullptr;
        QComboBox* combo = nullptr;
    };

    void BuildControls();
    void BuildFilter(FilterControls& filter, const char* caption, int checkId, int comboId, int top);
    void ConnectFilter(FilterControls& filter);
    void RestoreFilter(FilterControls& filter, const QTypeFilterMemory& memory);
    void OnFilterSwitch(const FilterControls& filter);
    void OnHeaderClicked(int column);
    void FillList(bool takeSelection);
    QTypeFilter CurrentFilter() const;
    std::wstring SelectedName() const;
    void StoreFilters() const;

    const CVXClassStore& store_;
    std::wstring chosenName_;
    QTreeWidget* list_ = nullptr;
    FilterControls name_;
    FilterControls derivedFrom_;
    FilterControls units_;
    int sortColumn_ = -1;
    bool sortAscending_ = true;
    CDialogResizer resizer_;
    bool attached_ = false;
};

// Runs the chooser: the chosen name on OK (empty: none selected), none on Cancel.
std::optional<std::wstring> ChooseQuantityTypeName(const CVXClassStore& store, std::wstring_view chosenName,
                                                   QWidget* parent);

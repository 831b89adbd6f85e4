#pragma once

#include "dialogs/quantitytypedlg/quantitytypedlgrules.h"
#include "shell/dialogresizer.h"

#include <QDialog>

class CEditUOMOrder;
class IUiDialogs;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// "Quantity Type Properties": a quantity type with its units, their display
// order and its default unit in every unit set. Unit edits stay in the
// dialog until OK; Cancel drops them. Resizable, never below the size it
// opened with.
class CQuantityTypeDlg : public QDialog {
    Q_OBJECT

public:
    // Without an item OK makes one in the library (null: the root) on the
    // base preset. The store and the dialogs outlive the dialog.
    CQuantityTypeDlg(CVXClassStore& store, IUiDialogs& dialogs, CCSQuantityType* item, COMVXClassLibrary* library,
                     const std::wstring& basePreset, QChar separator, QWidget* parent = nullptr);

    void accept() override;

    const QuantityTypeDlgRules& Rules() const { return rules_; }

protected:
    void showEvent(QShowEvent* event) override;
    // Return on a list row activates it, as a double click does.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void BuildLists();
    void BuildButtons();
    void ConnectControls();
    void AttachResizer();

    void ShowState();
    void FillUomList();
    void FillUnitSetList();
    void FillDisplayOrder();
    void ReadControls();
    void UpdateUomButtons();

    std::optional<std::size_t> SelectedRecord() const;
    void WriteUomRow(QTreeWidgetItem& row, const QTUOMRecord& record) const;
    void RunUomDialog(std::optional<std::size_t> record);
    void OnUomActivated(QTreeWidgetItem* row);
    void OnUnitSetActivated(QTreeWidgetItem* row);
    void OnEditUom();
    void OnAddUom();
    void OnRemoveUom();
    void OnBaseTypePicked();
    void OnChooseOrderName(int row, bool offerOwnName);
    void ChangeUnitSetDefault(QTreeWidgetItem* row, bool takeEmpty);
    // The top one of the selected unit-set rows; null when none is selected.
    QTreeWidgetItem* FirstSelectedUnitSet() const;
    void OnCustomProperties();

    QuantityTypeDlgRules rules_;
    IUiDialogs& dialogs_;
    QChar separator_;
    QLineEdit* name_ = nullptr;
    QComboBox* baseType_ = nullptr;
    QPlainTextEdit* description_ = nullptr;
    QComboBox* category_ = nullptr;
    CEditUOMOrder* displayOrder_ = nullptr;
    QTreeWidget* uoms_ = nullptr;
    QTreeWidget* unitSets_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* edit_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* changeDefault_ = nullptr;
    QPushButton* customProperties_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    CDialogResizer resizer_;
    bool attached_ = false;
};

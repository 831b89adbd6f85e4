#pragma once

#include "dialogs/unitsetdlg/unitsetdlgrules.h"
#include "shell/dialogresizer.h"

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// "Unit Set": the name and description of one unit set and the default unit
// every quantity type has for it; without a set it makes a new one. The
// choices of a unit or of a set to copy are asked of the user prompt.
// Resizable, never below the size it opened with: the fields widen, the list
// grows, OK and Cancel keep to the top-right corner.
class CUnitSetDlg : public QDialog {
    Q_OBJECT

public:
    // The store, and the set when given, must outlive the dialog.
    CUnitSetDlg(CVXClassStore& store, CCSUnitSet* item, COMVXClassLibrary* library, QWidget* parent = nullptr);

    void accept() override;

    const UnitSetDlgRules& Rules() const { return rules_; }

protected:
    void showEvent(QShowEvent* event) override;
    // Return on the list chooses the current row's unit, as a double click does.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void BuildDefaultsGroup();
    void ConnectControls();
    void AttachResizer();
    void FillRows();
    void ShowRow(std::size_t row);

    void OnCurrentRowChanged();
    void OnRowActivated(QTreeWidgetItem* item);
    void OnChangeUOM();
    void OnCopyUnitSet();
    void ChooseRowUOM(std::size_t row);
    std::optional<std::wstring> Choose(const std::vector<std::wstring>& names, const std::wstring& initial);
    std::optional<std::size_t> SelectedRow() const;

    UnitSetDlgRules rules_;
    QLineEdit* name_ = nullptr;
    QPlainTextEdit* description_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QPushButton* changeUOM_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    CDialogResizer resizer_;
    bool attached_ = false;
};

#pragma once

#include "dialogs/compositedlg/compositeviewattdlgrules.h"
#include "shell/dialogresizer.h"

#include <QDialog>

#include <optional>
#include <string>

class IUiDialogs;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// "Composite View Attribute": shows one attribute of a composite view and
// writes what the user changed on OK. The choosers and the custom properties
// are asked of IUiDialogs. Resizable, never below the size it opened with:
// the name widens, the description grows, OK and Cancel keep to the
// bottom-right corner and the rest scales.
class CCompositeViewAttDlg : public QDialog {
    Q_OBJECT

public:
    // The attribute and the dialogs must outlive the dialog.
    CCompositeViewAttDlg(CCSCompositeViewAttribute& attribute, IUiDialogs& dialogs, QWidget* parent = nullptr);

    void accept() override;

    const CompositeViewAttDlgRules& Rules() const { return rules_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void BuildTypeGroup(int top);
    void BuildLowerControls(int top);
    void ConnectControls();
    void AttachResizer();

    // The rules' state into the controls, and the user's input back.
    void ShowState();
    void EnableControls();
    void ReadControls();

    void OnNameChanged();
    void OnTypePicked();
    void OnSelect();
    void RunSelect(std::int32_t type);
    void OnCustomProperties();

    CompositeViewAttDlgRules rules_;
    IUiDialogs& dialogs_;
    QLineEdit* name_ = nullptr;
    QComboBox* type_ = nullptr;
    QLineEdit* typeDetail_ = nullptr;
    QPushButton* select_ = nullptr;
    QRadioButton* single_ = nullptr;
    QRadioButton* multiple_ = nullptr;
    QPlainTextEdit* description_ = nullptr;
    QLineEdit* route_ = nullptr;
    QComboBox* category_ = nullptr;
    QPushButton* customProperties_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    CDialogResizer resizer_;
    bool attached_ = false;
};

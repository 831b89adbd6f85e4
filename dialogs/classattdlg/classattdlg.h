#pragma once

#include "dialogs/classattdlg/classattdlgrules.h"
#include "shell/dialogresizer.h"

#include <QDialog>

#include <optional>
#include <string>

class IUiDialogs;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// "Class Attribute": shows one attribute of a class and writes what the user
// changed on OK. The choosers, the disciplines and the custom properties are
// asked of IUiDialogs. Resizable, never below the size it opened with: the
// name and display name widen, the description grows, OK and Cancel keep to
// the bottom-right corner and the rest scales.
class CClassAttDlg : public QDialog {
    Q_OBJECT

public:
    // The attribute and the dialogs must outlive the dialog.
    CClassAttDlg(CCSClassAttribute& attribute, IUiDialogs& dialogs, QWidget* parent = nullptr);

    void accept() override;

    const ClassAttDlgRules& Rules() const { return rules_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void BuildTypeGroup();
    void BuildLowerControls();
    void ConnectControls();
    void AttachResizer();

    // The rules' state into the controls, and the user's input back.
    void ShowState();
    void ShowTexts();
    void EnableControls();
    void ReadControls();

    void OnNameChanged();
    void OnTypePicked();
    void OnSelect();
    void RunSelect(std::int32_t type);
    void OnEditDisciplines();
    void OnCustomProperties();
    void FillDisciplines();

    ClassAttDlgRules rules_;
    IUiDialogs& dialogs_;
    QLineEdit* name_ = nullptr;
    QLineEdit* displayName_ = nullptr;
    QPlainTextEdit* description_ = nullptr;
    QComboBox* category_ = nullptr;
    QComboBox* type_ = nullptr;
    QLineEdit* typeDetail_ = nullptr;
    QPushButton* select_ = nullptr;
    QLineEdit* defaultValue_ = nullptr;
    QRadioButton* single_ = nullptr;
    QRadioButton* multiple_ = nullptr;
    QCheckBox* caseFixed_ = nullptr;
    QCheckBox* cloneFixed_ = nullptr;
    QComboBox* disciplines_ = nullptr;
    QPushButton* editDisciplines_ = nullptr;
    QPushButton* customProperties_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    CDialogResizer resizer_;
    bool attached_ = false;
};

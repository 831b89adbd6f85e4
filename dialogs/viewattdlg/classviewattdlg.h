#pragma once

#include "dialogs/viewattdlg/classviewattdlgrules.h"
#include "shell/dialogresizer.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// "Class View Attribute": shows one attribute of a class view and writes the
// changes on OK. Resizable, never below its opening size: the texts keep to
// the left edge and widen, OK and Cancel keep to the bottom-right corner.
class CClassViewAttDlg : public QDialog {
    Q_OBJECT

public:
    // The attribute, its store and the dialogs must outlive the dialog.
    CClassViewAttDlg(CCSClassViewAttribute& attribute, CVXClassStore& store, IUiDialogs& dialogs,
                     QWidget* parent = nullptr);

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void BuildTypeControls(int top);
    void ShowRules();
    void ReadControls();
    void OnNameChanged();
    void OnTypePicked();
    void OnSelect();
    void OnUnitPicked();
    void OnCustomProperties();

    ClassViewAttDlgRules rules_;
    CVXClassStore& store_;
    IUiDialogs& dialogs_;
    QLineEdit* name_ = nullptr;
    QLineEdit* displayName_ = nullptr;
    QPlainTextEdit* description_ = nullptr;
    QPlainTextEdit* helpText_ = nullptr;
    QComboBox* category_ = nullptr;
    QComboBox* type_ = nullptr;
    QLineEdit* detail_ = nullptr;
    QPushButton* select_ = nullptr;
    QComboBox* units_ = nullptr;
    QRadioButton* one_ = nullptr;
    QRadioButton* many_ = nullptr;
    QLineEdit* link_ = nullptr;
    QPushButton* customProperties_ = nullptr;
    QPushButton* ok_ = nullptr;
    CDialogResizer resizer_;
    bool attached_ = false;
    // Set while a chooser runs, so that a second pick opens no second one.
    bool selecting_ = false;
    // Set while the dialog writes its controls, whose signals are no user's.
    bool showing_ = false;
};

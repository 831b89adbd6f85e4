#pragma once

#include "dialogs/quantitytypedlg/uomdlgrules.h"

#include <QDialog>

#include <string>

class CRealEdit;
class IUiDialogs;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "Unit of Measurement": one unit of the quantity type dialog, edited in its
// record. Factor and offset are typed with the given decimal separator.
class CUOMDlg : public QDialog {
    Q_OBJECT

public:
    // The record (null: a new unit) and the owner's records outlive the dialog.
    CUOMDlg(QTUOMRecord* record, const QTUOMRecords& ownerRecords, IUiDialogs& dialogs, QChar separator,
            QWidget* parent = nullptr);

    void accept() override;

    UOMDlgRules& Rules() { return rules_; }

private:
    void BuildControls();
    void ShowRecord();
    void OnCustomProperties();
    // A number the record cannot take, or an edit whose refusal of the user's
    // input still stands: beeps, tells the user why, then gives the edit the
    // focus with its text selected.
    void RefuseNumber(CRealEdit& edit, const std::wstring& message);

    UOMDlgRules rules_;
    IUiDialogs& dialogs_;
    QChar separator_;
    QLineEdit* name_ = nullptr;
    QLineEdit* displayName_ = nullptr;
    QPlainTextEdit* description_ = nullptr;
    QComboBox* formula_ = nullptr;
    CRealEdit* factor_ = nullptr;
    CRealEdit* offset_ = nullptr;
    QPushButton* customProperties_ = nullptr;
    QPushButton* ok_ = nullptr;
};

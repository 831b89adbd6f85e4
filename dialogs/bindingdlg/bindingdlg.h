#pragma once

#include "dialogs/bindingdlg/bindingdlgrules.h"

#include <QDialog>

class CCSClassViewBinding;
class QCheckBox;
class QLineEdit;
class QPushButton;

// "Class View Binding": shows a binding's name and the two views it joins,
// and lets the user change its Read, Write and MultiMap flags.
class CClassViewBindingDlg : public QDialog {
    Q_OBJECT

public:
    // Control ids.
    static constexpr int kNameId = 1047;
    static constexpr int kCompositeViewId = 1037;
    static constexpr int kClassViewId = 1038;
    static constexpr int kReadId = 1002;
    static constexpr int kWriteId = 1003;
    static constexpr int kMultiMapId = 1020;

    // The binding shown, or none (the dialog then only closes).
    explicit CClassViewBindingDlg(CCSClassViewBinding* binding, QWidget* parent = nullptr);

    void accept() override;

private:
    void BuildControls();
    void ShowOpening();

    BindingDlgRules rules_;
    QLineEdit* name_ = nullptr;
    QLineEdit* compositeView_ = nullptr;
    QLineEdit* classView_ = nullptr;
    QCheckBox* read_ = nullptr;
    QCheckBox* write_ = nullptr;
    QCheckBox* multiMap_ = nullptr;
    QPushButton* ok_ = nullptr;
};

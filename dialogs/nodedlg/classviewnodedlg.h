#pragma once

#include "dialogs/nodedlg/classviewnodedlgrules.h"

#include <QDialog>

class CVXClassStore;
class IUiDialogs;
class QCheckBox;
class QLineEdit;
class QPushButton;

inline constexpr int kNodeOkId = 1;
inline constexpr int kNodeCancelId = 2;
inline constexpr int kNodeNameId = 1068;
inline constexpr int kNodeUseExistingId = 1069;
inline constexpr int kNodeClassViewId = 1070;
inline constexpr int kNodeBrowseId = 1071;

// "Insert Node": asks a class view form for a new node attribute's name and,
// optionally, an existing public class view for the node to show. The
// class view chooser is asked of IUiDialogs.
class CClassViewNodeDlg : public QDialog {
    Q_OBJECT

public:
    // The store and the dialogs must outlive the dialog.
    CClassViewNodeDlg(const CVXClassStore& store, IUiDialogs& dialogs, QWidget* parent = nullptr);

    void accept() override;

    const ClassViewNodeDlgRules& Rules() const { return rules_; }

private:
    void BuildControls();
    void OnNameChanged();
    void OnUseExisting();
    void OnBrowse();

    ClassViewNodeDlgRules rules_;
    const CVXClassStore& store_;
    IUiDialogs& dialogs_;
    QLineEdit* name_ = nullptr;
    QCheckBox* useExisting_ = nullptr;
    QLineEdit* classView_ = nullptr;
    QPushButton* browse_ = nullptr;
    QPushButton* ok_ = nullptr;
};

#pragma once

#include "dialogs/compositedlg/compositeviewdlgrules.h"

#include <QDialog>

class CCSCompositeView;
class COMVXClassLibrary;
class CVXClassStore;
class IUiDialogs;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// "Composite View Properties": shows a composite view, or makes a new one on
// OK, and writes what changed. The class is chosen through the window's item
// chooser; the bound class views are shown only.
class CCompositeViewDlg : public QDialog {
    Q_OBJECT

public:
    // Control ids.
    static constexpr int kNameId = 1036;
    static constexpr int kLibraryId = 1008;
    static constexpr int kDescriptionId = 1038;
    static constexpr int kCategoryId = 1046;
    static constexpr int kClassId = 1039;
    static constexpr int kBrowseClassId = 1040;
    static constexpr int kBindingsId = 1055;

    // A view of the store, or none for a new one made in the library (null:
    // the root).
    CCompositeViewDlg(CVXClassStore& store, IUiDialogs& dialogs, CCSCompositeView* item, COMVXClassLibrary* library,
                      QWidget* parent = nullptr);

    // The view shown, or the one OK made.
    CCSCompositeView* Item() const { return rules_.Item(); }

    void accept() override;

private:
    void BuildControls();
    void BuildLowerControls(int top);
    void ShowOpening();
    void ApplyFlags();
    CompositeViewFields ControlFields() const;
    void OnNameChanged();
    void OnBrowseClass();

    CVXClassStore& store_;
    IUiDialogs& dialogs_;
    CompositeViewDlgRules rules_;
    QLineEdit* name_ = nullptr;
    QLineEdit* library_ = nullptr;
    QPlainTextEdit* description_ = nullptr;
    QComboBox* category_ = nullptr;
    QLineEdit* class_ = nullptr;
    QPushButton* browseClass_ = nullptr;
    QListWidget* bindings_ = nullptr;
    QPushButton* ok_ = nullptr;
};

#pragma once

#include "dialogs/enumerationdlg/enumerationdlgrules.h"

#include <QDialog>

class CCSEnumeration;
class COMVXClassLibrary;
class CVXClassStore;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// "Enumeration Properties": shows an enumeration, or makes a new one on OK,
// and writes what changed. Its options are edited in its form.
class CEnumerationDlg : public QDialog {
    Q_OBJECT

public:
    // Control ids.
    static constexpr int kNameId = 1026;
    static constexpr int kDisplayNameId = 1001;
    static constexpr int kDescriptionId = 1003;
    static constexpr int kCategoryId = 1017;
    static constexpr int kIntegerId = 1022;
    static constexpr int kStringId = 1023;
    static constexpr int kOpenId = 1024;
    static constexpr int kClosedId = 1025;
    static constexpr int kLibraryId = 1008;

    // An enumeration of the store, or none for a new one made in the library
    // (null: the root).
    CEnumerationDlg(CVXClassStore& store, CCSEnumeration* item, COMVXClassLibrary* library,
                    QWidget* parent = nullptr);

    // The enumeration shown, or the one OK made.
    CCSEnumeration* Item() const { return rules_.Item(); }

    void accept() override;

private:
    void BuildControls();
    void BuildRadioGroups(int top);
    void ShowOpening();
    void ApplyFlags();
    EnumerationDlgFields ControlFields() const;
    void OnNameChanged();

    CVXClassStore& store_;
    EnumerationDlgRules rules_;
    QLineEdit* name_ = nullptr;
    QLineEdit* displayName_ = nullptr;
    QPlainTextEdit* description_ = nullptr;
    QComboBox* category_ = nullptr;
    QRadioButton* integer_ = nullptr;
    QRadioButton* string_ = nullptr;
    QRadioButton* open_ = nullptr;
    QRadioButton* closed_ = nullptr;
    QLineEdit* library_ = nullptr;
    QPushButton* ok_ = nullptr;
};

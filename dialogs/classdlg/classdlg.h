#pragma once

#include "dialogs/classdlg/classdlgrules.h"

#include <QDialog>

#include <string_view>

class CCSClass;
class COMVXClassLibrary;
class CSuperClassEdit;
class CVXClassStore;
class IUiDialogs;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "Class Properties": shows a class, or makes a new one on OK, and writes
// what changed. Nested choosers and the custom properties run through the
// window's dialogs.
class CClassDlg : public QDialog {
    Q_OBJECT

public:
    // Control ids.
    static constexpr int kNameId = 1014;
    static constexpr int kDisplayNameId = 1001;
    static constexpr int kDescriptionId = 1002;
    static constexpr int kCategoryId = 1017;
    static constexpr int kDisplayNameLabelId = 1253;
    static constexpr int kDisplayNameAttributeId = 1018;
    static constexpr int kSuperclassesId = 1011;
    static constexpr int kCustomPropertiesId = 1032;
    static constexpr int kLibraryId = 1008;

    // A class of the store, or none for a new one made in the library (null:
    // the root) with the preset superclass listed.
    CClassDlg(CVXClassStore& store, IUiDialogs& dialogs, CCSClass* item, COMVXClassLibrary* library,
              std::wstring_view presetSuperclass, QWidget* parent = nullptr);

    // The class shown, or the one OK made.
    CCSClass* Item() const { return rules_.Item(); }

    void accept() override;

private:
    void BuildControls();
    void ShowOpening();
    void ApplyFlags();
    ClassDlgFields ControlFields() const;
    void OnNameChanged();
    void OnCustomProperties();

    CVXClassStore& store_;
    IUiDialogs& dialogs_;
    ClassDlgRules rules_;
    QLineEdit* name_ = nullptr;
    QLineEdit* displayName_ = nullptr;
    QPlainTextEdit* description_ = nullptr;
    QComboBox* category_ = nullptr;
    QLabel* displayNameLabel_ = nullptr;
    QComboBox* displayNameAttribute_ = nullptr;
    CSuperClassEdit* superclasses_ = nullptr;
    QPushButton* customProperties_ = nullptr;
    QLineEdit* library_ = nullptr;
    QPushButton* ok_ = nullptr;
};

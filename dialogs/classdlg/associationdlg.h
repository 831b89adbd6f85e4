#pragma once

#include "dialogs/classdlg/associationdlgrules.h"

#include <QDialog>

#include <array>

class CCSAssociation;
class COMVXClassLibrary;
class IUiDialogs;
class LibraryDocument;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "Association Properties": shows an association, or makes a new one on OK,
// writes what changed and tells the document's views that associations
// changed. Choosers, disciplines and custom properties run through the
// window's dialogs.
class CAssociationDlg : public QDialog {
    Q_OBJECT

public:
    // Control ids; the second of each pair is role B's.
    static constexpr int kNameId = 1000;
    static constexpr int kCategoryId = 1017;
    static constexpr int kDisciplinesId = 1001;
    static constexpr int kDisciplinesBrowseId = 1032;
    static constexpr std::array<int, 2> kRoleNameIds{1004, 1005};
    static constexpr std::array<int, 2> kMultiplicityIds{1020, 1021};
    static constexpr std::array<int, 2> kClassIds{1010, 1012};
    static constexpr std::array<int, 2> kClassBrowseIds{1009, 1011};
    static constexpr std::array<int, 2> kNavigableIds{1027, 1028};
    static constexpr std::array<int, 2> kClassAttributeIds{1002, 1003};
    static constexpr std::array<int, 2> kCustomPropertiesIds{1034, 1035};
    static constexpr std::array<int, 2> kDescriptionIds{1006, 1007};

    // An association of the document's store, or none for a new one made in
    // the library (null: the root).
    CAssociationDlg(LibraryDocument& document, IUiDialogs& dialogs, CCSAssociation* item, COMVXClassLibrary* library,
                    QWidget* parent = nullptr);

    // The association shown, or the one OK made.
    CCSAssociation* Item() const { return rules_.Item(); }

    void accept() override;

private:
    struct RoleControls {
        QLineEdit* name = nullptr;
        QComboBox* multiplicity = nullptr;
        QLineEdit* className = nullptr;
        QPushButton* browse = nullptr;
        QLineEdit* classAttribute = nullptr;
        QPushButton* customProperties = nullptr;
        QPlainTextEdit* description = nullptr;
    };

    void BuildControls();
    void BuildRole(int role, int left, int top);
    void ShowOpening();
    void ApplyFlags();
    void ShowRoleClass(int role);
    AssociationDlgFields ControlFields() const;
    void OnNameChanged();
    void OnRoleNameChanged(int role);
    void OnBrowseClass(int role);
    void OnBrowseDisciplines();
    void OnRoleCustomProperties(int role);

    LibraryDocument& document_;
    IUiDialogs& dialogs_;
    AssociationDlgRules rules_;
    QLineEdit* name_ = nullptr;
    QComboBox* category_ = nullptr;
    QLineEdit* disciplines_ = nullptr;
    QPushButton* disciplinesBrowse_ = nullptr;
    std::array<RoleControls, 2> roles_;
    QPushButton* ok_ = nullptr;
};

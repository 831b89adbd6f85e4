#pragma once

#include "dialogs/librarydlgrules.h"

#include <QWidget>

class CLibraryDlg;
class COMVXClassLibrary;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

// The sheet's "General" page: the library's name, path, description,
// author and organisation, its current revision and its state.
class CLibraryPropPage : public QWidget {
    Q_OBJECT

public:
    CLibraryPropPage(COMVXClassLibrary& library, CLibraryDlg& sheet);

    // The sheet's OK: the header fields into the library, which is then
    // modified. False, with the refusal shown and nothing written, for a field
    // holding a character that a library file cannot hold.
    bool OnOK();
    // The current revision's Label and Name, read again from the library.
    void ShowCurrentRevision();

private:
    void BuildControls();
    void ShowFields(const LibraryGeneralFields& fields);
    LibraryGeneralFields ControlFields() const;

    COMVXClassLibrary& library_;
    CLibraryDlg& sheet_;
    QLineEdit* name_ = nullptr;
    QLineEdit* path_ = nullptr;
    QPlainTextEdit* description_ = nullptr;
    QLineEdit* author_ = nullptr;
    QLineEdit* organisation_ = nullptr;
    QLineEdit* revisionLabel_ = nullptr;
    QLineEdit* revisionName_ = nullptr;
    QCheckBox* readOnly_ = nullptr;
    QCheckBox* refOnly_ = nullptr;
};

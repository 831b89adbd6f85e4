#pragma once

#include <QWidget>

class CLibraryDlg;
class COMVXClassLibrary;
class QPushButton;
class QTreeWidget;

// The sheet's "Revisions" page: the library's revisions, newest first, with
// New, Close or Reopen (of the first one) and Details. Every change goes
// into the library at once and marks it modified.
class CLibraryRevisionPage : public QWidget {
    Q_OBJECT

public:
    CLibraryRevisionPage(COMVXClassLibrary& library, CLibraryDlg& sheet);

    // The sheet's OK, once the page was shown.
    void OnOK();

    void OnNewRevision();
    void OnCloseRevision();
    void OnDetails();

private:
    void BuildControls();
    void FillRows();
    void UpdateButtons();
    int SelectedRow() const;

    COMVXClassLibrary& library_;
    CLibraryDlg& sheet_;
    QTreeWidget* list_ = nullptr;
    QPushButton* newRevision_ = nullptr;
    QPushButton* closeRevision_ = nullptr;
    QPushButton* details_ = nullptr;
};

#pragma once

#include <QDialog>
#include <QString>

class CLibraryPropPage;
class CLibraryRevisionPage;
class COMVXClassLibrary;
class QPushButton;
class QTabWidget;

// The library properties sheet: the header of one library on "General" and,
// for the root library and compiled class stores, its revisions on
// "Revisions". A read-only library is shown with OK disabled. The header is
// written on OK; revision edits are the library's own at once and mark it
// modified as they happen, so they stay, and are saved, after a Cancel too.
class CLibraryDlg : public QDialog {
    Q_OBJECT

public:
    // The library must outlive the dialog.
    CLibraryDlg(COMVXClassLibrary& library, QWidget* parent = nullptr);

    void accept() override;

    // The name check: records the Name text and, for a library that may be
    // edited, enables OK only while it is not empty.
    void CheckName(const QString& name);
    // The first revision was opened again: OK once the library may be edited.
    void OnRevisionReopened();
    // The current revision changed: General shows it.
    void OnCurrentRevisionChanged();

    // Null for a library without the page.
    CLibraryRevisionPage* GetRevisionPage() { return revisions_; }

private:
    COMVXClassLibrary& library_;
    QTabWidget* tabs_ = nullptr;
    CLibraryPropPage* general_ = nullptr;
    CLibraryRevisionPage* revisions_ = nullptr;
    QPushButton* ok_ = nullptr;
    QString name_;
    // A page's OK runs only for a page that was shown.
    bool revisionsShown_ = false;
};

#pragma once

#include "shell/dialogresizer.h"
#include "platform/hresult.h"

#include <QDialog>

#include <string>
#include <string_view>

class CEditClassStores;
class CEditLibraryName;
class IUiDialogs;
class MiddleElidedLabel;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRect;

// File New's dialog: the new root library's name, the base folder it is made
// under, its header texts and the class stores it includes. OK writes the
// library file itself; the command then opens CreatedPath().
class CNewLibraryDlg : public QDialog {
    Q_OBJECT

public:
    // dialogs provides the folder chooser; the class stores are looked for on
    // the search path of the program at modulePath.
    CNewLibraryDlg(IUiDialogs& dialogs, std::wstring_view modulePath, QWidget* parent = nullptr);

    // The library file OK wrote; empty until then.
    const std::wstring& CreatedPath() const { return createdPath_; }

    void accept() override;

private:
    void BuildControls();
    void PlaceControls();
    void AnchorControls();
    void FillClassStores(std::wstring_view modulePath);
    void UpdateStatus();
    void OnBrowse();
    bool ConfirmOverwrite(const std::wstring& path);
    void ShowCreationFailure(HRESULT result);
    QRect DialogUnits(int left, int top, int width, int height) const;

    IUiDialogs& dialogs_;
    CDialogResizer resizer_;
    std::wstring createdPath_;
    CEditLibraryName* name_ = nullptr;
    QLineEdit* folder_ = nullptr;
    MiddleElidedLabel* status_ = nullptr;
    QPlainTextEdit* description_ = nullptr;
    QLineEdit* author_ = nullptr;
    QLineEdit* organisation_ = nullptr;
    CEditClassStores* classStores_ = nullptr;
    QPushButton* ok_ = nullptr;
};

/*
 * Runs the new library dialog, giving it this object for further dialogs, and returns the created
 * path on acceptance.
 */
#include "app/frame/qtuidialogs.h"

#include "dialogs/newlibrarydlg.h"
#include "classstore/searchpath.h"

std::optional<std::wstring> QtUiDialogs::RunNewLibraryDialog(QWidget* parent)
{
    CNewLibraryDlg dialog(*this, RunningProgramPath(), parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.CreatedPath();
}
